/*
 * Applies an island's look to pooled objects. Elements look up their pools once, at construction,
 * and UpdateTheme uses the theme's integer value to choose what to apply. Some kinds swap the
 * pool's template; others change a material, a texture or particle colours on the objects it
 * already holds. Water and particle colours are also left in the pool's Restyle, so both old and
 * later objects are covered. A missing pool or list entry is logged and the step that needs it is
 * skipped.
 */
#include "world/themes/ThemeElement.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/consts/GlobalColorConst.h"
#include "data/consts/GlobalFloatConst.h"
#include "data/consts/GlobalIntConst.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderResources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "frame/pools/PoolManager.h"
#include "frame/pools/PrefabPool.h"
#include "frame/util/Util.h"

namespace CustomGame {
namespace {

// A child by a path of names or "#index" steps; "" is the object itself.
Engine::GameObject* ResolvePart(Engine::GameObject& root, std::string_view path) {
    // For "#0/#1" the first pass takes "#0" and leaves "#1", so the result is child 1 of child 0.
    // An empty path skips the loop and returns the root; a step that finds nothing ends it with
    // null.
    Engine::GameObject* at = &root;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!step.empty() && step[0] == '#') {
            // std::stoul throws when no digit follows the '#', so an index step must always carry
            // a number.
            const std::size_t index = std::stoul(std::string(step.substr(1)));
            at = index < at->childCount() ? at->child(index) : nullptr;
        } else {
            Engine::GameObject* next = nullptr;
            for (const auto& child : at->children())
                if (child->name() == step) {
                    next = child.get();
                    break;
                }
            at = next;
        }
    }
    return at;
}

// Accepts a null pool, and passes over elements that have no object at the moment.
template <typename F>
void ForEachPooled(PrefabPool* pool, F&& f) {
    if (!pool) return;
    for (std::size_t i = 0; i < pool->Count(); ++i)
        if (Engine::GameObject* object = pool->Element(i).CacheObj()) f(*object);
}

}  // namespace

// With three entries, index 2 gives the last one, and index 3 or -1 logs an error and gives null.
// The pointer leads into the list itself, so it is good only while that list is unchanged. The
// template's body is in this source file, so other files cannot instantiate it.
template <typename T>
const T* ThemeElement::Entry(const std::vector<T>& list, int index, const char* listName) const {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return &list[std::size_t(index)];
    Engine::Log::Error("island look \"{}\": {} has no entry {}", m_config.Name, listName, index);
    return nullptr;
}

// The pools must exist before the elements are created: the constructors store this result, and a
// null stays for the element's lifetime.
PrefabPool* ThemeElement::BindPool(const std::string& name) const {
    SpawnPool* spawn = PoolManager::HasInstance() ? PoolManager::Instance().GetSpawnPool(m_config.Type) : nullptr;
    PrefabPool* pool = spawn ? spawn->GetPrefabPool(name) : nullptr;
    if (!pool) Engine::Log::Error("island look \"{}\": no pool \"{}\"", m_config.Name, name);
    return pool;
}

// The base class is initialised first and takes over the configuration, so the pool name has to
// come from m_config; the parameter has been moved from by then.
ShareThemeElement::ShareThemeElement(ThemeElementConfig config)
    : ThemeElement(std::move(config)), m_pool(BindPool(m_config.Name)) {}

void ShareThemeElement::UpdateTheme(ThemeType newTheme) {
    const int t = static_cast<int>(newTheme);
    const std::string* texture = Entry(m_config.TextureList, t, "TextureList");
    // The material is reached through the first pooled object, so an empty pool leaves it as it
    // was. The count is tested before Element(0) is asked for.
    if (!texture || !m_pool || m_pool->Count() == 0) return;
    Engine::GameObject* object = m_pool->Element(0).CacheObj();
    auto* renderer = object ? object->GetComponentInChildren<Engine::MeshRenderer>(true) : nullptr;
    Engine::MaterialPtr material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) return;
    // The pieces share this material: one change re-skins every placed piece.
    material->texture = Engine::Assets::LoadTexture(*texture);
    // Uses the same index as the texture, so ThemeRimColor must have at least as many entries as
    // TextureList.
    material->SetColor(static_cast<unsigned>(GlobalIntConst::TintColor),
                       GlobalColorConst::ThemeRimColor[std::size_t(t)]);
}

ChangePrefabThemeElement::ChangePrefabThemeElement(ThemeElementConfig config, bool withOutHide)
    : ThemeElement(std::move(config)), m_pool(BindPool(m_config.Name)), m_withOutHide(withOutHide) {}

void ChangePrefabThemeElement::UpdateTheme(ThemeType newTheme) {
    const std::string* prefab = Entry(m_config.Prefab, static_cast<int>(newTheme), "Prefab");
    if (!prefab || !m_pool) return;
    if (m_withOutHide)
        m_pool->UpdatePrefabWithOutHide(*prefab);
    else
        m_pool->UpdatePrefab(*prefab);
}

