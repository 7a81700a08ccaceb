#include "engine/assets/Instantiate.h"

#include <map>

#include "AssetsTestSupport.h"
#include "engine/assets/Template.h"

namespace Engine::AssetsTest {
namespace {

using InstantiateTest = AssetsFixture;

TEST_F(InstantiateTest, DerivedTemplateOverridesItsBaseByNameAndType) {
    GameObject* o = Instantiate("Prefab/Derived");
    ASSERT_NE(o, nullptr) << AllErrors();
    EXPECT_TRUE(errors.empty()) << AllErrors();
    EXPECT_EQ(o->name(), "Derived");
    EXPECT_EQ(o->tag(), "Enemy");  // kept from the base
    EXPECT_EQ(o->layer(), 3);
    EXPECT_EQ(o->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(o->transform().localScale(), Vector3(2, 2, 2));

    const auto* root = o->GetComponent<Probe>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value, 1);                   // base field kept
    EXPECT_EQ(root->label, "derived");           // field replaced
    EXPECT_EQ(root->list, std::vector<int>{9});  // lists are replaced, not merged

    ASSERT_EQ(o->childCount(), 3u);  // base children first, in order, then the new one
    EXPECT_EQ(o->child(0)->name(), "Body");
    EXPECT_EQ(o->child(1)->name(), "Tail");
    EXPECT_EQ(o->child(2)->name(), "Hat");
    GameObject* body = o->Find("Body");
    EXPECT_EQ(body->transform().localPosition(), Vector3(0, 5, 0));
    EXPECT_EQ(body->GetComponent<Probe>()->value, 12);
    EXPECT_EQ(body->GetComponent<Probe>()->target, o->Find("Body/Head"));  // inherited reference
    EXPECT_EQ(o->Find("Body/Head")->GetComponent<Probe>()->value, 11);

    GameObject* tail = o->Find("Tail");
    EXPECT_FALSE(tail->activeSelf());
    EXPECT_EQ(tail->GetComponent<Probe>(), nullptr);  // removed by the override
    EXPECT_EQ(o->Find("Hat")->GetComponent<Probe>()->target, body);
}

TEST_F(InstantiateTest, AwakeRunsOnceTheWholeTreeHasItsFields) {
    GameObject* o = Instantiate("Prefab/Holder");
    ASSERT_NE(o, nullptr) << AllErrors();
    EXPECT_TRUE(errors.empty()) << AllErrors();
    // Every probe saw its target's fields already loaded, wherever the target sits in the tree.
    ASSERT_EQ(g_awake.size(), 5u);  // Holder, Pet, Body, Head, Hat (Tail lost its probe)
    const std::map<std::string, int> targetValueAtAwake{
        {"Holder", 11},                                        // Holder -> Pet/Body/Head, further down the tree
        {"Holder/Pet", -1},                                    // no target
        {"Holder/Pet/Body", 11}, {"Holder/Pet/Body/Head", 1},  // "" is the instance's root
        {"Holder/Pet/Hat", 13},                                // the instance's override of Body
    };
    for (const auto& r : g_awake) {
        ASSERT_TRUE(targetValueAtAwake.contains(r.path)) << r.path;
        EXPECT_EQ(r.targetValue, targetValueAtAwake.at(r.path)) << r.path;
    }
    // Inside the instance, paths resolve from the instance's root.
    EXPECT_EQ(o->Find("Pet/Body")->GetComponent<Probe>()->value, 13);
    EXPECT_EQ(o->Find("Pet/Body")->GetComponent<Probe>()->target, o->Find("Pet/Body/Head"));
    EXPECT_EQ(o->GetComponent<Probe>()->target, o->Find("Pet/Body/Head"));
}

TEST_F(InstantiateTest, ComponentsKeepTheOrderWrittenAndOneTypeMayComeTwice) {
    GameObject* o = Instantiate("Prefab/Order");
    ASSERT_NE(o, nullptr);
    std::vector<int> values;
    for (const auto& r : g_awake) values.push_back(r.value);
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));  // not sorted by name
}

