/*
 * Adds up an angle per axis and rebuilds the local rotation from the waking one each frame, so
 * rotations set elsewhere are overwritten.
 */
#include "engine/animation/Spinner.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void Spinner::LoadFields(const Fields& fields) {
    fields.Read("degreesPerSecond", degreesPerSecond);
    fields.Read("unscaledTime", unscaledTime);
}

void Spinner::Awake() {
    m_base = transform().localRotation();
}

void Spinner::Update() {
    const float dt = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (dt <= 0) return;
    m_angle += degreesPerSecond * dt;
    // Keeps the angles small, and so precise, over long runs; 370 becomes 10, -370 becomes -10.
    for (int i = 0; i < 3; ++i) m_angle[i] = std::fmod(m_angle[i], 360.0f);
    transform().SetLocalRotation(m_base * QuaternionFromEuler(m_angle));
}

}  // namespace Engine
