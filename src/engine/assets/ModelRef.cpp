/*
 * Reads the settings of a model component, then hangs the model's parts under its object and, when
 * asked, gives their renderers a coarser mesh for far views. LoadFields has to come before Build,
 * which does nothing while the path is empty. A path with no file behind it is reported and
 * cleared, so Build then skips it.
 */
#include "engine/assets/ModelRef.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void ModelRef::LoadFields(const Fields& fields) {
    fields.Read("farSegments", m_farSegments);
    fields.Read("farDistance", m_farDistance);
    fields.Read("farHidden", m_farHidden);
    fields.Read("cached", m_cached);
    // Has keeps the default 0, which means no far twin, from being reported; a written 0 is an
    // error.
    if (fields.Has("farSegments") && m_farSegments < 3) fields.Error("farSegments", "expected 3 or more");
    if (!fields.Read("model", m_model)) {
        if (!fields.Has("model")) fields.Error("model", "missing: the resource path of a model");
        return;
    }
    if (!Resources::Exists(m_model)) {
        fields.Error("model", "no model \"" + m_model + "\"");
        m_model.clear();
    }
}

void ModelRef::Build() {
    if (m_model.empty() || m_done) return;
    // Set before loading, so a recipe that fails is not tried again.
    m_done = true;
    const ModelPtr model = m_cached ? Assets::LoadModel(m_model) : ReadModelRecipe(m_model);
    if (!model) return;
    if (m_cached) m_built = model;
    const std::vector<GameObject*> objects = BuildModel(*model, gameObject());
    if (m_farSegments < 3) return;
    // Read afresh rather than cached: the twins live only as long as the renderers hold them, and a merge
    // (MeshMerge) lets them go once it has its own.
    const ModelPtr far = ReadModelRecipe(m_model, m_farSegments, m_farHidden);
    // Twins are matched by index, so differing part counts leave no pairing to trust.
    if (!far || far->parts.size() != objects.size()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto* renderer = objects[i]->GetComponent<MeshRenderer>();
        if (renderer && renderer->mesh() == model->parts[i].mesh && far->parts[i].mesh)
            renderer->SetFarMesh(far->parts[i].mesh, m_farDistance);
    }
}

}  // namespace Engine