TEST_F(InstantiateTest, UnderASleepingParentTheInstanceWaitsForIt) {
    GameObject& parent = world.CreateObject("Parent", nullptr, true);
    GameObject* o = Instantiate("Prefab/Base", &parent);
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(g_awake.empty());
    world.Wake(parent);
    EXPECT_EQ(g_awake.size(), 4u);
}

TEST_F(InstantiateTest, ErrorsNameTheFileAndThePlace) {
    GameObject* o = Instantiate("Prefab/Broken");
    ASSERT_NE(o, nullptr);  // what could be read is kept
    const std::string file = Resources::FilePath("Prefab/Broken");
    EXPECT_TRUE(Logged({file, ": colour: unknown key"})) << AllErrors();
    EXPECT_TRUE(Logged({file, "components.Nonexistent: unknown component \"Nonexistent\""})) << AllErrors();
    EXPECT_TRUE(Logged({file, "children[1].template: no template \"Prefab/Missing\""})) << AllErrors();
    EXPECT_TRUE(Logged({file, "children[2].transform.pos: unknown key"})) << AllErrors();
    EXPECT_TRUE(Logged({file, "children[2].layer: expected a layer"})) << AllErrors();
    EXPECT_TRUE(Logged({file, "components.Probe.speed: unknown field"})) << AllErrors();
    EXPECT_TRUE(Logged({file, "children[3].components.Model.model: no model \"Model/None\""})) << AllErrors();
    EXPECT_EQ(o->GetComponent<Probe>()->value, 1);

    // A field inherited from a base is reported in the base's file; the derived file's own in its own.
    errors.clear();
    ASSERT_NE(Instantiate("Prefab/BrokenDerived"), nullptr);
    EXPECT_TRUE(Logged({file, "components.Probe.speed: unknown field"})) << AllErrors();
    EXPECT_TRUE(Logged({Resources::FilePath("Prefab/BrokenDerived"), "components.Probe.speedy: unknown field"}))
        << AllErrors();

    errors.clear();
    EXPECT_EQ(Instantiate("Prefab/Nowhere"), nullptr);
    EXPECT_TRUE(Logged({"Prefab/Nowhere"}));
    errors.clear();
    GameObject* loop = Instantiate("Prefab/Loop");  // a template inside itself is refused, not recursed
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(Logged({"contains itself"})) << AllErrors();
}

TEST_F(InstantiateTest, CloneRebuildsTheDescriptionWithTheOriginalsTransform) {
    GameObject* original = Instantiate("Prefab/Derived");
    ASSERT_NE(original, nullptr);
    original->transform().SetLocalPosition({7, 8, 9});
    original->Find("Body")->GetComponent<Probe>()->value = 99;  // runtime state is not copied
    original->SetActive(false);
    g_awake.clear();

    GameObject& pool = world.CreateObject("Pool");
    GameObject* clone = Instantiate(*original, &pool);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->parent(), &pool);
    EXPECT_EQ(clone->transform().localPosition(), Vector3(7, 8, 9));
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_TRUE(g_awake.empty());  // an inactive clone wakes when first switched on
    EXPECT_EQ(clone->Find("Body")->GetComponent<Probe>()->value, 12);
    EXPECT_EQ(clone->Find("Body")->GetComponent<Probe>()->target, clone->Find("Body/Head"));

    // A clone of a clone, after the first original has gone.
    world.Destroy(original);
    world.DestroyPending();
    GameObject* again = Instantiate(*clone);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->childCount(), 3u);

    GameObject& plain = world.CreateObject("Plain");
    EXPECT_EQ(Instantiate(plain), nullptr);
    EXPECT_TRUE(Logged({"\"Plain\" was not made from a template"}));
}

TEST_F(InstantiateTest, MergedTemplatesAreCachedWhileInstancesHoldThem) {
    TemplatePtr first = Templates::Load("Prefab/Derived");
    EXPECT_EQ(Templates::Load("Prefab/Derived"), first);
    GameObject* o = Instantiate("Prefab/Derived");
    first.reset();
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::CachedCounts().templates, 1u);  // the instance holds Derived; Base has no user
    world.Destroy(o);
    world.DestroyPending();
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::CachedCounts().templates, 0u);
}

}  // namespace
}  // namespace Engine::AssetsTest
