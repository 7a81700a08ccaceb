#pragma once
/// Loads content shipped outside the game's own files: enciphered bundles in the streaming-assets folder,
/// each named by the MD5 of its name ("<md5>.vqp"), and an enciphered asset map (the text resource named by
/// the MD5 of "AssetMap") that says which bundle holds an asset path. A bundle's deciphered bytes are a JSON
/// object {"assets": {"<file name without extension>": value}}. Nothing in the game uses it yet.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace CustomGame {

class AssetBundle {  // NOLINT(bugprone-exception-escape): the implicit constructor throws only on no memory
public:
    /// Null when the bytes are not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes);
    /// Null when the bundle has no asset of that name.
    std::shared_ptr<const nlohmann::json> LoadAsset(std::string_view name);
    /// Drops what was loaded from it.
    void Unload() { m_loaded.clear(); }

private:
    nlohmann::json m_assets;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> m_loaded;
};

class AssetBundleManager {
public:
    /// (bundle, error): exactly one is set.
    using LoadBundleCallback = std::function<void(std::shared_ptr<AssetBundle> bundle, const std::string& error)>;

    /// 32 lower-case hexadecimal digits.
    static std::string GetMd5(std::string_view s);
    static std::string GetMd5(const std::vector<std::uint8_t>& data);

    /// The bundle that holds an asset path; nullopt when the map lacks it or cannot be read.
    static std::optional<std::string> GetBundleNameFromAssetPath(std::string_view assetPath);
    /// From its bundle, which must be loaded already; null when the map, the bundle or the asset is missing.
    static std::shared_ptr<const nlohmann::json> LoadAsset(std::string_view assetPath);
    template <typename T>
    static std::optional<T> LoadAsset(std::string_view assetPath) {
        auto json = LoadAsset(assetPath);
        if (!json) return std::nullopt;
        return T::FromJson(*json, assetPath);
    }

    static std::shared_ptr<AssetBundle> GetBundle(std::string_view bundleName);
    static void UnloadBundle(std::string_view bundleName);
    /// A routine for a component to run.
    static Engine::Routine LoadBundle(std::string bundleName, LoadBundleCallback callback);

    /// The streaming-assets folder: assets/StreamingAssets unless set.
    static std::string AssetBundlesPath();
    static void SetAssetBundlesPath(std::string path) { s_assetBundlesPath = std::move(path); }
    /// Forgets the bundles and the map (tests).
    static void Reset();

private:
    static inline std::map<std::string, std::shared_ptr<AssetBundle>, std::less<>> loadedBundles;
    static inline std::optional<nlohmann::json> assetMapJsonData;
    static inline std::string s_assetBundlesPath;
};

}  // namespace CustomGame
