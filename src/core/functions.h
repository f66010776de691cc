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
// The draw of `generateNum`: a maximum outside 32 bits counts as the highest they hold, and such a minimum as 0.
std::int64_t generateNumLong(RandomSource& random, std::int64_t numMax, std::int64_t numMin);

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
// Whether a text is a number as the region writes one. The log says when it is not.
bool isNumeric(std::string_view str);
// 25 to 29 lower-case letters and digits. They go to the log too, so they are no secret.
std::string returnRandomString();

void sendEmail(std::string_view toEmail, std::string_view emailSubject, std::string_view emailBody);
std::string buildReferralURL();
// Opens the help page of a language, or the English one when it has none.
void openGameInformation(int langID);

std::string AndroidIdRetriever();
std::string getAndroidVersion();
// A description of the device, sealed and safe to put in a URL.
std::string getWebUniquePlayerID();
// Asks for the permissions one at a time, each once. It stays on one that the player refuses.
Task AskForPermissions();
Task waiter(int secondsWait);

}  // namespace taldris::Functions

namespace taldris::NetworkUtil {

// 0 without a network, 1 on a local one, 2 on mobile data.
int getConnectionStatus();

}  // namespace taldris::NetworkUtil
