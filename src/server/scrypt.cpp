#include "server/scrypt.h"

#include <gcrypt.h>

#include <bit>
#include <climits>
#include <new>
#include <stdexcept>
#include <string>

namespace taldris::server {
namespace {

// The library fixes scrypt's block size at the one that every login cost uses.
constexpr std::uint32_t offeredBlockSize = 8;
constexpr std::uint64_t bytesPerBlockSize = 128;
// RFC 7914's bounds on the parallelism and the key, for blocks of `offeredBlockSize`.
constexpr std::uint64_t mostParallelism = (std::uint64_t{UINT32_MAX} * 32) / (bytesPerBlockSize * offeredBlockSize);
constexpr std::uint64_t longestKey = std::uint64_t{UINT32_MAX} * 32;
// A login costs 16 MiB. A cost past this would only fail to allocate, or make the machine swap for minutes.
constexpr std::uint64_t mostWorkingBytes = std::uint64_t{1} << 30;

bool isDefined(const ScryptCost& cost, std::size_t keyBytes) {
    return cost.rounds >= 2 && std::has_single_bit(cost.rounds) && cost.blockSize == offeredBlockSize &&
           cost.parallelism > 0 && cost.parallelism <= mostParallelism && keyBytes > 0 && keyBytes <= longestKey;
}

// Checked one factor at a time, since the product of a huge cost does not fit in 64 bits.
bool fitsInMemory(const ScryptCost& cost) {
    constexpr std::uint64_t mostBlocks = mostWorkingBytes / (bytesPerBlockSize * offeredBlockSize);
    return cost.rounds <= mostBlocks && cost.parallelism <= mostBlocks - cost.rounds;
}

// Whoever loads the library first readies it; the game's own libraries may have done so already.
void readyLibrary() {
    [[maybe_unused]] static const bool isReady = [] {
        if (!gcry_check_version(GCRYPT_VERSION)) throw std::runtime_error("libgcrypt is older than it was built for");
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            // Its secure memory would need privileges, and our passwords are not kept beyond one request.
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
        return true;
    }();
}

// The library refuses a null pointer even for no bytes.
const char* bytesOf(std::string_view text) {
    return text.data() ? text.data() : "";
}

}  // namespace

std::vector<std::uint8_t> scrypt(std::string_view password, std::string_view salt, const ScryptCost& cost,
                                 std::size_t keyBytes) {
    if (!isDefined(cost, keyBytes)) {
        throw std::invalid_argument(
            "scrypt needs a power of two above 1, a block size of 8, and a parallelism and "
            "key length within RFC 7914's bounds");
    }
    if (!fitsInMemory(cost)) throw std::invalid_argument("scrypt's cost needs more than 1 GiB");
    readyLibrary();
    std::vector<std::uint8_t> key(keyBytes);
    const gcry_error_t error =
        gcry_kdf_derive(bytesOf(password), password.size(), GCRY_KDF_SCRYPT, static_cast<int>(cost.rounds),
                        bytesOf(salt), salt.size(), cost.parallelism, key.size(), key.data());
    if (gcry_err_code(error) == GPG_ERR_ENOMEM) throw std::bad_alloc();
    if (error) throw std::runtime_error(std::string("scrypt failed: ") + gcry_strerror(error));
    return key;
}

}  // namespace taldris::server
