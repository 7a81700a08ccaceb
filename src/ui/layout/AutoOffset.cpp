/*
 * Adjusts scene objects to a group shift or to the screen's shape. The offset works from a place
 * remembered once, on Awake or on the first Offset, whichever comes first. The x scale and the
 * collider size are each set once, on Awake and on Start, from the width / height ratio at that
 * moment.
 */
#include "ui/layout/AutoOffset.h"

#include "engine/assets/Fields.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetCollider.h"

namespace CustomGame {
namespace {
float ScreenRate() {
    const Engine::Vector2 screen = Engine::Input::ScreenSize();
    // A screen height of 0 falls back to 9:16, which avoids the division.
    return screen.y > 0 ? screen.x / screen.y : 0.5625f;
}
}  // namespace

void AutoOffset::LoadFields(const Engine::Fields& fields) {
    fields.Read("IsAdd", IsAdd);
    fields.Read("GroupId", GroupId);
}

void AutoOffset::InitCache() {
    // Later calls keep the first place; remembering a shifted one would make offsets add up.
    if (m_initCache) return;
    m_initCache = true;
    m_oriLocalPosition = gameObject().transform().localPosition();
    // The anchored position has no z, so z still comes from the transform.
    if (auto* rect = gameObject().GetComponent<Engine::RectTransform>())
        m_oriLocalPosition = {rect->anchoredPosition, m_oriLocalPosition.z};
}

void AutoOffset::Offset(float x, float y, float z) {
    InitCache();
    const Engine::Vector3 offset{x, y, z};
    // From x = 100, Offset(10, 0, 0) and then Offset(20, 0, 0) give 110 and then 120, not 130; a
    // zero offset restores the remembered place.
    const Engine::Vector3 place = IsAdd ? m_oriLocalPosition + offset : m_oriLocalPosition - offset;
    Engine::Transform& transform = gameObject().transform();
    if (auto* rect = gameObject().GetComponent<Engine::RectTransform>()) {
        rect->anchoredPosition = {place.x, place.y};
        // Sets z alone and passes x and y back unchanged, as those follow from the anchored
        // position.
        transform.SetLocalPosition({transform.localPosition().x, transform.localPosition().y, place.z});
        rect->Relayout();
    } else {
        transform.SetLocalPosition(place);
    }
}

void AutoScale::Awake() {
    Engine::Transform& transform = gameObject().transform();
    Engine::Vector3 scale = transform.localScale();
    // Starts from OriXscale, not the current x scale. On a 3:4 screen the defaults give 1 * 0.75 /
    // 0.5625, about 1.33.
    scale.x = OriXscale * ScreenRate() / OriScreenRate;
    transform.SetLocalScale(scale);
}

void AutoScale::LoadFields(const Engine::Fields& fields) {
    fields.Read("OriXscale", OriXscale);
    fields.Read("OriScreenRate", OriScreenRate);
}

void BoxColliderAdaptive::Start() {
    auto* collider = gameObject().GetComponent<Engine::WidgetCollider>();
    // Both arrays need two entries because the index below can be 1.
    if (!collider || Config.WidthArray.size() < 2 || Config.HeightArray.size() < 2) return;
    const std::size_t i = ScreenRate() > 0.5625f ? 1 : 0;
    collider->SetBox(collider->center, {Config.WidthArray[i], Config.HeightArray[i]});
}

void BoxColliderAdaptive::LoadFields(const Engine::Fields& fields) {
    const Engine::Fields config = fields.Child("Config");
    config.Read("WidthArray", Config.WidthArray);
    config.Read("HeightArray", Config.HeightArray);
    if (Config.WidthArray.size() != 2 || Config.HeightArray.size() != 2)
        config.Error("WidthArray", "WidthArray and HeightArray take two entries each");
}

}  // namespace CustomGame
