/*
 * Checks how the notification centre orders handlers, lends and recycles arguments, and copes with
 * changes made while a post is running. Most tests use a private centre from the fixture, with
 * listeners that log their id and can run extra code inside the post. The tests with
 * NormalObserver must use the process-wide centre instead, so they reset it around their work.
 */
#include "frame/messages/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/messages/EventArgs.h"
#include "frame/observers/NormalObserver.h"

namespace CustomGame {
namespace {

constexpr MessageType kMsg = static_cast<MessageType>(68);
constexpr MessageType kOther = static_cast<MessageType>(3);

// An argument with one visible value. Recycle sets it to 0, so a test that stored a non-zero
// number can tell whether the argument was handed back.
class CountArgs : public RecyclableEventArgs {
public:
    // The enum is qualified because the base class has a field of the same name, which would hide
    // it here.
    explicit CountArgs(CustomGame::MessageType t) : RecyclableEventArgs(t) {}
    void Recycle() override { value = 0; }
    int value = 0;
};

struct Listener {
    std::vector<int>* log;
    int id;
    // Runs after the id is logged, so a test can post, register or reset from inside a running
    // post. Left empty, it is skipped.
    std::function<void(RecyclableEventArgs*)> extra;
    void On(void*, RecyclableEventArgs* e) {
        log->push_back(id);
        if (extra) extra(e);
    }
};

struct Centre : ::testing::Test {
    INotificationCenter centre;
    std::vector<int> log;
    void SetUp() override {
        // Every message gets a CountArgs from this factory, which is what lets the tests ask for
        // that class with LoadEventArgsAs.
        centre.pool().SetFactory([](MessageType t) { return std::make_unique<CountArgs>(t); });
    }
    // The handler holds the listener's address, so the listener must outlive any post that reaches
    // it. Two calls for the same listener give equal handlers, which is how a removal finds its
    // entry.
    static EventHandler H(Listener& l) { return EventHandler::Bind<&Listener::On>(&l); }
};

TEST_F(Centre, HandlersRunInOrderAndDuplicatesRunTwice) {
    Listener a{&log, 1}, b{&log, 2};
    centre.AddEventHandler(68, H(a));
    centre.AddEventHandler(68, H(b));
    centre.AddEventHandler(68, H(a));
    centre.PostNotification(kMsg);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 1}));
    log.clear();
    // Taking out the first equal entry instead would leave the order 2, 1.
    centre.RemoveEventHandler(68, H(a));  // the last equal entry
    centre.PostNotification(kMsg);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST_F(Centre, ArgumentsAreRecycledAndNestedPostsBorrowAnotherObject) {
    Listener a{&log, 1};
    RecyclableEventArgs* seen[2] = {};
    int depth = 0;
    a.extra = [&](RecyclableEventArgs* e) {
        seen[depth] = e;
        // Only the outer call posts again. Without this check the handler would call itself
        // without end and write past the two slots of seen.
        if (depth++ == 0) {
            // The outer argument is still lent out at this point, so the pool has to supply a
            // second object.
            auto* inner = centre.LoadEventArgsAs<CountArgs>(kMsg);
            inner->value = 7;
            centre.PostNotification(kMsg, nullptr, inner);
        }
    };
    centre.AddEventHandler(68, H(a));
    auto* outer = centre.LoadEventArgsAs<CountArgs>(kMsg);
    outer->value = 5;
    centre.PostNotification(kMsg, nullptr, outer);
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_EQ(centre.pool().Size(), 2u);
    // The pool still owns the object after the post, so the pointer can be read: the 5 stored
    // above has gone back to 0.
    EXPECT_FALSE(outer->Activity);
    EXPECT_EQ(outer->value, 0);
    // A post with no handler still recycles its argument.
    auto* lone = centre.LoadEventArgsAs<CountArgs>(kOther);
    lone->value = 9;
    centre.PostNotification(kOther, nullptr, lone);
    EXPECT_EQ(lone->value, 0);
    EXPECT_FALSE(lone->Activity);
}

