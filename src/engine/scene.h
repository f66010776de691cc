#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_object.h"

namespace taldris {

// How every label of a scene is drawn.
struct TextStyle {
    std::string font;  // a font resource such as "Fonts/NotoSansThai-Regular"; empty for the built-in one
    bool rightToLeft = false;
    // What stands between a label and its value in "Land: 5,200", by which a layout may set the two apart.
    std::string labelSeparator = ": ";
    // The game's own voice, as "A World at Stake": a text that is one of these names nothing on its screen, so it is
    // drawn quieter than a caption wherever it stands.
    std::vector<std::string> taglines;
    // Whether the script has italics, in which a tagline is drawn; one without them sets it upright.
    bool italics = true;

    bool operator==(const TextStyle&) const = default;
};

// Owns a set of objects and runs their frames.
class Scene {
public:
    explicit Scene(const Services& services) : services_(services) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const Services& services() const { return services_; }

    // Makes an inactive object from (scene, arguments...). It lives as long as the scene.
    template <typename Object, typename... Arguments>
    Object& add(Arguments&&... arguments) {
        return adopt(std::make_unique<Object>(*this, std::forward<Arguments>(arguments)...));
    }

    template <typename Object>
    Object& adopt(std::unique_ptr<Object> object) {
        return static_cast<Object&>(*objects_.emplace_back(std::move(object)));
    }

    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    SceneObject* findObject(std::string_view name) const;
    // The active objects that have a layout.
    std::vector<SceneObject*> shownViews() const;
    // The node at a path. The object's name may be left out for a shown view.
    Node* findNode(std::string_view path) const;

    // One frame: starts, tasks, updates, and the tasks that wait for the end of the frame. An object takes part from
    // the first frame that begins after its activation, so a key press never reaches the screen that it opened.
    void runFrame(float deltaTime);
    // Grows whenever an object or a widget changes.
    std::uint64_t changeCount() const { return changeCount_; }

    void pressKey(KeyCode key) { pendingKeys_.push_back(key); }
    void setApplicationPaused(bool paused);

    const TextStyle& textStyle() const { return textStyle_; }
    void setTextStyle(TextStyle style) { textStyle_ = std::move(style); }

    // Turns a text in logical order into the text that a label draws.
    using TextPreparation = std::function<std::string(const std::string&)>;
    void setTextPreparation(TextPreparation preparation) { textPreparation_ = std::move(preparation); }
    std::string prepareText(const std::string& text) const { return textPreparation_ ? textPreparation_(text) : text; }

private:
    friend class Node;
    friend class SceneObject;

    // One unbroken stretch during which an object is active.
    struct Showing {
        SceneObject* object;
        std::uint64_t number;

        bool lasts() const { return object->showing_ == number; }
    };
    struct RunningTask {
        Task task;
        Showing owner;
    };

    bool keyDown(KeyCode key) const;
    std::vector<Showing> activeObjects() const;
    void startTask(SceneObject& owner, Task task);
    void stepTasks(bool atEndOfFrame);
    void step(const Task& task) const;

    Services services_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::list<RunningTask> tasks_;
    std::vector<KeyCode> pendingKeys_;
    std::vector<KeyCode> frameKeys_;
    // Counts the halves of the frames: the starts, tasks and updates, then the end.
    std::uint64_t pass_ = 0;
    bool isTornDown_ = false;
    std::uint64_t changeCount_ = 0;
    float deltaTime_ = 0;
    TextStyle textStyle_;
    TextPreparation textPreparation_;
};

}  // namespace taldris
