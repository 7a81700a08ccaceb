/*
 * Loads encrypted asset bundles from disk and hands out the JSON assets in them. LoadBundle reads,
 * decrypts and registers a bundle; LoadAsset then looks an asset path up in the asset map, takes
 * the bundle of that name from loadedBundles and asks it for the asset. LoadAsset never triggers a
 * bundle load, so it gives null until LoadBundle has finished for that bundle. The map itself is
 * read on first use and kept until Reset.
 */
#include "services/bundles/AssetBundleManager.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/store/DataStoreProcessor.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace CustomGame {
namespace {

// Each byte gives two lower-case digits, high half first: 0x3f becomes "3f". The 16 bytes of MD5
// make 32 characters.
std::string Md5Hex(const void* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 15];
    }
    return out;
}

std::string FileStem(std::string_view path) {
    return std::filesystem::path(std::string(path)).stem().string();
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes) {
    // The false argument turns exceptions off; broken text comes back as a discarded value and
    // ends in null like a wrong shape.
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("assets") || !json["assets"].is_object())
        return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    bundle->m_assets = std::move(json["assets"]);
    return bundle;
}

// A found asset is copied once and shared from m_loaded on later calls; a missing name is not
// remembered.
std::shared_ptr<const nlohmann::json> AssetBundle::LoadAsset(std::string_view name) {
    if (auto it = m_loaded.find(name); it != m_loaded.end()) return it->second;
    const auto it = m_assets.find(std::string(name));
    if (it == m_assets.end()) return nullptr;
    auto asset = std::make_shared<const nlohmann::json>(*it);
    m_loaded.emplace(std::string(name), asset);
    return asset;
}

std::string AssetBundleManager::GetMd5(std::string_view s) {
    return Md5Hex(s.data(), s.size());
}

std::string AssetBundleManager::GetMd5(const std::vector<std::uint8_t>& data) {
    return Md5Hex(data.data(), data.size());
}

std::string AssetBundleManager::AssetBundlesPath() {
    return s_assetBundlesPath.empty() ? Engine::Resources::Root() + "/StreamingAssets" : s_assetBundlesPath;
}

void AssetBundleManager::Reset() {
    // Callers may still hold a bundle, so dropping the map's pointer alone need not release it.
    for (auto& [name, bundle] : loadedBundles) bundle->Unload();
    loadedBundles.clear();
    assetMapJsonData.reset();
}

std::optional<std::string> AssetBundleManager::GetBundleNameFromAssetPath(std::string_view assetPath) {
    if (!assetMapJsonData) {
        const std::string name = GetMd5("AssetMap");
        const auto text = Engine::Resources::LoadText(name, ".txt");
        // A failure leaves assetMapJsonData empty, so the next call tries again.
        if (!text) return std::nullopt;
        const auto plain = DataStoreProcessor::DecryptData(*text);
        if (!plain) return std::nullopt;
        auto map = nlohmann::json::parse(*plain, nullptr, false);
        if (map.is_discarded() || !map.is_object()) {
            Engine::Log::Error("The asset map {} is not a JSON object", name);
            return std::nullopt;
        }
        assetMapJsonData = std::move(map);
    }
    const auto it = assetMapJsonData->find(std::string(assetPath));
    if (it == assetMapJsonData->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::shared_ptr<const nlohmann::json> AssetBundleManager::LoadAsset(std::string_view assetPath) {
    const auto bundleName = GetBundleNameFromAssetPath(assetPath);
    if (!bundleName) return nullptr;
    const auto bundle = GetBundle(*bundleName);
    if (!bundle) return nullptr;
    // The map is keyed by the full path but the bundle by the bare name: "Sound/Click.json" is
    // looked up as "Click".
    return bundle->LoadAsset(FileStem(assetPath));
}

std::shared_ptr<AssetBundle> AssetBundleManager::GetBundle(std::string_view bundleName) {
    const auto it = loadedBundles.find(bundleName);
    return it == loadedBundles.end() ? nullptr : it->second;
}

void AssetBundleManager::UnloadBundle(std::string_view bundleName) {
    const auto it = loadedBundles.find(bundleName);
    if (it == loadedBundles.end()) return;
    it->second->Unload();
    loadedBundles.erase(it);
}

// Calls the callback once on each path: at once for a bundle already loaded, otherwise after a
// frame, with null and a message on failure. The name is taken by value because it must outlive
// the wait.
Engine::Routine AssetBundleManager::LoadBundle(std::string bundleName, LoadBundleCallback callback) {
    if (auto loaded = GetBundle(bundleName)) {
        callback(loaded, {});
        co_return;
    }
    const std::string file = AssetBundlesPath() + "/" + GetMd5(bundleName) + ".vqp";
    Engine::Log::Info("LoadBundle url : file:///{}", file);
    std::string bytes, error;
    {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "cannot open " + file;
        } else {
            std::ostringstream buffer;
            buffer << in.rdbuf();
            bytes = buffer.str();
        }
    }
    co_await Engine::NextFrame{};  // the request completes in a later frame, as a download would
    if (bytes.empty()) {
        callback(nullptr, error.empty() ? "empty file " + file : error);
        co_return;
    }
    const auto plain = DataStoreProcessor::DecryptBytes(bytes);
    auto bundle = plain ? AssetBundle::LoadFromMemory(*plain) : nullptr;
    if (!bundle) {
        callback(nullptr, "create assetbundle error:" + bundleName);
        co_return;
    }
    // emplace keeps a bundle registered under this name during the wait; the callback still gets
    // the one just built.
    loadedBundles.emplace(bundleName, bundle);
    callback(bundle, {});
}

}  // namespace CustomGame
