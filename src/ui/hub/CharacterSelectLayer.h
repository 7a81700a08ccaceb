#pragma once
/// The dinosaur chooser of the hub (view Level2): a dragged and tapped list of one head per dinosaur type in
/// display order (found types first). The centred entry decides what the panel shows: a found type's name,
/// ability, duration, level bar and level-up button, or a type not found yet with the island where it lives.
/// Centring a found type selects it.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetSprite.h"
#include "ui/UiSubLayer.h"
#include "ui/buttons/LevelUpButton.h"
#include "ui/layout/ScrollView.h"

namespace CustomGame {

class UiDynamicLabel;

/// One head of the list.
class CharacterSelectScrollViewItem {
public:
    explicit CharacterSelectScrollViewItem(Engine::GameObject& obj);
    void Update(int showCharacterTypeId);

private:
    int m_showCharacterTypeId = -1;
    Engine::Handle<Engine::WidgetSprite> m_headSprite;
    Engine::Handle<Engine::GameObject> m_unlockObj, m_lockObj;
    UiDynamicLabel* m_levelLabel = nullptr;
    int m_showLevel = -1;
    bool m_showCharacterFinded = true;
};

class CharacterSelectScrollView : public ScrollView {
public:
    explicit CharacterSelectScrollView(Engine::GameObject& scroll);
    void Update();

private:
    std::vector<CharacterSelectScrollViewItem> m_showItemArray;
};

/// A dinosaur type's name.
class CharacterNameLabel {
public:
    explicit CharacterNameLabel(Engine::GameObject* obj);
    ~CharacterNameLabel();
    CharacterNameLabel(const CharacterNameLabel&) = delete;
    CharacterNameLabel& operator=(const CharacterNameLabel&) = delete;
    void Update(int characterId);

private:
    UiDynamicLabel* m_label = nullptr;
    int m_characterId = -1;
};

/// The hint naming the island where a type not found yet can be met.
class CharacterStateLabel {
public:
    explicit CharacterStateLabel(Engine::GameObject* obj);
    ~CharacterStateLabel();
    CharacterStateLabel(const CharacterStateLabel&) = delete;
    CharacterStateLabel& operator=(const CharacterStateLabel&) = delete;
    void Update(int characterId);
    void Show();
    void Hide();

private:
    UiDynamicLabel* m_characterForenoticeLabel = nullptr;
    int m_characterId = -1;
    bool m_show = false;
};

/// The ability bar: the level reached out of the maximum, labelled with the ability's duration.
class CharacterAbilityProcess {
public:
    explicit CharacterAbilityProcess(Engine::GameObject* obj);
    void Update(float curKeepTime, int curLevel, int maxLevel);
    float CurProcess() const { return m_curProcess; }

private:
    Engine::Handle<Engine::WidgetSprite> m_process;
    UiDynamicLabel* m_processDynamicLabel = nullptr;
    float m_targetProcess = 0;
    float m_curProcess = 0;
};

/// A found type's ability, its bar and the level-up button.
class CharacterDetailMessage {
public:
    explicit CharacterDetailMessage(Engine::GameObject* obj);
    ~CharacterDetailMessage();
    CharacterDetailMessage(const CharacterDetailMessage&) = delete;
    CharacterDetailMessage& operator=(const CharacterDetailMessage&) = delete;
    void Update(int showCharacterId);
    void Show();
    void Hide();

private:
    void FillTexts();
    Engine::Handle<Engine::GameObject> m_baseObject;
    std::unique_ptr<LevelUpButton> m_levelUpButton;
    std::unique_ptr<CharacterAbilityProcess> m_abilityProcess;
    UiDynamicLabel* m_abilityNameLabel = nullptr;
    UiDynamicLabel* m_abilityDescribeLabel = nullptr;
    bool m_show = false;
    int m_showCharacterId = -1;
};

class CharacterSelectLayer : public UiSubLayer {
public:
    explicit CharacterSelectLayer(Engine::GameObject& root);
    void Update() override;
    void Show(float delayTime) override;
    void Hide(float delayTime) override;
    void SelectCharacter(int characterId);

    int ShowCharacterId() const { return m_showCharacterId; }
    bool ShowCharacterFinded() const { return m_showCharacterFinded; }

private:
    std::unique_ptr<CharacterNameLabel> m_characterNameLabel;
    std::unique_ptr<CharacterStateLabel> m_stateLabel;
    std::unique_ptr<CharacterDetailMessage> m_detailMessage;
    std::unique_ptr<CharacterSelectScrollView> m_selectScrollView;
    int m_showCharacterId = 350;
    bool m_showCharacterFinded = false;
};

}  // namespace CustomGame
