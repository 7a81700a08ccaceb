#pragma once
/// The base of the seven gameplay managers of a run, driven by the main manager in BaseManagerType order.
/// Managers that listen to messages register in Init and remove their handlers in Reset.
#include "frame/observers/NormalObserver.h"

namespace CustomGame {

enum class BaseManagerType {
    Theme = 0,
    Character = 1,
    Ai = 2,
    Effect = 3,
    Level = 4,
    Camera = 5,
    Input = 6,
    BaseManagerTypeCount = 7
};

class BaseManager : public NormalObserver {
public:
    virtual void Awake() = 0;
    virtual void Init() = 0;
    virtual void Update() = 0;
    virtual void Reset() = 0;
    /// Lets go of what the manager holds before the scene is left. Only the character manager needs it.
    virtual void Destory() {}

protected:
    bool m_hasInit = false;
};

}  // namespace CustomGame
