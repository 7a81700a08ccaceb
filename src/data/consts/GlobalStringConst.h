/*
 * Maps values in both directions between the program's enumerations and the text that names them.
 * Going from enumeration to text, the numeric value is the position in a plain array, read
 * directly or through a GetString overload. Going from text or a number to a value, a ConstDic
 * compares its rows in order and returns the first match, so a lookup costs at most one pass over
 * the table. Where both directions exist, as for tags, the array and the dictionary are separate
 * literals, and a change to one has to be made in the other by hand. Everything is a static
 * constant, so there is nothing to set up first and no shared state that changes.
 */
#pragma once
/// The game's fixed vocabulary of names: the texts of enumeration members as scenes and configurations use
/// them, sound ids, resource folders, sprite names, and the dictionaries that turn scene-object names and
/// configuration keys into enumeration values. Everything is built at compile time and never changes.
#include "data/consts/ConstDic.h"
#include "data/types/AdPoint.h"
#include "data/types/AudioType.h"
#include "data/types/CharacterDeadType.h"
#include "data/types/LevelLayerType.h"
#include "data/types/ObjectType.h"
#include "data/types/RecordDataType.h"
#include "data/types/TagType.h"
#include "data/types/UiStaticLabelTextType.h"
#include "frame/MessageType.h"

#include <array>
#include <string_view>

namespace CustomGame {

// Position is the only link between an array entry and its enumeration value, so inserting or
// reordering an entry shifts the text of each value after it. Too many initialisers do not
// compile, but too few do, and leave default entries at the end. A dictionary states its row count
// twice, and both must be changed together. Keys should be unique because a later duplicate is
// never reached, while values may repeat: "PlayButton" and "StartButton" both give ToRunGame. In
// the machine pictures, island 7 at level 2 makes key 72 and gives "072", and island 8 at level 2
// makes key 82 and gives the same "072".
struct GlobalStringConst {
    /// Container objects of the spawn pools, by `ObjectType`.
    static constexpr std::array<std::string_view, 6> ObjectTypeStr = {
        "Landforms", "Obstacle", "Decorate", "Item", "Effect", "Character",
    };
    /// By `LevelLayerType`.
    static constexpr std::array<std::string_view, 11> LevelLayerTypeStr = {
        "NearbyView", "BelowWater", "AboveWater",        "CenterGround",       "LeftGround",  "RightGround",
        "Cloud",      "Weather",    "LeftWaterDecorate", "RightWaterDecorate", "MixObstacle",
    };
    /// The engine tag of each `TagType`, spelled as the member.
    static constexpr std::array<std::string_view, 50> TagTypeStr = {
        "BigBuffItem",
        "Bull",
        "Bullet",
        "Character",
        "CharacterCageFinded",
        "CharacterCageUnfinded",
        "CharacterMainController",
        "CharacterController",
        "Chomper",
        "Crab",
        "DecorateUfo",
        "DinoRock",
        "EasterEggTree",
        "Effect",
        "GoldBoxItem",
        "Ground",
        "GroundEdge",
        "Item",
        "ItemBody",
        "Landform",
        "Mammoth",
        "Magma",
        "Meat",
        "Meteor",
        "MonkeyBuffCollider",
        "MonkeyBuffItem",
        "NearTrigger",
        "Obstacle",
        "RockS",
        "RockM",
        "RockL",
        "RockX",
        "Shark",
        "Skeletons",
        "SkeletonsBody",
        "SpecialItem",
        "SpecialItemBomb",
        "SpecialItemBullet",
        "Tomb",
        "Tree",
        "TreeBody",
        "Ufo",
        "UfoBody",
        "UfoItem",
        "Untagged",
        "Volcano",
        "WaterBelow",
        "WaterHole",
        "Water",
        "WaterEdge",
    };
    /// Sound ids, by `AudioType`.
    static constexpr std::array<std::string_view, 13> AudioTypeStr = {
        "UIMain",         "GameMain",     "GameStop",      "GameOver",          "Environment",
        "CharacterStart", "CharacterRun", "CharacterDrop", "CharacterHitStone", "CharacterVoice",
        "GameEdu",        "UIButton",     "GameCandy",
    };
    /// Folder of the rock obstacles of each run island (`ThemeType` 0 to 8); the rock's name is appended.
    static constexpr std::array<std::string_view, 9> RockPath = {
        "Prefab/Obstacle/rock/bingchuan_xuedi_rock/", "Prefab/Obstacle/rock/normal_rock/",
        "Prefab/Obstacle/rock/normal_rock/",          "Prefab/Obstacle/rock/normal_rock/",
        "Prefab/Obstacle/rock/bingchuan_xuedi_rock/", "Prefab/Obstacle/rock/normal_rock/",
        "Prefab/Obstacle/rock/haibian_rock/",         "Prefab/Obstacle/rock/huoshan_rock/",
        "Prefab/Obstacle/rock/candy_rock/",
    };
    /// Island unlock button: can / cannot be pressed.
    static constexpr std::array<std::string_view, 2> UnlockIconName = {
        "unlock",
        "unlock_unenable",
    };
    /// Music and sound switches: on / off.
    static constexpr std::array<std::string_view, 2> SwitchButtonIconName = {
        "button_middle_3",
        "button_middle_4",
    };
    /// Why a dinosaur left the run, by `CharacterDeadType`, for the analytics hook.
    static constexpr std::array<std::string_view, 13> DeadType = {
        "ColliderRock",     "ColliderCrab",  "ColliderChomper", "ColliderBull", "ColliderMammoth", "ColliderShark",
        "ColliderSkeleton", "ColliderMagma", "ColliderMeteor",  "DropSea",      "DropWater",       "Save",
        "Squeeze",
    };
    /// Record button: ready / recording.
    static constexpr std::array<std::string_view, 2> RecordButtonSpriteName = {
        "record_prepare",
        "record_run",
    };
    /// The two logo sprites.
    static constexpr std::array<std::string_view, 2> LogoSpriteName = {
        "gamelogo1",
        "gamelogo2",
    };
    /// Placement tags of the ad service, by `AdPoint`.
    static constexpr std::array<std::string_view, 9> AdTags = {
        "homepagegift", "welfare",         "sponsor",         "resurgence", "doubleup",
        "specialbox",   "specialbox_copy", "resurgence_copy", "start_menu",
    };

