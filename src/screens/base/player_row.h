#pragma once

#include "screens/base/card_origin.h"
#include "screens/base/paged_list.h"

namespace taldris {

// Fills a row of a ranking or a member list. Its button opens the player's card from the row's own values.
void fillPlayerRow(Screen& list, ListRow& row, const PlayerCardRow& player, CardOrigin origin);

}  // namespace taldris
