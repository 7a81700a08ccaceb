#pragma once
/// Commits the preferences at the very end of every frame (the Commit phase), so that what one frame wrote is
/// stored as one transaction. A frame that wrote nothing costs nothing; a failed commit is retried next frame.
#include "engine/scene/FrameLoop.h"

namespace Engine {

class Prefs;

class PrefsCommitSystem final : public FrameSystem {
public:
    explicit PrefsCommitSystem(Prefs& prefs) : m_prefs(prefs) {}
    void RunPhase(FramePhase phase) override;

private:
    Prefs& m_prefs;
};

}  // namespace Engine