    /// What a button posts, by the button object's name; an unknown name posts nothing.
    static constexpr ConstDic<std::string_view, MessageType, 57> ButtonMessageDic{
        std::array<std::pair<std::string_view, MessageType>, 57>{{
            {"CharacterButton", MessageType::ShowStartCharacter},
            {"PartyButton", MessageType::EduPartyPreview},
            {"PopularityButton", MessageType::ShowPopularity},
            {"PartyOpenButton", MessageType::EduPartyPrepare},
            {"SettingButton", MessageType::ShowSetting},
            {"PartyStartButton", MessageType::EduPartyStart},
            {"MissionButton", MessageType::ShowMission},
            {"PartyCloseButton", MessageType::EduPartyClose},
            {"NewIslandButton", MessageType::GoNewIsland},
            {"GuessButton", MessageType::EduPartyGuess},
            {"ResumeButton", MessageType::GameResume},
            {"GuessSkipButton", MessageType::EduPartyGuessSkip},
            {"ReplayButton", MessageType::GameRestart},
            {"ReceiveButton", MessageType::EduPartyClose},
            {"QuitButton", MessageType::ToEduGame},
            {"BuyButton", MessageType::EduPartyBuyCharacter},
            {"ReliveSkipButton", MessageType::GameReliveSkip},
            {"SettingCloseButton", MessageType::HideSetting},
            {"AdReliveButton", MessageType::GameAdRelive},
            {"MusicButton", MessageType::MusicSwitch},
            {"CoinReliveButton", MessageType::GameCoinRelive},
            {"SoundButton", MessageType::SoundSwitch},
            {"FreeReliveButton", MessageType::FreeRelive},
            {"QualityButton", MessageType::QualitySwitch},
            {"SkipTutorialButton", MessageType::SkipTutorial},
            {"LanguageButton", MessageType::LanguageSwitch},
            {"PauseButton", MessageType::GamePause},
            {"GameCenterButton", MessageType::ShowGameCenter},
            {"RecordButton", MessageType::RecordSwitch},
            {"PopularityCloseButton", MessageType::HidePopularity},
            {"BackHomeButton", MessageType::ToEduGame},
            {"MissionCloseButton", MessageType::HideMission},
            {"PlayButton", MessageType::ToRunGame},
            {"MissionChangeButton", MessageType::ChangeMission},
            {"ShareButton", MessageType::ShareGame},
            {"ShareCloseButton", MessageType::ShareFloatClose},
            {"HandleChangeButton", MessageType::HandleSwitch},
            {"SharePosterButton", MessageType::SharePoster},
            {"ShareRecordButton", MessageType::ShowRecord},
            {"WelfareCloseButton", MessageType::WelfareFloatClose},
            {"StartButton", MessageType::ToRunGame},
            {"GifButton", MessageType::WatchAd},
            {"BackButton", MessageType::EduGameLevelMinus},
            {"WatchAdButton", MessageType::WatchAd},
            {"SelectButton", MessageType::EduSelect},
            {"TwiceIconButton", MessageType::WatchAd},
            {"ThemeLevelUpButton", MessageType::EduAddSelectedThemeLevel},
            {"WatchAdSkipButton", MessageType::WatchScoreTwiceCoinAdFail},
            {"ThemeUnlockButton", MessageType::EduUnlockSelectedTheme},
            {"OpenSpecialBoxSkipButton", MessageType::WatchSpecialBoxAdFail},
            {"CollectThemeStoreButton", MessageType::EduCollectSelectedThemeStore},
            {"SharePauseClosedButton", MessageType::GameHidePauseLayer},
            {"CharacterLevelUpButton", MessageType::EduAddSelectCharacterLevel},
            {"ShareCharacterButton", MessageType::ShareCharacter},
            {"ScoreGameButton", MessageType::ScoreGame},
            {"SubsideEnterButton", MessageType::EnterSubside},
            {"BackGameButton", MessageType::RealStartGame},
        }}};
    /// Tag text to `TagType`.
    static constexpr ConstDic<std::string_view, TagType, 50> TagDic{
        std::array<std::pair<std::string_view, TagType>, 50>{{
            {"BigBuffItem", TagType::BigBuffItem},
            {"Bull", TagType::Bull},
            {"Bullet", TagType::Bullet},
            {"Character", TagType::Character},
            {"CharacterCageFinded", TagType::CharacterCageFinded},
            {"CharacterCageUnfinded", TagType::CharacterCageUnfinded},
            {"CharacterMainController", TagType::CharacterMainController},
            {"CharacterController", TagType::CharacterController},
            {"Chomper", TagType::Chomper},
            {"Crab", TagType::Crab},
            {"DecorateUfo", TagType::DecorateUfo},
            {"DinoRock", TagType::DinoRock},
            {"EasterEggTree", TagType::EasterEggTree},
            {"Effect", TagType::Effect},
            {"GoldBoxItem", TagType::GoldBoxItem},
            {"Ground", TagType::Ground},
            {"GroundEdge", TagType::GroundEdge},
            {"Item", TagType::Item},
            {"ItemBody", TagType::ItemBody},
            {"Landform", TagType::Landform},
            {"Mammoth", TagType::Mammoth},
            {"Magma", TagType::Magma},
            {"Meat", TagType::Meat},
            {"Meteor", TagType::Meteor},
            {"MonkeyBuffCollider", TagType::MonkeyBuffCollider},
            {"MonkeyBuffItem", TagType::MonkeyBuffItem},
            {"NearTrigger", TagType::NearTrigger},
            {"Obstacle", TagType::Obstacle},
            {"RockS", TagType::RockS},
            {"RockM", TagType::RockM},
            {"RockL", TagType::RockL},
            {"RockX", TagType::RockX},
            {"Shark", TagType::Shark},
            {"Skeletons", TagType::Skeletons},
            {"SkeletonsBody", TagType::SkeletonsBody},
            {"SpecialItem", TagType::SpecialItem},
            {"SpecialItemBomb", TagType::SpecialItemBomb},
            {"SpecialItemBullet", TagType::SpecialItemBullet},
            {"Tomb", TagType::Tomb},
            {"Tree", TagType::Tree},
            {"TreeBody", TagType::TreeBody},
            {"Ufo", TagType::Ufo},
            {"UfoBody", TagType::UfoBody},
            {"UfoItem", TagType::UfoItem},
            {"Untagged", TagType::Untagged},
            {"Volcano", TagType::Volcano},
            {"WaterBelow", TagType::WaterBelow},
            {"WaterHole", TagType::WaterHole},
            {"Water", TagType::Water},
            {"WaterEdge", TagType::WaterEdge},
        }}};
    /// How a label placed in a scene names its static text. `NoticeLabel` has no key.
    static constexpr ConstDic<std::string_view, UiStaticLabelTextType, 121> StaticLabelTextDic{
        std::array<std::pair<std::string_view, UiStaticLabelTextType>, 121>{{
            {"Null", UiStaticLabelTextType::Null},
            {"Select", UiStaticLabelTextType::Select},
            {"Back", UiStaticLabelTextType::Back},
            {"BuildIsland", UiStaticLabelTextType::BuildIsland},
            {"TUC1F", UiStaticLabelTextType::ThemeUnlockCondition1Front},
            {"TUC1E", UiStaticLabelTextType::ThemeUnlockCondition1End},
            {"TUC2F", UiStaticLabelTextType::ThemeUnlockCondition2Front},
            {"TUC2E", UiStaticLabelTextType::ThemeUnlockCondition2End},
            {"TL", UiStaticLabelTextType::ThemeLock},
            {"TS1", UiStaticLabelTextType::ThemeState1},
            {"TS2", UiStaticLabelTextType::ThemeState2},
            {"TS3", UiStaticLabelTextType::ThemeState3},
            {"CS1", UiStaticLabelTextType::CharacterState1},
            {"CS2", UiStaticLabelTextType::CharacterState2},
            {"ABP1", UiStaticLabelTextType::AbilityProcess1},
            {"ABP2", UiStaticLabelTextType::AbilityProcess2},
            {"Level", UiStaticLabelTextType::Level},
            {"LevelMax", UiStaticLabelTextType::LevelMax},
            {"Lost", UiStaticLabelTextType::Lost},
            {"TO", UiStaticLabelTextType::ThemeOutput},
            {"TS", UiStaticLabelTextType::ThemeStore},
            {"TOP1", UiStaticLabelTextType::ThemeOutputProcess1},
            {"TOP2", UiStaticLabelTextType::ThemeOutputProcess2},
            {"TSP1", UiStaticLabelTextType::ThemeStoreProgress1},
            {"TSP2", UiStaticLabelTextType::ThemeStoreProgress2},
            {"TSP3", UiStaticLabelTextType::ThemeStoreProgress3},
            {"Collect", UiStaticLabelTextType::Collect},
            {"Setting", UiStaticLabelTextType::Setting},
            {"Rank", UiStaticLabelTextType::Rank},
            {"Achieve", UiStaticLabelTextType::Achieve},
            {"About", UiStaticLabelTextType::About},
            {"More", UiStaticLabelTextType::More},
            {"Language", UiStaticLabelTextType::Language},
            {"Quality", UiStaticLabelTextType::Quality},
            {"Music", UiStaticLabelTextType::Music},
            {"Sound", UiStaticLabelTextType::Sound},
            {"GameCenter", UiStaticLabelTextType::GameCenter},
            {"High", UiStaticLabelTextType::High},
            {"Middle", UiStaticLabelTextType::Middle},
            {"Low", UiStaticLabelTextType::Low},
            {"Open", UiStaticLabelTextType::Open},
            {"Close", UiStaticLabelTextType::Close},
            {"Own", UiStaticLabelTextType::Own},
            {"Receive", UiStaticLabelTextType::Receive},
            {"PopularityTitle", UiStaticLabelTextType::PopularityTitle},
            {"AP1", UiStaticLabelTextType::AddPopulation1},
            {"AP2", UiStaticLabelTextType::AddPopulation2},
            {"AP3", UiStaticLabelTextType::AddPopulation3},
            {"AP4", UiStaticLabelTextType::AddPopulation4},
            {"AP5", UiStaticLabelTextType::AddPopulation5},
            {"AP6", UiStaticLabelTextType::AddPopulation6},
            {"Mission", UiStaticLabelTextType::Mission},
            {"Change", UiStaticLabelTextType::Change},
            {"AddIcon", UiStaticLabelTextType::AddIcon},
            {"Meter", UiStaticLabelTextType::Meter},
            {"Pause", UiStaticLabelTextType::Pause},
            {"KeepGame", UiStaticLabelTextType::KeepGame},
            {"Handle", UiStaticLabelTextType::Handle},
            {"Relive", UiStaticLabelTextType::Relive},
            {"Best", UiStaticLabelTextType::Best},
            {"Replay", UiStaticLabelTextType::Replay},
            {"ScoreGame", UiStaticLabelTextType::ScoreGame},
            {"ShareGame", UiStaticLabelTextType::ShareGame},
            {"World", UiStaticLabelTextType::World},
            {"SWA1", UiStaticLabelTextType::ScoreWatchAd1},
            {"SWA2", UiStaticLabelTextType::ScoreWatchAd2},
            {"PartyTitle1", UiStaticLabelTextType::PartyTitle1},
            {"PartyTitle2", UiStaticLabelTextType::PartyTitle2},
            {"PartyDes1", UiStaticLabelTextType::PartyDescribe1},
            {"PartyDes2", UiStaticLabelTextType::PartyDescribe2},
            {"PartyDes3", UiStaticLabelTextType::PartyDescribe3},
            {"PartyOpen", UiStaticLabelTextType::PartyOpen},
            {"PartyStart", UiStaticLabelTextType::PartyStart},
            {"Support", UiStaticLabelTextType::Support},
            {"WAGC1", UiStaticLabelTextType::WatchAdGainCoin1},
            {"WAGC2", UiStaticLabelTextType::WatchAdGainCoin2},
            {"GuessGainDino1", UiStaticLabelTextType::GuessGainDino1},
            {"GuessGainDino2", UiStaticLabelTextType::GuessGainDino2},
            {"GuessGainCoin1", UiStaticLabelTextType::GuessGainCoin1},
            {"GuessGainCoin2", UiStaticLabelTextType::GuessGainCoin2},
            {"Second", UiStaticLabelTextType::Second},
            {"Minute", UiStaticLabelTextType::Minute},
            {"Hour", UiStaticLabelTextType::Hour},
            {"PartyResultDescribe", UiStaticLabelTextType::PartyResultDescribe},
            {"Gain", UiStaticLabelTextType::Gain},
            {"GuessSuccess", UiStaticLabelTextType::GuessSuccess},
            {"GuessFail", UiStaticLabelTextType::GuessFail},
            {"CharacterUnlock", UiStaticLabelTextType::CharacterUnlock},
            {"ShareRecord", UiStaticLabelTextType::ShareRecord},
            {"Free", UiStaticLabelTextType::Free},
            {"Get", UiStaticLabelTextType::Get},
            {"Giveup", UiStaticLabelTextType::Giveup},
            {"ShareGain", UiStaticLabelTextType::ShareGain},
            {"WelfareDes", UiStaticLabelTextType::WelfareDes},
            {"TwichIconTitle", UiStaticLabelTextType::TwichIconTitle},
            {"TwichIconDescribe1", UiStaticLabelTextType::TwichIconDescribe1},
            {"TwichIconDescribe2", UiStaticLabelTextType::TwichIconDescribe2},
            {"VisitorLogin", UiStaticLabelTextType::VisitorLogin},
            {"Login", UiStaticLabelTextType::Login},
            {"LoginTip", UiStaticLabelTextType::LoginTip},
            {"OpenBoxTitle", UiStaticLabelTextType::OpenBoxTitle},
            {"Recording", UiStaticLabelTextType::Recording},
            {"SPT1", UiStaticLabelTextType::SharePauseTipLabel1},
            {"SPT2", UiStaticLabelTextType::SharePauseTipLabel2},
            {"SPT3", UiStaticLabelTextType::SharePauseTipLabel3},
            {"MDL1", UiStaticLabelTextType::MissionDesLabel1},
            {"MDL2", UiStaticLabelTextType::MissionDesLabel2},
            {"MDL3", UiStaticLabelTextType::MissionDesLabel3},
            {"FirstScoreTitle", UiStaticLabelTextType::FirstScoreTitle},
            {"Continue", UiStaticLabelTextType::Continue},
            {"NoFinishMission", UiStaticLabelTextType::NoFinishMission},
            {"StartGame", UiStaticLabelTextType::StartGame},
            {"Subside", UiStaticLabelTextType::Subside},
            {"Detail", UiStaticLabelTextType::Detail},
            {"GuessGainDino", UiStaticLabelTextType::GuessGainDino},
            {"GuessGainCoin", UiStaticLabelTextType::GuessGainCoin},
            {"Skip", UiStaticLabelTextType::Skip},
            {"PartyTime1", UiStaticLabelTextType::PartyTime1},
            {"PartyTime2", UiStaticLabelTextType::PartyTime2},
            {"PartyTime3", UiStaticLabelTextType::PartyTime3},
            {"Share", UiStaticLabelTextType::ShareGame},
        }}};
    /// Record name to `RecordDataType`, as the record and mission configurations name them.
    static constexpr ConstDic<std::string_view, RecordDataType, 51> RecordDataTypeDic{
        std::array<std::pair<std::string_view, RecordDataType>, 51>{{
            {"NotUsed", RecordDataType::NotUsed},
            {"GlobalReliveNum", RecordDataType::GlobalReliveNum},
            {"GlobalDeadTime", RecordDataType::GlobalDeadTime},
            {"SingleMostDistance", RecordDataType::SingleMostDistance},
            {"CurBreakRecord", RecordDataType::CurBreakRecord},
            {"CurCharacterListDistanceList", RecordDataType::CurCharacterListDistanceList},
            {"CurCharacterListTimeList", RecordDataType::CurCharacterListTimeList},
            {"CurCharacterListMostDistanceList", RecordDataType::CurCharacterListMostDistanceList},
            {"CurCharacterListMostTimeList", RecordDataType::CurCharacterListMostTimeList},
            {"GlobalCoinNum", RecordDataType::GlobalCoinNum},
            {"GlobalDistance", RecordDataType::GlobalDistance},
            {"GlobalThemeRunDistanceList", RecordDataType::GlobalThemeRunDistanceList},
            {"GlobalCharacterRunDistanceList", RecordDataType::GlobalCharacterRunDistanceList},
            {"GlobalRunTime", RecordDataType::GlobalRunTime},
            {"GlobalThemeRunTimeList", RecordDataType::GlobalThemeRunTimeList},
            {"GlobalCharacterRunTimeList", RecordDataType::GlobalCharacterRunTimeList},
            {"GlobalSaveCharacterNum", RecordDataType::GlobalSaveCharacterNum},
            {"GlobalUseCharacterNum", RecordDataType::GlobalUseCharacterNum},
            {"GlobalUseCharacterNumList", RecordDataType::GlobalUseCharacterNumList},
            {"GlobalCastSkillNum", RecordDataType::GlobalCastSkillNum},
            {"GlobalCastSkillNumList", RecordDataType::GlobalCastSkillNumList},
            {"GlobalUseRockNum", RecordDataType::GlobalUseRockNum},
            {"GlobalColliderObjectNumList", RecordDataType::GlobalColliderObjectNumList},
            {"GlobalCrossObjectNumList", RecordDataType::GlobalCrossObjectNumList},
            {"GlobalColliderObjectDeadNumList", RecordDataType::GlobalColliderObjectDeadNumList},
            {"GlobalDropWaterNum", RecordDataType::GlobalDropWaterNum},
            {"GlobalCollectSkillElement", RecordDataType::GlobalCollectSkillElement},
            {"GlobalCollectItemNum", RecordDataType::GlobalCollectItemNum},
            {"GlobalCastItemNum", RecordDataType::GlobalCastItemNum},
            {"GlobalClickNewCharacterNum", RecordDataType::GlobalClickNewCharacterNum},
            {"CurCoinNum", RecordDataType::CurCoinNum},
            {"CurDistance", RecordDataType::CurDistance},
            {"CurThemeRunDistanceList", RecordDataType::CurThemeRunDistanceList},
            {"CurCharacterRunDistanceList", RecordDataType::CurCharacterRunDistanceList},
            {"CurRunTime", RecordDataType::CurRunTime},
            {"CurThemeRunTimeList", RecordDataType::CurThemeRunTimeList},
            {"CurCharacterRunTimeList", RecordDataType::CurCharacterRunTimeList},
            {"CurSaveCharacterNum", RecordDataType::CurSaveCharacterNum},
            {"CurUseCharacterNum", RecordDataType::CurUseCharacterNum},
            {"CurUseCharacterNumList", RecordDataType::CurUseCharacterNumList},
            {"CurCastSkillNum", RecordDataType::CurCastSkillNum},
            {"CurCastSkillNumList", RecordDataType::CurCastSkillNumList},
            {"CurUseRockNum", RecordDataType::CurUseRockNum},
            {"CurColliderObjectNumList", RecordDataType::CurColliderObjectNumList},
            {"CurCrossObjectNumList", RecordDataType::CurCrossObjectNumList},
            {"CurColliderObjectDeadNumList", RecordDataType::CurColliderObjectDeadNumList},
            {"CurDropWaterNum", RecordDataType::CurDropWaterNum},
            {"CurCollectSkillElement", RecordDataType::CurCollectSkillElement},
            {"CurCollectItemNum", RecordDataType::CurCollectItemNum},
            {"CurCastItemNum", RecordDataType::CurCastItemNum},
            {"CurClickNewCharacterNum", RecordDataType::CurClickNewCharacterNum},
        }}};
    /// Sprite of a party special offer, by ad id; plus 100 for the Chinese sprites.
    static constexpr ConstDic<int, std::string_view, 18> AdIconNameDic{
        std::array<std::pair<int, std::string_view>, 18>{{
            {0, "000"},
            {1, "001"},
            {2, "002"},
            {3, "003"},
            {4, "004"},
            {5, "005"},
            {6, "006"},
            {7, "007"},
            {8, "099"},
            {100, "100"},
            {101, "101"},
            {102, "102"},
            {103, "103"},
            {104, "104"},
            {105, "105"},
            {106, "106"},
            {107, "107"},
            {108, "199"},
        }}};
    /// Head sprite by character type id; -1 to -8 are the locked heads "0" to "7".
    static constexpr ConstDic<int, std::string_view, 59> CharacterHeadIconNameDic{
        std::array<std::pair<int, std::string_view>, 59>{{
            {0, "000"},  {1, "001"},  {2, "002"},  {3, "003"},  {4, "004"},  {5, "005"},  {6, "006"},  {7, "007"},
            {8, "008"},  {9, "009"},  {10, "010"}, {11, "011"}, {12, "012"}, {13, "013"}, {14, "014"}, {15, "015"},
            {16, "016"}, {17, "017"}, {18, "018"}, {19, "019"}, {20, "020"}, {21, "021"}, {22, "022"}, {23, "023"},
            {24, "024"}, {25, "025"}, {26, "026"}, {27, "027"}, {28, "028"}, {29, "029"}, {30, "030"}, {31, "031"},
            {32, "032"}, {33, "033"}, {34, "034"}, {35, "035"}, {36, "036"}, {37, "037"}, {38, "038"}, {39, "039"},
            {40, "040"}, {41, "041"}, {42, "042"}, {43, "043"}, {44, "044"}, {45, "045"}, {46, "046"}, {47, "047"},
            {48, "048"}, {49, "049"}, {50, "050"}, {-1, "0"},   {-2, "1"},   {-3, "2"},   {-4, "3"},   {-5, "4"},
            {-6, "5"},   {-7, "6"},   {-8, "7"},
        }}};
    /// Ability sprite by `BuffType` 1 to 9.
    static constexpr ConstDic<int, std::string_view, 9> AbilityIconNameDic{
        std::array<std::pair<int, std::string_view>, 9>{{
            {1, "101"},
            {2, "102"},
            {3, "103"},
            {4, "104"},
            {5, "105"},
            {6, "106"},
            {7, "107"},
            {8, "108"},
            {9, "109"},
        }}};
    /// Island icon by run `ThemeType`.
    static constexpr ConstDic<int, std::string_view, 9> ThemeIconDic{std::array<std::pair<int, std::string_view>, 9>{{
        {0, "00"},
        {1, "01"},
        {2, "02"},
        {3, "03"},
        {4, "04"},
        {5, "05"},
        {6, "06"},
        {7, "07"},
        {8, "08"},
    }}};
    /// Bullet sprite by bullet kind.
    static constexpr ConstDic<int, std::string_view, 8> BulletIconNameDic{
        std::array<std::pair<int, std::string_view>, 8>{{
            {0, "200"},
            {1, "201"},
            {2, "202"},
            {3, "203"},
            {4, "204"},
            {5, "205"},
            {6, "206"},
            {7, "207"},
        }}};
    /// Machine picture by 10 x island + level; the candy island shows the volcano's pictures.
    static constexpr ConstDic<int, std::string_view, 27> VendingMachineIconDic{
        std::array<std::pair<int, std::string_view>, 27>{{
            {1, "001"},  {2, "002"},  {3, "003"},  {11, "011"}, {12, "012"}, {13, "013"}, {21, "021"},
            {22, "022"}, {23, "023"}, {31, "031"}, {32, "032"}, {33, "033"}, {41, "041"}, {42, "042"},
            {43, "043"}, {51, "051"}, {52, "052"}, {53, "053"}, {61, "061"}, {62, "062"}, {63, "063"},
            {71, "071"}, {72, "072"}, {73, "073"}, {81, "071"}, {82, "072"}, {83, "073"},
        }}};
    /// Placement tag to `AdPoint` value; "start_menu" has no row.
    static constexpr ConstDic<std::string_view, int, 8> AdTagsIndexDic{std::array<std::pair<std::string_view, int>, 8>{{
        {"homepagegift", 0},
        {"welfare", 1},
        {"sponsor", 2},
        {"resurgence", 3},
        {"doubleup", 4},
        {"specialbox", 5},
        {"specialbox_copy", 6},
        {"resurgence_copy", 7},
    }}};

