#pragma once
/// Touch steering, the run's seventh manager, updated last each frame. One finger (or the mouse's primary
/// button) dragged sideways tells the head mover how fast to swerve; a drag that stops growing, stalls or
/// ends turns the head back to the middle, and lifting the finger releases a ready ability. The back key
/// becomes a message. It knows nothing of the queue: it reads the run state and posts messages.
#include "engine/core/Math.h"
#include "frame/managers/BaseManager.h"

namespace CustomGame {

enum class SwipeType : int { Move = 0, Stop = 1 };

/// The steering's tuning; the steering setting overrides XInputUnit at each Init and OnFocus.
struct InputConfig {
    float XInputUnit = 300;                    ///< screen pixels that count as one unit of drag
    float XInputScale = 1;                     ///< exponent on the drag in units
    float KeepChangeValueFramesMaxCount = 10;  ///< sixtieths of a second a drag may hold still

    /// Strict read of the global configuration's steering part.
    static InputConfig FromGlobalConfig();
};

struct InputState {
    SwipeType CurSwipeType = SwipeType::Stop;
    bool LastFrameTouch = false;
    bool CurFrameTouch = false;
    int CurType = 0;
    Engine::Vector2 StartFrameSwipePosition{-1, -1};  ///< screen pixels
    float LastFrameChangeValue = 0;
    float ChangeValueTime = 0;      ///< seconds since the drag started or restarted
    float KeepChangeValueTime = 0;  ///< seconds the drag value has held still

    void Init() { *this = InputState{}; }
};

class InputManager : public BaseManager {
public:
    InputManager() : InputManager(InputConfig::FromGlobalConfig()) {}
    explicit InputManager(InputConfig config) : m_config(config) {}

    void Awake() override { m_hasInit = false; }
    void Init() override;
    void Update() override;
    void Reset() override { m_hasInit = false; }
    /// Play begins or resumes (also takes the steering setting again): forget the touch so that a press on a screen
    /// button does not steer.
    void OnFocus();

    const InputState& State() const { return m_state; }

private:
    bool CanSteer() const;
    void OnSwipeStart(Engine::Vector2 position);
    void OnSwipe(Engine::Vector2 position);
    void OnSwipeEnd();
    void TakeSteeringSetting();

    InputConfig m_config;
    InputState m_state;
};

}  // namespace CustomGame
