#include "server/areas.h"

namespace taldris::server {

Area technologyArea() {
    return {};
}

}  // namespace taldris::server
