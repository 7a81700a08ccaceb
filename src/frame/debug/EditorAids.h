#pragma once
/// Scene components that serve the developers in the editor and take no part in play.
#include <string>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace Engine {
class WidgetTweenPosition;
}

namespace CustomGame {

/// Inside the editor: writes the value of its object's position tween to the debug log every frame.
class TweenDebug : public Engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    Engine::WidgetTweenPosition* m_tween = nullptr;
};

/// Marks an object for the editor's tools by an id; no behaviour.
class EditorTool : public Engine::Component {
public:
    void LoadFields(const Engine::Fields& fields) override { fields.Read("Id", Id); }
    std::string Id;
};

/// Marks a particle system that the editor may try out; no fields, no behaviour.
class EditParticleSystem : public Engine::Component {};

}  // namespace CustomGame
