#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/comma_text.h"
#include "engine/services.h"
#include "engine/task.h"

namespace taldris {
struct GameState;
}

namespace taldris::Functions {

// These need no game, so rules and the practice world can use them.

// A uniform draw with both ends included. A maximum below the minimum gives the minimum.
int generateNum(RandomSource& random, int numMax, int numMin);
int generateRandNum(RandomSource& random, int numMin, int numMax);

bool validateEmail(std::string_view email);

// What the own country's economy and army are worth, at base prices.
std::int64_t getEconomyPower(const GameState& country);
std::int64_t getMilitaryPower(const GameState& country);

// The rest goes through the services of `Vek_Handler::Instance`. Texts are written as the player's region does.

std::string getFormatedAmount(std::int64_t amount);       // 1,234,567
std::string getFormatedAmountLong(std::int64_t amount);   // the same
std::string getFormatedAmountDecimal(double amount);      // 1,234.50
std::string getPlainNumber(double amount);                // 1234.5, to at most 15 significant digits
std::string getFixedNumber(double amount, int decimals);  // 0.000120
std::string getDate(double unixTimeStamp);
std::int64_t getTimeStamp();

void sendEmail(std::string_view toEmail, std::string_view emailSubject, std::string_view emailBody);
std::string buildReferralURL();
// Opens the help page of a language, or the English one when it has none.
void openGameInformation(int langID);

std::string AndroidIdRetriever();
// Asks for the permissions one at a time, each once. It stays on one that the player refuses.
Task AskForPermissions();

}  // namespace taldris::Functions
