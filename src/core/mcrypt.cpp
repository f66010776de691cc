#include "core/mcrypt.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/comma_text.h"

namespace taldris {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int lengthOf(std::string_view text) {
    return static_cast<int>(text.size());
}

std::string toBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), lengthOf(bytes)));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (text.size() % 4 != 0 || padding > 2 || (padding == 2 && !text.ends_with('='))) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), lengthOf(text)) != lengthOf(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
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

std::string recordText(std::span<const std::string> values) {
    std::vector<std::string> safeValues;
    for (const auto& value : values) std::ranges::replace(safeValues.emplace_back(asAscii(value, ' ')), ',', ' ');
    return Functions::convertArrayToString2(safeValues);
}

}  // namespace

MCrypt::MCrypt(std::string secretKey, std::string IV) : secretKey_(std::move(secretKey)), IV_(std::move(IV)) {
    if (secretKey_.size() != blockSize || IV_.size() != blockSize) {
        throw std::invalid_argument("The cipher's key and vector must have 16 characters each");
    }
}

std::optional<std::string> MCrypt::transform(std::string_view bytes, Direction direction, Padding padding) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string result(bytes.size() + blockSize, '\0');
    int body = 0;
    int tail = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, bytesOf(secretKey_), bytesOf(IV_),
                                        direction == Direction::Encipher) &&
                      EVP_CIPHER_CTX_set_padding(context.get(), padding == Padding::Pkcs7) &&
                      EVP_CipherUpdate(context.get(), bytesOf(result), &body, bytesOf(bytes), lengthOf(bytes)) &&
                      EVP_CipherFinal_ex(context.get(), bytesOf(result) + body, &tail);
    if (!done) return std::nullopt;
    result.resize(body + tail);
    return result;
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
    std::string hex;
    for (const unsigned char byte : encipher(padString(recordText(values)), Padding::None)) hex += tohex(byte);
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
    for (const unsigned char byte : *bytes) {
        if (byte < 0x10) hex += '0';
        hex += tohex(byte);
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
