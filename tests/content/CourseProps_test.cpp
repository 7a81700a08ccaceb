// The course's creatures, hazards, pick-ups, props and effects as shipped: every model loads within its
// triangle budget, every template and animator loads cleanly, the children the game binds by index sit where
// it looks for them, every animation track finds the object it moves, and every island look acts on a run
// pool and names things that load.
#include <gtest/gtest.h>

#include "SourceTree.h"

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/RegisterAssetsComponents.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/World.h"
#include "world/RegisterWorldComponents.h"
#if __has_include("engine/physics/RegisterPhysicsComponents.h")
#include "engine/physics/RegisterPhysicsComponents.h"
// Set only when the header exists. SetUp tests it before calling RegisterPhysicsComponents, so the
// file also builds without that module.
#define VARROLIN_HAS_PHYSICS 1
#endif

namespace {

namespace fs = std::filesystem;
using namespace Engine;

// Components that the course's templates name and that belong to the game's course code (and, until the
// physics module is in, the colliders). A template may name them before they are registered; any other
// unknown name is a mistake.
const std::set<std::string> kCourseComponents = {"BulletAnimatorController",
                                                 "BulletCollider",
                                                 "BullCollider",
                                                 "ChomperCollider",
                                                 "CoinCollider",
                                                 "CrabCollider",
                                                 "ItemCollider",
                                                 "MammothCollider",
                                                 "MeatCollider",
                                                 "NearTriggerCollider",
                                                 "RockCollider",
                                                 "SharkCollider",
                                                 "SkeletonCollider",
                                                 "SpecialItemCollider",
                                                 "MonkeyBuffAnimatorController",
                                                 "MonkeyBuffBodyCollider",
                                                 "BuffAnimatorEvent",
                                                 "AddCoinBuffAnimatorController",
                                                 "RockAnimatorController",
                                                 "SphereCollider",
                                                 "BoxCollider",
                                                 "CapsuleCollider",
                                                 "Rigidbody"};
// The queue's state behaviours, likewise named by the head mover's animators before the game registers them.
const std::set<std::string> kCourseBehaviours = {"CharacterAddAnimator", "CharacterCloneAnimator"};

// Points the process-wide state (resource root, asset cache, component registry, log sink) at the
// shipped assets for one test and collects the errors logged meanwhile. A test loads things, then
// calls TakeErrors to see what went wrong.
class CourseProps : public ::testing::Test {
protected:
    World world;
    // Filled by the log sink with messages of level Error only; warnings do not fail a test.
    // TakeErrors empties it.
    std::vector<std::string> errors;
    std::string oldRoot;
    std::string assets;

