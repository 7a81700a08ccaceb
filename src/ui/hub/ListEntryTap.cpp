/*
 * A click on a list entry makes its parent centre on it; without a parent or centring component,
 * nothing happens.
 */
#include "ui/hub/ListEntryTap.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetCenterOnChild.h"

namespace CustomGame {

void ListEntryTap::OnPointerClick(const Engine::PointerEvent&) {
    Engine::GameObject* content = gameObject().parent();
    if (!content) return;
    if (auto* center = content->GetComponent<Engine::WidgetCenterOnChild>()) center->CenterOn(&gameObject());
}

}  // namespace CustomGame
