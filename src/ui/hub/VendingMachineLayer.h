#pragma once
/// The selected island's coin machine (hub view VendingMachine): its name and level, a bar of its output
/// (level reached out of the maximum, labelled with coins a minute), a bar of the coins waiting (out of the
/// cap), the collect button and the level-up button with its price, all polled every frame.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetSprite.h"
#include "ui/UiSubLayer.h"
#include "ui/buttons/LevelUpButton.h"

namespace CustomGame {

class UiDynamicLabel;

class VendingMachineNameLabel {
public:
    explicit VendingMachineNameLabel(Engine::GameObject* obj);
    ~VendingMachineNameLabel();
    VendingMachineNameLabel(const VendingMachineNameLabel&) = delete;
    VendingMachineNameLabel& operator=(const VendingMachineNameLabel&) = delete;
    void Update(int showTheme);

private:
    UiDynamicLabel* m_label = nullptr;
    int m_showTheme = -1;
};

/// What the two bars share: a filled sprite stepping towards its target, a label, the speed-up mark.
class ThemeProgressBar {
public:
    explicit ThemeProgressBar(Engine::GameObject* obj);
    float CurProcess() const { return m_curProcess; }

protected:
    void Step(float target);
    Engine::Handle<Engine::WidgetSprite> m_process;
    UiDynamicLabel* m_processDynamicLabel = nullptr;
    float m_targetProcess = 0;
    float m_curProcess = 0;
    Engine::Handle<Engine::GameObject> m_speedUpObj;
    bool m_showSpeedUp = false;
};

/// The output bar: coins a minute.
class ThemeOutPutProgress : public ThemeProgressBar {
public:
    using ThemeProgressBar::ThemeProgressBar;
    void Update(int curSpeed, int curLevel, int maxLevel);
};

/// The waiting-coins bar: coins waiting and the cap.
class ThemeStoreProgress : public ThemeProgressBar {
public:
    using ThemeProgressBar::ThemeProgressBar;
    void Update(int maxStore, int curStore);
};

class VendingMachineLayer : public UiSubLayer {
public:
    explicit VendingMachineLayer(Engine::GameObject& root);
    void Update() override;
    void Show(float delayTime) override;
    void Hide(float delayTime) override;

    const ThemeOutPutProgress& OutputProcess() const { return *m_outputProcess; }
    const ThemeStoreProgress& StoreProcess() const { return *m_storeProcess; }

private:
    std::unique_ptr<VendingMachineNameLabel> m_vendingMachineNameLabel;
    std::unique_ptr<LevelUpButton> m_levelUpButton;
    std::unique_ptr<ThemeOutPutProgress> m_outputProcess;
    std::unique_ptr<ThemeStoreProgress> m_storeProcess;
    UiDynamicLabel* m_levelLabel = nullptr;
    int m_showLevel = -1;
};

}  // namespace CustomGame
