/*
 * Supplies an alliances area without tables, scripts or hooks.
 */
#include "server/areas.h"

namespace taldris::server {

Area alliancesArea() {
    return {};
}

}  // namespace taldris::server
