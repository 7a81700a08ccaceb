/*
 * Numbers the screen layers and lists their names in a table that NameTableOf hands out by type. A
 * new layer needs an entry in both the enum and the table, since nothing ties their lengths
 * together.
 */
#pragma once
/// The screen layers. Value 4 has no layer; the count also means "no layer".
#include "frame/util/NameTable.h"

namespace CustomGame {

enum class UiLayerType : int {
    AppLoadingLayer = 0,
    LoadingLayer = 1,
    MainLayer = 2,
    SettingLayer = 3,
    PopularityLayer = 5,
    MissionLayer = 6,
    GameLayer = 7,
    PauseLayer = 8,
    ReliveLayer = 9,
    ScoreLayer = 10,
    PopBgLayer = 11,
    DoubleupLayer = 12,
    OpenBoxLayer = 13,
    SharePauseLayer = 14,
    FirstScoreLayer = 15,
    FreeReliveLayer = 16,
    StartShowMissionLayer = 17,
    // One past the highest layer number, not the number of layers: with 4 unused there are 17
    // layers. An array of this size can be indexed directly by any layer and has a spare slot at
    // 4.
    UiLayerTypeCount = 18,
};

inline constexpr NamedValue<UiLayerType> kUiLayerTypeNames[] = {
    {UiLayerType::AppLoadingLayer, "AppLoadingLayer"},
    {UiLayerType::LoadingLayer, "LoadingLayer"},
    {UiLayerType::MainLayer, "MainLayer"},
    {UiLayerType::SettingLayer, "SettingLayer"},
    {UiLayerType::PopularityLayer, "PopularityLayer"},
    {UiLayerType::MissionLayer, "MissionLayer"},
    {UiLayerType::GameLayer, "GameLayer"},
    {UiLayerType::PauseLayer, "PauseLayer"},
    {UiLayerType::ReliveLayer, "ReliveLayer"},
    {UiLayerType::ScoreLayer, "ScoreLayer"},
    {UiLayerType::PopBgLayer, "PopBgLayer"},
    {UiLayerType::DoubleupLayer, "DoubleupLayer"},
    {UiLayerType::OpenBoxLayer, "OpenBoxLayer"},
    {UiLayerType::SharePauseLayer, "SharePauseLayer"},
    {UiLayerType::FirstScoreLayer, "FirstScoreLayer"},
    {UiLayerType::FreeReliveLayer, "FreeReliveLayer"},
    {UiLayerType::StartShowMissionLayer, "StartShowMissionLayer"},
    {UiLayerType::UiLayerTypeCount, "UiLayerTypeCount"},
};
// The parameter serves overload choice alone, so any UiLayerType value gives the same table.
constexpr std::span<const NamedValue<UiLayerType>> NameTableOf(UiLayerType) {
    return kUiLayerTypeNames;
}

}  // namespace CustomGame
