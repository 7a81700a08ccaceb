#pragma once
/// Single-instance components. `PersistentSingleton<T>` lives as long as the application (made in the first
/// scene and kept across loads); `ScenePersistentSingleton<T>` dies with its scene. A second component of the
/// same class destroys its own object at creation. Both remember their message handlers like the observers.
/// `PersistentHumbleSingleton<T>` keeps the newest instance instead and listens to nothing.
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "frame/observers/ObserverRecord.h"

namespace CustomGame {

template <typename T, bool Persistent>
class SingletonBase : public Engine::Component {
public:
    /// The registered instance; else the first active T of the loaded scenes; else a new object with a T.
    static T& Instance() {
        if (T* live = _instance.Get()) return *live;
        Engine::World* world = Engine::World::Current();
        if (T* found = world->FindObjectOfType<T>()) {
            _instance = found;
            return *found;
        }
        Engine::GameObject& object = world->CreateObject(typeid(T).name());
        T& made = object.AddComponent<T>();  // its creation callback registers it
        _instance = &made;
        return made;
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }
    static void ReleaseInstance() { _instance = {}; }

    void Awake() override {
        m_handlers = std::make_unique<ObserverRecord>(false);
        if constexpr (Persistent) gameObject().DontDestroyOnLoad();
        if (!_instance) {
            _instance = static_cast<T*>(this);
        } else if (_instance.Get() != this) {
            if constexpr (Persistent) Engine::Log::Info("Destroying a second \"{}\"", gameObject().name());
            gameObject().world().Destroy(&gameObject());
        }
        OnSingletonAwake();
    }
    void OnDestroy() override {
        if (_instance.Get() == this) ReleaseInstance();
        m_handlers.reset();
    }

    void AddEventHandler(int message, EventHandler handler) { m_handlers->Add(message, handler); }
    void AddEventHandler(MessageType message, EventHandler handler) {
        AddEventHandler(static_cast<int>(message), handler);
    }
    void RemoveEventHandler(int message, EventHandler handler) { m_handlers->Remove(message, handler); }
    void RemoveEventHandler(MessageType message, EventHandler handler) {
        RemoveEventHandler(static_cast<int>(message), handler);
    }

protected:
    /// The subclass's creation callback; runs after registration.
    virtual void OnSingletonAwake() {}
    INotificationCenter& m_noticeCenter = NotificationCenter::GetInstance();
    std::unique_ptr<ObserverRecord> m_handlers;

private:
    static inline Engine::Handle<T> _instance;
};

template <typename T>
using PersistentSingleton = SingletonBase<T, true>;
template <typename T>
using ScenePersistentSingleton = SingletonBase<T, false>;

template <typename T>
class PersistentHumbleSingleton : public Engine::Component {
public:
    static T& Instance() {
        if (T* live = _instance.Get()) return *live;
        Engine::World* world = Engine::World::Current();
        if (T* found = world->FindObjectOfType<T>()) return *(_instance = found);
        return world->CreateObject(typeid(T).name()).AddComponent<T>();
    }
    void Awake() override {
        InitializationTime = float(Engine::Time::Now());
        gameObject().DontDestroyOnLoad();
        std::vector<T*> all;
        gameObject().world().ForEachRoot([&](Engine::GameObject& root) { root.GetComponentsInChildren(all, true); });
        for (T* other : all)
            if (other != this && other->InitializationTime < InitializationTime)
                gameObject().world().Destroy(&other->gameObject());
        if (!_instance) _instance = static_cast<T*>(this);
    }
    float InitializationTime = 0;

private:
    static inline Engine::Handle<T> _instance;
};

}  // namespace CustomGame
