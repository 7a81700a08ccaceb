/*
 * Ties one pooled object to its package through the stages of its life. Init makes both, OnLoad
 * and OnUnload switch the object on and off and tell the package, and UpdatePrefab swaps the
 * object while the package stays. State is only read here after Init and Destory aside; the pool
 * sets it around the lending calls.
 */
#include "frame/pools/PrefabElement.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/ModelRef.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "frame/startup/ClassFactory.h"

namespace CustomGame {

int PrefabPackage::Id() const {
    return m_element->Id;
}

PrefabElement::~PrefabElement() = default;

Engine::GameObject* PrefabElement::CacheObj() const {
    return m_cacheObj.Get();
}
Engine::Transform* PrefabElement::CacheTransform() const {
    Engine::GameObject* o = m_cacheObj.Get();
    return o ? &o->transform() : nullptr;
}

namespace {

/// Builds the models of the instance's children that start hidden, so that showing them in play makes nothing.
void BuildHiddenModels(Engine::GameObject& instance) {
    std::vector<Engine::ModelRef*> models;
    instance.GetComponentsInChildren(models, true);
    for (Engine::ModelRef* model : models) model->Build();
}

}  // namespace

bool PrefabElement::Init(const std::string& templatePath, Engine::Transform& parent, const std::string& name, int id) {
    Engine::GameObject* instance = Engine::Instantiate(templatePath, &parent.gameObject());
    Id = id;
    Name = name;
    State = false;
    // A template that can't be instantiated leaves an element with its id and name but no object
    // or package, which is why the other methods test both for null.
    if (!instance) return false;
    instance->SetName(name);
    instance->SetActive(false);
    BuildHiddenModels(*instance);
    m_cacheObj = instance;
    Package = ClassFactory::CreatePrefabPackage(*this);
    return true;
}

void PrefabElement::OnLoad() {
    // A borrower that noted 3 and later reads 4 knows the object has been lent again since.
    ++LoadCount;
    if (Engine::GameObject* o = CacheObj()) o->SetActive(true);
    // The package comes after activation, so its code finds the object already active.
    if (Package) Package->UsePackage();
}

void PrefabElement::OnUnload(Engine::Transform& parent) {
    if (Engine::GameObject* o = CacheObj()) {
        o->SetActive(false);
        o->SetParent(&parent.gameObject());
    }
    if (Package) Package->ResetPackage();
}

void PrefabElement::UpdatePrefab(const std::string& templatePath) {
    Engine::GameObject* old = CacheObj();
    if (!old) return;
    // The new instance goes under the old one's current parent, not the pool's, so a lent object
    // stays where its borrower attached it.
    Engine::GameObject* instance = Engine::Instantiate(templatePath, old->parent());
    if (!instance) return;
    instance->SetName(Name);
    BuildHiddenModels(*instance);
    instance->transform().SetPositionAndRotation(old->transform().position(), old->transform().rotation());
    instance->SetActive(State);
    // The old object goes only after its parent, position and rotation have been read from it.
    old->world().Destroy(old);
    m_cacheObj = instance;
    // Last, because the package re-reads its components through the element, which must already
    // hold the new instance.
    if (Package) Package->UpdatePackage(*this);
}

void PrefabElement::Destory() {
    if (Engine::GameObject* o = CacheObj()) o->world().Destroy(o);
    m_cacheObj = {};
    // PrefabPool::Unload refuses a negative id, so a destroyed element can't be given back.
    Id = -1;
    State = false;
    Package.reset();
}

}  // namespace CustomGame
