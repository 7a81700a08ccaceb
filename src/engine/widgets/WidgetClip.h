#pragma once
/// Clips everything under its object to the object's box (scroll views): drawing is cut with a scissor
/// rectangle and the pointer reaches nothing outside it. Nested clips intersect.
#include "engine/scene/Component.h"

namespace Engine {

class WidgetClip : public Component {};

}  // namespace Engine
