#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/database.h"
#include "core/game_state.h"
#include "core/mcrypt.h"
#include "core/save_manager.h"
#include "core/settings.h"
#include "engine/scene_object.h"

namespace taldris {

struct Request;

// The alliance actions that cost tokens.
enum class TokenAction { RedPhone = 1, JointAttack, OffersToAll, MessageToAllLeaders, CreateAlliance, StartElections };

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
    SaveManager saveManager{services().files, services().log};
    Database db{saveManager, cipher};

    PlayerSettingsData& playerSettings() { return saveManager.PlayerSettings(); }

    // The token ledger. A change to the account and premium block goes in this order: reload the block from the stored
    // record, change its fields, store it, and launch `requests::PostGameTokensUpdateData` if the server must know.
    void loadEmptyAccount();
    void getTokensInformation();
    // Stores the block in the row of `uID` and saves. Without such a row the stored record becomes the empty one.
    void updateTokensInformation();
    // Stores the block as a new row and saves.
    void addTokensRow();
    // Charges, stores and syncs, whatever the balance. An unknown action costs what the last one did.
    void useTokensForActions(TokenAction actionsSelection);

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
