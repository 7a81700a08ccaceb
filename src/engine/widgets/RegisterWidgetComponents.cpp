/*
 * Ties each widget component class to the name under which the registry knows it.
 */
#include "engine/widgets/RegisterWidgetComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiEventListener.h"
#include "engine/widgets/WidgetButton.h"
#include "engine/widgets/WidgetCenterOnChild.h"
#include "engine/widgets/WidgetClip.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/widgets/WidgetGrid.h"
#include "engine/widgets/WidgetImage.h"
#include "engine/widgets/WidgetLabel.h"
#include "engine/widgets/WidgetScrollView.h"
#include "engine/widgets/WidgetSprite.h"
#include "engine/widgets/WidgetTweens.h"

namespace Engine {

// The names are spelled out as strings, so renaming a class does not change its registered name,
// while editing a string does. Widget itself has no entry: it is abstract, with texture and OnFill
// left to its subclasses, so no object of it can be created. A new concrete widget component needs
// its own line here to be registered by this function.
void RegisterWidgetComponents(ComponentRegistry& r) {
    r.Add<Canvas>("Canvas");
    r.Add<RectTransform>("RectTransform");
    r.Add<UiEventListener>("UiEventListener");
    r.Add<WidgetButton>("WidgetButton");
    r.Add<WidgetCenterOnChild>("WidgetCenterOnChild");
    r.Add<WidgetClip>("WidgetClip");
    r.Add<WidgetCollider>("WidgetCollider");
    r.Add<WidgetGrid>("WidgetGrid");
    r.Add<WidgetImage>("WidgetImage");
    r.Add<WidgetLabel>("WidgetLabel");
    r.Add<WidgetScrollView>("WidgetScrollView");
    r.Add<WidgetSprite>("WidgetSprite");
    r.Add<WidgetTweenAlpha>("WidgetTweenAlpha");
    r.Add<WidgetTweenColor>("WidgetTweenColor");
    r.Add<WidgetTweenPosition>("WidgetTweenPosition");
    r.Add<WidgetTweenScale>("WidgetTweenScale");
}

}  // namespace Engine
