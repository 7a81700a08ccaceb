/*
 * Moves JSON values between memory and files, with an optional cipher layer in between. Saving
 * goes from JSON text through AES and Base64 to an atomic write, and loading takes the same steps
 * backwards. Both directions draw on one key function, so a changed key value leaves files written
 * earlier unreadable. A cipher, Base64 or parse failure is logged at the step that finds it and
 * reaches the caller as nullopt or false.
 */
#include "data/store/DataStoreProcessor.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Crypto.h"
#include "engine/storage/SaveFolder.h"

namespace CustomGame {

std::string_view GlobalDataHelper::DATA_ENCRYPT_KEY() {
    return VARROLIN_SAVE_KEY;
}

std::optional<std::string> DataStoreProcessor::EncryptBytes(std::string_view bytes) {
    auto cipher = Engine::Crypto::AesEcbEncrypt(bytes, GlobalDataHelper::DATA_ENCRYPT_KEY());
    if (!cipher) Engine::Log::Error("The data cipher refused its key");
    return cipher;
}

std::optional<std::string> DataStoreProcessor::DecryptBytes(std::string_view bytes) {
    auto plain = Engine::Crypto::AesEcbDecrypt(bytes, GlobalDataHelper::DATA_ENCRYPT_KEY());
    if (!plain) Engine::Log::Error("Enciphered data could not be read: wrong key or damaged");
    return plain;
}

std::optional<std::string> DataStoreProcessor::EncryptData(std::string_view text) {
    auto cipher = EncryptBytes(text);
    if (!cipher) return std::nullopt;
    return Engine::Crypto::Base64Encode(*cipher);
}

std::optional<std::string> DataStoreProcessor::DecryptData(std::string_view text) {
    auto bytes = Engine::Crypto::Base64Decode(text);
    if (!bytes) {
        Engine::Log::Error("Enciphered data is not Base64");
        return std::nullopt;
    }
    return DecryptBytes(*bytes);
}

bool DataStoreProcessor::Save(const nlohmann::json& value, const std::string& path, bool isEncrypt) {
    const std::string text = value.dump();
    if (!isEncrypt) return Engine::SaveFolder::WriteFileAtomically(path, text);
    auto cipher = EncryptData(text);
    // A failed cipher ends here with false before the write is tried, so the file on disk keeps
    // its old content.
    return cipher && Engine::SaveFolder::WriteFileAtomically(path, *cipher);
}

std::optional<nlohmann::json> DataStoreProcessor::Load(const std::string& path, bool isEncrypt) {
    std::ifstream in(path, std::ios::binary);
    // Null JSON and nullopt must stay distinct: SecurityPrefs starts a new store from the first,
    // but treats the second as damage and sets the file aside.
    if (!in) return nlohmann::json();
    std::ostringstream text;
    text << in.rdbuf();
    // Checked before deciphering and parsing, since empty text is not valid JSON and would be
    // reported as damage.
    if (text.str().empty()) return nlohmann::json();
    std::optional<std::string> plain = isEncrypt ? DecryptData(text.str()) : std::optional<std::string>(text.str());
    if (!plain) return std::nullopt;
    try {
        return nlohmann::json::parse(*plain);
    } catch (const nlohmann::json::parse_error& e) {
        Engine::Log::Error("{}: not JSON: {}", path, e.what());
        return std::nullopt;
    }
}

}  // namespace CustomGame
