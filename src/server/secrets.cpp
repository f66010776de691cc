#include "server/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace taldris::server {
namespace {

constexpr std::size_t saltBytes = 16;
constexpr char separator = ':';

// The usual scrypt parameters for an interactive login.
constexpr int cost = 16'384;
constexpr int blockSize = 8;
constexpr int parallelism = 1;

std::string hashWith(std::string_view salt, std::string_view secret) {
    std::array<unsigned char, 32> key{};
    if (!EVP_PBE_scrypt(secret.data(), secret.size(), reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                        cost, blockSize, parallelism, 0, key.data(), key.size())) {
        throw std::runtime_error("Cannot hash a password");
    }
    return fmt::format("{}{}{:02x}", salt, separator, fmt::join(key, ""));
}

}  // namespace

std::string hashSecret(std::string_view secret) {
    return hashWith(randomSecret(saltBytes), secret);
}

bool matchesHash(std::string_view secret, std::string_view hash) {
    const std::string expected = hashWith(hash.substr(0, hash.find(separator)), secret);
    return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

std::string randomSecret(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("No random bytes");
    return fmt::format("{:02x}", fmt::join(random, ""));
}

}  // namespace taldris::server
