/*
 * Gives game code its random draws, number and date texts, links, permission requests and device
 * facts. The draws take their `RandomSource` as an argument, while whatever needs the locale,
 * clock, log, URL opener or device goes through `services()`, so `Vek_Handler::Instance` must be
 * set before such a call. Plain and fixed numbers are first written with a point, which
 * `withLocalPoint` turns into the region's sign; `isNumeric` goes the opposite way before it
 * parses. The two coroutines give control back to the engine while they wait.
 */
#include "core/functions.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <cmath>

#include "core/code_of.h"
#include "core/constants.h"
#include "core/numbers.h"
#include "core/replace_all.h"
#include "core/vek_handler.h"

namespace taldris::Functions {
namespace {

// {0} is a letter, digit, mark or connector of any script, or a hyphen; {1} is a part of an IPv4 address.
constexpr auto MatchEmailPattern =
    R"(^(({0}+\.)+{0}+|([a-zA-Z]|{0}{{2,}}))@({1}\.{1}\.{1}\.{1}|([a-zA-Z]+{0}+\.)+[a-zA-Z]{{2,4}})$)";
// Both parts are put in as arguments of `fmt::format`, so their braces stay single, while those of
// the pattern itself are doubled.
constexpr auto wordCharacter = R"([\pL\p{Nd}\pM\p{Pc}-])";
// Takes 0 to 255, also with leading zeros such as 007. 256 fails, because after 25 no alternative
// can take the 6.
constexpr auto addressPart = "([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])";

constexpr int referralGameId = 7;

// The names are the keys of `settings.informationURLs`, so they must match it letter for letter. A
// number that is not listed, such as 9, falls back to English.
constexpr std::pair<int, std::string_view> helpPages[] = {{2, "Arabic"},
                                                          {3, "Hebrew"},
                                                          {4, "Spanish"},
                                                          {5, "Turkish"},
                                                          {6, "Vietnamese"},
                                                          {7, "Russian"},
                                                          {8, "Indonesian"},
                                                          {10, "French"},
                                                          {11, "German"},
                                                          {12, "Dutch"},
                                                          {13, "Italian"},
                                                          {14, "Portuguese"},
                                                          {15, "ChineseSimplified"},
                                                          {16, "Bengali"},
                                                          {18, "Persian"},
                                                          {19, "Greek"},
                                                          {20, "Polish"},
                                                          {21, "ChineseTraditional"},
                                                          {25, "Serbian"},
                                                          {28, "Czech"},
                                                          {35, "Thai"}};

// Asked for in this order: a permission has its turn only after those before it are granted.
constexpr const char* neededPermissions[] = {
    "android.permission.ACCESS_NETWORK_STATE",   "android.permission.ACCESS_WIFI_STATE",
    "android.permission.READ_PHONE_STATE",       "android.permission.INTERNET",
    "android.permission.READ_EXTERNAL_STORAGE",  "android.permission.VIBRATE",
    "android.permission.ACCESS_COARSE_LOCATION", "com.google.android.gms.permission.AD_ID"};

const Services& services() {
    return Vek_Handler::Instance->services();
}

std::string withLocalPoint(std::string number) {
    const auto point = number.find('.');
    if (point != std::string::npos) number.replace(point, 1, services().locale.decimalPoint());
    return number;
}

// What the region writes between the first two groups of a million.
std::string groupSeparator() {
    // In "1,000,000" the separator starts at 1 and the next 0 is at 2, which gives ",". One of
    // several bytes comes out whole, as the cut runs to that 0.
    const std::string million = services().locale.groupedInteger(1'000'000);
    // A region that does not group writes "1000000", where the search finds nothing. The minimum
    // then gives 7, the end of the text, and `substr` returns an empty text; from `npos` it would
    // throw.
    const auto start = std::min(million.find_first_not_of("01"), million.size());
    return million.substr(start, million.find('0', start) - start);
}

// Escapes a text as a whole URI, so its delimiters stay as they are.
std::string escapeUri(std::string_view text) {
    // The percent sign is not among them, so a text that is already escaped gets escaped again:
    // %20 becomes %2520.
    constexpr std::string_view uriCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=";
    std::string escaped;
    for (const char byte : text) {
        if (uriCharacters.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // The cast gives a value from 0 to 255 even where `char` is signed, so two digits are
            // enough. Each byte of a UTF-8 character is escaped by itself: é becomes %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace

// The maximum comes first here and second in `generateRandNum`. Bounds in the wrong order raise no
// error: a maximum of 1 with a minimum of 6 gives 6 each time.
int generateNum(RandomSource& random, int numMax, int numMin) {
    return numMax < numMin ? numMin : static_cast<int>(random.between(numMin, numMax));
}

int generateRandNum(RandomSource& random, int numMin, int numMax) {
    return generateNum(random, numMax, numMin);
}

std::int64_t generateNumLong(RandomSource& random, std::int64_t numMax, std::int64_t numMin) {
    // Each bound is narrowed by itself before the draw, so the result fits in 32 bits: 1 to
    // 5,000,000,000 draws from 1 to 2,147,483,647.
    return generateNum(random, std::in_range<int>(numMax) ? static_cast<int>(numMax) : std::numeric_limits<int>::max(),
                       std::in_range<int>(numMin) ? static_cast<int>(numMin) : 0);
}

bool validateEmail(std::string_view email) {
    // Static, so the pattern is built and compiled on the first call only.
    static const RE2 pattern(fmt::format(MatchEmailPattern, wordCharacter, addressPart));
    return RE2::FullMatch(re2::StringPiece(email.data(), email.size()), pattern);
}

std::string getFormatedAmount(std::int64_t amount) {
    return services().locale.groupedInteger(amount);
}

std::string getFormatedAmountLong(std::int64_t amount) {
    return getFormatedAmount(amount);
}

std::string getFormatedAmountDecimal(double amount) {
    return services().locale.groupedDecimal(amount, 2);
}

// Rounds by printing and reading back, then leaves the final form to `numberText`. The region's
// sign comes last, because `parseDouble` is given the form with a point. If the rounded text can't
// be read, the amount itself is written.
std::string getPlainNumber(double amount) {
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 reads 0.3.
    return withLocalPoint(numberText(parseDouble(fmt::format("{:.15g}", amount)).value_or(amount)));
}

// The inner braces take `decimals` as the precision, which must not be negative, or fmt throws.
std::string getFixedNumber(double amount, int decimals) {
    return withLocalPoint(fmt::format("{:.{}f}", amount, decimals));
}

std::string getDate(double unixTimeStamp) {
    // Rounding down keeps times before 1970 in their own second: -0.5 belongs to second -1, where
    // a plain cast would give 0. Saturating comes before the integer type, as a cast of a double
    // beyond its range is undefined.
    return services().locale.dateAndTime(saturate64(std::floor(unixTimeStamp)));
}

std::int64_t getTimeStamp() {
    return services().clock.unixSeconds();
}

bool isNumeric(std::string_view str) {
    std::string plain(str);
    // Group separators must go before the decimal sign is replaced. Where points group, "1.234,5"
    // becomes "1234,5" and then "1234.5"; in the other order both signs would be points and the
    // fraction would be lost.
    if (const std::string separator = groupSeparator(); !separator.empty()) plain = replaceAll(plain, separator, "");
    if (parseDouble(replaceAll(plain, services().locale.decimalPoint(), "."))) return true;
    services().log.write("isNumeric - Error: The text is not a number");
    return false;
}

std::string returnRandomString() {
    constexpr std::string_view characters = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int shortest = 25;
    constexpr int longest = 29;
    RandomSource& random = services().random;
    std::string result(generateRandNum(random, shortest, longest), ' ');
    // The draw includes both ends, so the last index is the size less one: 0 to 35 for the 36
    // characters.
    for (char& character : result) character = characters[random.between(0, std::ssize(characters) - 1)];
    services().log.write("returnData: " + result);
    return result;
}

void sendEmail(std::string_view toEmail, std::string_view emailSubject, std::string_view emailBody) {
    // With no address set, the opener tells the player so.
    services().urls.open(toEmail.empty() ? ""
                                         : fmt::format("mailto:{}?subject={}&body={}", toEmail, escapeUri(emailSubject),
                                                       escapeUri(emailBody)));
}

std::string buildReferralURL() {
    const auto& game = *Vek_Handler::Instance;
    const auto& portal = game.settings.PortalURL;
    // Without a signed-in player, whose number is at least 1, the link carries no referral.
    // Otherwise the query is appended with its own question mark, so `PortalURL` must not have a
    // query already.
    if (game.uID < 1 || portal.empty()) return portal;
    return fmt::format("{}?utm_source={}&utm_campaign=referralInvite&gameID={}", portal, game.uID, referralGameId);
}

void openGameInformation(int langID) {
    std::string_view language = "English";
    for (const auto& [id, name] : helpPages) {
        if (id == langID) language = name;
    }
    const auto& pages = Vek_Handler::Instance->settings.informationURLs;
    const auto page = pages.find(language);
    // A name without a page hands the opener an empty address, as `sendEmail` does without a
    // recipient.
    services().urls.open(page == pages.end() ? "" : page->second);
}

std::string AndroidIdRetriever() {
    return services().device.identifier();
}

std::string getAndroidVersion() {
    // The number is a constant of the game; the device is not asked.
    return fmt::format("Android SDK:  ({})", Constants::GameVersionNum);
}

std::string getWebUniquePlayerID() {
    const Device& device = services().device;
    const Hardware hardware = device.hardware();
    const Display display = device.display();
    const std::string description =
        fmt::format("{}, {}, {}, {}, {}, {}, {}, {} x {} @ {}Hz", hardware.name, hardware.model, hardware.type,
                    hardware.graphicsType, hardware.graphicsId, device.operatingSystem(), hardware.memoryMegabytes,
                    display.width, display.height, display.refreshRate);
    // In a URL, + can be read as a space and / as a path separator. The swap must be undone before
    // the text is decrypted.
    return replaceAll(replaceAll(Vek_Handler::Instance->cipher.EncryptLocal(description), "+", "-"), "/", "_");
}

Task AskForPermissions() {
    auto& permissions = services().permissions;
    for (const char* permission : neededPermissions) {
        if (!permissions.isGranted(permission)) {
            permissions.request(permission);
            // Waits a frame before it looks again, since the player's answer comes later. The
            // request stands outside the loop, so waiting does not repeat it.
            do {
                co_await endOfFrame();
            } while (!permissions.isGranted(permission));
        }
        co_await endOfFrame();
    }
}

Task waiter(int secondsWait) {
    co_await seconds(secondsWait);
}

}  // namespace taldris::Functions

// Can use `services()` from the unnamed namespace of `Functions` because both are in the same
// translation unit.
int taldris::NetworkUtil::getConnectionStatus() {
    return codeOf(Functions::services().device.connection());
}
