// The queue's animation hooks on the shipped animators: the join state clears its trigger on entry and
// reports each join's end once; buff animation events reach the buffs; the coin beat pays the add-coin
// buff's coins; the monkey buff shows two of its three monkeys, a different pair from run to run.
#include <gtest/gtest.h>

#include <set>

#include "../RunQueueWorld.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "frame/messages/NotificationUtil.h"
#include "run/hooks/BuffAnimatorEvents.h"
#include "run/hooks/MonkeyBuffAnimatorController.h"
#include "run/queue/CharacterController.h"

namespace CustomGame {
namespace {

struct Hooks : ::testing::Test {
    Testing::QueueWorld w;
};

TEST_F(Hooks, EachJoinAnimationReportsItsEndOnceAndCanStartAgain) {
    CharacterController head{CharacterControllerParameters{}, 1};
    // The animator sits on the third child of the head's transform. The assertion also requires it
    // to be initialized, since the loop sets and reads a parameter on it by name.
    Engine::Animator* run = head.Transform->gameObject().child(2)->GetComponent<Engine::Animator>();
    ASSERT_TRUE(run && run->isInitialized());
    for (int join = 1; join <= 2; ++join) {
        ASSERT_TRUE(run->SetBool("trigger", true));
        run->Advance(0.05f);
        run->Advance(0.05f);
        EXPECT_FALSE(run->GetBool(Engine::Animator::StringToHash("trigger"))) << "entering the join state cleared it";
        // A hundred steps of 0.05 s carry the animator five seconds on, well past the trigger. The
        // total must equal `join`, so a pass that posted twice, or a second pass that could not
        // start, fails here.
        for (int i = 0; i < 100; ++i) run->Advance(0.05f);
        EXPECT_EQ(w.Posts(MessageType::CharacterQueueAddFinish), std::uint64_t(join));
    }
}

TEST_F(Hooks, BuffEventsReachTheBuffsAndTheCoinBeatPaysTheCoins) {
    Engine::GameObject& o = w.world->CreateObject("Events");
    auto& events = o.AddComponent<BuffAnimatorEvent>();
    EXPECT_TRUE(events.OnMessage("SendBuffStartAnimatorFinish", "BigBuff"));
    EXPECT_TRUE(events.OnMessage("SendBuffEndAnimatorFinish", "MonkeyBuff"));
    EXPECT_EQ(w.Posts(MessageType::BuffStartAnimatorFinish), 1u);
    EXPECT_EQ(w.Posts(MessageType::BuffEndAnimatorFinish), 1u);
    EXPECT_FALSE(events.OnMessage("Other", ""));

    auto& coins = o.AddComponent<AddCoinBuffAnimatorController>();
    coins.Start();
    const int each = int(CharacterConfig::Global().BuffConfig.BuffList[7].BuffRadio);
    EXPECT_GT(each, 0);
    // The record is compared as a difference, so coins it already held do not matter. Two beats
    // must add exactly twice the whole-number BuffRadio of entry 7.
    const int before = w.Record(RecordDataType::CurCoinNum);
    coins.OnMessage("AddCoin", "");
    coins.OnMessage("AddCoin", "");
    EXPECT_EQ(w.Record(RecordDataType::CurCoinNum) - before, 2 * each);
}

TEST_F(Hooks, TheMonkeyBuffShowsTwoOfItsThreeMonkeys) {
    Engine::GameObject* troop = Engine::Instantiate("Prefab/Buff/monkeyBuff");
    ASSERT_TRUE(troop);
    auto* controller = troop->GetComponent<MonkeyBuffAnimatorController>();
    ASSERT_TRUE(controller);
    controller->Start();
    ASSERT_EQ(controller->Monkeys().size(), 3u);
    // Holds the indices of monkeys left out. With two shown per pass one index goes in per pass,
    // so a size above 1 after twelve passes means that at least two different pairs appeared.
    std::set<int> hidden;
    for (int run = 0; run < 12; ++run) {
        // Before the start message no monkey may be active. From the second pass on this also
        // checks that the end message of the pass before switched the shown pair off again.
        for (auto* m : controller->Monkeys()) EXPECT_FALSE(m->activeSelf());
        NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffStartAnimatorStart);
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            if (controller->Monkeys()[i]->activeSelf())
                ++shown;
            else
                hidden.insert(i);
        }
        EXPECT_EQ(shown, 2);
        NotificationUtil::NoArgsMessage(MessageType::MonkeyBuffEndAnimatorFinish);
    }
    EXPECT_GT(hidden.size(), 1u) << "a different pair from run to run";
}

}  // namespace
}  // namespace CustomGame
