#pragma once
/// Immediate-mode buttons for development components, drawn on top of every canvas. A component registers a
/// callback with the widget system (in OnEnable, and leaves in OnDisable); once a frame, in the Animate phase
/// after layout, the system runs the callbacks, and each Button call inside one queues a flat quad with a
/// centred label for the widget renderer. A button answers true in the frame in which a touch ends inside it.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/WidgetGeometry.h"

namespace Engine {

class Component;

class ImmediateGui {
public:
    ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;

    /// Registers the component's GUI pass with the current widget system (none: nothing happens). A component
    /// has one pass; adding again replaces it.
    static void Add(Component& owner, std::function<void()> pass);
    static void Remove(Component& owner);
    /// Inside a GUI pass: queues a button over these pixels (from the bottom left) and tells whether a touch
    /// ended inside it this frame. Outside a pass it queues nothing and answers false.
    static bool Button(Rect pixels, std::string_view text);

    // The widget system's side.
    void AddPass(Component& owner, std::function<void()> pass);
    void RemovePass(Component& owner);
    /// Forgets last frame's buttons and runs every registered pass for a picture of this size.
    void RunPasses(Vector2 screenSize);
    bool QueueButton(Rect pixels, std::string_view text);

    // The renderer's side.
    std::size_t buttonCount() const { return m_count; }
    Vector2 screenSize() const { return m_screenSize; }
    /// A white pixel under the buttons' faces.
    const TexturePtr& flatTexture() const { return m_white; }
    /// The faces (over flatTexture) and the labels (over the interface font's atlas) in pixels from the bottom
    /// left. Glyphs are fetched here, at drawing time, so a cleared atlas only needs another fill.
    void Fill(WidgetGeometry& faces, WidgetGeometry& labels);

private:
    struct Pass {
        Component* owner;
        std::function<void()> run;
    };
    struct Queued {
        Rect pixels;
        std::string text;
    };
    std::vector<Pass> m_passes;
    std::vector<Queued> m_buttons;  // the first m_count are this frame's; the rest keep their storage
    std::size_t m_count = 0;
    std::u32string m_chars;
    TexturePtr m_white;
    Vector2 m_screenSize{0, 0};
    bool m_inPass = false;
};

}  // namespace Engine
