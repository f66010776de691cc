#include "server/areas.h"

namespace taldris::server {

Area economyArea() {
    return {};
}

}  // namespace taldris::server
