#pragma once

#include <cstdint>
#include <string>

#include "engine/node.h"
#include "engine/services.h"
#include "engine/task.h"

namespace taldris {

enum class KeyCode { Escape, A, H, S, F1 };

// Something that lives in a scene and takes part in its frames. It starts inactive.
class SceneObject : public Node {
public:
    // An object with a layout is drawn while it is active.
    SceneObject(Scene& scene, std::string name, std::string layout = {});

    bool isScope() const override { return true; }
    const std::string& layout() const { return layout_; }
    const Services& services() const;

    // Runs the lifecycle hooks inside this call. They may activate and deactivate any object, this one included.
    void setActive(bool active);

    // Runs the task's first step at once. The task ends when this object is hidden; a hidden object starts none.
    void startTask(Task task);

protected:
    virtual void onCreate() {}  // on the first activation
    virtual void onEnable() {}
    virtual void onStart() {}  // once, before the first update
    virtual void onUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // True in the one frame after the key went down.
    bool keyDown(KeyCode key) const;
    // Seconds since the previous frame.
    float deltaTime() const;

private:
    friend class Scene;

    std::string layout_;
    // Counts the changes of activity, so that whatever began under an earlier showing can tell that it is over.
    std::uint64_t showing_ = 0;
    bool created_ = false;
    bool started_ = false;
};

}  // namespace taldris