    // The value is used directly as an array index with no range check, so it must lie between 0
    // and 5: value 3 gives "Item" and value 5 gives "Character". In a constant expression an index
    // outside the array is a compile error, but at run time it is undefined behaviour. The
    // returned view points at a string literal, so it stays valid for the whole program and
    // callers may keep it without copying. The overload is picked by the enumeration's type, and a
    // bare integer does not convert to one, so a number has to be cast to the intended type first.
    static constexpr std::string_view GetString(ObjectType type) { return ObjectTypeStr[static_cast<int>(type)]; }
    // Works by position over eleven entries, so valid values run from 0 to 10: value 0 gives
    // "NearbyView", 7 gives "Weather" and 10 gives "MixObstacle". The table is laid out several
    // names to a row, so its order has to be read across each row and not down the columns. A new
    // layer needs its text at the same position as its numeric value, and the array's size raised
    // to match. No dictionary in this struct leads back from these texts to the layer.
    static constexpr std::string_view GetString(LevelLayerType type) {
        return LevelLayerTypeStr[static_cast<int>(type)];
    }
    // Valid values run from 0 to 49. With the enumeration numbered in the array's order, the
    // result can be passed to TagDic to get the same tag back: value 15 gives "Ground", and TagDic
    // finds TagType::Ground for it. The array is not strictly alphabetical, since "Mammoth" stands
    // before "Magma" and "WaterHole" before "Water", so sorting it would give those tags the wrong
    // text. TagDic would survive sorting, because it searches by key. The tables above cannot be
    // filled by calling this function, as a constexpr member function is not usable in a constant
    // expression until the class is complete.
    static constexpr std::string_view GetString(TagType type) { return TagTypeStr[static_cast<int>(type)]; }
    // Valid values run from 0 to 12: value 0 gives "UIMain", 4 gives "Environment" and 12 gives
    // "GameCandy". The table is written five names to a row, so value 5, "CharacterStart", opens
    // the second row. The texts serve as sound ids, so changing one changes the id that callers
    // receive even though the enumeration stays the same. The conversion goes one way only, as no
    // dictionary here turns a sound id back into its AudioType.
    static constexpr std::string_view GetString(AudioType type) { return AudioTypeStr[static_cast<int>(type)]; }
};

}  // namespace CustomGame