TEST_F(Centre, ChangesDuringAPostApplyFromTheNextPost) {
    Listener a{&log, 1}, b{&log, 2}, c{&log, 3};
    a.extra = [&](RecyclableEventArgs*) {
        centre.AddEventHandler(68, H(c));
        centre.RemoveEventHandler(68, H(b));
    };
    centre.AddEventHandler(68, H(a));
    centre.AddEventHandler(68, H(b));
    centre.PostNotification(kMsg);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));  // b was removed during the post but still runs in it
    log.clear();
    // Without this the second post would run the change again and register c twice.
    a.extra = nullptr;
    centre.PostNotification(kMsg);
    EXPECT_EQ(log, (std::vector<int>{1, 3}));
}

TEST_F(Centre, ResetDuringAPostKeepsTheLentArgumentAndNeverCallsADestroyedTarget) {
    struct Dying : NormalObserver {
        std::vector<int>* log;
        void On(void*, RecyclableEventArgs*) { log->push_back(9); }
    };
    // The observer bases use the process-wide centre.
    INotificationCenter& global = NotificationCenter::GetInstance();
    global.Reset();
    global.pool().SetFactory([](MessageType t) { return std::make_unique<CountArgs>(t); });
    Listener a{&log, 1};
    auto dying = std::make_unique<Dying>();
    dying->log = &log;
    a.extra = [&](RecyclableEventArgs* e) {
        global.Reset();                         // a scene switch inside a handler
        dying.reset();                          // and a listener destroyed
        static_cast<CountArgs*>(e)->value = 3;  // the argument is still valid (ASan would catch it otherwise)
    };
    // This listener is registered first so that it destroys the other one before that one's turn
    // comes. A 9 in the log would mean the destroyed target was called.
    global.AddEventHandler(68, H(a));
    // Registered through the observer itself, not the centre, so that the observer knows of the
    // handler and can withdraw it when destroyed.
    dying->AddEventHandler(kMsg, EventHandler::Bind<&Dying::On>(dying.get()));
    auto* args = global.LoadEventArgsAs<CountArgs>(kMsg);
    global.PostNotification(kMsg, nullptr, args);
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_EQ(global.HandlerCount(68), 0u);
    EXPECT_EQ(global.pool().Size(), 0u);
    global.Reset();
    global.pool().SetFactory(CreateRecyclableEventArgs);  // the process-wide centre is shared by later tests
}

TEST(Observers, RemovingOneOfTwoHandlersLeavesNothingBehindAtDestruction) {
    struct Obs : NormalObserver {
        void A(void*, RecyclableEventArgs*) {}
        void B(void*, RecyclableEventArgs*) {}
    };
    INotificationCenter& global = NotificationCenter::GetInstance();
    global.Reset();
    {
        Obs o;
        o.AddEventHandler(kMsg, EventHandler::Bind<&Obs::A>(&o));
        o.AddEventHandler(kMsg, EventHandler::Bind<&Obs::B>(&o));
        // Removing A must not make the observer forget B: the count is 1 here, and destroying o
        // has to bring it to 0.
        o.RemoveEventHandler(kMsg, EventHandler::Bind<&Obs::A>(&o));
        EXPECT_EQ(global.HandlerCount(68), 1u);
    }
    EXPECT_EQ(global.HandlerCount(68), 0u);
}

TEST_F(Centre, PostsAreCountedPerMessageAcrossResets) {
    centre.PostNotification(kMsg);
    centre.Reset();
    centre.PostNotification(kMsg);
    centre.PostNotification(kOther);
    centre.PostNotification(MessageCount);  // outside the table: not posted, not counted
    // One post before the reset and one after it add up to 2, so Reset drops handlers but not the
    // counts.
    EXPECT_EQ(centre.PostCount(int(kMsg)), 2u);
    EXPECT_EQ(centre.PostCount(int(kOther)), 1u);
    EXPECT_EQ(centre.PostCount(MessageCount), 0u);
}

}  // namespace
}  // namespace CustomGame
