/*
 * Checks how the publisher service starts its SDK and how an exit request travels out and back.
 * The request reaches the publisher activity on the phone services, which puts the question
 * through a callback; the answer returns in a later frame, addressed by object name, and only a
 * yes makes the host quit. Host and phone services are global pointers, set before each run and
 * cleared after it.
 */
#include "services/platform/KOVASDKService.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../frame/FrameWorld.h"
#include "app/PublisherActivity.h"
#include "engine/platform/Host.h"
#include "engine/platform/LocalPhoneServices.h"
#include "engine/scene/GameObject.h"

namespace CustomGame {
namespace {

class QuitHost : public Engine::Host {
public:
    explicit QuitHost(bool editor) : m_editor(editor) {}
    std::uint64_t RandomSeed() const override { return 1; }
    double LocalWallClock() const override { return 0; }
    void NextFrame(Engine::HostFrame&) override {}
    void EndFrame(const Engine::HostFrame&) override {}
    Engine::PhoneServices& Phone() override { return phone; }
    void RequestQuit() override { quit = true; }
    const std::string& SaveFolder() const override { return m_folder; }
    bool InsideEditor() const override { return m_editor; }

    bool quit = false;
    std::string m_folder = std::filesystem::temp_directory_path().string();
    bool m_editor;
    // Built from the folder above, so it has to be declared after it.
    Engine::LocalPhoneServices phone{m_folder, Engine::SystemLanguage::Other, {}};
};

TEST(KOVASDKService, StartsTheSdkWithItsObjectsNameAndAConfirmedExitQuitsThroughTheHost) {
    // Each pass has its own world and host, so a quit from one answer cannot show up in the other.
    for (bool confirm : {false, true}) {
        Testing::FrameWorld w;
        QuitHost host(false);
        Engine::Host::SetCurrent(&host);
        Engine::PhoneServices::SetCurrent(&host.phone);
        w.loop.AddSystem(Engine::FramePhase::Input, host.phone);
        int asked = 0;
        AddPublisherActivity(host.phone, [&] {
            ++asked;
            return confirm;
        });
        w.world.CreateObject("KOVASDKService").AddComponent<KOVASDKService>();
        // By the end of this frame the service has recorded its object's name, which the exit
        // answer needs to find it.
        w.Frame();
        EXPECT_EQ(KOVASDKService::_gameObjectName, "KOVASDKService");
        KOVASDKService::Init();
        EXPECT_EQ(KOVASDKService::_ajo, &host.phone);
        KOVASDKService::OnSdkExit();
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(host.quit);  // the answer comes by name in a later frame
        w.Frame();
        EXPECT_EQ(host.quit, confirm);
        // The phone leaves the loop and both global pointers are cleared while the host still
        // exists, since it is destroyed at the end of the pass.
        w.loop.RemoveSystem(host.phone);
        Engine::PhoneServices::SetCurrent(nullptr);
        Engine::Host::SetCurrent(nullptr);
    }
}

TEST(KOVASDKService, InsideTheEditorNothingIsCalled) {
    Testing::FrameWorld w;
    QuitHost host(true);
    Engine::Host::SetCurrent(&host);
    Engine::PhoneServices::SetCurrent(&host.phone);
    int asked = 0;
    // The callback would say yes to any question, so a count of zero shows that the request
    // stopped before reaching the activity.
    AddPublisherActivity(host.phone, [&] { return ++asked > 0; });
    KOVASDKService::Init();
    KOVASDKService::OnSdkExit();
    EXPECT_EQ(KOVASDKService::_ajo, nullptr);
    EXPECT_EQ(asked, 0);
    Engine::PhoneServices::SetCurrent(nullptr);
    Engine::Host::SetCurrent(nullptr);
}

}  // namespace
}  // namespace CustomGame
