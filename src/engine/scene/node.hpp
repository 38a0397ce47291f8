#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/colliders.hpp"
#include "engine/platform/audio.hpp"
#include "engine/scene/animator.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ui.hpp"

class Node;

// A reference to a node that may die: an index into the scene's slots plus the slot's
// generation. A handle to a destroyed node reads as gone.
struct NodeHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    Node* get() const;
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    bool operator==(const NodeHandle&) const = default;
};

class Node {
  public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::string name;
    std::string tag;
    Vec3 pos;
    float rot = 0;  // degrees, counter-clockwise about the axis normal to the screen
    Vec3 scale{1, 1, 1};
    Vec2 size{0, 0};  // the UI rect, centred on the node
    // Siblings draw from the lowest order up, in tree order within one order; only drawing
    // follows it, never ticks or contacts. Orders are a few small layers around 0.
    int draw_order = 0;

    // Optional parts; each node has at most one of each.
    std::unique_ptr<Image> image;
    std::unique_ptr<Text> text;
    std::unique_ptr<Button> button;
    std::unique_ptr<GroupAlpha> group;
    std::unique_ptr<PointerArea> pointer;
    std::unique_ptr<Collider> collider;
    std::unique_ptr<RigidBody> body;
    std::unique_ptr<Animator> animator;
    std::unique_ptr<AudioSource> audio;

    Image& addImage(const std::string& sprite = {});
    Text& addText(const std::string& str = {}, int font_size = 28);
    Button& addButton(std::function<void()> on_click);
    Collider& addBoxCollider(Vec2 box_size);
    Collider& addCircleCollider(float radius);

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attachComponent(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Hierarchy.
    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // A copy of the live children, safe to iterate while the game spawns or destroys nodes.
    std::vector<Node*> liveChildren() const;
    Node& addChild(std::unique_ptr<Node> child);
    Node& addChild(std::string child_name) {
        return addChild(std::make_unique<Node>(std::move(child_name)));
    }
    // Child by name, or a path of names "a/b/c"; nullptr when absent.
    Node* find(std::string_view path) const;
    // The child at `path`, which the layout put there: a missing one is a programming error
    // that names this node's path (and so its screen) and the path asked for.
    Node& child(std::string_view path) const;
    // The component T, which the layout attached: a missing one is a programming error that
    // names this node's path and the type.
    template <class T>
    T& need() const {
        if (T* t = get<T>()) return *t;
        missingComponent(typeid(T));
    }
    // The names from the scene's root down to this node, joined by '/': "root/ui_plane/img_name".
    std::string path() const;

    // Shown flag. Takes effect at once; nodes that become active get onEnable.
    bool shown() const { return shown_; }
    void setShown(bool on);
    // Shown with every ancestor shown, and not destroyed.
    bool activeInTree() const;

    bool alive() const { return alive_; }
    NodeHandle handle() const { return handle_; }

    // The sprite's catalog size becomes the node's size.
    void setNativeSize();

    // World transform (the scene root sits at the screen centre).
    Vec2 worldPos() const;
    Vec2 worldScale() const;
    float worldRot() const;
    Vec2 localToWorld(Vec2 p) const;

  private:
    friend class Scene;
    friend class Physics;
    void attachComponent(std::unique_ptr<Component> c);
    [[noreturn]] void missingComponent(const std::type_info& type) const;
    void fireEnable();

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    Node* parent_ = nullptr;
    bool shown_ = true;
    bool alive_ = true;
    NodeHandle handle_;
    // The physics step's note of the nearest of this node and its ancestors that moves what
    // it holds, and the step it was made in.
    mutable const Node* placer_ = nullptr;
    mutable uint64_t placer_step_ = 0;
};
