#pragma once
/// Who meets whom: 32 physics layers (GameObject::layer), each with a name and the set of layers it meets.
/// Symmetric. Every layer meets every other until told otherwise. A configuration file lists the whole
/// matrix at once: the pairs it names meet and no others do.
#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    LayerMatrix();

    void SetLayerName(int layer, std::string name);
    /// Empty for an unnamed layer or one out of range.
    const std::string& LayerName(int layer) const;
    /// The layer of this name, or -1.
    int NameToLayer(std::string_view name) const;

    void SetLayersMeet(int a, int b, bool meet);
    bool LayersMeet(int a, int b) const;
    /// Bit i set when `layer` meets layer i.
    std::uint32_t MaskOf(int layer) const;

    /// Reads the "layers" and "meets" keys of a configuration, {"layers": ["Default", ...], "meets": {"Head":
    /// ["Join", "Pickup"], ...}}; both optional, other keys are the caller's. "layers" names layers by index
    /// ("" leaves one unnamed). With "meets" the named pairs are the only ones that meet. Errors (an unknown
    /// layer name, a wrong type) are logged naming the file and the place; returns false then, leaving the
    /// matrix as the valid entries made it.
    bool Load(const nlohmann::json& config, std::string_view file);

private:
    std::array<std::string, kLayerCount> m_names;
    std::array<std::uint32_t, kLayerCount> m_meets;
};

}  // namespace Engine
