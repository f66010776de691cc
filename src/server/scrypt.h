#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The memory-hard key derivation of RFC 7914, on which stored passwords rest. It is libgcrypt's, which the game's
// process has loaded already through Qt's own libraries, so the practice world costs it nothing more.
namespace taldris::server {

struct ScryptCost {
    std::uint64_t rounds;       // N: a power of two, the number of mixed blocks that are kept
    std::uint32_t blockSize;    // r: each block is r times 128 bytes; only 8 is offered
    std::uint32_t parallelism;  // p: the number of such mixes, made one after another
};

// A key of `keyBytes` bytes. Throws `std::invalid_argument` for a cost or length that scrypt does not define, another
// block size, or a cost whose working memory passes 1 GiB.
std::vector<std::uint8_t> scrypt(std::string_view password, std::string_view salt, const ScryptCost& cost,
                                 std::size_t keyBytes);

}  // namespace taldris::server
