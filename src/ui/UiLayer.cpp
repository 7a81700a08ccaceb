/*
 * Keeps the logical shown flag apart from the object's active state. A hidden tweened layer stays
 * active until the hide event arrives, whereas PopBgUiLayer and LayerPanel switch flag and object
 * together.
 */
#include "ui/UiLayer.h"

#include <stdexcept>

#include "frame/messages/EventArgs.h"
#include "ui/UiManager.h"

namespace CustomGame {

UiLayer::UiLayer(const UiLayerConfig& config) : m_config(config), m_gameObject(config.LayerTransform) {
    if (!m_gameObject)
        throw std::invalid_argument("the UI layer " + std::string(EnumName(config.Type)) + " has no LayerTransform");
    // The subscription stores a bare this pointer, so the destructor must remove it.
    UiManager::Instance().OnHideLayerObj.Add(this, [](void* self, void* sender, RecyclableEventArgs* args) {
        static_cast<UiLayer*>(self)->OnHideObject(sender, args);
    });
}

UiLayer::~UiLayer() {
    if (UiManager::HasInstance()) UiManager::Instance().OnHideLayerObj.Remove(this);
}

void UiLayer::OnHideObject(void*, RecyclableEventArgs* args) {
    auto* hide = dynamic_cast<HideLayerObjEventArgs*>(args);
    // The event reaches every layer. One that was shown again before its hide animation ended has
    // m_show set and stays on.
    if (!hide || m_show || hide->Type != m_config.Type) return;
    if (Engine::GameObject* object = m_gameObject.Get()) object->SetActive(false);
}

PopBgUiLayer::PopBgUiLayer(const UiLayerConfig& config) : UiLayer(config) {
    // Switched off directly, because m_show starts false and Hide would return early.
    m_gameObject->SetActive(false);
}

void PopBgUiLayer::Show() {
    if (m_show) return;
    m_show = true;
    m_gameObject->SetActive(true);
}

void PopBgUiLayer::Hide() {
    if (!m_show) return;
    m_show = false;
    m_gameObject->SetActive(false);
}

// The object is taken to be active already: m_show starts true, so a Show before any Hide changes
// nothing.
LayerPanel::LayerPanel(Engine::GameObject& baseObject) : m_baseObject(&baseObject) {}

void LayerPanel::Show() {
    if (m_show) return;
    m_show = true;
    if (auto* object = m_baseObject.Get()) object->SetActive(true);
}

void LayerPanel::Hide() {
    if (!m_show) return;
    m_show = false;
    if (auto* object = m_baseObject.Get()) object->SetActive(false);
}

}  // namespace CustomGame
