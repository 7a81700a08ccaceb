/*
 * Checks how MainManager loads, updates, resets and releases its managers, using fakes that write
 * the phase and their index to the shared log g_calls. The fixture installs the fakes through the
 * static factory before the component exists. Each test then advances frames or calls the
 * component and compares the whole log, so the order of the calls counts as well. Messages are
 * checked through the notification centre's post counts, read as differences from a value taken
 * beforehand.
 */
#include "frame/managers/MainManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../run/RunTestWorld.h"
#include "frame/pools/PoolManager.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

std::vector<std::string> g_calls;

class FakeManager : public BaseManager {
public:
    explicit FakeManager(int index) : m_index(std::to_string(index)) {}
    void Awake() override { g_calls.push_back("Awake" + m_index); }
    void Init() override { g_calls.push_back("Init" + m_index); }
    void Update() override { g_calls.push_back("Update" + m_index); }
    void Reset() override { g_calls.push_back("Reset" + m_index); }
    void Destory() override { g_calls.push_back("Destory" + m_index); }

private:
    std::string m_index;
};

// Builds the log that one phase leaves when it visits the managers in index order: Pass("Init")
// gives Init0, Init1 and so on up to kManagerCount - 1.
std::vector<std::string> Pass(const std::string& name) {
    std::vector<std::string> out;
    for (int i = 0; i < MainManager::kManagerCount; ++i) out.push_back(name + std::to_string(i));
    return out;
}
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Run : ::testing::Test {
    Testing::RunWorld run;
    Testing::FrameWorld& w = run.w;
    MainManager* main = nullptr;

    void SetUp() override {
        g_calls.clear();
        // The enum value becomes the fake's index, so the log shows which manager type each call
        // reached.
        MainManager::Factory = [](BaseManagerType type) {
            return std::make_unique<FakeManager>(static_cast<int>(type));
        };
        // The pool manager comes first in the scene: its start builds what the first loading step uses.
        Engine::GameObject& scene = w.world.CreateObject("Run");
        scene.AddComponent<PoolManager>();
        main = &scene.AddComponent<MainManager>();
    }
    // The factory is static, so without this the fakes would stay installed for later tests.
    void TearDown() override { MainManager::Factory = nullptr; }
    std::uint64_t Posted(MessageType m) const { return NotificationCenter::GetInstance().PostCount(int(m)); }
    void SetInPlay(bool inPlay) {
        RunGameState& game = *run.Run().Game;
        if (inPlay)
            game.Play();
        else
            game.State = RunGameStateType::Prepare;
    }
};

TEST_F(Run, WithNoPoolsGamePlayIsPostedInThe24thStepAfterTheStartCallback) {
    const auto before = Posted(MessageType::GamePlay);
    // Step k runs at the end of frame k (step 0 inside the start callback of frame 1).
    w.Frames(23);
    // Steps 0 to 23 have run by now; step 24, at the end of the next frame, is the one that posts.
    EXPECT_EQ(Posted(MessageType::GamePlay), before);
    EXPECT_FALSE(main->NeedUpdate);
    EXPECT_EQ(g_calls, Join(Pass("Awake"), Pass("Init")));  // one per frame, no update while loading
    w.Frame();
    EXPECT_EQ(Posted(MessageType::GamePlay), before + 1);
    EXPECT_TRUE(main->NeedUpdate);
    EXPECT_NE(main->GetManager<FakeManager>(BaseManagerType::Input), nullptr);

    g_calls.clear();
    w.Frame();
    EXPECT_EQ(g_calls, Pass("Update"));
}

TEST_F(Run, AReplayResetsEveryManagerBeforeAnyInitAndLeavingStopsTheUpdates) {
    w.Frames(24);
    g_calls.clear();
    main->Reset();
    // Joining two whole passes demands that the last reset comes before the first init; a log of
    // Reset0, Init0, Reset1 would fail.
    EXPECT_EQ(g_calls, Join(Pass("Reset"), Pass("Init")));
    EXPECT_TRUE(main->NeedUpdate);

    g_calls.clear();
    main->DestoryManagers();
    EXPECT_EQ(g_calls, Pass("Destory"));
    // The old scene keeps running until the hub is loaded; its managers' models are gone by then.
    g_calls.clear();
    w.Frames(2);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Run, LosingFocusPostsGamePauseOnlyWhileTheRunIsInPlay) {
    const auto before = Posted(MessageType::GamePause);
    // With the run already in play, unfinished loading is the only thing left that can hold the
    // pause message back.
    SetInPlay(true);
    w.Frame();
    w.loop.SetFocus(false);  // still loading
    w.loop.SetFocus(true);
    EXPECT_EQ(Posted(MessageType::GamePause), before);

    w.Frames(24);
    struct Case {
        bool inPlay;
        bool focused;
        std::uint64_t posts;
    };
    for (const Case c : {Case{false, false, 0}, Case{true, true, 0}, Case{true, false, 1}}) {
        SetInPlay(c.inPlay);
        // Read again for each case, so a post from one case is not counted in the next.
        const auto start = Posted(MessageType::GamePause);
        main->OnApplicationFocus(c.focused);
        EXPECT_EQ(Posted(MessageType::GamePause) - start, c.posts) << c.inPlay << c.focused;
    }
}

}  // namespace
}  // namespace CustomGame
