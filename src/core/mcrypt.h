#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace taldris {

// The text cipher that the client shares with the server: AES-128 in CBC mode under one key and one initialization
// vector. The server reads every form below, so the fixed vector, the zero padding and the irregular hex all stay.
// Whatever opens a text gives nothing when the text is not of its form.
class MCrypt {
public:
    static constexpr std::size_t blockSize = 16;

    // Both texts are one block long; throws `std::invalid_argument` otherwise.
    MCrypt(std::string secretKey, std::string IV);

    // Each of these gives Base64.
    std::string Encrypt(std::string_view decrypted) const;           // padded with zero bytes
    std::string EncryptTokens(std::string_view decrypted) const;     // padded by `padString`
    std::string EncryptLocal(std::string_view decrypted) const;      // as ASCII, padded by PKCS #7
    std::string EncryptForServer(std::string_view plainText) const;  // as UTF-8, padded by PKCS #7

    // From Base64, padded by PKCS #7.
    std::optional<std::string> DecryptedLocal(std::string_view encrypted) const;
    // From two-digit hex; the padding spaces stay.
    std::optional<std::string> DecryptedTokens(std::string_view encrypted) const;

    // The `cSecretKey` of every request.
    std::string sealClientKey(std::string_view baKey) const { return bytesToHex(Encrypt(baKey)); }

    // A war, spy or vote record: the values joined by commas, enciphered, in two-digit hex. A comma or a character
    // outside ASCII in a value becomes a space, so that every value comes back in its place.
    std::string sealRecord(std::span<const std::string> values) const;
    // The values, without the padding behind the last one.
    std::optional<std::vector<std::string>> openRecord(std::string_view hex) const;

    // The same in the hex of `bytesToHex`, as a loan proof is posted and as `cHashedKey` keeps a record.
    std::string sealProof(std::span<const std::string> values) const;
    std::optional<std::vector<std::string>> openProof(std::string_view hex) const;

    // Base64 as hex in which a byte below 16 takes three digits: 5 is "005". Throws `std::invalid_argument` for a text
    // that is not Base64.
    static std::string bytesToHex(std::string_view dataString);
    static std::string tohex(int value);
    // Appends 1 to 16 spaces, up to a whole number of blocks.
    static std::string padString(std::string source);
    // Two digits for each byte; an odd text gets a leading zero.
    static std::optional<std::string> StringToByteArray(std::string_view hex);

private:
    enum class Direction { Decipher, Encipher };
    enum class Padding { None, Pkcs7 };

    std::optional<std::string> transform(std::string_view bytes, Direction direction, Padding padding) const;
    std::string encipher(std::string_view bytes, Padding padding) const;
    std::optional<std::string> decipher(const std::optional<std::string>& bytes, Padding padding) const;

    std::string secretKey_;
    std::string IV_;
};

}  // namespace taldris
