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
    // The first half takes in the starts, so that a task started by one waits for the next frame.
    ++pass_;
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
    ++pass_;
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
    tasks_.push_back({std::move(task), {&owner, owner.showing_}});
    step(tasks_.back().task);
}

void Scene::stepTasks(bool atEndOfFrame) {
    // A step may append tasks, which leaves a list's iterators valid, and which wait for a later half of a frame.
    for (RunningTask& running : tasks_) {
        if (running.task.isDone() || !running.owner.lasts()) continue;
        if (running.task.wait().isDue(pass_, atEndOfFrame, deltaTime_)) step(running.task);
    }
}

void Scene::step(const Task& task) const {
    task.step();
    if (!task.isDone()) task.wait().suspendedInPass = pass_;
}

}  // namespace taldris
