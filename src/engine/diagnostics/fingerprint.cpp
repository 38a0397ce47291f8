#include "engine/diagnostics/fingerprint.hpp"

#include "engine/scene/node.hpp"

void Fingerprint::tree(const Node& n) {
    text(n.name);
    text(n.tag);
    number(n.shown());
    for (float v : {n.pos.x, n.pos.y, n.pos.z, n.rot, n.scale.x, n.scale.y, n.scale.z}) number(v);
    if (n.image) {
        text(n.image->sprite);
        number(n.image->fill);
        color(n.image->color);
    }
    if (n.text) {
        text(n.text->str);
        color(n.text->color);
    }
    for (Node* c : n.liveChildren()) tree(*c);
}
