/*
 * Turns the pool configuration into a list of templates, one nested load per entry, and reports
 * bad values and unknown keys through the field reader.
 */
#include "frame/pools/PrefabPoolParameter.h"

#include "data/types/ObjectType.h"
#include "engine/assets/Fields.h"
#include "frame/startup/EnumFields.h"

namespace CustomGame {

void PrefabPoolParameter::Load(const Engine::Fields& f) {
    f.Read("Id", Id);
    ReadEnumField(f, "BelongType", BelongType);
    f.Read("ContainPrefab", ContainPrefab);
    f.Read("SelfDestory", SelfDestory);
    f.Read("AutoEnsureNumber", AutoEnsureNumber);
    f.Read("RandomName", RandomName);
    f.Read("ShowShadow", ShowShadow);
    f.Read("ContainNumber", ContainNumber);
    if (Id.empty()) f.Error("Id", "every pooled template needs an id");
    if (ContainPrefab.empty()) f.Error("ContainPrefab", "every pooled template needs a template");
    // Zero passes; -1 is reported.
    if (ContainNumber < 0) f.Error("ContainNumber", "cannot be negative");
}

void PoolConfig::Load(const Engine::Fields& f) {
    // Without the clear, a second load would append to the earlier templates.
    AllPrefabPoolParameters.clear();
    for (const Engine::Fields& entry : f.Children("AllPrefabPoolParameters")) {
        AllPrefabPoolParameters.emplace_back();
        AllPrefabPoolParameters.back().Load(entry);
        // Has to follow the entry's Load, since a key counts as read only once Load has asked for
        // it.
        for (const auto& key : entry.UnreadKeys()) entry.Error(key, "unknown key");
    }
}

}  // namespace CustomGame
