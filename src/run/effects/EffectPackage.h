#pragma once
/// The package of every pooled effect: when the pool takes the object back it returns under its pool
/// parent, at its first scale, undoing the parent that an EffectAdd gave it.
#include "engine/core/Math.h"
#include "frame/pools/PrefabPackage.h"

namespace Engine {
class Transform;
}

namespace CustomGame {

class EffectPackage : public PrefabPackage {
public:
    explicit EffectPackage(PrefabElement& element);

    void UpdatePackage(PrefabElement& element) override;
    void UsePackage() override {}
    void ResetPackage() override;

private:
    Engine::Transform* m_initParent = nullptr;
    Engine::Vector3 m_initScale{1, 1, 1};
};

}  // namespace CustomGame