    void SetUp() override {
        // Saved before SetRoot replaces it, so TearDown can put it back.
        oldRoot = Resources::Root();
        assets = CustomGame::Testing::ShippedAssetsRoot();
        Resources::SetRoot(assets);
        // Drops whatever was cached under the earlier root, so the tests load the shipped files
        // themselves.
        Assets::Clear();
        auto& registry = ComponentRegistry::Global();
        RegisterAssetsComponents(registry);
        RegisterAnimationComponents(registry);
        RegisterRenderComponents(registry);
#ifdef VARROLIN_HAS_PHYSICS
        RegisterPhysicsComponents(registry);
#endif
        CustomGame::RegisterWorldComponents(registry);
        // The sink captures this fixture, so it must be taken off before the fixture dies;
        // TearDown does that first. The text is copied because a string_view does not own its
        // characters.
        Log::SetSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) errors.emplace_back(text);
        });
    }
    void TearDown() override {
        Log::SetSink(nullptr);
        Assets::Clear();
        // This local registry, which hides the fixture's World of the same name, is filled only to
        // learn which names RegisterWorldComponents adds. Those names are then removed from the
        // global registry. The assets, animation, render and physics components stay registered.
        ComponentRegistry world;
        CustomGame::RegisterWorldComponents(world);
        for (const auto& name : world.Names()) ComponentRegistry::Global().Remove(name);
        Resources::SetRoot(oldRoot);
    }

    /// Resource paths ("Model/Course/crab") of every file under the folders.
    std::vector<std::string> Files(std::initializer_list<const char*> folders) const {
        std::vector<std::string> out;
        for (const char* folder : folders) {
            const fs::path dir = fs::path(assets) / folder;
            // A missing folder is skipped without an error, so tests that rely on the list also
            // check its size.
            if (!fs::exists(dir)) continue;
            for (const auto& e : fs::recursive_directory_iterator(dir)) {
                if (e.path().extension() != ".json") continue;
                // Turns <assets>/Model/Course/crab.json into Model/Course/crab. The generic form
                // uses forward slashes on every platform, which the prefix checks on these paths
                // need.
                std::string p = fs::relative(e.path(), assets).replace_extension().generic_string();
                out.push_back(p);
            }
        }
        // Directory iteration has no fixed order; sorting makes the tests visit files in the same
        // order everywhere.
        std::sort(out.begin(), out.end());
        return out;
    }
    /// The errors logged since the last call, but for course components not registered in this build.
    std::vector<std::string> TakeErrors() {
        // Sorts the collected errors into real ones, which are returned, and pending ones, which
        // are dropped. Either way the list starts empty for the next call.
        std::vector<std::string> real;
        for (const auto& e : errors) {
            bool pending = false;
            // A component error is excused only while the registry really lacks the name. The
            // quotes are part of the search, so "RockCollider" cannot match inside a longer name.
            for (const auto& name : kCourseComponents)
                if (e.find("unknown component \"" + name + "\"") != std::string::npos &&
                    !ComponentRegistry::Global().Contains(name))
                    pending = true;
            // State behaviours are excused by name alone, with no look at whether they have been
            // registered.
            for (const auto& name : kCourseBehaviours)
                if (e.find("unknown state behaviour \"" + name + "\"") != std::string::npos) pending = true;
            if (!pending) real.push_back(e);
        }
        errors.clear();
        return real;
    }
};

// Puts each message on its own line for a failure report; an empty list gives an empty string.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// Visits a parent before its children. childCount is read again at each step, so children that f
// adds while waking an object are visited too. f must not destroy the object it is given, since
// its children are read afterwards.
void ForEach(GameObject& o, const std::function<void(GameObject&)>& f) {
    f(o);
    for (std::size_t i = 0; i < o.childCount(); ++i) ForEach(*o.child(i), f);
}

TEST_F(CourseProps, EveryModelLoadsWithinItsTriangleBudget) {
    // Budgets keep a whole course near 25,000 triangles in view: small props, bigger creatures.
    struct Budget {
        const char* prefix;
        std::size_t triangles;
    };
    // The first matching prefix wins, so narrow prefixes must stand before wide ones. A path
    // starting Model/Course/Tree/easter gets 350; with the Tree/ row first it would get 320. The
    // last row catches everything else in the folder.
    const Budget budgets[] = {{"Model/Course/coin", 80},         {"Model/Course/Rock/", 200},
                              {"Model/Course/Tree/easter", 350}, {"Model/Course/Tree/", 320},
                              {"Model/Course/mammoth", 600},     {"Model/Course/", 450}};
    const auto models = Files({"Model/Course"});
    // Stops the test if the folder is missing or mostly empty, when the loop below would pass with
    // little or nothing checked.
    ASSERT_GE(models.size(), 90u);  // creatures, 20 rocks, 36 trees, 9 grasses and the pick-ups
    for (const auto& path : models) {
        auto model = Assets::LoadModel(path);
        ASSERT_NE(model, nullptr) << path;
        // Zero means no budget matched, and any model with triangles would then fail the upper
        // limit. The Model/Course/ row matches every path listed here, so a limit is always found.
        std::size_t limit = 0;
        for (const auto& b : budgets)
            if (path.rfind(b.prefix, 0) == 0) {
                limit = b.triangles;
                break;
            }
        const std::size_t tris = model->TriangleCount();
        EXPECT_GT(tris, 0u) << path;
        EXPECT_LE(tris, limit) << path;
        // Grass has a tighter limit on top of its folder's budget, found by name wherever the file
        // lies.
        if (path.find("_grass") != std::string::npos) {
            EXPECT_LE(tris, 60u) << path;
        }
    }
    EXPECT_TRUE(TakeErrors().empty()) << Join(errors);
}

