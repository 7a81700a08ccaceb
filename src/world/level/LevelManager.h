#pragma once
/// The run's course builder (manager 4): eleven layers, each placing its opening show at Init and then
/// recycling one mix at a time as the head mover's position arrives by message 103. At most one layer
/// advances per message, the lowest ready one.
#include <array>
#include <memory>

#include "data/types/LevelLayerType.h"
#include "frame/managers/BaseManager.h"
#include "world/level/LevelLayerManager.h"

namespace CustomGame {

class RecyclableEventArgs;

class LevelManager : public BaseManager {
public:
    static constexpr int kLayerCount = static_cast<int>(LevelLayerType::LevelLayerTypeCount);

    /// Takes the scene's course configuration; every layer draws its first cycle here.
    LevelManager();
    void Awake() override { m_hasInit = false; }
    void Init() override;
    void Update() override {}
    void Reset() override;

    void CheckLevelLayerUpdate(void* sender, RecyclableEventArgs* e);
    LevelLayerManager* Layer(LevelLayerType type) const { return m_layersManagers[std::size_t(type)].get(); }

private:
    std::array<std::unique_ptr<LevelLayerManager>, kLayerCount> m_layersManagers;
};

}  // namespace CustomGame
