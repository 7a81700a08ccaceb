#pragma once
/// Template files ("Prefab/Character/dino_350"): an object tree in JSON that may name a `base` template and
/// override it. Loaded, merged with their bases and cached here; Instantiate builds objects from them.
#include <memory>
#include <string_view>

namespace Engine {

struct Template;
struct TemplateNode;
using TemplatePtr = std::shared_ptr<const Template>;

namespace Templates {

/// The merged template, cached. Null (logged with the file) when missing or unreadable; errors inside a
/// readable file are logged and the rest is kept.
TemplatePtr Load(std::string_view path);

/// Drops cached templates that no instance holds.
void ReleaseUnused();
void Clear();
std::size_t CachedCount();

}  // namespace Templates
}  // namespace Engine
