/*
 * Drives the run's states through one shared test world and checks the reset, the character queue,
 * the ability charge and the draws of items and islands. A call on one state can show up in
 * another, but some effects arrive only with an update, so the tests step the manager where they
 * depend on that. The start island and the unlocked islands belong to the DataManager singleton
 * rather than to the fixture, and are set there before the states read them.
 */
#include "run/states/RunStateManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "../RunTestWorld.h"
#include "data/GameData.h"
#include "data/ThemeData.h"
#include "frame/startup/ClassFactory.h"

namespace CustomGame {
namespace {

struct RunStates : ::testing::Test {
    Testing::RunWorld run;
    // Members are initialised in the order they are declared, so the world has to stay above this
    // reference into it.
    RunStateManager& states = run.Run();
};

TEST_F(RunStates, AResetStartsARunOnThePlayersIslandAndTheFactoryMakesOnlyTheSevenStates) {
    states.Game->Play();
    states.Game->LastNewCharacterId = 51;
    states.Game->WatchMustReliveAd = false;
    states.Ability->ReadyAbility();
    DataManager::Instance().GameData()->StartThemeId = int(ThemeType::ThemeDesert);
    states.Reset();
    EXPECT_EQ(states.Game->State, RunGameStateType::Prepare);
    EXPECT_TRUE(states.Game->WatchMustReliveAd);
    EXPECT_EQ(states.Game->LastNewCharacterId, -1);
    EXPECT_EQ(states.Theme->CurThemeType, ThemeType::ThemeDesert);
    EXPECT_EQ(states.Theme->ShowThemeList(), std::vector<ThemeType>{ThemeType::ThemeDesert});
    EXPECT_EQ(states.Ability->CurAbilityCollectState, AbilityCollectState::Collect);
    // With -1 stored as the start island, the reset falls back to the ice island.
    DataManager::Instance().GameData()->StartThemeId = -1;
    states.Reset();
    EXPECT_EQ(states.Theme->CurThemeType, ThemeType::ThemeIce);
    EXPECT_THROW(ClassFactory::CreateRunState(RunStateType::RunStateTypeCount), std::out_of_range);
}

TEST_F(RunStates, TheQueueSnapshotIsSharedWithTheRecordsAndHoldsTheFirstFour) {
    // Six characters go in and the snapshot keeps the types of the first four: 35, 5, 10, 12.
    // Positions count from zero, so id 3 is the fourth entry, 120.
    const std::vector<int> ids = {350, 50, 100, 120, 130, 140}, types = {35, 5, 10, 12, 13, 14};
    states.Character->UpdateQueueList(ids, types);
    EXPECT_EQ(*states.Character->GetCharacterQueueTypeIdArray(), (QueueIdArray{35, 5, 10, 12}));
    EXPECT_EQ(states.Character->GetCharacterId(3), 120);
    // Empty lists overwrite all four places with -1, so nothing of the former queue stays behind.
    states.Character->UpdateQueueList({}, {});
    EXPECT_EQ(*states.Character->GetCharacterQueueTypeIdArray(), (QueueIdArray{-1, -1, -1, -1}));
    states.Character->HideCharacter();  // never below zero
    states.Character->ListRemoveCharacter();
    EXPECT_TRUE(states.Character->CanShowCharacter());
    // A single show uses up the room straight after two surplus removals, so those left no
    // negative count to fill first.
    states.Character->ShowCharacter();
    EXPECT_FALSE(states.Character->CanShowCharacter());
}

TEST_F(RunStates, TheAbilityChargesFromSkillElementsAndFollowsTheMiddleGroupKind) {
    RunAbilityState& ability = *states.Ability;
    // A release counts only from Ready; in these two states it leaves the state as it was.
    for (auto state : {AbilityCollectState::Collect, AbilityCollectState::Keep}) {
        ability.CurAbilityCollectState = state;
        ability.ReleaseAbility();
        EXPECT_EQ(ability.CurAbilityCollectState, state);
    }
    ability.CurAbilityCollectState = AbilityCollectState::Collect;
    // The charge is a number in the records, and the ability turns Ready in an update that finds
    // the needed amount there.
    run.Records().SetValue(RecordDataType::CurCollectSkillElement, RunRecordState::BuffReadyNeedSkillNumber());
    states.Update();
    EXPECT_EQ(ability.CurAbilityCollectState, AbilityCollectState::Ready);
    ability.ReleaseAbility();
    ability.EndAbility();
    EXPECT_EQ(run.Records().GetIntValue(RecordDataType::CurCollectSkillElement), 0);
    // A section with a dinosaur to catch reaches the ability when the group after it is placed.
    states.Level->StartSaveCharacter();
    states.Level->AddNewGroup();
    states.Update();
    EXPECT_EQ(ability.AbilityType, RunLevelStateType::Normal);
    states.Level->AddNewGroup();
    states.Update();
    EXPECT_EQ(ability.AbilityType, RunLevelStateType::SaveCharacter);
    EXPECT_EQ(ability.CurAbilityCollectState, AbilityCollectState::Collect);
}

TEST_F(RunStates, OneBoxAtATimeAndTheIslandDrawAvoidsTheLastIsland) {
    RunItemState& items = *states.Item;
    items.ShowItem(ItemType::GoldBox);
    // A box on show blocks the next draw, and so does an item in use after its box is hidden.
    EXPECT_EQ(items.NextShowItemType(), ItemType::NoItem);
    items.HideItem(ItemType::GoldBox);
    items.UseItem(ItemType::Ufo);
    EXPECT_EQ(items.NextShowItemType(), ItemType::NoItem);
    items.FinishUseItem(ItemType::Ufo);
    items.HasUseBigBox = true;
    for (int i = 0; i < 50; ++i) EXPECT_NE(items.NextShowItemType(), ItemType::BigBox);  // no advert either

    ThemeData& themes = *DataManager::Instance().ThemeData();
    states.Reset();
    const std::size_t open = themes.GetAllUnLockTheme().size();
    states.Theme->UpdateTheme();
    // With one island open there is nothing else to draw, so the same one is repeated.
    if (open == 1) {
        EXPECT_EQ(states.Theme->ShowThemeList()[1], states.Theme->ShowThemeList()[0]);
    }
    // Two different islands are now certain to be open, so the draw can always avoid the last one.
    for (ThemeType t : {ThemeType::ThemeNight, ThemeType::ThemeChina}) themes.UnlockTheme(t);
    for (int i = 0; i < 20; ++i) {
        const ThemeType last = states.Theme->CurThemeType;
        states.Theme->UpdateTheme();
        EXPECT_NE(states.Theme->CurThemeType, last);
        EXPECT_EQ(states.Theme->ShowThemeList().back(), states.Theme->CurThemeType);
    }
}

}  // namespace
}  // namespace CustomGame
