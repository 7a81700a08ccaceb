#pragma once
/// What the screens share across scenes that is not player data: whether a language refresh is running this
/// frame, and which share poster the hub offers next. Made once by the state holders' start-up step.
namespace CustomGame {

class UiStateManager {
public:
    /// True from the start of a language refresh to the end of that frame; the language button is disabled
    /// meanwhile.
    bool IsChangeingLanguage = false;
    /// The share poster (0..4) the hub offers next; -1 for none.
    int NextShowPosterId = -1;

    void ChangeLanguageStart() { IsChangeingLanguage = true; }
    void ChangeLanguageEnd() { IsChangeingLanguage = false; }
};

}  // namespace CustomGame
