#pragma once
/// The advertising state that lives as long as the application: the hub's gift cool-down and two flags of
/// the hub's and the run's ad offers.
#include <cstdint>

namespace CustomGame {

class AdStateManager {
public:
    void Init() {
        ShowWelFareLayer = false;
        WatchAdRelive = false;
    }
    /// The gift's cool-down starts again now; the game data is saved.
    void UpdateGiftTime();
    /// Ticks (100 ns) until the gift may be offered again; 0 or less: it may.
    std::int64_t GetCanGiftLastTime() const;
    bool CanShowGiftButton() const { return !ShowWelFareLayer; }

    /// The hub's welfare offer panel is open.
    bool ShowWelFareLayer = false;
    /// The player continued the run on the promise of watching an ad.
    bool WatchAdRelive = false;
};

}  // namespace CustomGame
