/*
 * Pins the constant tables: enumeration names, the message catalogue, and the dictionaries for
 * buttons, label keys and icons. One template walks an enumeration's name table and looks up each
 * entry in both directions, and the message test does the same by number because that catalogue
 * has gaps. The dictionary tests combine exact sizes with sample entries, so an entry added or
 * lost shows up even when it is not one of the samples. No test depends on another or on saved
 * data.
 */
#include "data/consts/GlobalIntConst.h"
#include "data/consts/GlobalLongConst.h"
#include "data/consts/GlobalStringConst.h"
#include "data/types/AdPoint.h"
#include "data/types/AudioType.h"
#include "data/types/BuffType.h"
#include "data/types/CharacterDeadType.h"
#include "data/types/DataType.h"
#include "data/types/ItemType.h"
#include "data/types/LanguageType.h"
#include "data/types/LevelLayerType.h"
#include "data/types/ObjectType.h"
#include "data/types/RecordDataType.h"
#include "data/types/SceneType.h"
#include "data/types/TagType.h"
#include "data/types/ThemeType.h"
#include "data/types/UiLayerType.h"
#include "data/types/UiStaticLabelTextType.h"
#include "frame/MessageType.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace CustomGame {
namespace {

/// Every member's name leads back to it, and no two members share a name or a value.
template <typename E>
void ExpectNamesRoundTrip() {
    std::set<std::string_view> names;
    std::set<int> values;
    for (const NamedValue<E>& entry : NameTableOf(E{})) {
        // insert reports false in second when the name is already there, so a duplicate is caught
        // at the entry that repeats it.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_TRUE(values.insert(ToInt(entry.value)).second) << entry.name;
        // The lookup gives an optional. An unknown name compares unequal and fails the check
        // without throwing.
        EXPECT_EQ(EnumFromName<E>(entry.name), entry.value);
        EXPECT_EQ(EnumName(entry.value), entry.name);
    }
    // Without this, a lookup that answered every name with some member could go unnoticed.
    EXPECT_FALSE(EnumFromName<E>("NoSuchMember").has_value());
}

TEST(ConstTables, EnumerationNamesRoundTrip) {
    ExpectNamesRoundTrip<ThemeType>();
    ExpectNamesRoundTrip<TagType>();
    ExpectNamesRoundTrip<ObjectType>();
    ExpectNamesRoundTrip<SceneType>();
    ExpectNamesRoundTrip<DataType>();
    ExpectNamesRoundTrip<UiLayerType>();
    ExpectNamesRoundTrip<BuffType>();
    ExpectNamesRoundTrip<RecordDataType>();
    ExpectNamesRoundTrip<UiStaticLabelTextType>();
    ExpectNamesRoundTrip<LevelLayerType>();
    ExpectNamesRoundTrip<AudioType>();
    ExpectNamesRoundTrip<CharacterDeadType>();
    ExpectNamesRoundTrip<AdPoint>();
    ExpectNamesRoundTrip<ItemType>();
    EXPECT_EQ(ToInt(UiStaticLabelTextType::ShareGame), 62);
    EXPECT_EQ(ToInt(UiStaticLabelTextType::NoticeLabel), 101);
    EXPECT_EQ(ToInt(UiStaticLabelTextType::UiCommonLabelTypeCount), 121);
    // Numbers without a member give an empty name, which the message test below relies on to
    // recognise gaps.
    EXPECT_EQ(EnumName(static_cast<UiLayerType>(4)), "");
    EXPECT_EQ(EnumName(static_cast<DataType>(8)), "");
}

TEST(ConstTables, MessageNamesCoverTheCatalogueWithItsGaps) {
    int named = 0;
    // Runs over 0 to 150, the last being OnClickAndroidBackButton as pinned below. A message
    // numbered 151 or higher would need a larger bound to be covered.
    for (int i = 0; i < 151; ++i) {
        const std::string_view name = MessageTypeName(static_cast<MessageType>(i));
        if (name.empty()) continue;
        ++named;
        EXPECT_EQ(MessageTypeFromName(name), static_cast<MessageType>(i));
    }
    // 151 numbers less the five gaps listed below make 146. The total and the list together prove
    // that no other number is unnamed.
    EXPECT_EQ(named, 146);
    for (int gap : {107, 108, 113, 114, 124}) EXPECT_EQ(MessageTypeName(static_cast<MessageType>(gap)), "");
    EXPECT_EQ(MessageTypeName(MessageType::OnClickAndroidBackButton), "OnClickAndroidBackButton");
    EXPECT_EQ(ToInt(MessageType::OnClickAndroidBackButton), 150);
    // The gaps have empty names too, so an empty string must not be looked up as one of them.
    EXPECT_FALSE(MessageTypeFromName("").has_value());
}

TEST(ConstTables, ButtonsAndLabelKeys) {
    const auto& buttons = GlobalStringConst::ButtonMessageDic;
    // Many buttons share a message, so this counts button names and not distinct messages.
    EXPECT_EQ(buttons.size(), 57u);
    EXPECT_EQ(buttons.At("BackHomeButton"), MessageType::ToEduGame);
    EXPECT_EQ(buttons.At("QuitButton"), MessageType::ToEduGame);
    EXPECT_EQ(buttons.At("PlayButton"), MessageType::ToRunGame);
    EXPECT_EQ(buttons.At("StartButton"), MessageType::ToRunGame);
    for (const char* name : {"GifButton", "WatchAdButton", "TwiceIconButton"}) {
        EXPECT_EQ(buttons.At(name), MessageType::WatchAd) << name;
    }
    EXPECT_EQ(buttons.At("ReceiveButton"), MessageType::EduPartyClose);
    EXPECT_EQ(buttons.At("PartyCloseButton"), MessageType::EduPartyClose);
    EXPECT_FALSE(buttons.Contains("NoSuchButton"));
    // At throws for an unknown name, so callers that can't be sure of a name ask Contains first.
    EXPECT_THROW(buttons.At("NoSuchButton"), std::out_of_range);

    const auto& keys = GlobalStringConst::StaticLabelTextDic;
    EXPECT_EQ(keys.size(), 121u);
    EXPECT_EQ(keys.At("Share"), UiStaticLabelTextType::ShareGame);
    EXPECT_EQ(keys.At("ShareGame"), UiStaticLabelTextType::ShareGame);
    EXPECT_EQ(keys.At("TUC1F"), UiStaticLabelTextType::ThemeUnlockCondition1Front);
    EXPECT_EQ(keys.At("MDL3"), UiStaticLabelTextType::MissionDesLabel3);
    // Every member but NoticeLabel can be named by some key.
    std::set<UiStaticLabelTextType> reached;
    // Collects the distinct types behind the 121 keys. Reaching 120 means just one type has two
    // keys, and that is ShareGame, through "Share" and "ShareGame".
    for (const auto& [key, type] : keys) reached.insert(type);
    EXPECT_EQ(reached.size(), 120u);
    EXPECT_FALSE(reached.contains(UiStaticLabelTextType::NoticeLabel));
}

TEST(ConstTables, IconAndTimeTables) {
    EXPECT_EQ(GlobalStringConst::VendingMachineIconDic.At(1), "001");
    EXPECT_EQ(GlobalStringConst::VendingMachineIconDic.At(73), "073");
    // The icon is not always the key padded to three digits: 73 gives "073", but 82 gives "072".
    EXPECT_EQ(GlobalStringConst::VendingMachineIconDic.At(82), "072");
    EXPECT_EQ(GlobalStringConst::CharacterHeadIconNameDic.At(7), "007");
    EXPECT_EQ(GlobalStringConst::CharacterHeadIconNameDic.At(-1), "0");
    // Negative keys stand for the complement, without padding: ~(-1) is 0 and ~(-8) is 7. The
    // roster gives a locked type's id in the same form, as the complement of its island.
    EXPECT_EQ(GlobalStringConst::CharacterHeadIconNameDic.At(-8), "7");
    EXPECT_EQ(GlobalStringConst::AdIconNameDic.At(108), "199");
    EXPECT_FALSE(GlobalStringConst::AdTagsIndexDic.Contains("start_menu"));
    EXPECT_EQ(GlobalStringConst::GetString(TagType::WaterEdge), "WaterEdge");
    EXPECT_EQ(GlobalStringConst::GetString(AudioType::UIButton), "UIButton");

    // An hour does not fit in an int, so times built from these factors must be computed in 64
    // bits.
    EXPECT_GT(GlobalLongConst::TimeTransParaHour, std::numeric_limits<int>::max());
    EXPECT_EQ(GlobalLongConst::TimeTransParaHour, 60 * GlobalLongConst::TimeTransParaMin);
    for (int type = 0; type < 9; ++type) {
        // The two arrays must undo each other: if ThemeOrder[3] is 5, OrderTheme[5] has to be 3.
        // Two themes with the same order would fail, since one entry can't give back both.
        EXPECT_EQ(GlobalIntConst::OrderTheme[static_cast<std::size_t>(GlobalIntConst::ThemeOrder[type])], type);
    }
    // A set drops equal values, so two ids that coincide would leave fewer than seven.
    const std::set<int> ids{GlobalIntConst::State,    GlobalIntConst::Type, GlobalIntConst::SpeedScale,
                            GlobalIntConst::Trigger,  GlobalIntConst::Dead, GlobalIntConst::RimColor,
                            GlobalIntConst::TintColor};
    EXPECT_EQ(ids.size(), 7u);
}

}  // namespace
}  // namespace CustomGame
