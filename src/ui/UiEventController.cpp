/*
 * Turns animation callbacks into events for the screens. OnMessage picks a handler by method name,
 * while LayerEventController also listens to its object's tweener. Both ways of ending a hide
 * animation meet in RaiseHideLayerObj, which raises the UI manager's event synchronously, so the
 * layers have reacted by the time it returns.
 */
#include "ui/UiEventController.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetTweener.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/NotificationCenter.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/startup/EnumFields.h"
#include "frame/state/StateManager.h"
#include "ui/UiManager.h"

namespace CustomGame {

void RaiseHideLayerObj(UiLayerType type) {
    INotificationCenter& centre = NotificationCenter::GetInstance();
    auto* args = centre.LoadEventArgsAs<HideLayerObjEventArgs>(MessageType::HideLayerObj);
    if (!args) return;
    args->Init(type);
    UiManager::Instance().OnHideLayerObj.Raise(nullptr, args);
    // Raise has returned, so the subscribers are done with the arguments. One that kept the
    // pointer would be holding an object that is back in the pool.
    centre.UnLoadEventArgs(args);
}

void UIEventController::FinishShowFirstLoading() {
    // Remembered, for a hub scene that starts listening only after this post.
    if (StateManager::HasInstance() && StateManager::Instance().EduState)
        StateManager::Instance().EduState->FirstLoadingShown = true;
    NotificationUtil::NoArgsMessage(MessageType::EduGameStartLoading);
}

void UIEventController::FinishShowPartyScore() {
    UiManager::Instance().OnFinishShowPartyScore.Raise(nullptr, nullptr);
}

void UIEventController::HideLayerObj(int layerType) {
    RaiseHideLayerObj(static_cast<UiLayerType>(layerType));
}

bool UIEventController::OnMessage(std::string_view method, std::string_view argument) {
    if (method == "FinishShowFirstLoading") {
        FinishShowFirstLoading();
    } else if (method == "FinishShowPartyScore") {
        FinishShowPartyScore();
    } else if (method == "HideLayerObj") {
        int type = 0;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), type);
        // The end check demands that the whole argument is a number: "3x" parses as 3 but stops
        // before the x and is refused. An empty argument fails through the error code.
        if (error != std::errc() || end != argument.data() + argument.size()) {
            Engine::Log::Error("HideLayerObj on \"{}\" wants a layer number, not \"{}\"", gameObject().name(),
                               argument);
            // True although nothing was raised: the method name was recognised, and false is kept
            // for names this component does not handle.
            return true;
        }
        HideLayerObj(type);
    } else {
        return false;
    }
    return true;
}

bool LayerEventController::OnMessage(std::string_view method, std::string_view) {
    if (method != "HideLayerObj") return false;
    HideLayerObj();
    return true;
}

void LayerEventController::Start() {
    Engine::WidgetTweener* tween = gameObject().GetComponent<Engine::WidgetTweener>();
    if (!tween) return;
    // The callback holds handles instead of raw pointers, so it does nothing once the controller
    // or the tweener is gone. A finished forward play is a show animation and is ignored; only a
    // reverse play reports the hide.
    tween->AddOnFinished(
        [self = Engine::Handle<LayerEventController>(this), t = Engine::Handle<Engine::WidgetTweener>(tween)] {
            if (LayerEventController* controller = self.Get(); controller && t && !t->isForward())
                controller->HideLayerObj();
        });
}

void LayerEventController::LoadFields(const Engine::Fields& fields) {
    ReadEnumField(fields, "LayerType", LayerType);
}

}  // namespace CustomGame
