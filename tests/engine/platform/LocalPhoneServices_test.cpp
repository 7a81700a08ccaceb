/*
 * Drives the phone services from a frame loop with a clock the test sets by hand, recording what
 * would have left the program. The fixture hands in two effects that append to lists, so opening a
 * page or showing a notification becomes a check on a vector. Calls queue their results and a
 * later Frame delivers them, which is why the tests look both before and after one. Shared
 * pictures do reach the disk, in a temporary folder made for each test and removed after it.
 */
#include "engine/platform/LocalPhoneServices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

class Listener : public Component {
public:
    bool OnMessage(std::string_view method, std::string_view argument) override {
        calls.push_back(std::string(method) + "(" + std::string(argument) + ")");
        return true;
    }
    std::vector<std::string> calls;
};

struct Services : ::testing::Test {
    std::filesystem::path save;
    std::vector<std::string> opened, notified;
    World world;
    FrameLoop loop{world};
    std::unique_ptr<LocalPhoneServices> phone;
    double clock = 1000;

    void SetUp() override {
        char pattern[] = "/tmp/varrolin-phone-XXXXXX";
        // mkdtemp overwrites the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        save = ::mkdtemp(pattern);
        phone = std::make_unique<LocalPhoneServices>(
            save.string(), SystemLanguage::Other,
            LocalPhoneServices::Effects{
                [this](const std::string& url) { opened.push_back(url); },
                [this](const std::string&, const std::string& text) { notified.push_back(text); }});
        loop.AddSystem(FramePhase::Input, *phone);
        Time::Reset();
    }
    void TearDown() override { std::filesystem::remove_all(save); }
    // Moves the wall clock by the given seconds, while the frame's own step stays at 1/60.
    // Frame(3600) is therefore an hour of waiting in a single short frame.
    void Frame(double seconds = 1.0 / 60) {
        clock += seconds;
        loop.RunFrame(1.0f / 60, clock, {}, false);
    }
};

TEST_F(Services, AShareWritesANewPictureAndAnswersInALaterFrame) {
    const auto png = Texture(4, 4, {1, 0, 0, 1}).EncodePng();
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i)
        phone->Share("Varrolin", "Quillamo", png, "", [&](bool ok, std::string_view) { answers.push_back(ok); });
    // Three bytes are no picture, so this share is answered false and leaves no file: three
    // answers, in call order, but two files.
    phone->Share("Varrolin", "Ombrel", {1, 2, 3}, "", [&](bool ok, std::string_view) { answers.push_back(ok); });
    EXPECT_TRUE(answers.empty());  // never inside the call
    Frame();
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
    ASSERT_EQ(phone->sharedFiles().size(), 2u);
    EXPECT_NE(phone->sharedFiles()[0], phone->sharedFiles()[1]);
    for (const auto& f : phone->sharedFiles()) {
        EXPECT_EQ(std::filesystem::path(f).parent_path(), save / "shared");
        EXPECT_TRUE(Texture::LoadFile(f));
    }
}

TEST_F(Services, AShareThatCannotBeWrittenAnswersNo) {
    // A plain file now holds the name of the folder that shares are written to, so the folder
    // cannot be made. The answer starts as true, so a callback that never ran would fail the test
    // too.
    std::ofstream(save / "shared") << "a file where the folder should be";
    bool answer = true;
    phone->Share("Varrolin", "Quillamo", Texture(2, 2).EncodePng(), "",
                 [&](bool ok, std::string_view) { answer = ok; });
    Frame();
    EXPECT_FALSE(answer);
    EXPECT_TRUE(phone->sharedFiles().empty());
}

TEST_F(Services, OnlyWebAddressesAreOpened) {
    // The scheme may be in capitals, but a host must follow it, and a space, a line break or a
    // leading dash gets the address refused.
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/review?id=1", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://a.org/x y", false},
        {"https://a.org/\n--x", false},
        {"-https://a.org", false},
    };
    for (const auto& [url, ok] : cases) {
        opened.clear();
        phone->OpenUrl(url);
        EXPECT_EQ(opened.size(), ok ? 1u : 0u) << url;
    }
}

TEST_F(Services, NotificationsWaitForTheWallClockAndCancelAllWithdrawsThem) {
    Frame();
    const int a = phone->NewNotificationId(), b = phone->NewNotificationId();
    EXPECT_NE(a, b);
    phone->ScheduleNotification(a, "", "party soon", 120);
    Frame(60);
    EXPECT_TRUE(notified.empty());
    // 60 + 61 = 121 seconds since scheduling, just past the delay of 120; the frame before stood
    // at 60.
    Frame(61);
    EXPECT_EQ(notified, std::vector<std::string>{"party soon"});
    phone->ScheduleNotification(b, "", "never", 10);
    phone->CancelAllNotifications();
    Frame(3600);
    EXPECT_EQ(notified.size(), 1u);
}

TEST_F(Services, ActivityMethodsAndCallsToANamedObject) {
    auto& bridge = world.CreateObject("SdkBridge").AddComponent<Listener>();
    std::vector<std::string> args;
    phone->SetActivityMethod("Echo", [&](const std::vector<std::string>& a) {
        args = a;
        phone->DeliverToObject("SdkBridge", "OnExitSuccess", a.at(0));
    });
    phone->CallActivity("Echo", {"x"});
    // An unknown method is ignored: args still holds the x of the call before.
    phone->CallActivity("NoSuchMethod", {});
    EXPECT_EQ(args, std::vector<std::string>{"x"});
    // The activity method ran inside CallActivity, but the message it sent to the object waits for
    // the next frame.
    EXPECT_TRUE(bridge.calls.empty());
    Frame();
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"OnExitSuccess(x)"});
    phone->DeliverToObject("Gone", "OnExitSuccess", "");
    Frame();  // logged, nothing else
    // A message whose object does not exist is dropped and not kept for a retry.
    EXPECT_EQ(phone->PendingCount(), 0u);
}

}  // namespace
}  // namespace Engine
