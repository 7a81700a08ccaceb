#pragma once
/// The link between a pooled object and the game: the pool calls it when the object is placed, taken back
/// or given a new model by an island change. Made once per pooled object, by the object's tag.
namespace CustomGame {

class PrefabElement;

class PrefabPackage {
public:
    explicit PrefabPackage(PrefabElement& element) : m_element(&element) {}
    virtual ~PrefabPackage() = default;

    /// After a new model instance replaced the old one: re-read every component from it.
    virtual void UpdatePackage(PrefabElement& element) = 0;
    /// After the object was made active, before the borrower positions it.
    virtual void UsePackage() = 0;
    /// After the object was made inactive and put back under its pool.
    virtual void ResetPackage() = 0;

    int Id() const;

protected:
    PrefabElement* m_element;
};

/// The package of an object whose tag has no kind of its own: nothing to do.
class DefaultPrefabPackage : public PrefabPackage {
public:
    using PrefabPackage::PrefabPackage;
    void UpdatePackage(PrefabElement& element) override { m_element = &element; }
    void UsePackage() override {}
    void ResetPackage() override {}
};

}  // namespace CustomGame
