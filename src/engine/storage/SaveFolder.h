#pragma once
/// The folder of the player's save (prefs.db, shared pictures, the dormant file). Set once by the host.
#include <string>
#include <string_view>

namespace Engine::SaveFolder {

void Set(std::string path);
/// Empty until the host sets it.
const std::string& Path();

/// Writes the bytes to path through a temporary file in the same folder that is synced and then renamed over
/// it, so that the old file stays whole if anything fails. False (logged) on failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace Engine::SaveFolder
