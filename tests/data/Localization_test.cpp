/*
 * Checks the text side of the game: how a text bank is parsed from JSON, how its labels and tips
 * are looked up, which language the manager picks, and which tag the start logo shows. The bank
 * and parser tests build their data in memory. The logo test uses the shipped assets and a real
 * world, where the manager must be initialised before the logo's component starts.
 */
#include "data/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include "SourceTree.h"

#include "engine/assets/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/World.h"

#include <nlohmann/json.hpp>

namespace CustomGame {
namespace {

// Labels are indexed by enum value, so the array is filled to the full count before two entries
// get real text. The arrays not set here stay empty, which the range checks below make use of.
LocalizationDataElementConfig SmallBank() {
    LocalizationDataElementConfig c;
    c.Key = "Test";
    c.CommonLabelTextArray.assign(static_cast<std::size_t>(UiStaticLabelTextType::UiCommonLabelTypeCount), "x");
    c.CommonLabelTextArray[ToInt(UiStaticLabelTextType::PartyDescribe1)] = "Three dinos@Pick one";
    c.CommonLabelTextArray[ToInt(UiStaticLabelTextType::ShareGame)] = "Share";
    c.TipTextArray = {"keep @ as it is", "two"};
    return c;
}

TEST(Localization, LabelsBreakAtTheMarkAndTipsKeepIt) {
    const LocalizationDataElement bank(SmallBank());
    EXPECT_EQ(bank.GetStaticLabelText(UiStaticLabelTextType::PartyDescribe1), "Three dinos\nPick one");
    // Labels can also be looked up by name, and the name need not match the enum: "PartyDes1"
    // finds PartyDescribe1, while both "Share" and "ShareGame" find the same label. An unknown
    // name throws.
    EXPECT_EQ(bank.GetStaticLabelText("PartyDes1"), "Three dinos\nPick one");
    EXPECT_EQ(bank.GetStaticLabelText("Share"), "Share");
    EXPECT_EQ(bank.GetStaticLabelText("ShareGame"), "Share");
    EXPECT_THROW(bank.GetStaticLabelText("NoticeLabel"), std::out_of_range);
    EXPECT_EQ(bank.GetTipText(0), "keep @ as it is");
    // Tips are lenient where the other texts are strict: an index below 0 or past the last tip
    // gives an empty string, not an exception.
    EXPECT_EQ(bank.GetTipText(-1), "");
    EXPECT_EQ(bank.GetTipText(2), "");
    // Outside the bank is a reported fault, not a read past the end.
    EXPECT_THROW(bank.GetCharacterName(0), std::out_of_range);
    EXPECT_THROW(bank.GetTutorialMessage(-1), std::out_of_range);
}

TEST(Localization, TheLanguageIsAlwaysTheFirstEntry) {
    LocalizationConfig config;
    config.TextBankPathArray = {"Localization/English Text Bank", "Localization/Chinese Text Bank"};
    for (bool debug : {false, true}) {
        LocalizationManager manager(config, debug);
        // No bank is loaded until FirstInit has run, so asking for one is a logic error. The
        // language type is already known at this point and follows the debug flag, with the same
        // config both times.
        EXPECT_THROW(manager.CurTextBank(), std::logic_error);
        EXPECT_EQ(manager.GetLanguageType(), debug ? LanguageType::SimpleChinese : LanguageType::English);
    }
    EXPECT_EQ(LocalizationStartLogo::ShownTag(LanguageType::SimpleChinese), "logo1TagChina");
    EXPECT_EQ(LocalizationStartLogo::ShownTag(LanguageType::English), "logo1TagGlobal");
}

TEST(Localization, BankFileIsReadStrictly) {
    nlohmann::json json = nlohmann::json::object();
    for (const char* key :
         {"CharacterDescribeArray", "CharacterTypePriceArray", "CharacterNameArray", "CharacterTypeNameArray",
          "ThemeDescribeArray", "ThemeNameArray", "VendingMachineNameArray", "AbilityNameArray", "AbilityDescribeArray",
          "MissionDescribeArray", "CommonLabelTextArray", "TipTextArray", "TutorialMessageArray"}) {
        // One entry per array is enough: the parser checks names and types here, not whether the
        // label array covers the whole enum.
        json[key] = nlohmann::json::array({"a"});
    }
    json["Key"] = "Test";
    EXPECT_NO_THROW(LocalizationDataElementConfig::FromJson(json, "Localization/Test"));
    json["TipTextArray"][0] = 3;
    try {
        LocalizationDataElementConfig::FromJson(json, "Localization/Test");
        // Reached when the call above did not throw. The try block is used instead of EXPECT_THROW
        // because the message is checked too: it has to name the file and the exact place in it.
        ADD_FAILURE() << "a number among the tips was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Localization/Test: /TipTextArray/0: expected a string");
    }
    // The first fault is repaired before the second is added, so the unknown key is the one thing
    // left to report.
    json["TipTextArray"][0] = "fine";
    json["TipsArray"] = nlohmann::json::array();
    try {
        LocalizationDataElementConfig::FromJson(json, "Localization/Test");
        ADD_FAILURE() << "an unknown key was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Localization/Test: /: unknown key \"TipsArray\"");
    }
}

TEST(Localization, TheLogoShowsTheChineseTagWhateverThePhoneSays) {
    const std::string oldRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot(Testing::ShippedAssetsRoot());
    Engine::World world;
    Engine::FrameLoop loop(world);
    LocalizationConfig config;
    config.TextBankPathArray = {"Localization/English Text Bank", "Localization/Chinese Text Bank"};
    // The start-up's first step runs before the logo's start.
    world.CreateObject("Localization").AddComponent<LocalizationManager>(config).FirstInit(false);
    Engine::GameObject& logo = world.CreateObject("Logo", nullptr, true);
    // All three children start inactive, so whatever is active after the frame was switched on by
    // LocalizationStart.
    for (std::string_view name :
         {LocalizationStartLogo::kGlobalIcon, LocalizationStartLogo::kTagChina, LocalizationStartLogo::kTagGlobal})
        world.CreateObject(std::string(name), &logo, true).SetActive(false);
    logo.AddComponent<LocalizationStart>();
    world.Wake(logo);
    loop.RunFrame(1.0f / 60, 0, {}, false);
    // The resource root is shared by the whole process, so it is put back before the checks.
    Engine::Resources::SetRoot(oldRoot);
    EXPECT_TRUE(logo.Find(LocalizationStartLogo::kGlobalIcon)->activeSelf());
    EXPECT_TRUE(logo.Find(LocalizationStartLogo::kTagChina)->activeSelf());
    // Find has to return inactive children as well, since the global tag is expected to be off and
    // is still read through the result.
    EXPECT_FALSE(logo.Find(LocalizationStartLogo::kTagGlobal)->activeSelf());
}

}  // namespace
}  // namespace CustomGame
