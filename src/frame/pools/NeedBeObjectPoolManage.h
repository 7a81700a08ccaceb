#pragma once
/// The base of a component that a pool could manage: set up when lent, put back when given back. Nothing
/// derives from it yet.
#include "engine/scene/Component.h"

namespace CustomGame {

class NeedBeObjectPoolManage : public Engine::Component {
public:
    virtual void Init() = 0;
    virtual void Reset() = 0;
};

}  // namespace CustomGame
