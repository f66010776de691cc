#include "server/scrypt.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace taldris::server {
namespace {

std::string hex(const std::vector<std::uint8_t>& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// The published vectors of RFC 7914 with the block size that passwords use; the last has the cost of a login.
TEST(Scrypt, DerivesThePublishedKeys) {
    struct Case {
        std::string_view password;
        std::string_view salt;
        ScryptCost cost;
        std::string_view key;
    };
    const Case cases[] = {
        {"password",
         "NaCl",
         {1024, 8, 16},
         "fdbabe1c9d3472007856e7190d01e9fe7c6ad7cbc8237830e77376634b373162"
         "2eaf30d92e22a3886ff109279d9830dac727afb94a83ee6d8360cbdfa2cc0640"},
        {"pleaseletmein",
         "SodiumChloride",
         {16'384, 8, 1},
         "7023bdcb3afd7348461c06cd81fd38ebfda8fbba904f8e3ea9b543f6545da1f2"
         "d5432955613f0fcf62d49705242a9af9e61e85dc0d651e40dfcf017b45575887"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(hex(scrypt(test.password, test.salt, test.cost, test.key.size() / 2)), test.key) << test.password;
    }
}

// Costs outside RFC 7914's bounds, and those whose working memory no machine has, which once wrapped around to an
// empty buffer and were written through.
TEST(Scrypt, RefusesACostItDoesNotDefineOrCannotHold) {
    constexpr std::uint64_t two = 2;
    const ScryptCost costs[] = {
        {0, 8, 1},         {1, 8, 1},         {24, 8, 1},
        {16, 0, 1},        {16, 8, 0},        {16, 1, 1},  // only the block size of passwords is offered
        {two << 57, 8, 1}, {two << 39, 8, 1}, {16, 8, 1u << 31},
    };
    for (const ScryptCost& cost : costs) {
        EXPECT_THROW(scrypt("password", "salt", cost, 32), std::invalid_argument)
            << cost.rounds << " " << cost.blockSize << " " << cost.parallelism;
    }
    EXPECT_THROW(scrypt("password", "salt", {16, 8, 1}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace taldris::server
