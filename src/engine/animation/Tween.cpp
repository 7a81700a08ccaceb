/*
 * Connects a TweenPlayer, which keeps the time, to the values that each kind of tween writes. A
 * tween joins the AnimationSystem when enabled or played, and the system then calls Advance, which
 * moves the player and passes its eased sample to Apply. Disabling or destroying the tween takes
 * it out of the system again. Each LoadFields override calls the base first for the shared timing
 * keys.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/AnimatedColorTarget.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// In the order of TweenStyle, because LoadFields casts the index to it.
const std::vector<std::string_view> kStyleNames{"Once", "Loop", "PingPong"};

Vector3 Mix(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// Without the key, id keeps the "_Color" set by the constructor.
void ReadColorProperty(const Fields& fields, unsigned& id) {
    std::string name;
    if (fields.Read("colorProperty", name)) id = Material::PropertyId(name);
}

}  // namespace

// Searches the object's components only when the cached target is missing or its owner has gone.
// The first match that isn't being destroyed wins; with none it returns null and searches again
// next time.
AnimatedColorTarget* ColorTargetRef::Get(const Component& self) {
    if (target && owner) return target;
    target = nullptr;
    for (const auto& c : self.gameObject().components())
        if (auto* t = dynamic_cast<AnimatedColorTarget*>(c.get()); t && !c->IsDestroying()) {
            owner = c.get();
            target = t;
            break;
        }
    return target;
}

Tween::~Tween() {
    if (m_system) m_system->Remove(*this);
}

// Does nothing if already joined, or while inactive; a tween played while inactive joins later
// through OnEnable.
void Tween::Join() {
    if (m_system || !IsActiveAndEnabled()) return;
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
}

void Tween::Play(bool forward) {
    m_player.Play(forward);
    Join();
}

// The tween stays in the system, but Advance returns early until it is played again.
void Tween::ResetToBeginning() {
    m_player.ResetToBeginning();
    Apply(m_player.Sample());
}

// The progress is linear and still gets eased: 0.5 with QuadIn applies 0.25. A playing tween goes
// on from here.
void Tween::Sample(float progress) {
    m_player.SetProgress(progress);
    Apply(m_player.Sample());
}

void Tween::Advance(float dt) {
    if (!m_player.playing()) return;
    const bool finished = m_player.Advance(dt);
    Apply(m_player.Sample());
    // Called last, so the callback sees the end value applied and can start the tween again.
    if (finished && onFinished) onFinished(*this);
}

void Tween::LoadFields(const Fields& fields) {
    fields.Read("duration", m_player.duration);
    fields.Read("delay", m_player.delay);
    std::string ease;
    if (fields.Read("ease", ease)) {
        if (auto e = EaseFromName(ease))
            m_player.ease = *e;
        else
            fields.Error("ease", fmt::format("no easing curve \"{}\"", ease));
    }
    int style = 0;
    if (fields.ReadEnum("style", style, kStyleNames)) m_player.style = static_cast<TweenStyle>(style);
    fields.Read("unscaledTime", m_unscaledTime);
    fields.Read("playOnEnable", m_playOnEnable);
}

void Tween::OnEnable() {
    if (m_playOnEnable) {
        // Play starts from the present progress, so without this a re-enabled tween would go on
        // from where it stopped. Applying at once shows the starting value during the delay too.
        m_player.SetProgress(0);
        m_player.PlayForward();
        Apply(m_player.Sample());
    }
    Join();
}

// The player keeps its progress and play state, so a tween without playOnEnable resumes when
// enabled again.
void Tween::OnDisable() {
    if (m_system) m_system->Remove(*this);
}

void TweenPosition::LoadFields(const Fields& fields) {
    Tween::LoadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
    fields.Read("world", world);
}
void TweenPosition::Apply(float t) {
    if (world)
        transform().SetPosition(Mix(from, to, t));
    else
        transform().SetLocalPosition(Mix(from, to, t));
}

void TweenRotation::LoadFields(const Fields& fields) {
    Tween::LoadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
}
void TweenRotation::Apply(float t) {
    transform().SetLocalRotation(QuaternionFromEuler(Mix(from, to, t)));
}

void TweenScale::LoadFields(const Fields& fields) {
    Tween::LoadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
}
void TweenScale::Apply(float t) {
    transform().SetLocalScale(Mix(from, to, t));
}

TweenColor::TweenColor() : colorProperty(Material::PropertyId("_Color")) {}
void TweenColor::LoadFields(const Fields& fields) {
    Tween::LoadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
    ReadColorProperty(fields, colorProperty);
}
void TweenColor::Apply(float t) {
    if (AnimatedColorTarget* target = m_target.Get(*this))
        target->SetAnimatedColor(colorProperty, {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                                                 from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
}

TweenAlpha::TweenAlpha() : colorProperty(Material::PropertyId("_Color")) {}
void TweenAlpha::LoadFields(const Fields& fields) {
    Tween::LoadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
    ReadColorProperty(fields, colorProperty);
}
void TweenAlpha::Apply(float t) {
    if (AnimatedColorTarget* target = m_target.Get(*this)) {
        // Read afresh each time, so red, green and blue changed by others since the last frame
        // survive.
        Color c = target->GetAnimatedColor(colorProperty);
        c.a = from + (to - from) * t;
        target->SetAnimatedColor(colorProperty, c);
    }
}

void TweenFloat::LoadFields(const Fields& fields) {
    Tween::LoadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
}
void TweenFloat::Apply(float t) {
    // Stored before the call, so value() is already current inside onValue and works without a
    // callback.
    m_value = from + (to - from) * t;
    if (onValue) onValue(m_value);
}

}  // namespace Engine
