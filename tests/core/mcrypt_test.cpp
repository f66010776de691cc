/*
 * Checks the AES-128-CBC sealing of texts and of lists of values. The variants differ in how they
 * fill the last block and in whether they write Base64 or hexadecimal digits. Round trips and
 * fixed texts pin both directions, and damaged input must yield an empty result when opened.
 */
#include "core/mcrypt.h"

#include <gmock/gmock.h>

namespace taldris {
namespace {

using testing::ElementsAre;
using testing::Optional;
using Values = std::vector<std::string>;
using namespace std::string_literals;

// Key and vector are 16 characters each, the sizes that AES-128 in CBC mode needs.
const MCrypt cipher("practice-key-016", "practice-iv-0016");

// The expected texts are those of `openssl enc -aes-128-cbc` with the same key and vector.
TEST(MCrypt, EachVariantPadsInItsOwnWay) {
    EXPECT_EQ(cipher.Encrypt("practice-app"), "RPSUposSYFKsalXrjJXbQQ==");
    EXPECT_EQ(cipher.Encrypt("0123456789abcdef"), "ITBNt+U/q+EHKkPBHGnw3A==");
    // Encrypt leaves a full block as it is, 16 bytes, while this variant adds a whole block of
    // padding and makes 32. The first blocks agree.
    EXPECT_EQ(cipher.EncryptForServer("0123456789abcdef"), "ITBNt+U/q+EHKkPBHGnw3MllQJrKKBb0hioEL+nYdjo=");
    EXPECT_EQ(cipher.EncryptForServer("café"), "hn3A/Ea5G+bdm8wYZOfRIQ==");
    EXPECT_EQ(cipher.EncryptLocal("café"), "prU1G65R+J9xrf5Si8mt+A==");
    EXPECT_EQ(cipher.EncryptTokens("7,0,12"), "B2POLRinJjZq4HFWKL8PTQ==");
    EXPECT_EQ(MCrypt::padString(std::string(16, 'a')).size(), 32U);

    EXPECT_EQ(cipher.DecryptedLocal("prU1G65R+J9xrf5Si8mt+A=="), "caf?");
    // The text has 31 digits because its leading zero is missing, and it must still open. The ten
    // spaces that filled the block stay on the result.
    EXPECT_EQ(cipher.DecryptedTokens("763CE2D18A726366AE0715628BF0F4D"), "7,0,12          ");
}

TEST(MCrypt, ProofsWriteSmallBytesWithThreeDigitsAndRecordsWithTwo) {
    // The bytes are 00 0f 10 1b a0 05. Those below 16 become 000, 00f and 005, and the others keep
    // two digits.
    EXPECT_EQ(MCrypt::bytesToHex("AA8QG6AF"), "00000f101ba0005");
    EXPECT_EQ(cipher.sealProof(Values{"7", "0", "12"}), "00763ce2d18a726366ae0715628bf00f4d");
    EXPECT_EQ(cipher.sealRecord(Values{"7", "0", "12"}), "0763ce2d18a726366ae0715628bf0f4d");
}

TEST(MCrypt, EveryLongRecordOpensAgain) {
    for (int number = 0; number < 200; ++number) {
        // Each list makes 499 characters, or 32 blocks once padded. So many bytes include small
        // ones, whose third digit openProof must recognise.
        const Values values(100, std::to_string(1000 + number));
        EXPECT_EQ(cipher.openRecord(cipher.sealRecord(values)), values);
        EXPECT_EQ(cipher.openProof(cipher.sealProof(values)), values);
    }
}

TEST(MCrypt, ANameCannotShiftTheValuesOfARecord) {
    // A comma, é and the emoji each become one space, so the list still splits into four values,
    // the empty one included.
    EXPECT_THAT(cipher.openRecord(cipher.sealRecord(Values{"a,b", "Zoë😀x", "", "5"})),
                Optional(ElementsAre("a b", "Zo  x", "", "5")));
}

TEST(MCrypt, DamagedTextsDoNotOpen) {
    // The fifth text is good Base64 but only six bytes long. The last is a whole block whose end
    // is no valid padding.
    for (const char* text : {"", "====", "A=A=", "not base 64!", "AA8QG6AF", "RPSUposSYFKsalXrjJXbQQ=="}) {
        EXPECT_FALSE(cipher.DecryptedLocal(text)) << text;
    }
    for (const char* text : {"0763", "-763ce2d18a726366ae0715628bf0f4d", "0763ce2d18a726366ae0715628bf0f4x"}) {
        EXPECT_FALSE(cipher.openRecord(text)) << text;
    }
}

// Enciphered without padding, each of these is one block that the server might have padded.
TEST(MCrypt, OnlyAWholePaddingIsTakenOff) {
    EXPECT_EQ(cipher.DecryptedLocal(cipher.Encrypt("0123456789abcd\x02\x02")), "0123456789abcd");
    // This block is nothing but padding, so it opens to an empty text, which is not the same as a
    // failure.
    EXPECT_EQ(cipher.DecryptedLocal(cipher.Encrypt(std::string(16, '\x10'))), "");
    // In turn: unequal padding bytes, a length of 17 that exceeds the block, and a length of 0.
    // The s suffix keeps the final zero byte, which a plain literal would lose.
    for (const std::string& block : {"0123456789abcd\x03\x02"s, "0123456789abcde\x11"s, "0123456789abcde\0"s}) {
        EXPECT_FALSE(cipher.DecryptedLocal(cipher.Encrypt(block))) << block;
    }
}

// Base64 is read strictly but for the bits left over in its last digit.
TEST(MCrypt, Base64TakesNoSpaceNorLineBreak) {
    EXPECT_EQ(MCrypt::bytesToHex(""), "");
    // Two digits carry 12 bits, so one zero byte is read and the four bits left over, 0001, are
    // dropped.
    EXPECT_EQ(MCrypt::bytesToHex("AB=="), "000");
    for (const char* text : {"AA8QG6A\n", " AA8QG6A", "AA8Q G6A", "AA8QG6A-", "AA8Q\xC3\xA9G6"}) {
        EXPECT_THROW(MCrypt::bytesToHex(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace taldris
