#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The memory-hard key derivation of RFC 7914, on which stored passwords rest.
namespace taldris::server {

struct ScryptCost {
    std::uint64_t rounds;       // N: a power of two, the number of mixed blocks that are kept
    std::uint32_t blockSize;    // r: each block is r times 128 bytes
    std::uint32_t parallelism;  // p: the number of such mixes, made one after another
};

// A key of `keyBytes` bytes. Throws `std::invalid_argument` for a cost that scrypt does not define.
std::vector<std::uint8_t> scrypt(std::string_view password, std::string_view salt, const ScryptCost& cost,
                                 std::size_t keyBytes);

}  // namespace taldris::server
