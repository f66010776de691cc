#include "server/areas.h"

namespace taldris::server {

Area tokensArea() {
    return {};
}

}  // namespace taldris::server
