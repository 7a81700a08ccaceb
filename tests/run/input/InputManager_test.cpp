/*
 * Drives the steering with made-up touch frames and checks which messages it posts, in what order
 * and with what values. The fixture sets the swipe unit, puts the run into play and then wakes and
 * starts the input manager. Its frame helper advances the clock, feeds one touch and calls the
 * manager's update, while an observer writes down what is posted. Tests clear that log before the
 * step they are about, so the comparisons cover that step alone.
 */
#include "run/input/InputManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "../RunTestWorld.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/EventHandler.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {
namespace {

/// What the steering posted, in order; swerves as their value.
struct Heard : NormalObserver {
    std::vector<std::string> events;
    std::vector<float> swerves;
    Heard() {
        AddEventHandler(MessageType::CharacterControllerChangeZSpeed, EventHandler::Bind<&Heard::Swerve>(this));
        AddEventHandler(MessageType::CharacterControllerHeadDirectionBackToMiddle,
                        EventHandler::Bind<&Heard::Middle>(this));
        AddEventHandler(MessageType::BulletFly, EventHandler::Bind<&Heard::Bullet>(this));
        AddEventHandler(MessageType::BuffCurActivityAdd, EventHandler::Bind<&Heard::Buff>(this));
        AddEventHandler(MessageType::OnClickAndroidBackButton, EventHandler::Bind<&Heard::Back>(this));
    }
    void Swerve(void*, RecyclableEventArgs* a) {
        events.push_back("swerve");
        // The argument arrives as the base type, so the cast relies on this handler being bound
        // only to the swerve message.
        swerves.push_back(static_cast<CharacterControllerChangeZSpeedEventArgs*>(a)->ChangeToSpeedScale);
    }
    void Middle(void*, RecyclableEventArgs*) { events.push_back("middle"); }
    void Bullet(void*, RecyclableEventArgs*) { events.push_back("bullet"); }
    void Buff(void*, RecyclableEventArgs*) { events.push_back("buff"); }
    void Back(void*, RecyclableEventArgs*) { events.push_back("back"); }
};

struct Steering : ::testing::Test {
    Testing::RunWorld run;
    InputManager input{InputConfig{300, 2, 6}};
    Heard heard;

    void SetUp() override {
        GameGlobalConfig::Instance().XInputUnit = 200;  // the steering setting High
        run.Run().Game->Play();
        input.Awake();
        input.Init();
    }
    /// One frame of `dt` seconds with the finger at p, or lifted.
    void Frame(float dt, std::optional<Engine::Vector2> p, bool back = false) {
        // The clock and the touch state are set before Update runs, so the manager works with this
        // frame's time step and finger position.
        Engine::Time::BeginFrame(dt, 0);
        Engine::Input::FrameInput in;
        if (p)
            in.touches.push_back({0, *p, {0, 0}, m_down ? Engine::TouchPhase::Moved : Engine::TouchPhase::Began});
        else if (m_down)
            in.touches.push_back({0, m_last, {0, 0}, Engine::TouchPhase::Ended});
        // Changed only after the phase was chosen. The first frame with a finger is therefore
        // Began, later ones are Moved, and the first without one is Ended.
        m_down = p.has_value();
        if (p) m_last = *p;
        in.backPressed = back;
        Engine::Input::BeginFrame(in);
        input.Update();
    }

private:
    bool m_down = false;
    Engine::Vector2 m_last{0, 0};
};

TEST_F(Steering, ADragPostsItsSizeOverItsTimeAndTurnsBackWhenTheFingerReturns) {
    Frame(0.025f, Engine::Vector2{500, 500});
    // The finger goes from 500 to 100 in steps of 40 px. The touch-down frame posts no swerve, so
    // ten moves give ten swerves.
    for (int i = 1; i <= 10; ++i) Frame(0.025f, Engine::Vector2{500 - 40.0f * i, 500});  // 400 px left in 0.25 s
    ASSERT_EQ(heard.swerves.size(), 10u);
    EXPECT_NEAR(heard.swerves.back(), -16, 1e-3f);  // (400 / 200)^2 / 0.25, to the left
    heard.events.clear();
    // One pixel to the right, from 100 to 101, is enough: the head is told to straighten and the
    // swipe now starts at 101.
    Frame(0.025f, Engine::Vector2{101, 500});  // any way back restarts at once
    EXPECT_EQ(heard.events, std::vector<std::string>{"middle"});
    EXPECT_EQ(input.State().StartFrameSwipePosition, (Engine::Vector2{101, 500}));
}

TEST_F(Steering, AVerticalDragNeverSwervesAndRestartsOnceItHoldsStill) {
    Frame(1 / 60.0f, Engine::Vector2{500, 500});
    for (int i = 1; i <= 7; ++i) Frame(1 / 60.0f, Engine::Vector2{500, 500.0f + 30 * i});  // six frames still
    EXPECT_EQ(heard.events, std::vector<std::string>{"middle"});
}

TEST_F(Steering, ALiftReleasesAReadyAbilityAndNothingSteersOutsidePlay) {
    RunAbilityState& ability = *run.Run().Ability;
    // One row per ability type: the messages a tap must cause, in order, and the collect state the
    // ability must be left in.
    struct Case {
        RunLevelStateType kind;
        std::vector<std::string> heard;
        AbilityCollectState after;
    };
    const Case cases[] = {
        {RunLevelStateType::Normal, {"middle", "buff"}, AbilityCollectState::Keep},
        {RunLevelStateType::SaveCharacter, {"middle", "bullet"}, AbilityCollectState::Collect},
    };
    for (const Case& c : cases) {
        heard.events.clear();
        ability.AbilityType = c.kind;
        ability.ReadyAbility();
        const int cast = run.Records().GetIntValue(RecordDataType::CurCastItemNum);
        // Finger down and up at the same spot, so no swerve gets into the log and only the release
        // is heard.
        Frame(0.02f, Engine::Vector2{300, 300});
        Frame(0.02f, std::nullopt);  // a tap
        EXPECT_EQ(heard.events, c.heard);
        EXPECT_EQ(ability.CurAbilityCollectState, c.after);
        // Only the SaveCharacter release counts as a cast item; the Normal one leaves the number
        // as it was.
        EXPECT_EQ(run.Records().GetIntValue(RecordDataType::CurCastItemNum),
                  cast + (c.kind == RunLevelStateType::SaveCharacter ? 1 : 0));
    }
    heard.events.clear();
    run.Run().Game->Pause();
    ability.AbilityType = RunLevelStateType::Normal;
    ability.ReadyAbility();
    Frame(0.02f, Engine::Vector2{300, 300});
    // A 300 px drag with the back key pressed in the same frame. The drag must post nothing in a
    // paused game, and the lift after it must leave the ability ready.
    Frame(0.02f, Engine::Vector2{600, 300}, true);
    Frame(0.02f, std::nullopt);
    EXPECT_EQ(heard.events, std::vector<std::string>{"back"});  // the back key works while paused
    EXPECT_EQ(ability.CurAbilityCollectState, AbilityCollectState::Ready);
}

}  // namespace
}  // namespace CustomGame
