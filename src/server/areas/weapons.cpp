#include "server/areas.h"

namespace taldris::server {

Area weaponsArea() {
    return {};
}

}  // namespace taldris::server