TEST_F(CourseProps, EveryTemplateAndAnimatorLoadsAndEveryTrackFindsItsObject) {
    // The controllers are loaded on their own first, so a broken one is reported by its own path
    // and not through a template that uses it.
    for (const auto& path : Files({"Animator/Course"})) {
        EXPECT_NE(AnimatorController::Load(path), nullptr) << path;
    }
    auto e = TakeErrors();
    EXPECT_TRUE(e.empty()) << Join(e);

    auto templates = Files({"Prefab/Obstacle", "Prefab/Item", "Prefab/Tree", "Prefab/Decorate", "Prefab/Buff",
                            "Prefab/Effect", "Prefab/Course"});
    // Added by name because the folder Prefab/Character is not in the list above.
    templates.push_back("Prefab/Character/CharacterController");
    ASSERT_GE(templates.size(), 100u);
    for (const auto& path : templates) {
        GameObject* root = Instantiate(path);
        ASSERT_NE(root, nullptr) << path;
        // Wake everything, so that models hidden under inactive variants build their parts too.
        ForEach(*root, [](GameObject& o) { o.SetActive(true); });
        // Needs its own pass after the waking one. Tracks refer to parts that may be built only
        // when an object wakes, and a parent is visited before its children, so a single pass
        // would look for parts not there yet.
        ForEach(*root, [&](GameObject& o) {
            auto* animator = o.GetComponent<Animator>();
            // Leaves only this call of the lambda; the walk goes on with the next object.
            if (!animator || !animator->controller()) return;
            for (const auto& layer : animator->controller()->layers)
                for (const auto& state : layer.states) {
                    if (!state.clip) continue;
                    // Track paths are looked up from the object that holds the animator, not from
                    // the template's root. An empty path names no child, so there is nothing to
                    // find.
                    for (const auto& t : state.clip->tracks)
                        EXPECT_TRUE(t.path.empty() || o.Find(t.path) != nullptr)
                            << path << ": " << o.name() << " state " << state.name << " moves missing \"" << t.path
                            << "\"";
                }
        });
        // Taken after each template, so an error is reported with the path that caused it and does
        // not carry over to the next.
        e = TakeErrors();
        EXPECT_TRUE(e.empty()) << path << "\n" << Join(e);
        world.Destroy(root);
    }
}

