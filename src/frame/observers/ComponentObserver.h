#pragma once
/// The base of scene components that listen to messages (the hub's and the run's controllers and a few
/// animation controllers). One handler per message; all are taken out when the component is destroyed.
#include <memory>

#include "engine/scene/Component.h"
#include "frame/observers/ObserverRecord.h"

namespace CustomGame {

class ComponentObserver : public Engine::Component {
public:
    void Awake() override { m_handlers = std::make_unique<ObserverRecord>(false); }
    void OnDestroy() override { m_handlers.reset(); }

    void AddEventHandler(int message, EventHandler handler);
    void AddEventHandler(MessageType message, EventHandler handler) {
        AddEventHandler(static_cast<int>(message), handler);
    }
    void RemoveEventHandler(int message, EventHandler handler);
    void RemoveEventHandler(MessageType message, EventHandler handler) {
        RemoveEventHandler(static_cast<int>(message), handler);
    }

protected:
    INotificationCenter& m_noticeCenter = NotificationCenter::GetInstance();
    std::unique_ptr<ObserverRecord> m_handlers;  ///< made at creation (Awake), not in the constructor
};

}  // namespace CustomGame
