/*
 * Owns one buff per type in an array indexed by the type's number and forwards calls to it. The
 * constructor refuses a list that leaves a slot empty, so the other methods use the slots without
 * null checks. Calls without a type act on CurActivityType and do nothing when there is no
 * ability.
 */
#include "run/buff/CharacterBuffManager.h"

#include <stdexcept>
#include <string>

#include "frame/startup/ClassFactory.h"
#include "run/buff/CharacterBuffKinds.h"
#include "run/states/RunStateManager.h"

namespace CustomGame {

CharacterBuffManager::CharacterBuffManager(const CharacterBuffConfig& config) {
    for (const CharacterBuffElementConfig& entry : config.BuffList) {
        const auto index = std::size_t(entry.Type);
        // A negative type becomes a huge unsigned index, so this one test covers both ends. If a
        // type is listed twice, the later entry replaces the earlier.
        if (index >= m_buffArray.size()) throw std::out_of_range("buff type " + std::to_string(index));
        m_buffArray[index] = ClassFactory::CreateCharacterBuff(entry);
    }
    for (std::size_t i = 0; i < m_buffArray.size(); ++i)
        if (!m_buffArray[i]) throw std::invalid_argument("the buff list lacks type " + std::to_string(i));
}

CharacterBuff& CharacterBuffManager::At(BuffType type) {
    const auto index = std::size_t(type);
    if (index >= m_buffArray.size()) throw std::out_of_range("buff type " + std::to_string(index));
    return *m_buffArray[index];
}

const CharacterBuff& CharacterBuffManager::At(BuffType type) const {
    return const_cast<CharacterBuffManager*>(this)->At(type);
}

void CharacterBuffManager::Init() {
    for (auto& buff : m_buffArray) {
        buff->Activity = false;
        buff->Init();
    }
}

void CharacterBuffManager::Update() {
    for (auto& buff : m_buffArray) buff->Update();
}

// Ignored while the ability's buff is active, so a repeated press neither extends it nor counts as
// another use. The overload with a type has no such check and records nothing.
void CharacterBuffManager::RegisterBuff() {
    if (!HasAbility() || At(CurActivityType).Activity) return;
    At(CurActivityType).RegisterBuff();
    if (RunStateManager* run = RunStateManager::Live())
        run->Record->AddReleaseSkillNum(static_cast<int>(CurActivityType));
}

void CharacterBuffManager::RegisterBuff(BuffType type) {
    At(type).RegisterBuff();
}

float CharacterBuffManager::CurBuffKeepRate() const {
    if (HasAbility() && At(CurActivityType).Activity) return At(CurActivityType).CurRate();
    return 1;
}

bool CharacterBuffManager::BuffNeedTip() const {
    for (const auto& buff : m_buffArray)
        if (buff->NeedTip()) return true;
    return false;
}

// Call this before RegisterBuff: the timed and animator-controlled kinds read the value when they
// are initialised or registered, not while running.
void CharacterBuffManager::SetBuffTimeAdd(float add) {
    if (HasAbility()) At(CurActivityType).AbilityAddTime = add;
}

void CharacterBuffManager::QuickEndActivityBuff() {
    if (HasAbility() && At(CurActivityType).Activity) At(CurActivityType).QuickEndBuff();
}

// Covers every buff whatever its Activity flag, so one that is registered but not yet started is
// cancelled too.
void CharacterBuffManager::QuickEndAllBuff() {
    for (auto& buff : m_buffArray) buff->QuickEndBuff();
}

void CharacterBuffManager::RockBuffStartSpeedUp() {
    // The array holds base pointers and the jump exists only on the rock kind; a wrong kind from
    // the factory throws here.
    auto* rock = dynamic_cast<CharacterRockBuff*>(&At(BuffType::RockBuff));
    if (!rock) throw std::logic_error("the rock buff must be of the rock kind");
    rock->QuickToSpeedUp();
}

}  // namespace CustomGame