WaterThemeElement::WaterThemeElement(ThemeElementConfig config)
    : ThemeElement(std::move(config)), m_pool(BindPool(m_config.Name)) {}

void WaterThemeElement::UpdateTheme(ThemeType newTheme) {
    const std::string* path = Entry(m_config.MaterialList, static_cast<int>(newTheme), "MaterialList");
    if (!path || !m_pool) return;
    // The material is loaded once and captured by value, because the functor is stored in the pool
    // and runs after this call has ended.
    auto apply = [material = Engine::RenderResources::LoadMaterial(*path)](Engine::GameObject& object) {
        if (auto* renderer = object.GetComponentInChildren<Engine::MeshRenderer>(true))
            renderer->SetSharedMaterial(material);
    };
    ForEachPooled(m_pool, apply);
    m_pool->Restyle = apply;  // pieces the pool adds later take the island's water too
}

// Finds the light by name in the current world, so the scene must be there first. Without it both
// pointers stay null and only the weather template changes. The light's animator is off until
// UpdateTheme turns it on.
WeatherThemeElement::WeatherThemeElement(ThemeElementConfig config) : ChangePrefabThemeElement(std::move(config)) {
    Engine::World* world = Engine::World::Current();
    Engine::GameObject* light = world ? world->Find("Directional Light") : nullptr;
    if (!light) return;
    m_light = light->GetComponent<Engine::Light>();
    m_lightAnimator = light->GetComponent<Engine::Animator>();
    if (m_lightAnimator) m_lightAnimator->SetEnabled(false);
}

void WeatherThemeElement::UpdateTheme(ThemeType newTheme) {
    ChangePrefabThemeElement::UpdateTheme(newTheme);
    // Runs even if the template swap above gave up for lack of an entry or a pool, so the light
    // still follows the island.
    if (m_lightAnimator) m_lightAnimator->SetEnabled(newTheme == ThemeType::ThemeNight);
    const auto t = static_cast<std::size_t>(newTheme);
    // An island beyond the table keeps the previous brightness.
    if (m_light && t < GlobalFloatConst::LightIntensity.size())
        m_light->intensity = GlobalFloatConst::LightIntensity[t];
}

ParticleColorThemeElement::ParticleColorThemeElement(ThemeElementConfig config, std::vector<Part> parts)
    : ThemeElement(std::move(config)), m_pool(BindPool(m_config.Name)), m_parts(std::move(parts)) {}

void ParticleColorThemeElement::UpdateTheme(ThemeType newTheme) {
    Recolour(newTheme);
}

// Kept apart from UpdateTheme so that BullThemeElement can run it after its own template swap.
void ParticleColorThemeElement::Recolour(ThemeType newTheme) {
    if (!m_pool) return;
    const int t = static_cast<int>(newTheme);
    // Colours are looked up here and copied into the functor, which then needs neither this
    // element nor its configuration. For theme value 2, parts with offsets 0, 9 and 18 read
    // entries 2, 11 and 20. A missing entry drops only its own part.
    std::vector<std::pair<std::string, Engine::Color>> colours;
    for (const Part& part : m_parts)
        if (const Engine::Color* color = Entry(m_config.Color, t + part.colorOffset, "Color"))
            colours.emplace_back(part.path, *color);
    auto apply = [colours](Engine::GameObject& object) {
        for (const auto& [path, color] : colours) {
            Engine::GameObject* target = ResolvePart(object, path);
            // An object lacking the child or its particle system is passed over, and its other
            // parts are still coloured.
            if (auto* particles = target ? target->GetComponent<Engine::ParticleSystem>() : nullptr) {
                particles->startColor = color;
                particles->startColor2 = color;
            }
        }
    };
    ForEachPooled(m_pool, apply);
    m_pool->Restyle = apply;  // objects the pool adds later take the island's colours too
}

void BullThemeElement::UpdateTheme(ThemeType newTheme) {
    if (const std::string* prefab = Entry(m_config.Prefab, static_cast<int>(newTheme), "Prefab"))
        if (m_pool) m_pool->UpdatePrefab(*prefab);
    // Recolour walks the objects the pool holds when it is called, so it follows the swap to reach
    // the new template's trail. It runs even when the swap was skipped.
    Recolour(newTheme);
}

RockThemeElement::RockThemeElement(ThemeElementConfig config) : ThemeElement(std::move(config)) {
    // Missing pools are stored as null rather than left out, so that m_pools[i] always belongs to
    // NameList[i].
    for (const std::string& name : m_config.NameList) m_pools.push_back(BindPool(name));
}

void RockThemeElement::UpdateTheme(ThemeType newTheme) {
    // The template path comes from the pool's name and the island, so this kind does not read the
    // Prefab list.
    for (std::size_t i = 0; i < m_pools.size(); ++i)
        if (m_pools[i]) m_pools[i]->UpdatePrefabWithOutHide(Util::GetRockPath(m_config.NameList[i], newTheme));
}

}  // namespace CustomGame