// The game reaches these children by number, so a child inserted or moved in a template would bind
// the wrong object without any load error. Names, and tags where given, prove that each index
// still leads to the right one.
TEST_F(CourseProps, ChildrenSitWhereTheirPackagesBindThem) {
    // (template, child indices from the root, expected name, expected tag or "" for any)
    struct Slot {
        const char* path;
        // The child numbers to follow, one per level: {1, 2} is child 2 of the root's child 1.
        std::vector<std::size_t> at;
        const char* name;
        const char* tag;
    };
    const Slot slots[] = {
        {"Prefab/Item/itemBox", {0}, "GoldBox", ""},
        {"Prefab/Item/itemBox", {1}, "BigBox", ""},
        {"Prefab/Item/itemBox", {2}, "Ufo", ""},
        {"Prefab/Item/specialItem", {0}, "Bullet", ""},
        {"Prefab/Item/specialItem", {1}, "Bomb", ""},
        {"Prefab/Item/specialItem", {0, 1}, "Pickup", "SpecialItemBullet"},
        {"Prefab/Item/specialItem", {1, 2}, "Touch", "SpecialItemBomb"},
        {"Prefab/Item/meat", {0}, "Meat", ""},
        {"Prefab/Item/cageFinded", {0}, "Cage", ""},
        {"Prefab/Item/cageUnfinded", {0}, "Cage", ""},
        {"Prefab/Obstacle/crab", {0}, "NearTrigger", "NearTrigger"},
        {"Prefab/Obstacle/crab", {1}, "Body", "Crab"},
        {"Prefab/Obstacle/crab", {1, 0}, "Shell", ""},
        {"Prefab/Obstacle/bull", {0}, "Fly", "Bull"},
        {"Prefab/Obstacle/bull", {0, 0}, "Body", ""},
        {"Prefab/Obstacle/bull", {1}, "trailing", ""},
        {"Prefab/Obstacle/chomper", {0}, "NearTrigger", "NearTrigger"},
        {"Prefab/Obstacle/chomper", {1}, "Body", "Chomper"},
        {"Prefab/Obstacle/volcano", {0, 0}, "NearTrigger", "NearTrigger"},
        {"Prefab/Obstacle/skeletons", {0}, "body", ""},
        {"Prefab/Obstacle/skeletons", {1, 0}, "NearTrigger", "NearTrigger"},
        {"Prefab/Obstacle/shark", {0}, "NearTrigger", "NearTrigger"},
        {"Prefab/Obstacle/magma", {0}, "NearTrigger", "NearTrigger"},
        {"Prefab/Obstacle/meteor", {0}, "NearTrigger", "NearTrigger"},
        {"Prefab/Obstacle/mammoth", {0}, "NearTrigger", "NearTrigger"},
        {"Prefab/Obstacle/mammoth", {2}, "dimianchongzi", ""},
        {"Prefab/Obstacle/mammoth", {2, 0}, "rockDeadEffect", ""},
        {"Prefab/Obstacle/bullet", {0}, "Fly", "Bullet"},
        {"Prefab/Decorate/tomb", {0}, "tomb", ""},
        {"Prefab/Decorate/decorateUfo", {0}, "Ufo", ""},
        {"Prefab/Effect/splashEffect", {2}, "Mist", ""},
        {"Prefab/Effect/characterDropWaterEffect", {1}, "Bubbles", ""},
        {"Prefab/Effect/bigBuffEffect", {0, 1}, "Ring", ""},
        {"Prefab/Effect/rockDeadEffectX", {0}, "rockDeadEffect", ""},
        // The head mover: capsule, speed-up pair, the three slot layers, coin, rock and water protection.
        {"Prefab/Character/CharacterController", {0}, "Capsule", "CharacterMainController"},
        {"Prefab/Character/CharacterController", {1, 1}, "Glow", ""},
        {"Prefab/Character/CharacterController", {2, 23}, "Slot23", ""},
        {"Prefab/Character/CharacterController", {3, 23}, "Slot23", ""},
        {"Prefab/Character/CharacterController", {4}, "AddCoin", ""},
        {"Prefab/Character/CharacterController", {5, 23}, "Slot23", ""},
        {"Prefab/Character/CharacterController", {6, 0}, "Rock", "DinoRock"},
        {"Prefab/Character/CharacterController", {7}, "WaterProtect", ""},
    };
    for (const auto& s : slots) {
        GameObject* root = Instantiate(s.path);
        ASSERT_NE(root, nullptr) << s.path;
        GameObject* o = root;
        // Walks down one level per index. The bound is checked before each step, so a missing
        // child ends the test with the template's path. For {2, 23} the root needs at least 3
        // children and its child 2 at least 24.
        for (std::size_t i : s.at) {
            ASSERT_LT(i, o->childCount()) << s.path;
            o = o->child(i);
        }
        EXPECT_EQ(o->name(), s.name) << s.path;
        // Tests the first character: an empty tag in the table means the tag is not compared.
        if (*s.tag) {
            EXPECT_EQ(o->tag(), s.tag) << s.path;
        }
        world.Destroy(root);
    }
    // Every rock look of every folder: an obstacle whose child 0 is the rock body, tagged by its size.
    for (const char* folder : {"haibian_rock", "normal_rock", "bingchuan_xuedi_rock", "huoshan_rock", "candy_rock"})
        for (const char* size : {"X", "L", "M", "S"}) {
            // Five folders with four sizes give 20 templates.
            // Prefab/Obstacle/rock/candy_rock/rockX, for example, must have a child 0 tagged
            // RockX.
            const std::string path = std::string("Prefab/Obstacle/rock/") + folder + "/rock" + size;
            GameObject* root = Instantiate(path);
            ASSERT_NE(root, nullptr) << path;
            EXPECT_EQ(root->tag(), "Obstacle") << path;
            ASSERT_GE(root->childCount(), 1u) << path;
            // The std::string is needed for the joining, since two C strings cannot be added.
            EXPECT_EQ(root->child(0)->tag(), std::string("Rock") + size) << path;
            world.Destroy(root);
        }
    auto e = TakeErrors();
    EXPECT_TRUE(e.empty()) << Join(e);
}

