/*
 * Builds the layers from the configured list, one entry per FirstInitUi call, and stores each in
 * the slot of its type number. ShowLayer, HideLayer and the typed getters all go through GetLayer,
 * which checks the range. FirstInitEnd then hides everything, shows the loading layer and opens
 * the gates for per-frame updates. A language refresh runs through the event's subscribers first,
 * then the two label lists, and holds a flag in UiStateManager until the end of the frame.
 */
#include "ui/UiManager.h"

#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "frame/messages/EventArgs.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/startup/ClassFactory.h"
#include "frame/startup/EnumFields.h"
#include "frame/state/StateManager.h"
#include "ui/UiStateManager.h"
#include "ui/hub/MainUiLayer.h"
#include "ui/labels/UiLabel.h"
#include "ui/loading/LoadingUiLayer.h"

namespace CustomGame {
namespace {
constexpr std::string_view kUiCameraTag = "UICamera";

UiStateManager* UiState() {
    return StateManager::HasInstance() ? StateManager::Instance().UiState.get() : nullptr;
}
}  // namespace

UiManager::UiManager() = default;
UiManager::~UiManager() = default;

void UiManager::LoadFields(const Engine::Fields& fields) {
    const Engine::Fields config = fields.Child("Config");
    // Cleared first, so that loading the fields again replaces the list instead of appending to
    // it.
    Config.LayerList.clear();
    for (const Engine::Fields& entry : config.Children("LayerList")) {
        UiLayerConfig& layer = Config.LayerList.emplace_back();
        entry.Read("LayerName", layer.LayerName);
        ReadEnumField(entry, "Type", layer.Type);
        layer.LayerTransform = entry.Object("LayerTransform");
        entry.Read("IsPopLayer", layer.IsPopLayer);
        for (const auto& key : entry.UnreadKeys()) entry.Error(key, "unknown key");
    }
    for (const auto& key : config.UnreadKeys()) config.Error(key, "unknown key");
}

void UiManager::FirstInitStart() {
    for (auto& slot : m_layerList) slot.reset();
    m_initStep = 0;
}

bool UiManager::FirstInitUi() {
    // With three entries, the first three calls each handle one and return false; the fourth
    // builds nothing and returns true.
    if (m_initStep >= static_cast<int>(Config.LayerList.size())) return true;
    const UiLayerConfig& config = Config.LayerList[std::size_t(m_initStep)];
    const int slot = static_cast<int>(config.Type);
    // A type without a layer is logged and leaves its slot empty, so that the start-up goes on.
    std::unique_ptr<UiLayer> layer;
    // Only std::out_of_range is caught. The std::invalid_argument that UiLayer throws for a
    // missing LayerTransform is a sibling class, so it leaves this method with m_initStep not
    // advanced.
    try {
        layer = ClassFactory::CreateUiLayer(config);
    } catch (const std::out_of_range& error) {
        Engine::Log::Error("{}", error.what());
    }
    // An entry that keeps the default type UiLayerTypeCount has a slot equal to kLayerCount, fails
    // the range check, and its layer is destroyed on return. A second entry of the same type
    // replaces the first one's layer.
    if (layer && slot >= 0 && slot < kLayerCount) m_layerList[std::size_t(slot)] = std::move(layer);
    ++m_initStep;
    return false;
}

void UiManager::FirstInitEnd() {
    Init();
    Engine::GameObject* camera = gameObject().world().FindWithTag(kUiCameraTag);
    UICamera = camera;
    NotificationUtil::SetUiCameraTransform(camera ? &camera->transform() : nullptr);
    m_isFocus = true;
    // From here on Update polls the layers and AddLabel localizes a UiLabel at once. Labels added
    // earlier were only stored and depend on a refresh for their text.
    m_isInit = true;
    UpdateLanguage(nullptr, nullptr);
}

void UiManager::FirstInit() {
    FirstInitStart();
    while (!FirstInitUi()) {
    }
    FirstInitEnd();
}

void UiManager::Init() {
    for (auto& layer : m_layerList)
        if (layer) layer->Hide();
    UpdateLanguage(nullptr, nullptr);
    ShowLayer(UiLayerType::AppLoadingLayer);
}

void UiManager::ShowLayer(UiLayerType type) {
    UiLayer* layer = GetLayer(type);
    if (!layer) return;
    layer->Show();
    if (layer->IsPopLayer())
        if (UiLayer* background = GetLayer(UiLayerType::PopBgLayer)) background->Show();
}

void UiManager::HideLayer(UiLayerType type) {
    UiLayer* layer = GetLayer(type);
    if (!layer) return;
    layer->Hide();
    // The background keeps one flag and no count, so hiding any pop-up layer switches it off, even
    // while another pop-up layer is still shown.
    if (layer->IsPopLayer())
        if (UiLayer* background = GetLayer(UiLayerType::PopBgLayer)) background->Hide();
}

UiLayer* UiManager::GetLayer(UiLayerType type) const {
    const int slot = static_cast<int>(type);
    if (slot < 0 || slot >= kLayerCount) return nullptr;
    return m_layerList[std::size_t(slot)].get();
}

LoadingUiLayer* UiManager::GameLoading() const {
    // The pointer cast also gives null when the slot holds another class, where MainUi, casting a
    // reference, throws.
    return dynamic_cast<LoadingUiLayer*>(GetLayer(UiLayerType::LoadingLayer));
}

MainUiLayer* UiManager::MainUi() const {
    UiLayer* layer = GetLayer(UiLayerType::MainLayer);
    return layer ? &dynamic_cast<MainUiLayer&>(*layer) : nullptr;
}

void UiManager::SelectTheme(int selectId) {
    if (MainUiLayer* main = MainUi()) main->SelectThemeId(selectId);
}

void UiManager::SelectCharacter(int selectId) {
    if (MainUiLayer* main = MainUi()) main->SelectCharacterId(selectId);
}

void UiManager::AddLabel(UiLabel* newLabel) {
    if (!newLabel) return;
    // The list keeps a bare pointer and this class has no call to take one out, so a label must
    // outlive the refreshes.
    m_labelList.push_back(newLabel);
    if (m_isInit) newLabel->UpdateLanguage();
}

void UiManager::AddLabel(SimpleUiLabel* newLabel) {
    // This overload only stores the label, also after start-up; the next UpdateLanguage redraws
    // it.
    if (newLabel) m_nLabelList.push_back(newLabel);
}

void UiManager::UpdateLanguage(void*, RecyclableEventArgs*) {
    UiStateManager* state = UiState();
    // Set before anything is redrawn, so code that runs during the refresh already sees the flag.
    if (state) state->ChangeLanguageStart();
    if (!OnLanguageChange.Empty()) OnLanguageChange.Raise(nullptr, nullptr);
    for (UiLabel* label : m_labelList) label->UpdateLanguage();
    for (SimpleUiLabel* label : m_nLabelList) label->UpdateLanguage();
    if (state) StartRoutine(EndLanguageChange());
}

Engine::Routine UiManager::EndLanguageChange() {
    co_await Engine::EndOfFrame{};
    // Fetched again after the wait, because the state holder may have gone before the frame ended.
    if (UiStateManager* state = UiState()) state->ChangeLanguageEnd();
}

void UiManager::OnChangeScene() {
    const EventHandler handler = EventHandler::Bind<&UiManager::UpdateLanguage>(this);
    // Removed before it is added, so that a repeated call does not leave the handler registered
    // twice.
    RemoveEventHandler(MessageType::ChangeLanguage, handler);
    AddEventHandler(MessageType::ChangeLanguage, handler);
}

void UiManager::Update() {
    if (!m_isInit || !m_isFocus) return;
    for (auto& layer : m_layerList)
        if (layer) layer->Update();
}

void UiManager::OnDestroy() {
    // The layers unsubscribe from this manager's events as they go.
    for (auto& layer : m_layerList) layer.reset();
    // Comes after the layers are destroyed, since their destructors reach this manager through
    // HasInstance and Instance.
    PersistentSingleton<UiManager>::OnDestroy();
}

}  // namespace CustomGame
