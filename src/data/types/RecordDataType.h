/*
 * Defines which records exist and what each is called, then separately the two shapes a record's
 * value can take. Each enum has its own name table, reached through an overload of NameTableOf.
 * The main enum is laid out in blocks: a few records without a twin, then the lifetime totals,
 * then their per-run twins in the same order.
 */
#pragma once
/// The records that runs write, missions watch and screens show. Global... records are
/// lifetime totals; Cur... are their per-run twins, put back at every run start. The names are also
/// the storage keys.
#include "frame/util/NameTable.h"

namespace CustomGame {

// A new record needs a number here and a row in kRecordDataTypeNames; nothing at compile time
// links the two.
enum class RecordDataType : int {
    // Occupies zero, so a zero-initialised value does not point at a real record.
    NotUsed = 0,
    // This total and GlobalDeadTime have no per-run twin, although they carry the Global prefix.
    GlobalReliveNum = 1,
    GlobalDeadTime = 2,
    SingleMostDistance = 3,
    // The Cur... records from 4 to 8 have no lifetime total, so the prefix alone does not prove
    // that a twin exists.
    CurBreakRecord = 4,
    CurCharacterListDistanceList = 5,
    CurCharacterListTimeList = 6,
    CurCharacterListMostDistanceList = 7,
    CurCharacterListMostTimeList = 8,
    // Start of the paired totals, which run from 9 to 29.
    GlobalCoinNum = 9,
    GlobalDistance = 10,
    GlobalThemeRunDistanceList = 11,
    GlobalCharacterRunDistanceList = 12,
    GlobalRunTime = 13,
    GlobalThemeRunTimeList = 14,
    GlobalCharacterRunTimeList = 15,
    GlobalSaveCharacterNum = 16,
    GlobalUseCharacterNum = 17,
    GlobalUseCharacterNumList = 18,
    GlobalCastSkillNum = 19,
    GlobalCastSkillNumList = 20,
    GlobalUseRockNum = 21,
    GlobalColliderObjectNumList = 22,
    GlobalCrossObjectNumList = 23,
    GlobalColliderObjectDeadNumList = 24,
    GlobalDropWaterNum = 25,
    GlobalCollectSkillElement = 26,
    GlobalCollectItemNum = 27,
    GlobalCastItemNum = 28,
    GlobalClickNewCharacterNum = 29,
    // Start of the per-run twins, 30 to 50, each 21 above its total: CurCoinNum is 30 and
    // GlobalCoinNum 9, CurClickNewCharacterNum is 50 and GlobalClickNewCharacterNum 29. A record
    // added to one block alone breaks this even spacing.
    CurCoinNum = 30,
    CurDistance = 31,
    CurThemeRunDistanceList = 32,
    CurCharacterRunDistanceList = 33,
    CurRunTime = 34,
    CurThemeRunTimeList = 35,
    CurCharacterRunTimeList = 36,
    CurSaveCharacterNum = 37,
    CurUseCharacterNum = 38,
    CurUseCharacterNumList = 39,
    CurCastSkillNum = 40,
    CurCastSkillNumList = 41,
    CurUseRockNum = 42,
    CurColliderObjectNumList = 43,
    CurCrossObjectNumList = 44,
    CurColliderObjectDeadNumList = 45,
    CurDropWaterNum = 46,
    CurCollectSkillElement = 47,
    CurCollectItemNum = 48,
    CurCastItemNum = 49,
    CurClickNewCharacterNum = 50,
    // Counts the values 0 to 50 including NotUsed, so there are 50 real records.
    RecordDataTypeCount = 51,
};

// Since these texts are also storage keys, changing one cuts players off from the value saved
// under the old text. Each must also stay unique, or two records would share one stored value. The
// rows keep the enum's order, so row 9 is GlobalCoinNum, and the first and last rows name no real
// record.
inline constexpr NamedValue<RecordDataType> kRecordDataTypeNames[] = {
    {RecordDataType::NotUsed, "NotUsed"},
    {RecordDataType::GlobalReliveNum, "GlobalReliveNum"},
    {RecordDataType::GlobalDeadTime, "GlobalDeadTime"},
    {RecordDataType::SingleMostDistance, "SingleMostDistance"},
    {RecordDataType::CurBreakRecord, "CurBreakRecord"},
    {RecordDataType::CurCharacterListDistanceList, "CurCharacterListDistanceList"},
    {RecordDataType::CurCharacterListTimeList, "CurCharacterListTimeList"},
    {RecordDataType::CurCharacterListMostDistanceList, "CurCharacterListMostDistanceList"},
    {RecordDataType::CurCharacterListMostTimeList, "CurCharacterListMostTimeList"},
    {RecordDataType::GlobalCoinNum, "GlobalCoinNum"},
    {RecordDataType::GlobalDistance, "GlobalDistance"},
    {RecordDataType::GlobalThemeRunDistanceList, "GlobalThemeRunDistanceList"},
    {RecordDataType::GlobalCharacterRunDistanceList, "GlobalCharacterRunDistanceList"},
    {RecordDataType::GlobalRunTime, "GlobalRunTime"},
    {RecordDataType::GlobalThemeRunTimeList, "GlobalThemeRunTimeList"},
    {RecordDataType::GlobalCharacterRunTimeList, "GlobalCharacterRunTimeList"},
    {RecordDataType::GlobalSaveCharacterNum, "GlobalSaveCharacterNum"},
    {RecordDataType::GlobalUseCharacterNum, "GlobalUseCharacterNum"},
    {RecordDataType::GlobalUseCharacterNumList, "GlobalUseCharacterNumList"},
    {RecordDataType::GlobalCastSkillNum, "GlobalCastSkillNum"},
    {RecordDataType::GlobalCastSkillNumList, "GlobalCastSkillNumList"},
    {RecordDataType::GlobalUseRockNum, "GlobalUseRockNum"},
    {RecordDataType::GlobalColliderObjectNumList, "GlobalColliderObjectNumList"},
    {RecordDataType::GlobalCrossObjectNumList, "GlobalCrossObjectNumList"},
    {RecordDataType::GlobalColliderObjectDeadNumList, "GlobalColliderObjectDeadNumList"},
    {RecordDataType::GlobalDropWaterNum, "GlobalDropWaterNum"},
    {RecordDataType::GlobalCollectSkillElement, "GlobalCollectSkillElement"},
    {RecordDataType::GlobalCollectItemNum, "GlobalCollectItemNum"},
    {RecordDataType::GlobalCastItemNum, "GlobalCastItemNum"},
    {RecordDataType::GlobalClickNewCharacterNum, "GlobalClickNewCharacterNum"},
    {RecordDataType::CurCoinNum, "CurCoinNum"},
    {RecordDataType::CurDistance, "CurDistance"},
    {RecordDataType::CurThemeRunDistanceList, "CurThemeRunDistanceList"},
    {RecordDataType::CurCharacterRunDistanceList, "CurCharacterRunDistanceList"},
    {RecordDataType::CurRunTime, "CurRunTime"},
    {RecordDataType::CurThemeRunTimeList, "CurThemeRunTimeList"},
    {RecordDataType::CurCharacterRunTimeList, "CurCharacterRunTimeList"},
    {RecordDataType::CurSaveCharacterNum, "CurSaveCharacterNum"},
    {RecordDataType::CurUseCharacterNum, "CurUseCharacterNum"},
    {RecordDataType::CurUseCharacterNumList, "CurUseCharacterNumList"},
    {RecordDataType::CurCastSkillNum, "CurCastSkillNum"},
    {RecordDataType::CurCastSkillNumList, "CurCastSkillNumList"},
    {RecordDataType::CurUseRockNum, "CurUseRockNum"},
    {RecordDataType::CurColliderObjectNumList, "CurColliderObjectNumList"},
    {RecordDataType::CurCrossObjectNumList, "CurCrossObjectNumList"},
    {RecordDataType::CurColliderObjectDeadNumList, "CurColliderObjectDeadNumList"},
    {RecordDataType::CurDropWaterNum, "CurDropWaterNum"},
    {RecordDataType::CurCollectSkillElement, "CurCollectSkillElement"},
    {RecordDataType::CurCollectItemNum, "CurCollectItemNum"},
    {RecordDataType::CurCastItemNum, "CurCastItemNum"},
    {RecordDataType::CurClickNewCharacterNum, "CurClickNewCharacterNum"},
    {RecordDataType::RecordDataTypeCount, "RecordDataTypeCount"},
};
// The span refers to an array with static lifetime, so callers may keep it.
constexpr std::span<const NamedValue<RecordDataType>> NameTableOf(RecordDataType) {
    return kRecordDataTypeNames;
}

/// Whether a record is one int or a list of ints.
enum class RecordDataValueType : int {
    // Zero, so a zero-initialised kind means a single int.
    IntValue = 0,
    IntArrayValue = 1,
};

// Holds only real kinds: there is no count member here, so walking this table needs no filter,
// unlike the one above.
inline constexpr NamedValue<RecordDataValueType> kRecordDataValueTypeNames[] = {
    {RecordDataValueType::IntValue, "IntValue"},
    {RecordDataValueType::IntArrayValue, "IntArrayValue"},
};
// The parameter type alone separates this overload from the one for RecordDataType, so passing a
// plain int matches neither.
constexpr std::span<const NamedValue<RecordDataValueType>> NameTableOf(RecordDataValueType) {
    return kRecordDataValueTypeNames;
}

}  // namespace CustomGame
