// The hub controller's purchases and party steps: what buying costs and stores, that a purchase which would
// change nothing takes nothing, and that each party step acts only from the step before it.
#include <gtest/gtest.h>

#include "../run/RunTestWorld.h"
#include "data/CharacterData.h"
#include "data/GameData.h"
#include "data/MissionData.h"
#include "data/ThemeData.h"
#include "data/config/DataBalance.h"
#include "engine/storage/Prefs.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/state/StateManager.h"
#include "hub/EduGameController.h"
#include "hub/PartyData.h"

namespace CustomGame {
namespace {

// Works the controller only through posted messages: a test sets the data by hand, posts, and
// reads coins, levels and states back. Nothing calls the controller directly.
class HubController : public ::testing::Test {
protected:
    void SetUp() override {
        w.w.world.CreateObject("EduGameController").AddComponent<EduGameController>();
        // Lets the component's start callback run before a test posts its first message.
        w.w.Frame();
    }

    DataManager& Data() { return DataManager::Instance(); }
    ThemeData& Themes() { return *Data().ThemeData(); }
    GameData& Game() { return *Data().GameData(); }
    PartyData& Party() { return *Data().PartyData(); }
    EduStateManager& Edu() { return *StateManager::Instance().EduState; }
    int Coins() { return w.Records().GlobalCoinNum(); }
    void SetCoins(int coins) { w.Records().SetGlobalCoinNum(coins); }
    /// The balance as the store holds it.
    int StoredCoins() { return Engine::Prefs::Current().GetInt("GlobalCoinNum", -1); }

    void Post(MessageType message) { NotificationCenter::GetInstance().PostNotification(message); }
    // Posts a message that carries a number, whose meaning depends on the message: a slot for
    // ChangeMission, the runner bet on for EduPartyGuess. The assertion leaves only this helper,
    // so a test would go on without the post.
    void PostState(MessageType message, int state) {
        INotificationCenter& centre = NotificationCenter::GetInstance();
        auto* args = centre.LoadEventArgsAs<ButtonClickEventArgs>(message);
        ASSERT_TRUE(args);
        args->Init(state);
        centre.PostNotification(message, nullptr, args);
    }

