#include "core/mcrypt.h"

#include <fmt/format.h>
#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <stdexcept>

#include "core/comma_text.h"

namespace taldris {
namespace {

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* bytesOf(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

std::string toBase64(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytesOf(bytes));
    return text;
}

constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int base64DigitBits = 6;
constexpr int byteBits = 8;

// Whole groups of four digits, the last of which may end in one or two '='. No other character is taken, not even a
// line break, and the bits that the last digit leaves over need not be zero: the game has always read Base64 so.
std::optional<std::string> fromBase64(std::string_view text) {
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding == 2 && !text.ends_with('='))) return std::nullopt;
    text.remove_suffix(padding);

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const std::size_t value = base64Digits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << base64DigitBits | static_cast<unsigned>(value);
        bitCount += base64DigitBits;
        if (bitCount >= byteBits) {
            bitCount -= byteBits;
            bytes += static_cast<char>(bits >> bitCount);
            bits &= (1U << bitCount) - 1;
        }
    }
    return bytes;
}

// Appends 1 to 16 bytes, each of them the number of bytes appended.
std::string withPkcs7(std::string_view bytes) {
    const std::size_t count = MCrypt::blockSize - bytes.size() % MCrypt::blockSize;
    return std::string(bytes).append(count, static_cast<char>(count));
}

// Nothing unless the text, of whole blocks, ends as `withPkcs7` leaves it.
std::optional<std::string> withoutPkcs7(std::string bytes) {
    const std::size_t count = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back());
    if (count == 0 || count > MCrypt::blockSize) return std::nullopt;
    const std::string_view padding = std::string_view(bytes).substr(bytes.size() - count);
    if (padding.find_first_not_of(bytes.back()) != std::string_view::npos) return std::nullopt;
    bytes.resize(bytes.size() - count);
    return bytes;
}

// Nettle's CBC calls the block cipher through an untyped key.
void encipherBlocks(const void* key, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
    aes128_encrypt(static_cast<const aes128_ctx*>(key), length, to, from);
}

void decipherBlocks(const void* key, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
    aes128_decrypt(static_cast<const aes128_ctx*>(key), length, to, from);
}

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// One `replacement` for each character of a UTF-8 text that is outside ASCII.
std::string asAscii(std::string_view text, char replacement) {
    std::string ascii;
    for (const char byte : text) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += isAscii(byte) ? byte : replacement;
    }
    return ascii;
}

// The values joined by commas, each as `asAscii` gives it with its commas made spaces. A war's record is sealed on
// every attack, so the text is written in one pass.
std::string recordText(std::span<const std::string> values) {
    std::size_t length = values.size();
    for (const auto& value : values) length += value.size();
    std::string text;
    text.reserve(length);
    for (const auto& value : values) {
        if (&value != values.data()) text += ',';
        for (const char byte : value) {
            const bool continuesCharacter = (byte & 0xC0) == 0x80;
            if (!continuesCharacter) text += isAscii(byte) && byte != ',' ? byte : ' ';
        }
    }
    return text;
}

// Two lower-case digits, as `MCrypt::tohex` writes a byte.
void appendHex(std::string& hex, unsigned char byte) {
    constexpr std::string_view digits = "0123456789abcdef";
    constexpr int digitBits = 4;
    hex += digits[byte >> digitBits];
    hex += digits[byte & 0xF];
}

}  // namespace

MCrypt::MCrypt(std::string secretKey, std::string IV) : secretKey_(std::move(secretKey)), IV_(std::move(IV)) {
    if (secretKey_.size() != blockSize || IV_.size() != blockSize) {
        throw std::invalid_argument("The cipher's key and vector must have 16 characters each");
    }
}

std::optional<std::string> MCrypt::transform(std::string_view bytes, Direction direction, Padding padding) const {
    const bool padsOnEncipher = direction == Direction::Encipher && padding == Padding::Pkcs7;
    std::string text = padsOnEncipher ? withPkcs7(bytes) : std::string(bytes);
    if (text.size() % blockSize != 0) return std::nullopt;

    // CBC changes the vector that it is given, and this one serves every call.
    std::string vector = IV_;
    aes128_ctx key;
    if (direction == Direction::Encipher) {
        aes128_set_encrypt_key(&key, bytesOf(secretKey_));
        cbc_encrypt(&key, encipherBlocks, blockSize, bytesOf(vector), text.size(), bytesOf(text), bytesOf(text));
        return text;
    }
    aes128_set_decrypt_key(&key, bytesOf(secretKey_));
    cbc_decrypt(&key, decipherBlocks, blockSize, bytesOf(vector), text.size(), bytesOf(text), bytesOf(text));
    return padding == Padding::Pkcs7 ? withoutPkcs7(std::move(text)) : text;
}

