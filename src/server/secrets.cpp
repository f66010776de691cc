#include "server/secrets.h"

#include <fmt/format.h>
#include <nettle/memops.h>
#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "server/scrypt.h"

namespace taldris::server {
namespace {

constexpr std::size_t saltBytes = 16;
constexpr std::size_t keyBytes = 32;
constexpr char separator = ':';

// The usual scrypt cost for an interactive login.
constexpr ScryptCost loginCost{.rounds = 16'384, .blockSize = 8, .parallelism = 1};

std::string hashWith(std::string_view salt, std::string_view secret) {
    return fmt::format("{}{}{:02x}", salt, separator, fmt::join(scrypt(secret, salt, loginCost, keyBytes), ""));
}

// The kernel may give fewer bytes than asked, or be interrupted by a signal, before it gives the rest.
void fillRandomly(std::vector<unsigned char>& bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t given = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (given < 0 && errno != EINTR) throw std::runtime_error("No random bytes");
        if (given > 0) filled += static_cast<std::size_t>(given);
    }
}

}  // namespace

std::string hashSecret(std::string_view secret) {
    return hashWith(randomSecret(saltBytes), secret);
}

bool matchesHash(std::string_view secret, std::string_view hash) {
    const std::string expected = hashWith(hash.substr(0, hash.find(separator)), secret);
    return expected.size() == hash.size() && memeql_sec(expected.data(), hash.data(), hash.size());
}

std::string randomSecret(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    fillRandomly(random);
    return fmt::format("{:02x}", fmt::join(random, ""));
}

}  // namespace taldris::server
