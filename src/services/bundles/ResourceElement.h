#pragma once
/// A scheme for resources described as editor assets: a configuration lists resources by name and kind, and
/// each element knows how to load, register and unload itself. Nothing in the game uses it yet.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "frame/observers/NormalObserver.h"

namespace CustomGame {

enum class ResourceType : int { MaterialRes = 0, TextureRes = 1, MeshesRes = 2 };

struct ResourceElementParameter {
    std::string Name;
    ResourceType Type = ResourceType::MaterialRes;
};

struct ResourceConfig {
    std::vector<ResourceElementParameter> ResourceList;
};

class ResourceElement {
public:
    virtual ~ResourceElement() = default;
    virtual void Load() = 0;
    virtual void Register() = 0;
    virtual void Unload() = 0;
};

class TextureCacheResourceElement : public ResourceElement {
public:
    void Load() override {}
    void Register() override {}
    void Unload() override {}

    Engine::TexturePtr Texture;
    std::vector<Engine::Color> m_color;
};

class ResourceManager : public NormalObserver {
public:
    std::map<std::string, Engine::TexturePtr> m_texDic;
    std::map<std::string, Engine::MaterialPtr> m_materialDic;
};

}  // namespace CustomGame
