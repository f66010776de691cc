/*
 * Keeps a tree of named nodes linked, searchable and in touch with their observers. Nodes join
 * their parent on construction and leave it on destruction. Changes raise the scene's change count
 * and reach the observer, while news of being shown or hidden travels down the tree separately.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/scene.h"

namespace taldris {

Node::Node(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), active_(false) {}

Node::Node(Node* parent, std::string name)
    : scene_(parent->scene_), parent_(parent), name_(std::move(name)), active_(true) {
    parent->children_.push_back(this);
}

Node::~Node() {
    if (observer_) observer_->nodeDestroyed();
    // Children that outlive this node lose their parent link, or their own destructors would reach
    // into a dead parent.
    for (Node* child : children_) child->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
}

std::vector<Node*> Node::members() const {
    std::vector<Node*> found;
    for (Node* child : children_) {
        found.push_back(child);
        if (!child->isScope()) std::ranges::copy(child->members(), std::back_inserter(found));
    }
    return found;
}

std::string Node::path() const {
    const Node* scope = parent_;
    while (scope && !scope->isScope()) scope = scope->parent_;
    return scope ? scope->path() + "/" + name_ : name_;
}

// Follows the first member whose name matches and never tries a later one of that name. For
// "rows/Wood/buy" it finds rows, then asks it for "Wood/buy".
Node* Node::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (Node* member : members()) {
        if (member->name_ != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? member : member->find(path.substr(slash + 1));
    }
    return nullptr;
}

void Node::forEachDescendant(const std::function<void(Node&)>& visit) const {
    for (Node* child : children_) {
        visit(*child);
        child->forEachDescendant(visit);
    }
}

void Node::storeActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    notifyChanged();
    if (!parent_) return;
    parent_->notifyChanged();
    // isShown depends on every ancestor, so the descendants may have changed as well.
    forEachDescendant([](Node& node) { node.notifyChanged(); });
}

void Node::tellShown() {
    // Below a hidden parent nothing appears or disappears.
    if (parent_ && !parent_->isShown()) return;
    onShownChanged(active_);
    for (Node* child : children_) child->tellShownBelow(active_);
}

void Node::tellShownBelow(bool shown) {
    if (!active_) return;  // it stays hidden, and so does everything below it
    onShownChanged(shown);
    for (Node* child : children_) child->tellShownBelow(shown);
}

void Node::notifyChanged() const {
    ++scene_.changeCount_;
    if (observer_) observer_->nodeChanged();
}

}  // namespace taldris
