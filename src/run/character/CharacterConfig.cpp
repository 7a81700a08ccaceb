/*
 * Reads the character object of the global configuration into a CharacterConfig and refuses bad
 * values while loading. Load takes the plain fields itself and hands the nested buff and
 * controller objects to their own readers. Limits that tie one field to another are checked once
 * both are read. Global keeps the loaded result, so later callers share one copy.
 */
#include "run/character/CharacterConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "data/config/GameGlobalConfig.h"
#include "data/config/JsonFields.h"
#include "frame/util/NameTable.h"

namespace CustomGame {

// The asset spells a control type by these names, so an enum member added without a row here
// cannot be read from it.
inline constexpr NamedValue<BuffStateControlType> kBuffStateControlTypeNames[] = {
    {BuffStateControlType::InstantBuff, "InstantBuff"},
    {BuffStateControlType::TimeControlBuff, "TimeControlBuff"},
    {BuffStateControlType::AnimatorControlBuff, "AnimatorControlBuff"},
    {BuffStateControlType::RockBuff, "RockBuff"},
};
// The parameter selects the table by its type; its value is not used.
constexpr std::span<const NamedValue<BuffStateControlType>> NameTableOf(BuffStateControlType) {
    return kBuffStateControlTypeNames;
}

namespace {

// Nothing is returned after Fail, so this relies on Fail throwing and not coming back.
template <typename E>
E ReadEnum(JsonFields& fields, std::string_view key) {
    const std::string name = fields.GetString(key);
    if (auto value = EnumFromName<E>(name)) return *value;
    fields.Fail(key, fmt::format("\"{}\" is not a member", name));
}

// Size and element types are checked before conversion, so [1, 2] or [1, "2", 3] is reported under
// its key. Whole numbers pass as well, since is_number accepts them.
Engine::Vector3 ReadVector(JsonFields& fields, std::string_view key) {
    const nlohmann::json& array = fields.GetArray(key);
    if (array.size() != 3 || !array[0].is_number() || !array[1].is_number() || !array[2].is_number())
        fields.Fail(key, "must be three numbers");
    return {array[0].get<float>(), array[1].get<float>(), array[2].get<float>()};
}

// The head mover's values are optional: the defaults stand for what the asset leaves out.
CharacterControllerParameters ReadParameters(JsonFields fields, const nlohmann::json& object) {
    CharacterControllerParameters p;
    // Presence is looked up in the raw object, so a missing key is never asked of the strict
    // reader and the default in p stays.
    auto has = [&](std::string_view key) { return object.contains(key); };
    auto f = [&](std::string_view key, float& out) {
        if (has(key)) out = fields.GetFloat(key);
    };
    auto i = [&](std::string_view key, int& out) {
        if (has(key)) out = fields.GetInt(key);
    };
    auto v = [&](std::string_view key, Engine::Vector3& out) {
        if (has(key)) out = ReadVector(fields, key);
    };
    f("NormalXSpeed", p.NormalXSpeed);
    f("NormalZSpeed", p.NormalZSpeed);
    f("SpeedUpMaxScale", p.SpeedUpMaxScale);
    i("SpeedUpStartDistance", p.SpeedUpStartDistance);
    i("SpeedUpEndDistance", p.SpeedUpEndDistance);
    f("YRotationMaxValue", p.YRotationMaxValue);
    f("YBackMiddleRotationSpeed", p.YBackMiddleRotationSpeed);
    f("YBackMiddleRotationTime", p.YBackMiddleRotationTime);
    v("OriPosition", p.OriPosition);
    v("OriRotation", p.OriRotation);
    v("StartPosition", p.StartPosition);
    v("StartRotation", p.StartRotation);
    fields.Finish();
    if (p.NormalXSpeed <= 0) fields.Fail("NormalXSpeed", "must be positive");
    // The defaults take part in this check. An asset that gives only SpeedUpEndDistance 150 is
    // compared with the default start of 200 and refused.
    if (p.SpeedUpEndDistance <= p.SpeedUpStartDistance)
        fields.Fail("SpeedUpEndDistance", "must be beyond SpeedUpStartDistance");
    return p;
}

CharacterBuffConfig ReadBuffs(JsonFields fields) {
    CharacterBuffConfig config;
    config.BuffReadyNeedSkillNumber = fields.GetInt("BuffReadyNeedSkillNumber");
    const nlohmann::json& list = fields.GetArray("BuffList");
    constexpr std::size_t kCount = std::size_t(BuffType::BuffTypeNum);
    // The exact count together with the order check in the loop means that each buff type appears
    // once: a repeated type would stand at an index that is not its own.
    if (list.size() != kCount) fields.Fail("BuffList", fmt::format("must list all {} buffs", kCount));
    for (std::size_t n = 0; n < list.size(); ++n) {
        JsonFields entry = fields.ChildAt(list, "BuffList", n);
        CharacterBuffElementConfig e;
        e.Type = ReadEnum<BuffType>(entry, "Type");
        // The buff manager files entries by type, but the coin animation reads entry 7 by position.
        if (std::size_t(e.Type) != n) entry.Fail("Type", "the list must be in BuffType order");
        e.StateControlType = ReadEnum<BuffStateControlType>(entry, "StateControlType");
        e.HasRadio = entry.GetBool("HasRadio");
        e.BuffRadio = entry.GetFloat("BuffRadio");
        e.FiringTime = entry.GetFloat("FiringTime");
        e.KeepTime = entry.GetFloat("KeepTime");
        e.RecoveryTime = entry.GetFloat("RecoveryTime");
        // Zero passes, so a phase may have no length.
        if (e.FiringTime < 0 || e.KeepTime < 0 || e.RecoveryTime < 0)
            entry.Fail("KeepTime", "times must not be negative");
        entry.Finish();
        config.BuffList.push_back(e);
    }
    fields.Finish();
    return config;
}

}  // namespace

// `object` must already be the character object, not the whole document; `file` and the fixed path
// serve to name an entry in errors.
CharacterConfig CharacterConfig::Load(const nlohmann::json& object, std::string_view file) {
    JsonFields fields(object, std::string(file), "/GlobalCharacterConfig");
    CharacterConfig c;
    c.ElementCacheSize = fields.GetInt("ElementCacheSize");
    c.StateCacheMaxNumber = fields.GetInt("StateCacheMaxNumber");
    c.QueueMaxSize = fields.GetInt("QueueMaxSize");
    c.QueueElementOffset = fields.GetFloat("QueueElementOffset");
    c.CharacterFromInUnitLevelNum = fields.GetInt("CharacterFromInUnitLevelNum");
    c.CharacterEndInUnitLevelNum = fields.GetInt("CharacterEndInUnitLevelNum");
    c.BaseScale = fields.GetFloat("BaseScale");
    c.BuffConfig = ReadBuffs(fields.Child("BuffConfig"));
    c.CharacterBigHideTipMaterial = fields.GetString("CharacterBigHideTipMaterial");
    c.ControllerParameters =
        ReadParameters(fields.Child("ControllerParameters"), fields.GetObject("ControllerParameters"));
    fields.Finish();
    // An empty element cache is allowed, but the queue needs at least one slot. With QueueMaxSize
    // 30, a StateCacheMaxNumber of 30 passes and 29 is refused.
    if (c.ElementCacheSize < 0) fields.Fail("ElementCacheSize", "must not be negative");
    if (c.QueueMaxSize < 1) fields.Fail("QueueMaxSize", "must be at least 1");
    // The placement walk needs a sample for every slot.
    if (c.StateCacheMaxNumber < c.QueueMaxSize) fields.Fail("StateCacheMaxNumber", "must be at least QueueMaxSize");
    // CharacterElement multiplies every scale it applies by this value, so zero would flatten the
    // model and a negative value would mirror it.
    if (c.BaseScale <= 0) fields.Fail("BaseScale", "must be positive");
    return c;
}

const CharacterConfig& CharacterConfig::Global() {
    // Read once per configuration instance; the configuration is cached for the process.
    static const GameGlobalConfig* s_owner = nullptr;
    static std::optional<CharacterConfig> s_config;
    GameGlobalConfig& global = GameGlobalConfig::Instance();
    // s_owner is set after Load returns, so if Load throws, the next call tries again. The
    // returned reference points into s_config, whose content is replaced when another
    // configuration instance appears.
    if (s_owner != &global || !s_config) {
        s_config = Load(global.GlobalCharacterConfig(), GameGlobalConfig::kResourcePath);
        s_owner = &global;
    }
    return *s_config;
}

}  // namespace CustomGame
