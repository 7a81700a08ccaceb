/*
 * Plays the effect and sound that contact components share and tests a collider against a list of
 * tags, keeping no state between calls.
 */
#include "world/colliders/CourseCollider.h"

#include "data/consts/GlobalStringConst.h"
#include "data/types/AudioType.h"
#include "frame/messages/NotificationUtil.h"
#include "frame/util/Util.h"
#include "world/CourseRun.h"

namespace CustomGame::CourseContact {
namespace {
// Longer than a short string: made once, not at every contact.
const std::string kCharacterEatMeatEffect = "characterEatMeatEffect";

}  // namespace

// The zero position goes with the head as parent.
void EatEffectUnderHead() {
    NotificationUtil::EffectAdd(kCharacterEatMeatEffect, 2, {0, 0, 0}, Engine::Quaternion(1, 0, 0, 0),
                                CourseRun::Head());
}

// The number is cast straight back to AudioType, so callers must pass a value of that enum.
void Sound(int audioType) {
    Engine::Transform* ui = CourseRun::UiCamera();
    NotificationUtil::SoundChange(GlobalStringConst::GetString(static_cast<AudioType>(audioType)),
                                  AudioChangeType::AudioAdd, ui);
}

// Stops at the first match; an empty list gives false.
bool AnyTag(const Engine::Collider& other, std::initializer_list<TagType> tags) {
    for (TagType t : tags)
        if (Util::TagCompare(other, t)) return true;
    return false;
}

}  // namespace CustomGame::CourseContact
