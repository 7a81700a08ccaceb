#pragma once
/// The base of plain objects that listen to messages (managers, behaviours, state holders, sub-layers).
/// Destroying one takes all of its handlers out of the centre.
#include "frame/observers/ObserverRecord.h"

namespace CustomGame {

class NormalObserver {
public:
    NormalObserver() = default;
    virtual ~NormalObserver() = default;

    void AddEventHandler(int message, EventHandler handler) { m_handlers.Add(message, handler); }
    void AddEventHandler(MessageType message, EventHandler handler) {
        AddEventHandler(static_cast<int>(message), handler);
    }
    void RemoveEventHandler(int message, EventHandler handler) { m_handlers.Remove(message, handler); }
    void RemoveEventHandler(MessageType message, EventHandler handler) {
        RemoveEventHandler(static_cast<int>(message), handler);
    }

protected:
    INotificationCenter& m_noticeCenter = NotificationCenter::GetInstance();
    ObserverRecord m_handlers{true};
};

}  // namespace CustomGame
