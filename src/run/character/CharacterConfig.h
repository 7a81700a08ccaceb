#pragma once
/// The dinosaur part of the global configuration: the element pool, the trail ring and the queue's slots, the
/// spacing and scale of the queue, the buffs and the head mover's tuning. Read strictly from the
/// "GlobalCharacterConfig" object; a value that breaks a limit of the queue is refused at load, naming it.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "data/types/BuffType.h"
#include "engine/core/Math.h"

namespace CustomGame {

/// Which state machine drives a buff.
enum class BuffStateControlType : int { InstantBuff = 0, TimeControlBuff = 1, AnimatorControlBuff = 2, RockBuff = 3 };

struct CharacterBuffElementConfig {
    BuffType Type = BuffType::GlobalGodBuff;
    BuffStateControlType StateControlType = BuffStateControlType::TimeControlBuff;
    bool HasRadio = false;  ///< The buff drives a speed ratio.
    float BuffRadio = 1;    ///< Ratio while kept; for AddGoldBuff the coins per pick-up.
    float FiringTime = 0;   ///< Seconds of game time.
    float KeepTime = 0;
    float RecoveryTime = 0;
};

struct CharacterBuffConfig {
    int BuffReadyNeedSkillNumber = 0;                  ///< Skill elements collected before the head's ability is ready.
    std::vector<CharacterBuffElementConfig> BuffList;  ///< One per BuffType 0..9, in BuffType order.
};

/// The head mover's tuning; the defaults stand where the asset is silent.
struct CharacterControllerParameters {
    float NormalXSpeed = 58;  ///< Forward speed at scale 1, units per second.
    float NormalZSpeed = 58;  ///< Sideways speed at steering 1, units per second.
    float SpeedUpMaxScale = 1.3f;
    int SpeedUpStartDistance = 200;  ///< World units along x from the start line.
    int SpeedUpEndDistance = 2000;
    float YRotationMaxValue = 30;  ///< Carried, read by nothing.
    float YBackMiddleRotationSpeed = 30;
    float YBackMiddleRotationTime = 0.03f;
    Engine::Vector3 OriPosition{0};
    Engine::Vector3 OriRotation{0};    ///< Euler degrees.
    Engine::Vector3 StartPosition{0};  ///< x is the run's start line, written while the run prepares.
    Engine::Vector3 StartRotation{0};
};

struct CharacterConfig {
    int ElementCacheSize = 0;      ///< Candidates per island in the element pool.
    int StateCacheMaxNumber = 0;   ///< Trail ring size; at least QueueMaxSize.
    int QueueMaxSize = 0;          ///< Queue slots; the head mover's layers hold at least this many children.
    float QueueElementOffset = 0;  ///< World units added between two neighbours.
    int CharacterFromInUnitLevelNum = 0;
    int CharacterEndInUnitLevelNum = 0;
    float BaseScale = 1;
    CharacterBuffConfig BuffConfig;
    std::string CharacterBigHideTipMaterial;  ///< Resource path of the tip material, empty for none.
    CharacterControllerParameters ControllerParameters;

    /// Strict read of the character object of `file`; throws std::runtime_error naming the entry.
    static CharacterConfig Load(const nlohmann::json& object, std::string_view file);
    /// The shipped global configuration's character part.
    static const CharacterConfig& Global();
};

}  // namespace CustomGame
