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
    if (m_model.empty() || m_built) return;
    m_built = Assets::LoadModel(m_model);
    if (!m_built) return;
    const std::vector<GameObject*> objects = BuildModel(*m_built, gameObject());
    if (m_farSegments < 3) return;
    m_far = Assets::LoadModel(m_model, m_farSegments, m_farHidden);
    if (!m_far || m_far->parts.size() != objects.size()) return;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        auto* renderer = objects[i]->GetComponent<MeshRenderer>();
        if (renderer && renderer->mesh() == m_built->parts[i].mesh && m_far->parts[i].mesh)
            renderer->SetFarMesh(m_far->parts[i].mesh, m_farDistance);
    }
}

}  // namespace Engine
