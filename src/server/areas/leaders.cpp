#include "server/areas.h"

namespace taldris::server {

Area leadersArea() {
    return {};
}

}  // namespace taldris::server
