/*
 * Checks that the argument factory makes the right class for a message, and that the posting
 * helpers deliver a value and then recycle its argument. A probe registered with the process-wide
 * centre records what arrives, and the test compares that with the same object after the post.
 */
#include "frame/messages/NotificationUtil.h"

#include <gtest/gtest.h>

#include "data/consts/GlobalStringConst.h"
#include "data/types/UiLayerType.h"
#include "frame/messages/NotificationCenter.h"

namespace CustomGame {
namespace {

struct Probe {
    std::vector<RecyclableEventArgs*> seen;
    int state = 0;
    void On(void*, RecyclableEventArgs* e) {
        seen.push_back(e);
        // The state is copied during the call, because the argument is recycled once the post ends
        // and its own field is then reset.
        if (auto* b = dynamic_cast<ButtonClickEventArgs*>(e)) state = b->State;
    }
};

TEST(EventArgsFactory, EachMessageGetsItsOwnClassCarryingItsOwnValue) {
    struct Case {
        MessageType message;
        // A plain function pointer is enough, as the lambdas below capture nothing. Each one fails
        // if the factory returns a class that is not the expected one or derived from it.
        bool (*isRight)(RecyclableEventArgs*);
    };
    const Case cases[] = {
        {MessageType::HideCharacterElement,
         [](RecyclableEventArgs* a) { return !!dynamic_cast<HideCharacterElementEventArgs*>(a); }},
        {MessageType::SharkColliderCharacter,
         [](RecyclableEventArgs* a) { return !!dynamic_cast<SharkColliderCharacterEventArgs*>(a); }},
        {MessageType::SharkDead, [](RecyclableEventArgs* a) { return !!dynamic_cast<SharkDeadEventArgs*>(a); }},
        {MessageType::MammothColliderCharacter,
         [](RecyclableEventArgs* a) { return !!dynamic_cast<MammothColliderCharacterEventArgs*>(a); }},
        {MessageType::MammothDead, [](RecyclableEventArgs* a) { return !!dynamic_cast<MammothDeadEventArgs*>(a); }},
        {MessageType::BuffEnd, [](RecyclableEventArgs* a) { return !!dynamic_cast<BuffCallBackEventArgs*>(a); }},
        {MessageType::GamePlay, [](RecyclableEventArgs* a) { return !!dynamic_cast<EmptyEventArgs*>(a); }},
    };
    for (const auto& c : cases) {
        auto made = CreateRecyclableEventArgs(c.message);
        EXPECT_TRUE(c.isRight(made.get())) << static_cast<int>(c.message);
        EXPECT_EQ(made->MessageType, c.message);
    }
    EXPECT_EQ(HideLayerObjEventArgs().Type, UiLayerType::UiLayerTypeCount);
}

TEST(NotificationUtil, StateButtonPostsItsStateAndTheArgumentIsRecycled) {
    auto& centre = NotificationCenter::GetInstance();
    centre.Reset();
    Probe probe;
    centre.AddEventHandler(static_cast<int>(MessageType::EduPartyGuess), EventHandler::Bind<&Probe::On>(&probe));
    // Find a button bound to EduPartyGuess in the table.
    std::string_view name;
    // There is no break, so with several matching buttons the last one is used. Any of them
    // serves, since they all post the same message.
    for (const auto& [button, message] : GlobalStringConst::ButtonMessageDic)
        if (message == MessageType::EduPartyGuess) name = button;
    ASSERT_FALSE(name.empty());
    NotificationUtil::ButtonClickWithState(name, 2);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.state, 2);
    // The pointer recorded by the probe still refers to the pooled object, and its State has gone
    // from 2 back to -1.
    EXPECT_EQ(static_cast<ButtonClickEventArgs*>(probe.seen[0])->State, -1);
    NotificationUtil::ButtonClick("NoSuchButton");  // silent
    NotificationUtil::SharkDead(3);                 // no handler: recycled
    // Still one entry: neither the unknown button nor the other message reached the probe.
    EXPECT_EQ(probe.seen.size(), 1u);
    // The handler points at the local probe, so it must leave the shared centre before the probe
    // goes out of scope.
    centre.Reset();
}

}  // namespace
}  // namespace CustomGame
