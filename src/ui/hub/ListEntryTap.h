#pragma once
/// On an entry of a centring list (a child of the content that carries WidgetCenterOnChild): a tap springs
/// that entry to the centre, as a drag that ends near it would. A drag over the entry still scrolls the list.
#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvents.h"

namespace CustomGame {

class ListEntryTap : public Engine::Component, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& e) override;
};

}  // namespace CustomGame
