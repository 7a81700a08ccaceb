#pragma once
/// Owner of every 2D screen: one layer per UiLayerType, built one per frame during start-up and kept for the
/// application's life, so the same layers serve the loading scene, the hub, the run and the tutorial.
/// Controllers show and hide layers by type; every frame each layer polls what it shows. It also keeps the
/// localized labels and redraws them when the language changes.
#include <array>
#include <memory>
#include <vector>

#include "data/types/UiLayerType.h"
#include "frame/observers/Singletons.h"
#include "ui/UiEvent.h"
#include "ui/UiLayer.h"

namespace CustomGame {

class UiLabel;
class SimpleUiLabel;
class LoadingUiLayer;
class MainUiLayer;

/// The layer list (spelled so in the scene files).
struct UiConifg {
    std::vector<UiLayerConfig> LayerList;
};

class UiManager : public PersistentSingleton<UiManager> {
public:
    static constexpr int kLayerCount = static_cast<int>(UiLayerType::UiLayerTypeCount);

    UiManager();
    ~UiManager() override;

    UiConifg Config;
    /// The object tagged "UICamera", found at the end of start-up; button clicks sound there.
    Engine::Handle<Engine::GameObject> UICamera;

    UiEvent OnLanguageChange;
    UiEvent OnFinishShowPartyScore;
    /// The hide animations' ends, with a HideLayerObjEventArgs naming a layer type.
    UiEvent OnHideLayerObj;
    UiEvent OnPartyHideObj;

    // The start-up steps, in this order; FirstInitUi once per frame until it answers true.
    void FirstInitStart();
    /// Builds the layer of the next list entry; true (building nothing) once the list is done.
    bool FirstInitUi();
    void FirstInitEnd();
    /// The three steps in one call.
    void FirstInit();

    /// Hides every layer, refreshes the language, shows the application-loading layer.
    void Init();
    void ShowLayer(UiLayerType type);
    void HideLayer(UiLayerType type);
    /// Null for an empty slot.
    UiLayer* GetLayer(UiLayerType type) const;
    /// The loading layer of slot 1 (null when the slot is empty).
    LoadingUiLayer* GameLoading() const;
    /// The hub's main layer of slot 2 (null when the slot is empty); another class there throws
    /// std::bad_cast (a configuration fault).
    MainUiLayer* MainUi() const;
    /// Scroll the hub's island or dinosaur list to that entry and make it the selection.
    void SelectTheme(int selectId);
    void SelectCharacter(int selectId);

    /// Keeps the label for language refreshes; after start-up it is localized at once.
    void AddLabel(UiLabel* newLabel);
    void AddLabel(SimpleUiLabel* newLabel);
    /// The language refresh; also the handler of ChangeLanguage.
    void UpdateLanguage(void* sender, RecyclableEventArgs* args);
    /// After a scene switch emptied the notification centre: handle ChangeLanguage again.
    void OnChangeScene();
    void Reset() {}

    bool IsInit() const { return m_isInit; }
    bool IsFocus() const { return m_isFocus; }
    int InitStep() const { return m_initStep; }

    void LoadFields(const Engine::Fields& fields) override;
    void Update() override;
    void OnApplicationFocus(bool focus) override { m_isFocus = focus; }
    void OnDestroy() override;

private:
    Engine::Routine EndLanguageChange();

    std::array<std::unique_ptr<UiLayer>, kLayerCount> m_layerList;
    std::vector<UiLabel*> m_labelList;
    std::vector<SimpleUiLabel*> m_nLabelList;
    bool m_isFocus = false;
    bool m_isInit = false;
    int m_initStep = 0;
};

}  // namespace CustomGame