TEST_F(CourseProps, EveryIslandLookActsOnARunPoolAndLoadsWhatEachIslandNames) {
    // A mistyped pool id or path leaves an island with another island's look, noticed only in play.
    auto scene = Resources::LoadJson("Scene/RunScene");
    auto global = Resources::LoadJson("DataConfig/Game Global Config");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(global, nullptr);
    // Gathered from the PoolManager object in the run scene. Type and id are kept together, so an
    // id filed under another type does not count as a match.
    std::set<std::pair<std::string, std::string>> pools;  // (type, id)
    // value() returns "" for an object without a name, which is then passed over.
    for (const auto& o : (*scene)["objects"])
        if (o.value("name", "") == "PoolManager")
            for (const auto& p : o["components"]["PoolManager"]["Config"]["AllPrefabPoolParameters"])
                pools.insert({p["BelongType"].get<std::string>(), p["Id"].get<std::string>()});
    const auto& looks = (*global)["GlobalThemeConfig"]["ChangeObjectList"];
    // Keeps the test from passing on an empty or cut-down list of looks.
    ASSERT_GE(looks.size(), 10u);
    for (const auto& look : looks) {
        const std::string name = look["Name"];
        SCOPED_TRACE(name);
        // A look with an empty NameList acts on the pool that bears its own name; otherwise each
        // listed id must be a pool of the look's Type.
        auto ids = look["NameList"].get<std::vector<std::string>>();
        if (ids.empty()) ids.push_back(name);
        for (const auto& id : ids) EXPECT_EQ(pools.count({look["Type"].get<std::string>(), id}), 1u) << id;
        // one entry per island; colours may come nine per recoloured part
        for (const char* key : {"Prefab", "MaterialList", "TextureList", "Color"})
            EXPECT_TRUE(look[key].empty() || look[key].size() % 9 == 0) << key;
        // Stricter than the loop above: these three lists hold nothing or exactly nine entries.
        // Only Color may hold a larger multiple, such as 27 for three parts on nine islands.
        for (const auto& key : {"Prefab", "MaterialList", "TextureList"})
            EXPECT_TRUE(look[key].empty() || look[key].size() == 9) << key;
        for (const std::string prefab : look["Prefab"]) {
            GameObject* root = Instantiate(prefab);
            // An EXPECT lets the loop go on to the other islands after a failure, so a null root
            // must be kept from Destroy.
            EXPECT_NE(root, nullptr) << prefab;
            if (root) world.Destroy(root);
        }
        for (const std::string material : look["MaterialList"]) EXPECT_NE(Assets::LoadMaterial(material), nullptr);
        for (const std::string texture : look["TextureList"]) EXPECT_NE(Assets::LoadTexture(texture), nullptr);
    }
    auto e = TakeErrors();
    EXPECT_TRUE(e.empty()) << Join(e);
}

