#include "engine/assets/ModelRef.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

namespace Engine {

void ModelRef::LoadFields(const Fields& fields) {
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
    if (m_built) BuildModel(*m_built, gameObject());
}

}  // namespace Engine
