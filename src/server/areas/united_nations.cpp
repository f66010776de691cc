#include "server/areas.h"

namespace taldris::server {

Area unitedNationsArea() {
    return {};
}

}  // namespace taldris::server
