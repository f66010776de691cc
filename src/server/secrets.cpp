/*
 * Stores a secret as a salt, a colon and a scrypt key in hex, and checks one by hashing it again
 * under the salt read back from the stored text. The free functions do this at once. `Secrets`
 * adds a memory of the hashes and draws of one request, so a deferred request can stop at a
 * missing hash, have it made elsewhere, and run again with the same results.
 */
#include "server/secrets.h"

#include <fmt/format.h>
#include <nettle/memops.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "server/scrypt.h"

namespace taldris::server {
namespace {

// 16 salt bytes make 32 hex digits and 32 key bytes make 64, so with the separator a stored hash
// has 97 characters.
constexpr std::size_t saltBytes = 16;
constexpr std::size_t keyBytes = 32;
constexpr char separator = ':';

// The usual scrypt cost for an interactive login.
constexpr ScryptCost loginCost{.rounds = 16'384, .blockSize = 8, .parallelism = 1};

// The kernel may give fewer bytes than asked, or be interrupted by a signal, before it gives the rest.
void fillRandomly(std::vector<unsigned char>& bytes) {
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t given = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (given < 0 && errno != EINTR) throw std::runtime_error("No random bytes");
        if (given > 0) filled += static_cast<std::size_t>(given);
    }
}

// Without a separator the whole text counts as the salt. The new hash is then 65 characters longer
// than the stored one, so `isSame` refuses it.
std::string_view saltOf(std::string_view hash) {
    return hash.substr(0, hash.find(separator));
}

// The sizes are compared first because `memeql_sec` takes one length for both. Its time does not
// depend on where the bytes differ.
bool isSame(std::string_view expected, std::string_view hash) {
    return expected.size() == hash.size() && memeql_sec(expected.data(), hash.data(), hash.size());
}

}  // namespace

std::string saltedHash(std::string_view salt, std::string_view secret) {
    return fmt::format("{}{}{:02x}", salt, separator, fmt::join(scrypt(secret, salt, loginCost, keyBytes), ""));
}

std::string hashSecret(std::string_view secret) {
    return saltedHash(randomSecret(saltBytes), secret);
}

bool matchesHash(std::string_view secret, std::string_view hash) {
    return isSame(saltedHash(saltOf(hash), secret), hash);
}

std::string randomSecret(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    fillRandomly(random);
    return fmt::format("{:02x}", fmt::join(random, ""));
}

Secrets::Secrets(SaltedHash hash, Hashing hashing) : hash_(std::move(hash)), hashing_(hashing) {}

std::string Secrets::hashSecret(std::string_view secret) {
    return hashOf(secret, {}, true);
}

bool Secrets::matchesHash(std::string_view secret, std::string_view hash) {
    return isSame(hashOf(secret, saltOf(hash), false), hash);
}

// Deferred draws are replayed by position and `bytes` is ignored for a remembered one, so every
// run must ask in the same order.
std::string Secrets::randomSecret(std::size_t bytes) {
    if (hashing_ == Hashing::AtOnce) return server::randomSecret(bytes);
    if (redrawn_ == drawn_.size()) drawn_.push_back(server::randomSecret(bytes));
    return drawn_[redrawn_++];
}

void Secrets::makePending() {
    for (Hashed& one : hashed_) {
        if (!one.hash) one.hash = hash_(one.salt, one.secret);
    }
}

// A fresh entry is found by its secret alone, since the caller cannot know the salt drawn for it.
// The reference holds only until another entry is added.
const std::string& Secrets::hashOf(std::string_view secret, std::string_view salt, bool isFresh) {
    const auto found = std::ranges::find_if(hashed_, [&](const Hashed& one) {
        return one.secret == secret && one.isFresh == isFresh && (isFresh || one.salt == salt);
    });
    Hashed& entry =
        found != hashed_.end()
            ? *found
            : hashed_.emplace_back(std::string(secret), isFresh ? server::randomSecret(saltBytes) : std::string(salt),
                                   isFresh, std::nullopt);
    // The entry is already in `hashed_` when this throws, which is how `makePending` finds the
    // salt and secret to work on.
    if (!entry.hash && hashing_ == Hashing::Deferred) throw HashesPending{};
    if (!entry.hash) entry.hash = hash_(entry.salt, entry.secret);
    return *entry.hash;
}

}  // namespace taldris::server
