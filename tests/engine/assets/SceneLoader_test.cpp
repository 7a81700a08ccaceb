#include "engine/assets/SceneLoader.h"

#include "AssetsTestSupport.h"
#include "engine/assets/Instantiate.h"

namespace Engine::AssetsTest {
namespace {

using SceneLoaderTest = AssetsFixture;

TEST_F(SceneLoaderTest, BuildsARootPerStepAsleepAndWakesOnTheSwap) {
    InstallSceneLoader(world);
    world.LoadSceneAsync("Level");
    ASSERT_TRUE(world.IsLoading()) << AllErrors();
    int steps = 0;
    while (world.IsLoading()) {
        world.ApplySceneSwap();
        ++steps;
        if (world.IsLoading()) {
            EXPECT_TRUE(g_awake.empty()) << "step " << steps;
            EXPECT_EQ(world.Find("Ui"), nullptr);  // not live yet
        }
        ASSERT_LT(steps, 20);
    }
    EXPECT_EQ(steps, 6);  // three roots built, then their fields loaded, one a step
    EXPECT_TRUE(errors.empty()) << AllErrors();
    EXPECT_EQ(world.ActiveScene().name(), "Level");
    ASSERT_EQ(world.ActiveScene().roots().size(), 3u);

    // Fields may name objects of any root, later ones too; all were loaded before anything woke.
    GameObject* button = world.Find("Ui/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<Probe>()->target, world.Find("Player/Body"));
    EXPECT_EQ(world.Find("Camera")->GetComponent<Probe>()->target, button);
    EXPECT_EQ(world.Find("Player/Body")->GetComponent<Probe>()->target, world.Find("Player/Body/Head"));
    ASSERT_FALSE(g_awake.empty());
    for (const auto& r : g_awake) {
        if (r.path == "Ui/Button") {
            EXPECT_EQ(r.targetValue, 12);
        }
    }

    // A scene object is a description too: it can be cloned.
    GameObject* copy = Instantiate(*world.Find("Camera"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Probe>()->target, button);
}

TEST_F(SceneLoaderTest, AMissingSceneKeepsTheCurrentOne) {
    InstallSceneLoader(world);
    world.CreateObject("Stays");
    world.LoadScene("Nowhere");
    world.ApplySceneSwap();
    EXPECT_NE(world.Find("Stays"), nullptr);
    EXPECT_TRUE(Logged({"Scene/Nowhere"})) << AllErrors();
}

}  // namespace
}  // namespace Engine::AssetsTest
