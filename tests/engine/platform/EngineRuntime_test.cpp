/*
 * Runs an EngineRuntime for two frames on a temporary directory, with a component that writes two
 * preferences in its second update. A second SqlitePrefs opened on the same directory shows what
 * has really been stored, and focus changes passed in with a frame must reach the component in
 * order.
 */
#include "engine/platform/EngineRuntime.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Time.h"
#include "engine/platform/LocalPhoneServices.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/storage/SqlitePrefs.h"

namespace Engine {
namespace {

/// A purchase: two keys written in one frame.
class Buyer : public Component {
public:
    void Update() override {
        // Writes in the second update only, so the first frame shows the store still empty.
        if (++frame != 2) return;
        Prefs::Current().SetInt("Coins", 10);
        Prefs::Current().SetInt("Owned", 1);
    }
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
    int frame = 0;
    std::vector<bool> focus;
};

TEST(EngineRuntime, AFrameEndsWithItsWritesStoredAndFocusReachesComponents) {
    char pattern[] = "/tmp/varrolin-runtime-XXXXXX";
    const std::string dir = ::mkdtemp(pattern);
    Time::Reset();
    {
        // Declared before the engine, which refers to it, so it is destroyed after it.
        LocalPhoneServices phone(dir, SystemLanguage::Other, {});
        EngineRuntime engine(std::make_unique<SqlitePrefs>(dir), phone, 1, false);
        EXPECT_EQ(PhoneServices::Current(), &phone);
        auto& buyer = engine.world().CreateObject("Buyer").AddComponent<Buyer>();
        // A failed start leaves the runtime able to run frames.
        EXPECT_FALSE(engine.Start("Scene/NoSuchScene"));
        HostFrame frame;
        engine.RunFrame(frame);
        EXPECT_FALSE(SqlitePrefs(dir).HasKey("Coins"));
        frame.focusChanges = {false, true};
        engine.RunFrame(frame);
        // Committed at the frame's end, before any later frame: another reader sees both keys.
        SqlitePrefs reader(dir);
        EXPECT_EQ(reader.GetInt("Coins"), 10);
        EXPECT_EQ(reader.GetInt("Owned"), 1);
        EXPECT_EQ(buyer.focus, (std::vector<bool>{false, true}));
    }
    // Destroying the engine also withdraws the current phone services.
    EXPECT_EQ(PhoneServices::Current(), nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Engine
