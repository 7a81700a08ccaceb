#pragma once
/// The cipher of stored and shipped data: GlobalDataHelper holds the key (a build setting) and
/// DataStoreProcessor enciphers text as Base64 of AES-256-ECB with PKCS#7 padding, and bytes as they are.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace CustomGame {

struct GlobalDataHelper {
    /// 32 ASCII characters: the AES-256 key. Data already enciphered for the game needs the same value.
    static std::string_view DATA_ENCRYPT_KEY();
};

class DataStoreProcessor {
public:
    /// Nullopt (logged) when the cipher fails.
    static std::optional<std::string> EncryptData(std::string_view text);
    /// Nullopt (logged) for text that is not Base64 of whole cipher blocks with valid padding.
    static std::optional<std::string> DecryptData(std::string_view text);
    static std::optional<std::string> EncryptBytes(std::string_view bytes);
    static std::optional<std::string> DecryptBytes(std::string_view bytes);

    /// Writes the JSON text of the value (enciphered when asked), replacing the file atomically.
    static bool Save(const nlohmann::json& value, const std::string& path, bool isEncrypt);
    /// A missing or empty file gives null JSON; text that cannot be deciphered or parsed gives nullopt (logged).
    static std::optional<nlohmann::json> Load(const std::string& path, bool isEncrypt);
};

}  // namespace CustomGame
