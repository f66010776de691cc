#include "server/scrypt.h"

#include <nettle/pbkdf2.h>

#include <algorithm>
#include <array>
#include <bit>
#include <span>
#include <stdexcept>

namespace taldris::server {
namespace {

// Salsa20 works on sixteen little-endian words, 64 bytes; a block of scrypt holds 2r of them.
constexpr std::size_t salsaWords = 16;
constexpr std::size_t wordBytes = 4;
constexpr std::size_t bytesPerBlockSize = 128;
using SalsaState = std::array<std::uint32_t, salsaWords>;
using Words = std::vector<std::uint32_t>;

// Salsa20/8 is four double rounds: each mixes the columns of the 4 × 4 words, then the rows.
constexpr int salsaDoubleRounds = 4;

void quarterRound(SalsaState& x, int a, int b, int c, int d) {
    x[b] ^= std::rotl(x[a] + x[d], 7);
    x[c] ^= std::rotl(x[b] + x[a], 9);
    x[d] ^= std::rotl(x[c] + x[b], 13);
    x[a] ^= std::rotl(x[d] + x[c], 18);
}

// The Salsa20/8 core: the state plus its mix.
void salsa20_8(SalsaState& state) {
    SalsaState x = state;
    for (int round = 0; round < salsaDoubleRounds; ++round) {
        quarterRound(x, 0, 4, 8, 12);
        quarterRound(x, 5, 9, 13, 1);
        quarterRound(x, 10, 14, 2, 6);
        quarterRound(x, 15, 3, 7, 11);
        quarterRound(x, 0, 1, 2, 3);
        quarterRound(x, 5, 6, 7, 4);
        quarterRound(x, 10, 11, 8, 9);
        quarterRound(x, 15, 12, 13, 14);
    }
    for (std::size_t i = 0; i < salsaWords; ++i) state[i] += x[i];
}

// BlockMix: chains Salsa20/8 through the 2r pieces of `in`, and writes the results of the even pieces first, then
// those of the odd ones.
void blockMix(std::span<const std::uint32_t> in, std::span<std::uint32_t> out) {
    const std::size_t pieces = in.size() / salsaWords;
    SalsaState x;
    std::copy_n(in.end() - salsaWords, salsaWords, x.begin());
    for (std::size_t i = 0; i < pieces; ++i) {
        for (std::size_t word = 0; word < salsaWords; ++word) x[word] ^= in[i * salsaWords + word];
        salsa20_8(x);
        const std::size_t place = i % 2 == 0 ? i / 2 : pieces / 2 + i / 2;
        std::ranges::copy(x, out.begin() + static_cast<std::ptrdiff_t>(place * salsaWords));
    }
}

// Integerify: the first 64 bits of the last piece, as a number.
std::uint64_t integerify(std::span<const std::uint32_t> block) {
    const std::size_t last = block.size() - salsaWords;
    return block[last] | std::uint64_t{block[last + 1]} << 32;
}

// ROMix: mixes the block `rounds` times while keeping each result, then mixes it with results picked by its own
// value. Keeping them all is what makes scrypt cost memory.
void roMix(std::span<std::uint32_t> block, std::uint64_t rounds) {
    const std::size_t size = block.size();
    Words kept(rounds * size);
    Words x(block.begin(), block.end());
    Words mixed(size);
    for (std::uint64_t i = 0; i < rounds; ++i) {
        std::ranges::copy(x, kept.begin() + static_cast<std::ptrdiff_t>(i * size));
        blockMix(x, mixed);
        x.swap(mixed);
    }
    for (std::uint64_t i = 0; i < rounds; ++i) {
        const std::uint32_t* picked = kept.data() + integerify(x) % rounds * size;
        for (std::size_t word = 0; word < size; ++word) x[word] ^= picked[word];
        blockMix(x, mixed);
        x.swap(mixed);
    }
    std::ranges::copy(x, block.begin());
}

Words littleEndianWords(std::span<const std::uint8_t> bytes) {
    Words words(bytes.size() / wordBytes);
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t byte = 0; byte < wordBytes; ++byte) {
            words[i] |= std::uint32_t{bytes[i * wordBytes + byte]} << (8 * byte);
        }
    }
    return words;
}

void putLittleEndian(std::span<const std::uint32_t> words, std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t byte = 0; byte < wordBytes; ++byte) {
            bytes[i * wordBytes + byte] = static_cast<std::uint8_t>(words[i] >> (8 * byte));
        }
    }
}

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

std::vector<std::uint8_t> scrypt(std::string_view password, std::string_view salt, const ScryptCost& cost,
                                 std::size_t keyBytes) {
    if (cost.rounds < 2 || !std::has_single_bit(cost.rounds) || cost.blockSize == 0 || cost.parallelism == 0) {
        throw std::invalid_argument("scrypt needs a power of two above 1 and a positive block size and parallelism");
    }
    const std::size_t blockBytes = bytesPerBlockSize * cost.blockSize;
    std::vector<std::uint8_t> blocks(blockBytes * cost.parallelism);
    pbkdf2_hmac_sha256(password.size(), bytesOf(password), 1, salt.size(), bytesOf(salt), blocks.size(), blocks.data());

    for (std::size_t offset = 0; offset < blocks.size(); offset += blockBytes) {
        const std::span<std::uint8_t> block(blocks.data() + offset, blockBytes);
        Words words = littleEndianWords(block);
        roMix(words, cost.rounds);
        putLittleEndian(words, block);
    }

    std::vector<std::uint8_t> key(keyBytes);
    pbkdf2_hmac_sha256(password.size(), bytesOf(password), 1, blocks.size(), blocks.data(), key.size(), key.data());
    return key;
}

}  // namespace taldris::server
