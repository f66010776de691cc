#include "server/areas.h"

namespace taldris::server {

Area newsArea() {
    return {};
}

}  // namespace taldris::server