TEST_F(CourseProps, EveryColliderSitsOnTheLayerThatCarriesItsRules) {
    // Pick-ups and triggers react to any collider, so a collider on the wrong layer is a wrong rule.
    auto physics = Resources::LoadJson("Config/Physics");
    ASSERT_NE(physics, nullptr);
    std::map<std::string, int> layerOf;
    // A layer's number is its position in the list, so the first name is layer 0. Reordering the
    // list in Config/Physics changes what the numbers in the templates mean.
    for (std::size_t i = 0; i < (*physics)["layers"].size(); ++i) layerOf[(*physics)["layers"][i]] = int(i);
    // The layers allowed for each tag. A collider whose tag has no row fails the test, so a new
    // kind of collider needs a row here. Where two layers are given, as for SpecialItemBomb,
    // either will do.
    const std::map<std::string, std::set<std::string>> layersByTag = {
        {"CharacterMainController", {"Head"}},
        {"NearTrigger", {"Near"}},
        {"Crab", {"Creature"}},
        {"Bull", {"Creature"}},
        {"Chomper", {"Hazard"}},
        {"RockX", {"Hazard"}},
        {"RockL", {"Hazard"}},
        {"RockM", {"Hazard"}},
        {"RockS", {"Hazard"}},
        {"SkeletonsBody", {"Hazard"}},
        {"WaterHole", {"Hazard"}},
        {"Shark", {"Hazard"}},
        {"Magma", {"Hazard"}},
        {"Meteor", {"Hazard"}},
        {"Mammoth", {"Hazard"}},
        {"MonkeyBuffCollider", {"Ram"}},
        {"DinoRock", {"Ram"}},
        {"Tree", {"Tree"}},
        {"EasterEggTree", {"Tree"}},
        {"Bullet", {"Shot"}},
        {"Item", {"Pickup"}},
        {"SpecialItemBullet", {"Pickup"}},
        {"SpecialItemBomb", {"Pickup", "Hazard"}},
        {"Untagged", {"Pickup"}},  // the coin
    };
    auto templates = Files({"Prefab/Obstacle", "Prefab/Item", "Prefab/Tree", "Prefab/Decorate", "Prefab/Buff"});
    templates.push_back("Prefab/Character/CharacterController");
    int colliders = 0;
    for (const auto& path : templates) {
        GameObject* root = Instantiate(path);
        ASSERT_NE(root, nullptr) << path;
        ForEach(*root, [&](GameObject& o) {
            // Asks for the base class, so colliders of any shape are checked. Objects without one
            // need no rule.
            if (!o.GetComponent<Collider>()) return;
            ++colliders;
            auto rule = layersByTag.find(o.tag());
            // Inside the lambda an ASSERT returns from this one visit only. It protects the use of
            // rule below, and the remaining objects are still checked.
            ASSERT_NE(rule, layersByTag.end()) << path << ": " << o.Path() << " has a collider and tag " << o.tag();
            bool ok = false;
            // contains() comes before at(), which would throw if Config/Physics lacked the layer's
            // name.
            for (const auto& name : rule->second) ok = ok || (layerOf.contains(name) && layerOf.at(name) == o.layer());
            EXPECT_TRUE(ok) << path << ": " << o.Path() << " (" << o.tag() << ") is on layer " << o.layer();
        });
        world.Destroy(root);
    }
    // If the collider components were not registered, no object would have one and every check
    // above would be skipped; this minimum catches that.
    EXPECT_GE(colliders, 60);
    // Empties the list without judging it. Load errors of these same templates are checked by the
    // test that wakes every template.
    TakeErrors();
}

}  // namespace