    Testing::RunWorld w;
};

TEST_F(HubController, BuyingAtExactlyThePriceGoesThroughAndIsStored) {
    const auto island = ThemeType::ThemeNight;  // shown but locked on a new save
    Game().SelectThemeId = static_cast<int>(island);
    // Levels below 1 mean the island is not open: 0 is shown but locked, -1 is not shown yet.
    // Buying takes it from 0 to 1, and the machine's levels count on from there.
    ASSERT_EQ(Themes().GetCurLevel(island), 0);
    const int unlock = Themes().GetUnlockPrice(island);
    // Exactly the price, so the purchase must accept a balance equal to the cost and leave 0.
    SetCoins(unlock);
    Post(MessageType::EduUnlockSelectedTheme);
    EXPECT_EQ(Themes().GetCurLevel(island), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(StoredCoins(), 0);

    // Read after the unlock, so this is the price of going from level 1 to level 2.
    const int level = Themes().GetLevelUpPrice(island);
    SetCoins(level - 1);
    Post(MessageType::EduAddSelectedThemeLevel);
    EXPECT_EQ(Themes().GetCurLevel(island), 1) << "one coin short buys nothing";
    EXPECT_EQ(Coins(), level - 1);
    SetCoins(level);
    Post(MessageType::EduAddSelectedThemeLevel);
    EXPECT_EQ(Themes().GetCurLevel(island), 2);
    EXPECT_EQ(StoredCoins(), 0);
}

TEST_F(HubController, APurchaseThatWouldChangeNothingTakesNothing) {
    // Far more than enough coins, so that a refusal cannot come from the balance.
    constexpr int kRich = 1000000;
    struct Case {
        const char* what;
        ThemeType island;
        int level;
        MessageType message;
    };
    const int top = Themes().GetMaxLevel(ThemeType::ThemeSeaSide);
    const Case cases[] = {
        {"a machine at its top level", ThemeType::ThemeSeaSide, top, MessageType::EduAddSelectedThemeLevel},
        {"levelling the machine of a locked island", ThemeType::ThemeNight, 0, MessageType::EduAddSelectedThemeLevel},
        {"buying an island already open", ThemeType::ThemeSeaSide, 1, MessageType::EduUnlockSelectedTheme},
        {"buying an island not shown yet", ThemeType::ThemeTiffany, -1, MessageType::EduUnlockSelectedTheme},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written directly, since the same island appears in several cases with different levels
        // and must not keep the level of the case before.
        Themes().GetThemeElementData(c.island).Level = c.level;
        Game().SelectThemeId = static_cast<int>(c.island);
        SetCoins(kRich);
        Post(c.message);
        EXPECT_EQ(Coins(), kRich);
        EXPECT_EQ(Themes().GetCurLevel(c.island), c.level);
    }

    CharacterData& characters = *Data().CharacterData();
    Game().SelectCharacterId = 350;
    characters.GetCharacterTypeElementData(350).Level = characters.GetCharacterMaxLevel(350);
    Post(MessageType::EduAddSelectCharacterLevel);
    EXPECT_EQ(Coins(), kRich) << "a type at its top level";
}

TEST_F(HubController, AMissionChangeIsPaidAndSavedWithTheCoins) {
    MissionData& missions = *Data().MissionData();
    const int price = DataBalance::Instance().Config.MissionChangePrice;
    // Needs a mission waiting outside the active ones, as the slot is expected to show a different
    // one afterwards.
    ASSERT_FALSE(missions.UnShowPool().empty());
    const int before = missions.GetActivityMissionElementId(0);
    SetCoins(price);
    PostState(MessageType::ChangeMission, 0);
    EXPECT_NE(missions.GetActivityMissionElementId(0), before);
    EXPECT_EQ(StoredCoins(), 0);
    // The list is stored as text, so the test looks for the new mission's id within it.
    const std::string stored = Engine::Prefs::Current().GetString("ActivityMissionList", "");
    EXPECT_NE(stored.find(std::to_string(missions.GetActivityMissionElementId(0))), std::string::npos)
        << "the new mission is in the store with the coins: " << stored;

    // Ten times the price, so that only the slot number can be the reason for the refusal.
    SetCoins(price * 10);
    PostState(MessageType::ChangeMission, 7);
    EXPECT_EQ(Coins(), price * 10) << "no such slot";
}

TEST_F(HubController, EachPartyStepActsOnlyFromTheStepBefore) {
    Post(MessageType::EduPartyPreview);
    ASSERT_EQ(Edu().State, EduState::Party);
    ASSERT_EQ(Edu().PartyState, PartyState::Preview) << "the first party is due at once";
    Post(MessageType::EduPartyStart);
    EXPECT_EQ(Edu().PartyState, PartyState::Preview) << "no sponsors before the party is drawn";

    Post(MessageType::EduPartyPrepare);
    ASSERT_EQ(Edu().PartyState, PartyState::Prepare);
    // The party number identifies the draw: if the second prepare drew again, it would change.
    const int drawn = Party().GetPartyNumber();
    Post(MessageType::EduPartyPrepare);
    EXPECT_EQ(Party().GetPartyNumber(), drawn) << "a second tap draws no second party";

    // Starting from 0 makes the balance after the start equal to what the sponsors paid.
    SetCoins(0);
    Post(MessageType::EduPartyStart);
    const int sponsors = Coins();
    ASSERT_EQ(Edu().PartyState, PartyState::Guess);
    Post(MessageType::EduPartyStart);
    EXPECT_EQ(Coins(), sponsors) << "the sponsors pay once";

    const int price = Party().GetGuessPrice();
    SetCoins(price - 1);
    PostState(MessageType::EduPartyGuess, 0);
    EXPECT_EQ(Edu().PartyState, PartyState::Guess) << "a bet the balance does not cover is refused";
    EXPECT_EQ(Coins(), price - 1);

    // Three prices in hand, so a second charge would be affordable and would show. With a price of
    // 10, the 30 coins must end at 20 after the first bet, the repeated bet and the skip.
    SetCoins(price * 3);
    PostState(MessageType::EduPartyGuess, Party().WinOrder);
    ASSERT_EQ(Edu().PartyState, PartyState::Run);
    PostState(MessageType::EduPartyGuess, Party().WinOrder);
    Post(MessageType::EduPartyGuessSkip);
    EXPECT_EQ(Coins(), price * 2) << "the bet is paid once";
    EXPECT_TRUE(Party().HasGuess);

    // Read before the race settles, to check afterwards that settling has marked this character as
    // found.
    const int winner = Party().GetWinCharacterId();
    Post(MessageType::EduPartyRunFinish);
    EXPECT_EQ(Edu().PartyState, PartyState::Score);
    // The bet was placed on the winner, so the prize comes on top of the two prices still in hand.
    EXPECT_EQ(Coins(), price * 2 + Party().GetGuessAchieveCoin());
    EXPECT_TRUE(Data().CharacterData()->IsCharacterFinded(winner));
    Post(MessageType::EduPartyRunFinish);
    EXPECT_EQ(Edu().PartyState, PartyState::Score) << "a race settles once";

    // Closing ends both states together: the hub returns to Level0 and the party to Closed.
    Post(MessageType::EduPartyClose);
    EXPECT_EQ(Edu().State, EduState::Level0);
    EXPECT_EQ(Edu().PartyState, PartyState::Closed);
}

TEST_F(HubController, AWrongBetScoresAndNoBetGoesStraightToTheResult) {
    for (const bool bet : {true, false}) {
        SCOPED_TRACE(bet ? "a wrong bet" : "no bet");
        // Set by hand, because the first pass ends in Score and the prepare step acts only from
        // Preview.
        Edu().PartyState = PartyState::Preview;
        Post(MessageType::EduPartyPrepare);
        Post(MessageType::EduPartyStart);
        SetCoins(Party().GetGuessPrice());
        // The wrong bet is the order after the winner's, wrapped at three: a winner at 2 gives a
        // bet on 0.
        if (bet)
            PostState(MessageType::EduPartyGuess, (Party().WinOrder + 1) % 3);
        else
            Post(MessageType::EduPartyGuessSkip);
        ASSERT_EQ(Edu().PartyState, PartyState::Run);
        // Taken after the bet has been paid, so the comparison below shows that settling the race
        // adds nothing in either case.
        const int coins = Coins();
        Post(MessageType::EduPartyRunFinish);
        // A lost bet still goes through Score; only a race without a bet skips it.
        EXPECT_EQ(Edu().PartyState, bet ? PartyState::Score : PartyState::Result);
        EXPECT_EQ(Coins(), coins);
    }
}

TEST_F(HubController, OneViewBack) {
    // Pairs of a view and the view one step back. The first two stay where they are, so stepping
    // back never leaves the overview. Party steps back to Level1 here, whereas closing the party
    // leads to Level0.
    const std::pair<EduState, EduState> steps[] = {
        {EduState::LevelPrepare, EduState::LevelPrepare},
        {EduState::Level0, EduState::Level0},
        {EduState::Level1, EduState::Level0},
        {EduState::Level2, EduState::Level1},
        {EduState::VendingMachine, EduState::Level1},
        {EduState::Party, EduState::Level1},
    };
    for (const auto& [from, to] : steps) {
        Edu().State = from;
        Post(MessageType::EduGameLevelMinus);
        EXPECT_EQ(Edu().State, to) << static_cast<int>(from);
    }
}

TEST_F(HubController, OnlyARunIslandBecomesTheStartIsland) {
    // Both selects are posted from this view, so only the selected island differs between the
    // refused and the accepted one.
    Edu().State = EduState::Level1;
    Game().StartThemeId = static_cast<int>(ThemeType::ThemeNight);
    // The sunken island is the hub's only: a select that lands on it (the button fades out late) keeps the start.
    Game().SelectThemeId = static_cast<int>(ThemeType::ThemeSubside);
    Post(MessageType::EduSelect);
    EXPECT_EQ(Game().StartThemeId, static_cast<int>(ThemeType::ThemeNight));
    Game().SelectThemeId = static_cast<int>(ThemeType::ThemeCandy);
    Post(MessageType::EduSelect);
    EXPECT_EQ(Game().StartThemeId, static_cast<int>(ThemeType::ThemeCandy));
}

}  // namespace
}  // namespace CustomGame
