/*
 * Switches a scene's views by showing and hiding their QML layouts, which are kept for reuse
 * instead of being built anew each time. The entries stand with the most recently shown first, so
 * that dropping starts at the back. Showing leaves some extra hidden layouts behind, and a later
 * call to drop them also lets go of components that no entry uses.
 */
#include "host/window/layout_stack.h"

#include <QQmlContext>
#include <functional>

namespace taldris {

bool LayoutStack::show(const Scene& scene, QQuickItem& parent) {
    const auto views = scene.shownViews();
    // The order counts too: the same views in another order are a change.
    if (std::ranges::equal(views, shownIds_, {}, &Node::id)) return false;

    // The views of an earlier scene are gone for good.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.scene != &scene; });
    for (const Entry& entry : entries_) setShown(entry, false);
    makeRoomFor(views, hiddenLayoutsKept + layoutsLeftOver);
    shownIds_.clear();
    for (SceneObject* view : views) {
        shownIds_.push_back(view->id());
        const auto kept = std::ranges::find(entries_, view->id(), &Entry::viewId);
        if (kept == entries_.end()) {
            entries_.push_front({view->id(), &scene, view, create(*view, &parent)});
        } else {
            // Splicing moves the entry without rebuilding its layout, and puts it at the front,
            // where the call below expects the entry to show.
            entries_.splice(entries_.begin(), entries_, kept);
        }
        setShown(entries_.front(), true);
    }
    return true;
}

bool LayoutStack::dropLeftOver() {
    if (!hasLeftOver()) return false;
    std::vector<SceneObject*> shown;
    for (const Entry& entry : entries_) {
        if (std::ranges::find(shownIds_, entry.viewId) != shownIds_.end()) shown.push_back(entry.view);
    }
    makeRoomFor(shown, hiddenLayoutsKept);
    // Comes after the entries are dropped, since those that remain decide which components are
    // still used.
    dropUnusedComponents();
    return true;
}

// Drops the oldest hidden layouts until no more than that many are hidden besides the views' own.
void LayoutStack::makeRoomFor(const std::vector<SceneObject*>& views, std::size_t hiddenRoom) {
    const auto isShownNext = [&](const Entry& entry) { return std::ranges::find(views, entry.view) != views.end(); };
    const auto keptForNext = std::ranges::count_if(entries_, isShownNext);
    // With room for 2 hidden and one of the next views already kept, 3 entries may stay; of 4, the
    // oldest that is not shown next goes.
    const std::size_t room = hiddenRoom + static_cast<std::size_t>(keptForNext);
    for (auto oldest = entries_.end(); entries_.size() > room && oldest != entries_.begin();) {
        --oldest;
        if (isShownNext(*oldest)) continue;
        // Taken before the erase, which ends the entry; the layout is thus destroyed before the
        // bridge releases its view.
        SceneObject& view = *oldest->view;
        oldest = entries_.erase(oldest);
        bridge_.release(view);
    }
}

// A layout that is not kept is read again from the disk cache when next shown, which is quick, and the engine forgets
// what only it used.
void LayoutStack::dropUnusedComponents() {
    const auto isUsed = [&](const auto& component) {
        return std::ranges::any_of(entries_,
                                   [&](const Entry& entry) { return entry.view->layout() == component.first; });
    };
    if (std::erase_if(components_, std::not_fn(isUsed)) > 0) engine_.trimComponentCache();
}

std::unique_ptr<QObject> LayoutStack::create(SceneObject& view, QQuickItem* parent) {
    auto context = std::make_unique<QQmlContext>(&engine_);
    context->setContextProperty("screen", QVariant::fromValue(bridge_.proxyOf(view).scriptValue()));

    QQmlComponent& source = component(view.layout());
    std::unique_ptr<QObject> layout(source.isReady() ? source.beginCreate(context.get()) : nullptr);
    if (layout) {
        // The parent is set before creation completes, so that bindings first evaluated there
        // already see it.
        if (auto* item = qobject_cast<QQuickItem*>(layout.get())) item->setParentItem(parent);
        source.completeCreate();
        // The context must live as long as the layout's bindings, so the layout takes it over;
        // without a layout it is deleted here.
        context.release()->setParent(layout.get());
    }
    if (source.isError()) qWarning().noquote() << source.errorString().trimmed();
    return layout;
}

QQmlComponent& LayoutStack::component(const std::string& layout) {
    auto& component = components_[layout];
    if (!component) {
        // Made anew even when one is prepared, as that may still be loading.
        component = std::make_unique<QQmlComponent>(&engine_, urlOf(layout));
        prepared_.erase(layout);
    }
    return *component;
}

void LayoutStack::prepare(const std::string& layout) {
    if (components_.contains(layout) || prepared_.contains(layout)) return;
    prepared_[layout] = std::make_unique<QQmlComponent>(&engine_, urlOf(layout), QQmlComponent::Asynchronous);
}

void LayoutStack::prepare(const Scene& scene) {
    for (const SceneObject* view : scene.shownViews()) prepare(view->layout());
}

void LayoutStack::setShown(const Entry& entry, bool shown) {
    // A layout that failed to build is null and is passed over.
    if (auto* item = qobject_cast<QQuickItem*>(entry.layout.get())) item->setVisible(shown);
}

}  // namespace taldris
