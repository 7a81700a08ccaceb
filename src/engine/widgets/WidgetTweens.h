#pragma once
/// The tweened properties: position (the anchored position of a widget object, else the local position),
/// scale, alpha (the object's group alpha, fading it with everything under it) and colour (of its widget).
#include "engine/core/Math.h"
#include "engine/widgets/WidgetTweener.h"

namespace Engine {

class WidgetTweenPosition : public WidgetTweener {
public:
    Vector3 from{0, 0, 0}, to{0, 0, 0};
    void LoadFields(const Fields& fields) override;

protected:
    void OnUpdate(float t, bool finished) override;
};

class WidgetTweenScale : public WidgetTweener {
public:
    Vector3 from{1, 1, 1}, to{1, 1, 1};
    void LoadFields(const Fields& fields) override;

protected:
    void OnUpdate(float t, bool finished) override;
};

class WidgetTweenAlpha : public WidgetTweener {
public:
    float from = 1, to = 1;
    void LoadFields(const Fields& fields) override;

protected:
    void OnUpdate(float t, bool finished) override;
};

class WidgetTweenColor : public WidgetTweener {
public:
    Color from{1, 1, 1, 1}, to{1, 1, 1, 1};
    void LoadFields(const Fields& fields) override;

protected:
    void OnUpdate(float t, bool finished) override;
};

}  // namespace Engine
