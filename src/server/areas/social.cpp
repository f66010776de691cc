/*
 * An area that fills in no scripts, tables or hooks.
 */
#include "server/areas.h"

namespace taldris::server {

Area socialArea() {
    return {};
}

}  // namespace taldris::server
