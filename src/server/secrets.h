#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Passwords and codes. Their randomness is the system's, never the world's seeded source.
namespace taldris::server {

// A salted hash to store in the secret's place.
std::string hashSecret(std::string_view secret);
bool matchesHash(std::string_view secret, std::string_view hash);

// Lower-case hex digits, two for each byte.
std::string randomSecret(std::size_t bytes);

// The slow half of a hash: the stored form of a secret under a salt.
using SaltedHash = std::function<std::string(std::string_view salt, std::string_view secret)>;
std::string saltedHash(std::string_view salt, std::string_view secret);

// Thrown when a request needs a hash that its secrets leave for later. Its transaction is undone.
struct HashesPending {};

// The secrets of one request. Made to hash at once, they are the functions above. Made to defer, they throw
// `HashesPending` for each hash not yet made, and `makePending` makes those on another thread. The request then runs
// again from the start, and gets the same salts, drawn secrets and hashes, so that it ends as one run would have.
class Secrets {
public:
    enum class Hashing { AtOnce, Deferred };

    explicit Secrets(SaltedHash hash = saltedHash, Hashing hashing = Hashing::AtOnce);

    std::string hashSecret(std::string_view secret);
    bool matchesHash(std::string_view secret, std::string_view hash);
    std::string randomSecret(std::size_t bytes);

    // Between runs, on one thread at a time.
    void makePending();
    // Before each run after the first.
    void rewind() { redrawn_ = 0; }

private:
    struct Hashed {
        std::string secret;
        std::string salt;
        bool isFresh;  // made for storing, with a salt of its own
        std::optional<std::string> hash;
    };
    const std::string& hashOf(std::string_view secret, std::string_view salt, bool isFresh);

    SaltedHash hash_;
    Hashing hashing_;
    std::vector<Hashed> hashed_;
    std::vector<std::string> drawn_;
    std::size_t redrawn_ = 0;
};

}  // namespace taldris::server
