#include "server/areas.h"

namespace taldris::server {

Area diplomacyArea() {
    return {};
}

}  // namespace taldris::server
