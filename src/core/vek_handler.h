#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/mcrypt.h"
#include "core/settings.h"
#include "engine/scene_object.h"

namespace taldris {

struct Request;

// Everything the client knows, and the owner of its requests. Screens read and write the fields directly.
class Vek_Handler : public SceneObject, public GameState {
public:
    static constexpr std::string_view TAG_SUCCESS = "success";
    static constexpr std::string_view TAG_USER = "user";

    // The first one to be activated, for as long as it lives.
    static inline Vek_Handler* Instance = nullptr;

    Vek_Handler(Scene& scene, Settings buildSettings);
    ~Vek_Handler() override;

    const Settings settings;
    const MCrypt cipher;

    // Posts the request. Its reply is applied between two frames, whichever screen is shown by then; a failure raises
    // `serverCallErrorCheck` instead. `onEnd` is told whether it ended with code 1.
    using Completion = std::function<void(bool succeeded)>;
    void launch(const Request& request, Completion onEnd = {});
    bool isOut(const Request& request) const;
    bool isAnyRequestOut() const { return !requestsOut_.empty(); }

private:
    void onCreate() override { registerInstance(); }
    void onEnable() override { registerInstance(); }
    void registerInstance();

    Task runRequest(const Request& request, Completion onEnd);

    std::vector<const Request*> requestsOut_;
};

}  // namespace taldris
