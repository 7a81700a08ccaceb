#pragma once
/// The two loading screens. The start-up screen (AppLoadingLayer) is shown by the UI manager's last start-up
/// step and closes itself on the first frame the loading flag is set; its animator plays the language's
/// version (state -1 for simplified Chinese, 1 otherwise). The screen between hub and run (LoadingLayer)
/// shows a random tip, the first 1 s after it opens and a new one every 4 s of wall clock. Neither tweens.
#include <cstdint>

#include <memory>

#include "engine/core/Handle.h"
#include "ui/UiLayer.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/WidgetLabel.h"

namespace CustomGame {

class AppLoadingUiLayer : public UiLayer {
public:
    explicit AppLoadingUiLayer(const UiLayerConfig& config);
    void Show() override;
    void Hide() override;
    void Update() override;

private:
    Engine::Handle<Engine::Animator> m_animator;
};

/// The loading tip: chosen on the wall clock, emptied when the language changes.
class TipLabel {
public:
    explicit TipLabel(Engine::WidgetLabel* label);
    ~TipLabel();
    TipLabel(const TipLabel&) = delete;
    TipLabel& operator=(const TipLabel&) = delete;

    void FirstShow();
    void Update();
    void OnLanguageChange();

private:
    Engine::Handle<Engine::WidgetLabel> m_tipLabel;
    /// Wall-clock ticks (100 ns) when the shown tip was chosen.
    std::int64_t m_lastShowTime = 0;
};

class LoadingUiLayer : public UiLayer {
public:
    explicit LoadingUiLayer(const UiLayerConfig& config);
    void Show() override;
    void Hide() override;
    void Update() override;

private:
    std::unique_ptr<TipLabel> m_tipLabel;
};

}  // namespace CustomGame
