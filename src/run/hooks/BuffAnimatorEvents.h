#pragma once
/// Animation-event receivers of the buff animations: the size and monkey animations report the ends of
/// their start and end phases, which the animator-controlled buffs wait for; the coin beat pays the coins
/// of the add-coin buff at every beat.
#include "engine/scene/Component.h"

namespace CustomGame {

class BuffAnimatorEvent : public Engine::Component {
public:
    /// "SendBuffStartAnimatorFinish" / "SendBuffEndAnimatorFinish" with a BuffType member name.
    bool OnMessage(std::string_view method, std::string_view argument) override;
};

class AddCoinBuffAnimatorController : public Engine::Component {
public:
    void Start() override;
    /// "AddCoin".
    bool OnMessage(std::string_view method, std::string_view argument) override;

    int AddCoinNumber() const { return m_addCoinNumber; }

private:
    int m_addCoinNumber = 0;
};

}  // namespace CustomGame
