/*
 * Holds the matrix as one 32-bit mask per layer, with a name beside each. Indices are checked
 * before use: a setter logs and changes nothing, a getter answers with an empty name, false or no
 * bits. Load sets the names first and resolves the pairs through them, so one configuration can
 * use names it has just defined.
 */
#include "engine/physics/LayerMatrix.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine {
namespace {
bool InRange(int layer) {
    return layer >= 0 && layer < LayerMatrix::kLayerCount;
}
// Gives LayerName something lasting to refer to when the layer is out of range.
const std::string kNoName;
}  // namespace

LayerMatrix::LayerMatrix() {
    m_meets.fill(kAllLayers);
}

void LayerMatrix::SetLayerName(int layer, std::string name) {
    if (!InRange(layer)) return Log::Error("Physics layer {} is out of range 0..31", layer);
    m_names[std::size_t(layer)] = std::move(name);
}

const std::string& LayerMatrix::LayerName(int layer) const {
    return InRange(layer) ? m_names[std::size_t(layer)] : kNoName;
}

int LayerMatrix::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (m_names[std::size_t(i)] == name) return i;
    return -1;
}

void LayerMatrix::SetLayersMeet(int a, int b, bool meet) {
    if (!InRange(a) || !InRange(b)) return Log::Error("Physics layers {} and {}: out of range 0..31", a, b);
    // Writing both rows keeps the matrix symmetric: for layers 1 and 3, bit 3 changes in row 1 and
    // bit 1 in row 3.
    auto set = [&](int row, int column) {
        if (meet)
            m_meets[std::size_t(row)] |= 1u << column;
        else
            m_meets[std::size_t(row)] &= ~(1u << column);
    };
    set(a, b);
    set(b, a);
}

bool LayerMatrix::LayersMeet(int a, int b) const {
    return InRange(a) && InRange(b) && (m_meets[std::size_t(a)] >> b & 1u);
}

std::uint32_t LayerMatrix::MaskOf(int layer) const {
    return InRange(layer) ? m_meets[std::size_t(layer)] : 0u;
}

bool LayerMatrix::Load(const nlohmann::json& config, std::string_view file) {
    bool ok = true;
    auto error = [&](const std::string& place, std::string_view message) {
        Log::Error("{}: {}: {}", file, place, message);
        ok = false;
    };
    if (auto it = config.find("layers"); it != config.end()) {
        if (!it->is_array() || it->size() > std::size_t(kLayerCount)) {
            error("layers", "expected an array of at most 32 names");
        } else {
            // Layers past the end of a shorter array keep the names they had, and so does an entry
            // that is not a string.
            for (std::size_t i = 0; i < it->size(); ++i) {
                const auto& name = (*it)[i];
                if (!name.is_string()) {
                    error(fmt::format("layers[{}]", i), "expected a name");
                    continue;
                }
                m_names[i] = name.get<std::string>();
            }
        }
    }
    if (auto it = config.find("meets"); it != config.end()) {
        if (!it->is_object()) {
            error("meets", "expected an object of layer name to the names it meets");
            return ok;
        }
        // Built apart from m_meets and put in its place as a whole, so pairs set earlier do not
        // survive. Bad entries are logged and skipped while the rest still count; an empty object
        // leaves no two layers meeting.
        std::array<std::uint32_t, kLayerCount> meets{};
        for (const auto& [rowName, row] : it->items()) {
            const int a = NameToLayer(rowName);
            if (a < 0) {
                error("meets." + rowName, "no layer of this name");
                continue;
            }
            if (!row.is_array()) {
                error("meets." + rowName, "expected an array of layer names");
                continue;
            }
            for (std::size_t i = 0; i < row.size(); ++i) {
                const int b = row[i].is_string() ? NameToLayer(row[i].get<std::string>()) : -1;
                if (b < 0) {
                    error(fmt::format("meets.{}[{}]", rowName, i), "expected the name of a layer");
                    continue;
                }
                meets[std::size_t(a)] |= 1u << b;
                meets[std::size_t(b)] |= 1u << a;
            }
        }
        m_meets = meets;
    }
    return ok;
}

}  // namespace Engine
