/*
 * Seals a text into one byte string, and opens it again from that string alone. `SealEnvelope`
 * settles the key and IV, encrypts and joins the parts; `OpenEnvelope` finds the key and IV by
 * counting from the end, since only the ciphertext varies in length. Both directions run through
 * `RunCipher`, which checks its arguments first and throws on failure.
 */
#include "toolkit/save/envelope.h"

#include <climits>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Quillmoor::SaveFile {
namespace {

constexpr std::string_view Marker = "ENC";
constexpr std::size_t KeySize = 32;
constexpr std::size_t BlockSize = 16;

// The values are the ones that `EVP_CipherInit_ex` expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

void RequirePresent(std::string_view value, std::string_view name) {
    if (value.empty()) throw std::invalid_argument(fmt::format("The argument {} is missing.", name));
}

void RequireSize(std::string_view value, std::size_t size, std::string_view name) {
    if (value.size() == size) return;
    throw std::invalid_argument(fmt::format("The {} must be {} bytes long, not {}.", name, size, value.size()));
}

std::string RunCipher(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    RequirePresent(input, direction == Direction::Encrypt ? "plainText" : "cipherText");
    RequirePresent(key, "Key");
    RequirePresent(iv, "IV");
    RequireSize(key, KeySize, "Key");
    RequireSize(iv, BlockSize, "IV");
    // OpenSSL takes lengths as `int`. The margin of one block keeps the length of the padded
    // output within that range too.
    if (input.size() > INT_MAX - BlockSize) throw std::invalid_argument("The text is too long for the cipher.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes on encryption: 20 bytes become 32, and 32 become 48. One extra
    // block is therefore enough, and the `resize` below cuts off what was not used.
    std::string output(input.size() + BlockSize, '\0');
    unsigned char* const out = WritableBytesOf(output);
    int bodySize = 0;
    int tailSize = 0;
    // The chain stops at the first failure, so no step runs on a null context or after a step that
    // failed.
    const bool isDone =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, BytesOf(key), BytesOf(iv),
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher.get(), out, &bodySize, BytesOf(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), out + bodySize, &tailSize);
    if (!isDone) {
        // Takes the earliest queued error, then empties the queue so that leftovers are not
        // reported as the reason for a later failure. The reason string can be null.
        const char* const reason = ERR_reason_error_string(ERR_get_error());
        ERR_clear_error();
        throw std::runtime_error(fmt::format("The cipher failed: {}.", reason ? reason : "no reason given"));
    }
    output.resize(bodySize + tailSize);
    return output;
}

std::string GivenOrRandom(std::string_view given, std::size_t size) {
    if (!given.empty()) return std::string(given);
    std::string bytes(size, '\0');
    if (RAND_bytes(WritableBytesOf(bytes), static_cast<int>(size)) != 1) {
        throw std::runtime_error("The system gave no random bytes.");
    }
    return bytes;
}

} // namespace

std::string EncryptStringToBytes_Aes(std::string_view plainText, std::string_view key, std::string_view iv) {
    return RunCipher(Direction::Encrypt, plainText, key, iv);
}

std::string DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view key, std::string_view iv) {
    return RunCipher(Direction::Decrypt, cipherText, key, iv);
}

// The marker alone does not count as an envelope. Valid JSON cannot begin with these letters, so a
// plain JSON save is not mistaken for one.
bool IsEnvelope(std::string_view bytes) { return bytes.size() > Marker.size() && bytes.starts_with(Marker); }

void CheckEnvelopeKeys(std::string_view key, std::string_view iv) {
    if (!key.empty()) RequireSize(key, KeySize, "Key");
    if (!iv.empty()) RequireSize(iv, BlockSize, "IV");
}

std::string SealEnvelope(std::string_view text, std::string_view key, std::string_view iv) {
    const std::string usedKey = GivenOrRandom(key, KeySize);
    const std::string usedIv = GivenOrRandom(iv, BlockSize);
    // A text of 20 bytes gives 3 + 32 + 32 + 16 = 83 bytes.
    return std::string(Marker) + EncryptStringToBytes_Aes(text, usedKey, usedIv) + usedKey + usedIv;
}

std::string OpenEnvelope(std::string_view bytes) {
    // Keeps the subtractions below from wrapping round. Exactly 51 bytes pass, but leave an empty
    // ciphertext, which `RunCipher` refuses.
    if (bytes.size() < Marker.size() + KeySize + BlockSize) throw std::invalid_argument("The envelope is cut short.");
    // For 83 bytes the key starts at 83 - 16 - 32 = 35, which leaves 35 - 3 = 32 bytes of
    // ciphertext after the marker.
    const std::size_t keyOffset = bytes.size() - BlockSize - KeySize;
    return DecryptStringFromBytes_Aes(bytes.substr(Marker.size(), keyOffset - Marker.size()),
                                      bytes.substr(keyOffset, KeySize), bytes.substr(keyOffset + KeySize));
}

} // namespace Quillmoor::SaveFile
