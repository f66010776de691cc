#include "server/areas.h"

namespace taldris::server {

Area espionageArea() {
    return {};
}

}  // namespace taldris::server
