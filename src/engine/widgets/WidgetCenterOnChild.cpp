/*
 * The scroll view's drag-finished callback leads to Recenter, which picks an entry and passes it
 * to CenterOn; Animate then moves the content a part of the remaining distance each frame.
 * ScrollView() finds and wires up the view on first use, so the other methods go through it
 * instead of reading m_scrollView. Jumping and springing both stop the view's own momentum first,
 * since it would otherwise move the content as well.
 */
#include "engine/widgets/WidgetCenterOnChild.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/WidgetScrollView.h"

namespace Engine {

WidgetScrollView* WidgetCenterOnChild::ScrollView() {
    if (!m_scrollView) {
        GameObject* p = gameObject().parent();
        // The search starts at the parent, so a scroll view on this same object is not the
        // starting point. A failed search is not remembered: the next call tries again, which is
        // why Start repeats what Awake did.
        m_scrollView = p ? p->GetComponentInParent<WidgetScrollView>() : nullptr;
        if (m_scrollView) {
            if (!m_scrollView->content()) m_scrollView->SetContent(gameObject().GetComponent<RectTransform>());
            m_scrollView->onDragFinished = [this] { Recenter(); };
        }
    }
    return m_scrollView;
}

GameObject* WidgetCenterOnChild::centeredObject() const {
    return m_centered.Get();
}

void WidgetCenterOnChild::Awake() {
    ScrollView();
}

void WidgetCenterOnChild::Start() {
    ScrollView();
}
void WidgetCenterOnChild::OnEnable() {
    if (auto* s = WidgetSystem::Current()) s->AddAnimated(*this);
}
void WidgetCenterOnChild::OnDisable() {
    if (auto* s = WidgetSystem::Current()) s->RemoveAnimated(*this);
    m_springing = false;
}

void WidgetCenterOnChild::LoadFields(const Fields& f) {
    f.Read("springStrength", springStrength);
    f.Read("momentumTime", momentumTime);
}

float WidgetCenterOnChild::OffsetTo(GameObject& entry) {
    WidgetScrollView* sv = ScrollView();
    auto* view = sv ? sv->gameObject().GetComponent<RectTransform>() : nullptr;
    auto* rt = entry.GetComponent<RectTransform>();
    if (!view || !rt) return 0;
    const int a = sv->axis();
    // Positions are added without scale or rotation, so the sum is right for unscaled content
    // placed directly in the view. With the view centre at 0, content at -100 and an entry centred
    // at 250, the offset is -150.
    const float centre = view->rect().center()[a];
    const float entryCentre =
        transform().localPosition()[a] + entry.transform().localPosition()[a] + rt->rect().center()[a];
    return centre - entryCentre;
}

void WidgetCenterOnChild::Recenter() {
    WidgetScrollView* sv = ScrollView();
    if (!sv) return;
    // Where the glide would carry the content: pick the entry that will be nearest the centre then.
    const float glide = sv->velocity() * momentumTime;
    GameObject* best = nullptr;
    float bestDistance = 1e30f;
    for (const auto& child : gameObject().children()) {
        if (!child->activeSelf() || !child->GetComponent<RectTransform>()) continue;
        // An entry whose offset equals the glide would come to rest in the centre. At velocity 400
        // and momentumTime 0.25 the glide is 100, so an entry with offset 90 beats one with offset
        // 0.
        const float d = std::abs(OffsetTo(*child) - glide);
        if (d < bestDistance) {
            bestDistance = d;
            best = child.get();
        }
    }
    CenterOn(best);
}

void WidgetCenterOnChild::CenterOn(GameObject* entry) {
    WidgetScrollView* sv = ScrollView();
    if (!entry || !sv) return;
    sv->StopMomentum();
    m_centered = entry;
    m_remaining = OffsetTo(*entry);
    m_springing = true;
    if (onCenter) onCenter(entry);
}

void WidgetCenterOnChild::CenterOnImmediately(GameObject* entry) {
    WidgetScrollView* sv = ScrollView();
    if (!entry || !sv) return;
    sv->StopMomentum();
    m_centered = entry;
    sv->MoveContent(OffsetTo(*entry));
    m_springing = false;
    if (onCenter) onCenter(entry);
    if (onFinished) onFinished();
}

void WidgetCenterOnChild::Animate(float dt) {
    if (!m_springing) return;
    WidgetScrollView* sv = ScrollView();
    GameObject* entry = m_centered.Get();
    // A new drag or a vanished entry ends the spring without calling onFinished.
    if (!sv || !entry || sv->dragging()) {
        m_springing = false;
        return;
    }
    m_remaining = OffsetTo(*entry);
    // The exponential makes the motion independent of frame rate: two half steps cover the same
    // distance as a whole one. Strength 8 at 1/60 s covers about 12% of what remains.
    float step = m_remaining * (1 - std::exp(-springStrength * dt));
    // The curve alone would never arrive, so the last half unit is taken in one step.
    const bool done = std::abs(m_remaining - step) < 0.5f;
    if (done) step = m_remaining;
    sv->MoveContent(step);
    if (done) {
        // Cleared before the callback, so that onFinished may start another spring with CenterOn.
        m_springing = false;
        if (onFinished) onFinished();
    }
}

}  // namespace Engine
