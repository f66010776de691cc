#include "engine/scene.h"

#include <algorithm>

namespace taldris {

Scene::~Scene() {
    // A task that a hook started from here on would outlive its owner.
    isTornDown_ = true;
    tasks_.clear();
    for (auto object = objects_.rbegin(); object != objects_.rend(); ++object) {
        (*object)->setActive(false);
        if ((*object)->created_) (*object)->onDestroy();
    }
    // Later objects hold references to earlier ones.
    while (!objects_.empty()) objects_.pop_back();
}

SceneObject* Scene::findObject(std::string_view name) const {
    const auto found = std::ranges::find(objects_, name, &SceneObject::name);
    return found == objects_.end() ? nullptr : found->get();
}

std::vector<SceneObject*> Scene::shownViews() const {
    std::vector<SceneObject*> views;
    for (const auto& object : objects_) {
        if (object->isActive() && !object->layout().empty()) views.push_back(object.get());
    }
    return views;
}

Node* Scene::findNode(std::string_view path) const {
    for (const SceneObject* view : shownViews()) {
        if (Node* node = view->find(path)) return node;
    }
    const auto slash = path.find('/');
    const SceneObject* object = findObject(path.substr(0, slash));
    return object && slash != std::string_view::npos ? object->find(path.substr(slash + 1)) : nullptr;
}

void Scene::runFrame(float deltaTime) {
    ++frame_;
    deltaTime_ = deltaTime;
    frameKeys_ = std::exchange(pendingKeys_, {});

    const auto participants = activeObjects();
    for (const Showing& showing : participants) {
        if (showing.lasts() && !std::exchange(showing.object->started_, true)) showing.object->onStart();
    }
    stepTasks(false);
    for (const Showing& showing : participants) {
        if (showing.lasts()) showing.object->onUpdate();
    }
    frameKeys_.clear();
    stepTasks(true);
    tasks_.remove_if([](const RunningTask& running) { return running.task.isDone() || !running.owner.lasts(); });
}

void Scene::setApplicationPaused(bool paused) {
    for (const Showing& showing : activeObjects()) {
        if (showing.lasts()) showing.object->onApplicationPause(paused);
    }
}

bool Scene::keyDown(KeyCode key) const {
    return std::ranges::find(frameKeys_, key) != frameKeys_.end();
}

std::vector<Scene::Showing> Scene::activeObjects() const {
    std::vector<Showing> active;
    for (const auto& object : objects_) {
        if (object->isActive()) active.push_back({object.get(), object->showing_});
    }
    return active;
}

void Scene::startTask(SceneObject& owner, Task task) {
    if (isTornDown_) return;
    tasks_.push_back({std::move(task), {&owner, owner.showing_}, frame_, isAtEndOfFrame_});
    tasks_.back().task.step();
}

void Scene::stepTasks(bool atEndOfFrame) {
    isAtEndOfFrame_ = atEndOfFrame;
    // A step may append tasks, which leaves a list's iterators valid.
    for (RunningTask& running : tasks_) {
        if (!isDue(running, atEndOfFrame)) continue;
        running.steppedInFrame = frame_;
        running.steppedAtEndOfFrame = atEndOfFrame;
        running.task.step();
    }
    isAtEndOfFrame_ = false;
}

bool Scene::isDue(RunningTask& running, bool atEndOfFrame) const {
    if (running.task.isDone() || !running.owner.lasts()) return false;
    Wait& wait = running.task.wait();
    const bool steppedInThisFrame = running.steppedInFrame == frame_;
    if (wait.endOfFrame || atEndOfFrame) {
        return wait.endOfFrame && atEndOfFrame && !(steppedInThisFrame && running.steppedAtEndOfFrame);
    }
    if (steppedInThisFrame) return false;
    wait.seconds -= deltaTime_;
    return wait.seconds <= 0 && (!wait.transfer || wait.transfer->done);
}

}  // namespace taldris
