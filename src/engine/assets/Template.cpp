/*
 * Turns template files into merged node trees. Load answers from the cache or calls ReadTemplate,
 * which copies the base's root, then lays the file's own keys over it with ReadObject. ReadObject
 * hands children to ReadChildren, which calls back into it, and it goes through Load again for a
 * nested template, so one Load can read several files. A bad value is logged with its file and
 * place and skipped, and reading goes on with the next key.
 */
#include "engine/assets/Template.h"

#include <algorithm>
#include <map>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateNode.h"
#include "engine/core/Log.h"

namespace Engine::Templates {
namespace {

using Json = nlohmann::ordered_json;

// Holds one reference to each template, which ReleaseUnused counts on. The transparent comparison
// lets Load search with a string_view without building a string.
std::map<std::string, TemplatePtr, std::less<>> g_cache;
/// Templates being read, innermost last: a template that contains itself is refused.
std::vector<std::string> g_loading;

// Extends a place by a key: "children[1]" and "name" give "children[1].name". An empty place is
// the root of the file, where no dot is wanted.
std::string Join(const std::string& place, std::string_view key) {
    return place.empty() ? std::string(key) : place + "." + std::string(key);
}

void Fail(const std::string& file, const std::string& place, std::string_view message) {
    Log::Error("{}: {}{}{}", file, place, place.empty() ? "" : ": ", message);
}

// "Prefab/Character/dino_350" gives "dino_350"; a path without a slash comes back whole. The
// result is a view into the argument, so it must not outlive it.
std::string_view LastSegment(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Accepts exactly three numbers, or a single one when allowNumber is set. The caller reports a
// false result, since it knows the file and place.
bool ReadVector(const Json& v, Vector3& out, bool allowNumber) {
    if (allowNumber && v.is_number()) {
        out = Vector3(v.get<float>());
        return true;
    }
    if (!v.is_array() || v.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

// Touches only the keys that are present, so an override with just "position" keeps the rotation
// and scale of the base.
void ReadTransform(TemplateNode& node, const Json& t, const std::string& file, const std::string& place) {
    if (!t.is_object()) return Fail(file, place, "expected an object");
    for (auto it = t.begin(); it != t.end(); ++it) {
        const std::string& key = it.key();
        const std::string at = Join(place, key);
        if (key == "position") {
            if (!ReadVector(*it, node.position, false)) Fail(file, at, "expected [x, y, z]");
        } else if (key == "rotation") {
            if (!ReadVector(*it, node.rotation, false)) Fail(file, at, "expected Euler degrees [x, y, z]");
        } else if (key == "scale") {
            if (!ReadVector(*it, node.scale, true)) Fail(file, at, "expected [x, y, z] or a number");
        } else {
            Fail(file, at, "unknown key");
        }
    }
}

// Merges a "components" object into the node. Components of the base keep their place in the list
// and new ones go to the end, which keeps the waking order stable under overrides.
void ReadComponents(TemplateNode& node, const Json& list, const std::string& file, const std::string& place) {
    if (!list.is_object()) return Fail(file, place, "expected an object of components by name");
    for (auto it = list.begin(); it != list.end(); ++it) {
        const std::string& key = it.key();
        const std::string at = Join(place, key);
        // Without a '#', find gives npos and the whole key is the type; "BoxCollider#trigger"
        // gives "BoxCollider".
        const std::string type = key.substr(0, key.find('#'));
        // Matches the whole key, suffix included, so "BoxCollider" and "BoxCollider#trigger" are
        // two separate components of one type.
        auto existing = std::find_if(node.components.begin(), node.components.end(),
                                     [&](const TemplateComponent& c) { return c.key == key; });
        if (it->is_null()) {  // an override that removes a component of the base
            if (existing == node.components.end())
                Fail(file, at, "no component of this name to remove");
            else
                node.components.erase(existing);
            continue;
        }
        if (!ComponentRegistry::Global().Contains(type)) {
            Fail(file, at, "unknown component \"" + type + "\"");
            continue;
        }
        if (!it->is_object()) {
            Fail(file, at, "expected an object of fields");
            continue;
        }
        TemplateComponent* c = nullptr;
        if (existing != node.components.end()) {
            c = &*existing;
        } else {
            c = &node.components.emplace_back();
            c->key = key;
            c->type = type;
        }
        // Must come before the fields, which record the index of this entry as size() - 1. If a
        // base sets a field (origin 0) and a derived file sets another (origin 1), each field
        // still leads back to its own file.
        c->origins.push_back({file, at});
        for (auto f = it->begin(); f != it->end(); ++f) {
            c->fields[f.key()] = nlohmann::json(f.value());  // fields and lists are replaced, not merged
            c->keyOrigin[f.key()] = c->origins.size() - 1;
        }
    }
}

// Merges a "children" list into the node: named matches are overridden in place, the rest are
// appended after the children of the base.
void ReadChildren(TemplateNode& node, const Json& list, const std::string& file, const std::string& place) {
    if (!list.is_array()) return Fail(file, place, "expected a list of objects");
    // Only the base's children are overridden; entries of this list that share a name are siblings.
    const std::size_t baseChildren = node.children.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const std::string at = place + "[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            Fail(file, at, "expected an object");
            continue;
        }
        // An entry overrides the child of the same name, if there is one; otherwise it adds a child.
        TemplateNode* match = nullptr;
        // An entry without a string name never matches and so adds a child. If several base
        // children share the name, the first one is taken.
        if (auto name = entry.find("name"); name != entry.end() && name->is_string())
            for (std::size_t c = 0; c < baseChildren; ++c)
                if (node.children[c].name == name->get<std::string>()) {
                    match = &node.children[c];
                    break;
                }
        if (match && entry.contains("template")) {
            *match = TemplateNode{};  // a new instance in that child's place
            // The assignment keeps the child's position among its siblings but drops everything it
            // had from the base, so nothing of the old child mixes with the new template.
            ReadObject(*match, entry, file, at);
        } else if (match) {
            ReadObject(*match, entry, file, at);
        } else {
            TemplateNode child;
            ReadObject(child, entry, file, at);
            // Appending may move the whole vector, which is harmless here because match is looked
            // up afresh for each entry.
            node.children.push_back(std::move(child));
        }
    }
}

/// Reads a file's root into a fresh template (its base first), or null when the file cannot be read.
TemplatePtr ReadTemplate(std::string_view path) {
    if (std::find(g_loading.begin(), g_loading.end(), path) != g_loading.end()) {
        Log::Error("{}: the template contains itself (through {})", Resources::FilePath(path), g_loading.back());
        return nullptr;
    }
    std::string file;
    auto json = ParseOrdered(path, file);
    if (!json) return nullptr;
    if (!json->is_object()) {
        Fail(file, "", "expected an object");
        return nullptr;
    }
    // Pushed only once the file has parsed; there is no early return between here and the pop, so
    // the two stay paired. The base and nested templates are loaded in between and see this path.
    g_loading.emplace_back(path);
    auto result = std::make_shared<Template>();
    result->path = path;
    TemplateNode& root = result->root;
    if (auto base = json->find("base"); base != json->end()) {
        if (!base->is_string()) {
            Fail(file, "base", "expected the path of a template");
        } else if (!Resources::Exists(base->get<std::string>())) {
            Fail(file, "base", "no template \"" + base->get<std::string>() + "\"");
        } else if (auto b = Load(base->get<std::string>())) {
            // A copy, because the base is shared through the cache and must stay as it was read.
            root = b->root;
        }
    }
    if (json->contains("template")) Fail(file, "template", "a template file names its base with \"base\"");
    // Set after the base is copied, so the base's name is not inherited, and before ReadObject, so
    // a "name" key in the file still wins.
    root.name = std::string(LastSegment(path));
    // ReadObject would report "base" as an unknown key, and "template" would replace the root just
    // copied from the base, so both are taken out of a copy first.
    Json own = *json;
    own.erase("base");
    own.erase("template");
    ReadObject(root, own, file, "");
    root.instanceRoot = true;
    g_loading.pop_back();
    return result;
}

}  // namespace

// Sets file before reading, so the caller has a name for its messages even when the result is
// empty.
std::optional<nlohmann::ordered_json> ParseOrdered(std::string_view path, std::string& file) {
    file = Resources::FilePath(path);
    auto text = Resources::LoadText(path);
    if (!text) return std::nullopt;
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error("{}: malformed JSON: {}", file, e.what());
        return std::nullopt;
    }
}

void ReadObject(TemplateNode& node, const Json& entry, const std::string& file, const std::string& place) {
    if (!entry.is_object()) return Fail(file, place, "expected an object");
    // Handled ahead of the loop, wherever the key stands in the entry: copying the template
    // replaces the whole node and would wipe out overrides applied earlier.
    if (auto t = entry.find("template"); t != entry.end()) {
        const std::string at = Join(place, "template");
        if (!t->is_string()) {
            Fail(file, at, "expected the path of a template");
        } else if (!Resources::Exists(t->get<std::string>())) {
            Fail(file, at, "no template \"" + t->get<std::string>() + "\"");
        } else if (auto tp = Load(t->get<std::string>())) {
            node = tp->root;
        }
        node.instanceRoot = true;
    }
    // Set after the template copy, which brings the source of the template's own root with it;
    // messages should point at this entry.
    node.source = {file, place};
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        const std::string at = Join(place, key);
        const Json& v = *it;
        if (key == "template") {
            continue;
        } else if (key == "name") {
            if (v.is_string())
                node.name = v.get<std::string>();
            else
                Fail(file, at, "expected a string");
        } else if (key == "tag") {
            if (v.is_string())
                node.tag = v.get<std::string>();
            else
                Fail(file, at, "expected a string");
        } else if (key == "layer") {
            if (v.is_number_integer() && v.get<int>() >= 0 && v.get<int>() < 32)
                node.layer = v.get<int>();
            else
                Fail(file, at, "expected a layer number from 0 to 31");
        } else if (key == "active") {
            if (v.is_boolean())
                node.active = v.get<bool>();
            else
                Fail(file, at, "expected true or false");
        } else if (key == "transform") {
            ReadTransform(node, v, file, at);
        } else if (key == "components") {
            ReadComponents(node, v, file, at);
        } else if (key == "children") {
            ReadChildren(node, v, file, at);
        } else {
            Fail(file, at, "unknown key");
        }
    }
}

// Later calls with the same path return the same shared tree, until it is dropped from the cache.
TemplatePtr Load(std::string_view path) {
    if (auto it = g_cache.find(path); it != g_cache.end()) return it->second;
    if (!Resources::Exists(path)) {
        Log::Error("No template \"{}\" (looked for {})", path, Resources::FilePath(path));
        return nullptr;
    }
    TemplatePtr t = ReadTemplate(path);
    // A failure is not remembered, so the next Load of that path tries the file again.
    if (t) g_cache.emplace(std::string(path), t);
    return t;
}

// A count of 1 means that only the cache holds the template. Derived templates copy their base, so
// they do not keep it here.
void ReleaseUnused() {
    std::erase_if(g_cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// Trees still held elsewhere live on through their own pointers; the next Load reads the file anew
// and gives a different tree.
void Clear() {
    g_cache.clear();
}

std::size_t CachedCount() {
    return g_cache.size();
}

}  // namespace Engine::Templates
