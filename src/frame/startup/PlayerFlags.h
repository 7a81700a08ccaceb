#pragma once
/// The two tutorial flags of the player's profile that the frame reads before any screen exists. They are
/// read from the store under the profile's keys; once the data manager owns the profile object, these
/// answer from it instead.
namespace CustomGame {

struct PlayerFlags {
    /// The tutorial run was finished: the game starts in the hub.
    static bool HasFinishTutorial();
    /// The tutorial was taught.
    static bool HasTeach();
};

}  // namespace CustomGame
