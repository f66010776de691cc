#include "engine/scene_object.h"

#include "engine/scene.h"

namespace taldris {

SceneObject::SceneObject(Scene& scene, std::string name, std::string layout)
    : Node(scene, std::move(name)), layout_(std::move(layout)) {}

const Services& SceneObject::services() const {
    return scene().services();
}

void SceneObject::setActive(bool active) {
    if (active == isActive()) return;
    storeActive(active);
    const auto showing = ++showing_;
    // The widgets hear of it first, so that a task that one starts belongs to this showing.
    tellShown();
    if (!active) return onDisable();

    if (!std::exchange(created_, true)) onCreate();
    if (showing == showing_) onEnable();
}

void SceneObject::startTask(Task task) {
    if (isActive()) scene().startTask(*this, std::move(task));
}

bool SceneObject::keyDown(KeyCode key) const {
    return scene().keyDown(key);
}

float SceneObject::deltaTime() const {
    return scene().deltaTime_;
}

}  // namespace taldris
