#pragma once
/// The base of the player's data objects: each loads its values from the store when it is made and writes
/// them back on Save.
namespace CustomGame {

class Data {
public:
    virtual ~Data() = default;
    /// Writes every value of the object to the store.
    virtual void Save() = 0;
    /// Puts the object back to its defaults.
    virtual void Reset() = 0;
};

}  // namespace CustomGame
