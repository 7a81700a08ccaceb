/*
 * Remembers an effect's parent and scale so that a reset can put both back. The scale is read
 * once, in the constructor, while UpdatePackage takes the parent afresh.
 */
#include "run/effects/EffectPackage.h"

#include "engine/scene/GameObject.h"
#include "frame/pools/PrefabElement.h"

namespace CustomGame {

EffectPackage::EffectPackage(PrefabElement& element) : PrefabPackage(element) {
    if (Engine::Transform* t = element.CacheTransform()) {
        m_initParent = t->parent();
        m_initScale = t->localScale();
    }
}

void EffectPackage::UpdatePackage(PrefabElement& element) {
    m_element = &element;
    if (Engine::Transform* t = element.CacheTransform()) m_initParent = t->parent();
}

void EffectPackage::ResetPackage() {
    Engine::Transform* t = m_element->CacheTransform();
    if (!t) return;
    // The parent is set only if it changed; the scale below is restored either way.
    if (m_initParent && t->parent() != m_initParent) t->gameObject().SetParent(&m_initParent->gameObject(), false);
    t->SetLocalScale(m_initScale);
}

}  // namespace CustomGame
