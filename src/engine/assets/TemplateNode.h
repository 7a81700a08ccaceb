#pragma once
/// The merged description of an object tree, as read from template and scene files with their bases and
/// overrides applied: what Instantiate builds, many times over. Internal to the assets module.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Where a description came from, for error messages.
struct SourcePlace {
    std::string file;   ///< e.g. assets/Prefab/Character/dino_350.json
    std::string place;  ///< e.g. children[1].components.Animator
};

struct TemplateComponent {
    std::string key;   ///< as written: "BoxCollider" or "BoxCollider#trigger"
    std::string type;  ///< the name in the table of component names
    nlohmann::json fields = nlohmann::json::object();
    /// The descriptions that set fields of this component, the last one the most derived.
    std::vector<SourcePlace> origins;
    std::map<std::string, std::size_t, std::less<>> keyOrigin;  ///< field -> index into origins
};

struct TemplateNode {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};  ///< Euler degrees
    Vector3 scale{1, 1, 1};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    /// The root of a template instance: paths in its components' fields resolve from here first.
    bool instanceRoot = false;
    SourcePlace source;
};

/// A template file merged with its bases.
struct Template {
    std::string path;
    TemplateNode root;
};

namespace Templates {

/// A resource file parsed with its key order kept (components wake in the order written). Nullopt when
/// missing or malformed (logged); file receives the file's name for messages.
std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view path, std::string& file);

/// Applies an object entry of a file (a scene's objects[i], a template's root, a child) to a node: a
/// `template` key starts the node from that template, the other keys override. Errors name file and place.
void ReadObject(TemplateNode& node, const nlohmann::ordered_json& entry, const std::string& file,
                const std::string& place);

}  // namespace Templates
}  // namespace Engine
