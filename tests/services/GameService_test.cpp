/*
 * Checks that sharing a picture ends in one answer, finish or cancel, and that it comes in a later
 * frame. The PNG bytes go through GameService to the current phone services, which save them as a
 * file; the answer follows when the loop next runs the phone, and reaches the listener through the
 * notification centre.
 */
#include "services/platform/GameService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../frame/FrameWorld.h"
#include "engine/platform/LocalPhoneServices.h"
#include "engine/render/Texture.h"
#include "frame/messages/EventHandler.h"

namespace CustomGame {
namespace {

// Counters rather than flags, so that an answer given twice fails the test as well.
struct Answers {
    int finished = 0, cancelled = 0;
    void OnFinish(void*, RecyclableEventArgs*) { ++finished; }
    void OnCancel(void*, RecyclableEventArgs*) { ++cancelled; }
};

struct Share : ::testing::Test {
    Testing::FrameWorld w;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("varrolin-share-" + std::to_string(::getpid()));  // ctest runs the two tests side by side
    Answers answers;

    void Listen() {
        auto& centre = NotificationCenter::GetInstance();
        centre.AddEventHandler(MessageType::FinishSharePoster, EventHandler::Bind<&Answers::OnFinish>(&answers));
        centre.AddEventHandler(MessageType::CancelSharePoster, EventHandler::Bind<&Answers::OnCancel>(&answers));
    }
    void TearDown() override {
        // The phone was a local of the test body and is gone by now, so the global pointer to it
        // is cleared.
        Engine::PhoneServices::SetCurrent(nullptr);
        std::filesystem::remove_all(folder);
    }
};

TEST_F(Share, APictureIsWrittenAsADecodablePngAndAnsweredInALaterFrame) {
    std::filesystem::create_directories(folder);
    Engine::LocalPhoneServices phone(folder.string(), Engine::SystemLanguage::Other, {});
    Engine::PhoneServices::SetCurrent(&phone);
    // Without its place in the loop the phone would never be stepped, and no answer would come
    // from running a frame.
    w.loop.AddSystem(Engine::FramePhase::Input, phone);
    Listen();
    // The sides differ, so a swap of width and height would show after decoding.
    Engine::Texture picture(8, 4, {1, 0, 0, 1});
    GameService::ShareImage("Ombrel", picture.EncodePng());
    EXPECT_EQ(answers.finished + answers.cancelled, 0);  // never inside the call
    w.Frame();
    EXPECT_EQ(answers.finished, 1);
    EXPECT_EQ(answers.cancelled, 0);
    EXPECT_EQ(GameService::PendingShares(), 0);
    ASSERT_EQ(phone.sharedFiles().size(), 1u);
    std::ifstream in(phone.sharedFiles().front(), std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    const auto decoded = Engine::Texture::DecodePng(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 8);
    EXPECT_EQ(decoded->height(), 4);
    // The loop belongs to the fixture and outlives the phone, so the phone is taken out before it
    // goes out of scope.
    w.loop.RemoveSystem(phone);
}

TEST_F(Share, AFolderThatCannotBeWrittenAnswersCancel) {
    // The save folder is a plain file: nothing can be written under it, whoever runs the test.
    std::filesystem::create_directories(folder);
    const auto blocked = folder / "not-a-folder";
    std::ofstream(blocked) << "x";
    Engine::LocalPhoneServices phone(blocked.string(), Engine::SystemLanguage::Other, {});
    Engine::PhoneServices::SetCurrent(&phone);
    w.loop.AddSystem(Engine::FramePhase::Input, phone);
    Listen();
    GameService::ShareImage("Quillamo", Engine::Texture(2, 2).EncodePng());
    w.Frame();
    EXPECT_EQ(answers.finished, 0);
    // A failed write is still answered, so whoever waits for the share is not left hanging, and no
    // file is listed as shared.
    EXPECT_EQ(answers.cancelled, 1);
    EXPECT_TRUE(phone.sharedFiles().empty());
    w.loop.RemoveSystem(phone);
}

}  // namespace
}  // namespace CustomGame
