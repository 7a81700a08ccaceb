#pragma once
/// The tags on the hub's colliders that tell a tap what it hit, and the slot tag that names a dinosaur.
#include "data/types/ThemeType.h"
#include "engine/scene/Component.h"

namespace CustomGame {

enum class Edu3DObjectType : int {
    Character = 0,    ///< a dinosaur on an island; Id is its character id
    CollectCoin = 1,  ///< an island's coin heap; Id is the theme
    Island = 2,       ///< Id is the theme 0..9, or 11 for the party island
    VendingMachine = 3,
};

inline constexpr NamedValue<Edu3DObjectType> kEdu3DObjectTypeNames[] = {
    {Edu3DObjectType::Character, "Character"},
    {Edu3DObjectType::CollectCoin, "CollectCoin"},
    {Edu3DObjectType::Island, "Island"},
    {Edu3DObjectType::VendingMachine, "VendingMachine"},
};
constexpr std::span<const NamedValue<Edu3DObjectType>> NameTableOf(Edu3DObjectType) {
    return kEdu3DObjectTypeNames;
}

/// A tappable hub object. Fields: "Type" (member name), "Id" (-1).
class Edu3DObjectTag : public Engine::Component {
public:
    Edu3DObjectType Type = Edu3DObjectType::Character;
    int Id = -1;
    void LoadFields(const Engine::Fields& fields) override;
};

/// On an island's dinosaur slot: which dinosaur the slot shows. Field: "CharacterId" (-1).
class EduCharacterTag : public Engine::Component {
public:
    int CharacterId = -1;
    void LoadFields(const Engine::Fields& fields) override;
};

/// Markers of an island's coin heap, island and machine. Field: "ThemeId" (member name).
class EduThemeMarker : public Engine::Component {
public:
    ThemeType ThemeId = ThemeType::ThemeIce;
    void LoadFields(const Engine::Fields& fields) override;
};
class EduCollectCoinTag : public EduThemeMarker {};
class EduThemeTag : public EduThemeMarker {};
class EduVendingMachineTag : public EduThemeMarker {};

}  // namespace CustomGame
