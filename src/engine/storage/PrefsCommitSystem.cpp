/*
 * Commits the preferences in the Commit phase and ignores other phases.
 */
#include "engine/storage/PrefsCommitSystem.h"

#include "engine/storage/Prefs.h"

namespace Engine {

void PrefsCommitSystem::RunPhase(FramePhase phase) {
    if (phase == FramePhase::Commit) m_prefs.Commit();
}

}  // namespace Engine
