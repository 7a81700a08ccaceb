#pragma once
/// Puts a model's parts under its object when it wakes: "Model" in the table of component names, with the
/// field `model` ("Model/raptor"). The part objects are children named after the parts, so clips and
/// fields can reach "Head" or "LegL". With `farSegments` (3 or more) and `farDistance` (units), every part
/// also gets the same recipe built with at most that many segments, drawn while the camera is farther away;
/// `farHidden` names sides that no far camera sees (["-y"] where every far view looks down steeply). With
/// `"cached": false` the recipe is read for this object alone and not kept: for a model that a MeshMerge
/// takes over at once, whose part meshes then go.
#include <string>
#include <vector>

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
    bool m_done = false;  ///< the parts are built
    ModelPtr m_built;     ///< held, when cached, so that instances made later need not read the recipe again
    int m_farSegments = 0;
    float m_farDistance = 0;
    std::vector<std::string> m_farHidden;  ///< sides the far twin leaves out too
    bool m_cached = true;                  ///< false: read for this object alone, gone once nothing draws it
};

}  // namespace Engine
