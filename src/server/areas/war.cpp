#include "server/areas.h"

namespace taldris::server {

Area warArea() {
    return {};
}

}  // namespace taldris::server
