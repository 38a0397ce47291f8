#include "game/core/ui_kit.hpp"

#include "game/core/app.hpp"

namespace kit {

Node& group(Node& parent, const std::string& name, Vec2 pos) {
    Node& n = parent.addChild(name);
    n.pos = {pos.x, pos.y, 0};
    return n;
}

Node& image(Node& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    Node& n = group(parent, name, pos);
    n.size = size;
    n.addImage(sprite);
    return n;
}

Node& text(Node& parent, const std::string& name, const std::string& str, Vec2 pos, int font_size,
           Color color, Vec2 box) {
    Node& n = group(parent, name, pos);
    n.size = box;
    n.addText(str, font_size).color = color;
    return n;
}

Node& text(Node& parent, const std::string& name, Say say, Vec2 pos, int font_size, Color color,
           Vec2 box) {
    Node& n = text(parent, name, std::string{}, pos, font_size, color, box);
    strings::say(n, std::move(say));
    return n;
}

Node& waitLine(Node& parent, const std::string& name, Vec2 pos) {
    Node& n = text(parent, name, std::string{}, pos, 24, CYAN, {560, 40});
    n.addImage("ui/tip_bg").slice = 20;
    n.setShown(false);
    return n;
}

static AudioSource* click_sound = nullptr;

void setClickSound(AudioSource* source) {
    click_sound = source;
}

Node& button(Node& parent, const std::string& name, const std::string& sprite, Vec2 pos,
             std::function<void()> on_click, const std::string& label, Vec2 size, int font_size) {
    Node& n = image(parent, name, sprite, pos, size);
    n.addButton([handler = std::move(on_click)] {
        if (click_sound && App::is_sound == 1) click_sound->play();
        handler();
    });
    n.button->touch = {FINGER, FINGER};
    if (!label.empty()) text(n, "label", label, {0, 0}, font_size, WHITE, n.size);
    return n;
}

Node& button(Node& parent, const std::string& name, const std::string& sprite, Vec2 pos,
             std::function<void()> on_click, Say label, Vec2 size, int font_size) {
    Node& n = button(parent, name, sprite, pos, std::move(on_click), std::string{}, size);
    text(n, "label", std::move(label), {0, 0}, font_size, WHITE, n.size);
    return n;
}

void relabel(Node& button, Say label) {
    strings::say(*button.find("label"), std::move(label));
}

void placeLabel(Node& button, Vec2 at, Vec2 box) {
    Node& label = *button.find("label");
    label.pos = {at.x, at.y, 0};
    label.size = box;
}

Node& veil(Node& parent, float alpha) {
    Node& n = image(parent, "veil", "ui/white", {0, 0}, {DESIGN_W, DESIGN_H});
    n.image->color = {0, 0, 0.05f, alpha};
    n.image->raycast = true;
    return n;
}

Node& screen(Node& parent, const std::string& name) {
    Node& n = group(parent, name);
    n.size = {DESIGN_W, DESIGN_H};
    return n;
}

Node& currency(Node& parent, const std::string& name, int kind, Vec2 pos,
               std::function<void()> on_plus) {
    Node& pill = image(parent, name, "ui/topbar", pos);
    image(pill, "icon", kind == 0 ? "ui/icon_gold" : "ui/icon_diamond", {-pill.size.x / 2 + 28, 0});
    Node& t = text(pill, "txt", "0", {8, 0}, 26, kind == 0 ? GOLD : CYAN, {150, 40});
    t.text->align = TextAlign::Center;
    if (on_plus)
        button(pill, "btn_plus", "ui/btn_plus", {pill.size.x / 2 - 4, 0}, std::move(on_plus), {},
               {44, 44});
    return pill;
}

void setText(Node* node, const std::string& str, const char* child) {
    if (node && child) node = node->find(child);
    if (node && node->text) node->text->str = str;
}

}  // namespace kit
