/*
 * Keeps the one list that both the hooks and the script lookup walk, so an area's place decides
 * when its hooks run and whose script answers if two share an action.
 */
#include "server/areas.h"

namespace taldris::server {

const std::vector<Area>& allAreas() {
    // Built on the first call and kept, so the script pointers handed out stay valid.
    static const std::vector<Area> areas{
        accountsArea(),  tokensSyncArea(), countriesArea(), leadersArea(),   playersArea(),
        economyArea(),   technologyArea(), weaponsArea(),   diplomacyArea(), partnershipsArea(),
        shipmentsArea(), alliancesArea(),  warArea(),       espionageArea(), unitedNationsArea(),
        newsArea(),      friendsArea(),    rankingsArea(),  tokensArea(),
    };
    return areas;
}

const Script* findScript(std::string_view action) {
    for (const Area& area : allAreas()) {
        for (const Script& script : area.scripts) {
            if (script.action == action) return &script;
        }
    }
    return nullptr;
}

}  // namespace taldris::server
