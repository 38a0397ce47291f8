#include "engine/scene/node.hpp"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/loop/engine.hpp"

Node* NodeHandle::get() const {
    return Engine::get().scene.resolve(*this);
}

Node::Node(std::string n) : name(std::move(n)) {
    handle_ = Engine::get().scene.registerNode(this);
}

Node::~Node() {
    children_.clear();
    Engine::get().scene.unregisterNode(this);
}

Image& Node::addImage(const std::string& sprite) {
    image = std::make_unique<Image>();
    image->sprite = sprite;
    if (!sprite.empty() && size == Vec2{0, 0}) setNativeSize();
    return *image;
}

Text& Node::addText(const std::string& str, int font_size) {
    text = std::make_unique<Text>();
    text->str = str;
    text->font_size = font_size;
    return *text;
}

Button& Node::addButton(std::function<void()> on_click) {
    button = std::make_unique<Button>();
    button->on_click = std::move(on_click);
    return *button;
}

Collider& Node::addBoxCollider(Vec2 box_size) {
    collider = std::make_unique<Collider>();
    collider->shape = ColliderShape::Box;
    collider->size = box_size;
    return *collider;
}

Collider& Node::addCircleCollider(float radius) {
    collider = std::make_unique<Collider>();
    collider->shape = ColliderShape::Circle;
    collider->radius = radius;
    return *collider;
}

void Node::attachComponent(std::unique_ptr<Component> c) {
    c->node_ = this;
    components_.push_back(std::move(c));
    Engine::get().scene.noteChange();
    if (activeInTree()) components_.back()->onEnable();
}

std::vector<Node*> Node::liveChildren() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (auto& c : children_)
        if (c->alive_) out.push_back(c.get());
    return out;
}

Node& Node::addChild(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    Node& ref = *children_.back();
    Engine::get().scene.noteAttached(ref);
    if (ref.activeInTree()) ref.fireEnable();
    return ref;
}

Node* Node::find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : cur->children_)
            if (c->alive_ && c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(cur);
}

Node& Node::child(std::string_view path_asked) const {
    if (Node* n = find(path_asked)) return *n;
    throw std::logic_error("no node \"" + std::string(path_asked) + "\" under " + path());
}

void Node::missingComponent(const std::type_info& type) const {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    throw std::logic_error(std::string("no ") + (status == 0 ? name.get() : type.name()) + " on " +
                           path());
}

std::string Node::path() const {
    std::string out = name;
    for (const Node* p = parent_; p; p = p->parent_) out = p->name + "/" + out;
    return out;
}

void Node::setShown(bool on) {
    if (shown_ == on) return;
    bool was_active = activeInTree();
    shown_ = on;
    Engine::get().scene.noteShown(*this, was_active);
    if (!was_active && activeInTree()) fireEnable();
}

bool Node::activeInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->shown_ || !n->alive_) return false;
    return true;
}

// Calls onEnable on this subtree's components that are active, parents first.
void Node::fireEnable() {
    if (!shown_ || !alive_) return;
    for (auto& c : components_) c->onEnable();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->fireEnable();
}

void Node::setNativeSize() {
    if (!image) return;
    if (auto s = Engine::get().sprites.size(image->sprite)) size = *s;
}

Vec2 Node::localToWorld(Vec2 p) const {
    Vec2 out = p;
    for (const Node* n = this; n; n = n->parent_) {
        float r = n->rot * 3.14159265358979f / 180.f;
        float c = std::cos(r), s = std::sin(r);
        Vec2 scaled{out.x * n->scale.x, out.y * n->scale.y};
        out = {scaled.x * c - scaled.y * s + n->pos.x, scaled.x * s + scaled.y * c + n->pos.y};
    }
    return out;
}

Vec2 Node::worldPos() const {
    return localToWorld({0, 0});
}

Vec2 Node::worldScale() const {
    Vec2 s{1, 1};
    for (const Node* n = this; n; n = n->parent_) s = {s.x * n->scale.x, s.y * n->scale.y};
    return s;
}

float Node::worldRot() const {
    float r = 0;
    for (const Node* n = this; n; n = n->parent_) r += n->rot;
    return r;
}
