#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace taldris {

class Node;
class Scene;

// Whoever draws a node hears of its changes here.
class NodeObserver {
public:
    virtual void nodeChanged() = 0;
    virtual void nodeDestroyed() = 0;

protected:
    ~NodeObserver() = default;
};

// A named member of the tree of scene objects and their widgets. A parent lists its children but does not own them:
// they are its data members.
class Node {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // No two nodes of a run share an id, even where one takes the other's address.
    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    Scene& scene() const { return scene_; }
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }

    bool isActive() const { return active_; }
    // Active, and so is everything above it.
    bool isShown() const { return active_ && (!parent_ || parent_->isShown()); }

    // Scene objects, row lists and rows give the nodes below them a name space; a panel does not.
    virtual bool isScope() const { return false; }
    // The nodes that this scope names, wherever they lie among its panels.
    std::vector<Node*> members() const;
    // The names from the scene object down, such as "showGameResourcesBourseScreen/rows/Wood/buy".
    std::string path() const;
    // The node at a path below this one, or none.
    Node* find(std::string_view path) const;
    void forEachDescendant(const std::function<void(Node&)>& visit) const;

    NodeObserver* observer() const { return observer_; }
    void setObserver(NodeObserver* observer) { observer_ = observer; }

protected:
    Node(Scene& scene, std::string name);
    Node(Node* parent, std::string name);

    void storeActive(bool active);
    // After a change of this node's activity: each node that has appeared or disappeared with it hears of that.
    void tellShown();
    // This node has just appeared on screen, or disappeared.
    virtual void onShownChanged(bool /*shown*/) {}
    void notifyChanged() const;

    template <typename T>
    void update(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        notifyChanged();
    }

private:
    void tellShownBelow(bool shown);

    static inline std::uint64_t lastId_ = 0;

    std::uint64_t id_ = ++lastId_;
    Scene& scene_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::string name_;
    NodeObserver* observer_ = nullptr;
    bool active_;
};

}  // namespace taldris
