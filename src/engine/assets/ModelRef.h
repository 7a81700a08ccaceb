#pragma once
/// Puts a model's parts under its object when it wakes: "Model" in the table of component names, with the
/// field `model` ("Model/raptor"). The part objects are children named after the parts, so clips and
/// fields can reach "Head" or "LegL".
#include <string>

#include "engine/assets/Model.h"
#include "engine/scene/Component.h"

namespace Engine {

class ModelRef : public Component {
public:
    void LoadFields(const Fields& fields) override;
    void Awake() override { Build(); }
    /// Puts the parts under the object now, once, also while it is inactive: a pool that fills at loading
    /// builds the parts of its objects' hidden children then, rather than when they first show in play.
    void Build();

    const std::string& model() const { return m_model; }
    void SetModel(std::string path) { m_model = std::move(path); }

private:
    std::string m_model;  ///< resource path of the recipe
    ModelPtr m_built;     ///< held so that instances made later need not read the recipe again
};

}  // namespace Engine
