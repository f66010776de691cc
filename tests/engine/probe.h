#pragma once

#include <gmock/gmock.h>

#include "engine/scene.h"
#include "support/scripted_services.h"

namespace taldris::test {

using Events = std::vector<std::string>;

// Writes each of its hooks into a list, as "name.hook", and then does what the test gave it for that hook.
class Probe : public SceneObject {
public:
    Probe(Scene& scene, std::string name, Events& events) : SceneObject(scene, std::move(name)), events_(events) {}

    using SceneObject::keyDown;
    std::map<std::string, std::function<void()>> on;

private:
    void onCreate() override { run("create"); }
    void onEnable() override { run("enable"); }
    void onStart() override { run("start"); }
    void onUpdate() override { run("update"); }
    void onDisable() override { run("disable"); }
    void onDestroy() override { run("destroy"); }

    void run(const std::string& hook) {
        events_.push_back(name() + "." + hook);
        if (on.contains(hook)) on[hook]();
    }

    Events& events_;
};

struct SceneTest : testing::Test {
    ScriptedServices scripted;
    Events events;
    std::unique_ptr<Scene> scene = std::make_unique<Scene>(scripted.services());
    Probe& a = scene->add<Probe>("a", events);
    Probe& b = scene->add<Probe>("b", events);

    // What has happened since the last call.
    Events happened() { return std::exchange(events, {}); }

    Events frame(float seconds = 0.25F) {
        events.clear();
        scene->runFrame(seconds);
        return happened();
    }
};

}  // namespace taldris::test
