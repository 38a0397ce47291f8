#include "host/screen_picture.hpp"

#include "engine/scene/ui.hpp"

ScreenPicture ScreenPicture::take(const Node& screen) {
    ScreenPicture p;
    p.root_ = takePart(screen);
    return p;
}

void ScreenPicture::put(Node& screen) const {
    putPart(root_, screen);
}

ScreenPicture::Part ScreenPicture::takePart(const Node& n) {
    Part part;
    part.shown = n.shown();
    part.pos = n.pos;
    part.scale = n.scale;
    part.rot = n.rot;
    if (n.image) {
        part.sprite = n.image->sprite;
        part.fill = n.image->fill;
        part.image_color = n.image->color;
    }
    if (n.text) {
        part.text = n.text->str;
        part.text_color = n.text->color;
        if (const SaidText* said = n.get<SaidText>()) part.said = said->said;
    }
    if (n.group) part.alpha = n.group->alpha;
    for (const Node* c : n.liveChildren()) {
        part.child_names.push_back(c->name);
        part.children.push_back(takePart(*c));
    }
    return part;
}

void ScreenPicture::putPart(const Part& part, Node& n) {
    n.setShown(part.shown);
    n.pos = part.pos;
    n.scale = part.scale;
    n.rot = part.rot;
    if (n.image && part.sprite) {
        n.image->sprite = *part.sprite;
        n.image->fill = part.fill;
        n.image->color = part.image_color;
    }
    if (n.text && part.text) {
        if (part.said)
            strings::say(n, *part.said);
        else
            n.text->str = *part.text;
        n.text->color = part.text_color;
    }
    if (n.group && part.alpha) n.group->alpha = *part.alpha;
    // The same layout builds the same children in the same order; one made or lost at run time
    // (an effect) ends the match there.
    std::vector<Node*> children = n.liveChildren();
    for (size_t i = 0; i < part.children.size() && i < children.size(); ++i) {
        if (children[i]->name != part.child_names[i]) break;
        putPart(part.children[i], *children[i]);
    }
}
