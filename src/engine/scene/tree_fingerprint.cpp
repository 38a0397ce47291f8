#include "engine/scene/tree_fingerprint.hpp"

#include "engine/scene/node.hpp"

void fingerprintTree(Fingerprint& f, const Node& n) {
    f.text(n.name);
    f.text(n.tag);
    f.number(n.shown());
    for (float v : {n.pos.x, n.pos.y, n.pos.z, n.rot, n.scale.x, n.scale.y, n.scale.z}) f.number(v);
    if (n.image) {
        f.text(n.image->sprite);
        f.number(n.image->fill);
        f.color(n.image->color);
    }
    if (n.text) {
        f.text(n.text->str);
        f.color(n.text->color);
    }
    for (Node* c : n.liveChildren()) fingerprintTree(f, *c);
}