std::string MCrypt::encipher(std::string_view bytes, Padding padding) const {
    return transform(bytes, Direction::Encipher, padding).value();
}

std::optional<std::string> MCrypt::decipher(const std::optional<std::string>& bytes, Padding padding) const {
    auto text = bytes ? transform(*bytes, Direction::Decipher, padding) : std::nullopt;
    if (text) std::ranges::replace_if(*text, std::not_fn(isAscii), '?');
    return text;
}

std::string MCrypt::Encrypt(std::string_view decrypted) const {
    std::string padded(decrypted);
    padded.resize((padded.size() + blockSize - 1) / blockSize * blockSize, '\0');
    return toBase64(encipher(padded, Padding::None));
}

std::string MCrypt::EncryptTokens(std::string_view decrypted) const {
    return toBase64(encipher(padString(std::string(decrypted)), Padding::None));
}

std::string MCrypt::EncryptLocal(std::string_view decrypted) const {
    return EncryptForServer(asAscii(decrypted, '?'));
}

std::string MCrypt::EncryptForServer(std::string_view plainText) const {
    return toBase64(encipher(plainText, Padding::Pkcs7));
}

std::optional<std::string> MCrypt::DecryptedLocal(std::string_view encrypted) const {
    return decipher(fromBase64(encrypted), Padding::Pkcs7);
}

std::optional<std::string> MCrypt::DecryptedTokens(std::string_view encrypted) const {
    return decipher(StringToByteArray(encrypted), Padding::None);
}

// Shortening each "00" of `bytesToHex` to "0" gives nearly this text, but it eats a digit wherever a byte that ends in
// zero meets a zero byte, and such a record can never be opened.
std::string MCrypt::sealRecord(std::span<const std::string> values) const {
    const std::string sealed = encipher(padString(recordText(values)), Padding::None);
    std::string hex;
    hex.reserve(2 * sealed.size());
    for (const unsigned char byte : sealed) appendHex(hex, byte);
    return hex;
}

std::optional<std::vector<std::string>> MCrypt::openRecord(std::string_view hex) const {
    auto text = DecryptedTokens(hex);
    if (!text) return std::nullopt;
    text->erase(text->find_last_not_of(' ') + 1);
    return Functions::convertStringToArray2(*text);
}

std::string MCrypt::sealProof(std::span<const std::string> values) const {
    return bytesToHex(EncryptTokens(recordText(values)));
}

std::optional<std::vector<std::string>> MCrypt::openProof(std::string_view hex) const {
    std::string twoDigitHex;
    while (!hex.empty()) {
        if (hex.starts_with("00")) hex.remove_prefix(1);
        if (hex.size() < 2) return std::nullopt;
        twoDigitHex += hex.substr(0, 2);
        hex.remove_prefix(2);
    }
    return openRecord(twoDigitHex);
}

std::string MCrypt::bytesToHex(std::string_view dataString) {
    const auto bytes = fromBase64(dataString);
    if (!bytes) throw std::invalid_argument("The text is not Base64");
    std::string hex;
    hex.reserve(3 * bytes->size());
    for (const unsigned char byte : *bytes) {
        if (byte < 0x10) hex += '0';
        appendHex(hex, byte);
    }
    return hex;
}

std::string MCrypt::tohex(int value) {
    return fmt::format("{:02x}", value);
}

std::string MCrypt::padString(std::string source) {
    source.append(blockSize - source.size() % blockSize, ' ');
    return source;
}

std::optional<std::string> MCrypt::StringToByteArray(std::string_view hex) {
    const std::string digits = std::string(hex.size() % 2, '0').append(hex);
    std::string bytes;
    for (const char* pair = digits.data(); pair != digits.data() + digits.size(); pair += 2) {
        unsigned char byte = 0;
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace taldris
