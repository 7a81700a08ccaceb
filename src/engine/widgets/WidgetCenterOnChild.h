#pragma once
/// On the content of a WidgetScrollView: when a drag ends, springs the entry nearest the view's centre (the
/// glide speed taken into account) into the centre, and reports it: onCenter at once with the entry,
/// onFinished when the spring has settled.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetSystem.h"

namespace Engine {

class GameObject;
class WidgetScrollView;

class WidgetCenterOnChild : public Component, public WidgetAnimated {
public:
    /// Spring strength: higher settles faster (about 1/strength seconds).
    float springStrength = 8;
    /// Seconds of glide counted when choosing the entry after a flick.
    float momentumTime = 0.25f;

    std::function<void(GameObject*)> onCenter;
    std::function<void()> onFinished;

    /// Centres the entry nearest the view's centre.
    void Recenter();
    /// Springs this entry (a child of the content) to the centre; null does nothing.
    void CenterOn(GameObject* entry);
    /// Jumps without a spring.
    void CenterOnImmediately(GameObject* entry);
    /// The entry last centred (null before any).
    GameObject* centeredObject() const;
    bool springing() const { return m_springing; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LoadFields(const Fields& fields) override;
    void Animate(float unscaledDelta) override;

private:
    WidgetScrollView* ScrollView();
    /// Offset along the axis that brings the entry to the view's centre.
    float OffsetTo(GameObject& entry);

    WidgetScrollView* m_scrollView = nullptr;
    Handle<GameObject> m_centered;
    float m_remaining = 0;
    bool m_springing = false;
};

}  // namespace Engine
