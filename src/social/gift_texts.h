#pragma once

#include <string>

// The state of the daily gifts between two friends. Each figure is 1 or more once that gift was made.
namespace taldris::Player {

std::string checkFriendsImage(int allowGiftsSend, int allowGiftsGot);
std::string checkFriendsText(int allowGiftsSend, int allowGiftsGot, int typeGiftGot);

}  // namespace taldris::Player
