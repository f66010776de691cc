#pragma once

#include <string>
#include <string_view>

// Passwords and codes. Their randomness is the system's, never the world's seeded source.
namespace taldris::server {

// A salted hash to store in the secret's place.
std::string hashSecret(std::string_view secret);
bool matchesHash(std::string_view secret, std::string_view hash);

// Lower-case hex digits, two for each byte.
std::string randomSecret(std::size_t bytes);

}  // namespace taldris::server
