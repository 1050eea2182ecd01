#pragma once

#include <string>
#include <string_view>

/// The encrypted form of a save file: "ENC", the AES-256-CBC ciphertext, the 32-byte key and the 16-byte IV.
/// The key travels with the file, so this deters casual editing and keeps nothing secret.
/// Byte strings are `std::string`s; every operation throws on input it cannot work with.
namespace Quillmoor::SaveFile {

std::string EncryptStringToBytes_Aes(std::string_view plainText, std::string_view key, std::string_view iv);
std::string DecryptStringFromBytes_Aes(std::string_view cipherText, std::string_view key, std::string_view iv);

bool IsEnvelope(std::string_view bytes);

/// Throws unless each is empty or of the size that the envelope has room for.
void CheckEnvelopeKeys(std::string_view key, std::string_view iv);
/// An empty key or IV stands for a fresh random one.
std::string SealEnvelope(std::string_view text, std::string_view key, std::string_view iv);
std::string OpenEnvelope(std::string_view bytes);

} // namespace Quillmoor::SaveFile
