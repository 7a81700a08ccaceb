#pragma once
/// Small layout components: a group offset that replaces (never accumulates) a shift from the remembered
/// place, an x scale and a collider size that follow the screen's aspect ratio.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace CustomGame {

/// On a widget object the place is its anchored position (the layout writes the local x and y from it).
class AutoOffset : public Engine::Component {
public:
    bool IsAdd = true;
    /// Screens pick the components of one group by this id.
    int GroupId = 0;

    void Awake() override { InitCache(); }
    void LoadFields(const Engine::Fields& fields) override;
    /// Remembers the place once.
    void InitCache();
    /// The remembered place plus (or minus) the offset.
    void Offset(float x, float y, float z);

private:
    bool m_initCache = false;
    Engine::Vector3 m_oriLocalPosition{0, 0, 0};
};

class AutoScale : public Engine::Component {
public:
    /// The x scale at the reference aspect.
    float OriXscale = 1;
    /// The reference width / height.
    float OriScreenRate = 0.5625f;

    void Awake() override;
    void LoadFields(const Engine::Fields& fields) override;
};

/// Spelled so in the scene files. Index 0 for screens up to 9:16, 1 for wider ones.
struct BoxColliserAdptiveConfig {
    std::vector<float> WidthArray{0, 0};
    std::vector<float> HeightArray{0, 0};
};

class BoxColliderAdaptive : public Engine::Component {
public:
    BoxColliserAdptiveConfig Config;
    void Start() override;
    void LoadFields(const Engine::Fields& fields) override;
};

}  // namespace CustomGame
