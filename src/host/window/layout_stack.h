#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <list>
#include <map>
#include <memory>

#include "engine/scene.h"
#include "host/window/bridge.h"

namespace taldris {

// The layouts of the shown views inside one item. A layout is loaded when first shown, and the last hidden one is kept
// for a quick return. Destroying a layout takes half as long as making one, so the one that a switch leaves over is
// dropped only once the new one has been drawn, by `dropLeftOver`.
class LayoutStack {
public:
    LayoutStack(QQmlEngine& engine, Bridge& bridge, QUrl folder)
        : engine_(engine), bridge_(bridge), folder_(std::move(folder)) {}

    // Shows exactly the scene's shown views. True when that changed anything.
    bool show(const Scene& scene, QQuickItem& parent);
    // Drops the hidden layouts that are no longer kept. True when there were any.
    bool dropLeftOver();
    bool hasLeftOver() const { return entries_.size() > hiddenLayoutsKept + shownIds_.size(); }
    // Makes a layout that the caller owns; none when it does not load.
    std::unique_ptr<QObject> create(SceneObject& view, QQuickItem* parent);
    // Starts reading a layout, or those of the scene's shown views, on the engine's loading thread, so that making it
    // later waits less.
    void prepare(const std::string& layout);
    void prepare(const Scene& scene);

    // The last screen is kept for a return to it; every layout kept holds a megabyte or two.
    static constexpr std::size_t hiddenLayoutsKept = 1;
    // Left over by a switch until the window has drawn the new layout. A switch before then drops the older ones
    // first, so that a switch costs at most one layout's memory more.
    static constexpr std::size_t layoutsLeftOver = 1;

private:
    struct Entry {
        std::uint64_t viewId;
        const Scene* scene;
        SceneObject* view;
        std::unique_ptr<QObject> layout;
    };

    QQmlComponent& component(const std::string& layout);
    void makeRoomFor(const std::vector<SceneObject*>& views, std::size_t hiddenRoom);
    void dropUnusedComponents();
    static void setShown(const Entry& entry, bool shown);

    QQmlEngine& engine_;
    Bridge& bridge_;
    QUrl folder_;
    QUrl urlOf(const std::string& layout) const { return folder_.resolved(QString::fromStdString(layout + ".qml")); }

    std::map<std::string, std::unique_ptr<QQmlComponent>> components_;
    // Being read in the background. Making one reads it again at once, which the engine answers from the reading.
    std::map<std::string, std::unique_ptr<QQmlComponent>> prepared_;
    std::list<Entry> entries_;  // the last shown first
    std::vector<std::uint64_t> shownIds_;
};

}  // namespace taldris
