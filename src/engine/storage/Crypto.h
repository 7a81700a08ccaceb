#pragma once
/// The cipher primitives of stored and shipped data: AES with a 256-bit key in ECB mode with PKCS#7 padding,
/// MD5 and standard Base64. Byte strings are std::string (binary-safe).
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Crypto {

/// key must be 32 bytes. Nullopt when the key has the wrong size.
std::optional<std::string> AesEcbEncrypt(std::string_view plain, std::string_view key);
/// Nullopt when the key has the wrong size, the length is not whole blocks or the padding is wrong.
std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key);

std::string Base64Encode(std::string_view bytes);
/// Nullopt for text that is not standard Base64.
std::optional<std::string> Base64Decode(std::string_view text);

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace Engine::Crypto
