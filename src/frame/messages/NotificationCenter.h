#pragma once
/// The one synchronous message bus. A post runs every handler registered for the message at once, in
/// registration order, then gives the argument object back to the pool: posting allocates nothing once warm.
/// The centre is emptied (not replaced) at every scene switch.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/MessageType.h"
#include "frame/messages/EventHandler.h"
#include "frame/messages/RecyclableEventArgs.h"

namespace CustomGame {

constexpr int MessageCount = static_cast<int>(MessageType::MessageCount);

/// The store of argument objects: one flat list of every kind, in creation order.
class RecyclableEventArgsPool {
public:
    using Factory = std::function<std::unique_ptr<RecyclableEventArgs>(MessageType)>;
    /// Makes the argument object of a message (the class factory's table). Without one, EmptyEventArgs.
    void SetFactory(Factory factory) { m_factory = std::move(factory); }

    RecyclableEventArgs* LoadArgs(MessageType type);
    void UnLoadArgs(RecyclableEventArgs* args);
    /// Drops every object. Ones lent at this moment stay valid until they are given back (then deleted).
    void Reset();
    std::size_t Size() const { return m_argsStoreArray.size(); }

private:
    std::vector<std::unique_ptr<RecyclableEventArgs>> m_argsStoreArray;
    std::vector<std::unique_ptr<RecyclableEventArgs>> m_orphans;  ///< lent when the pool was reset
    Factory m_factory;
};

class INotificationCenter {
public:
    INotificationCenter();

    void AddEventHandler(int message, EventHandler handler);
    void AddEventHandler(MessageType message, EventHandler handler) {
        AddEventHandler(static_cast<int>(message), handler);
    }
    /// Takes out the last entry equal to handler. A post already running still calls it; later posts don't.
    void RemoveEventHandler(int message, EventHandler handler);
    /// For a dying listener: takes the handler out so that not even a post already running calls it again.
    void RemoveDeadHandler(int message, EventHandler handler);

    void PostNotification(MessageType message) { PostNotification(static_cast<int>(message), nullptr, nullptr); }
    void PostNotification(MessageType message, void* sender) {
        PostNotification(static_cast<int>(message), sender, nullptr);
    }
    void PostNotification(MessageType message, void* sender, RecyclableEventArgs* e) {
        PostNotification(static_cast<int>(message), sender, e);
    }
    void PostNotification(int message) { PostNotification(message, nullptr, nullptr); }
    void PostNotification(int message, void* sender) { PostNotification(message, sender, nullptr); }
    void PostNotification(int message, void* sender, RecyclableEventArgs* e);

    RecyclableEventArgs* LoadEventArgs(MessageType type) { return m_eventArgsPool.LoadArgs(type); }
    void UnLoadEventArgs(RecyclableEventArgs* eventArgs) { m_eventArgsPool.UnLoadArgs(eventArgs); }
    /// Lends an argument of class T, or logs an invalid cast and returns null (the object stays lent).
    template <typename T>
    T* LoadEventArgsAs(MessageType type);

    /// Empties all 151 slots and the pool. A post running meanwhile finishes with the handlers it started with.
    void Reset();

    RecyclableEventArgsPool& pool() { return m_eventArgsPool; }
    std::size_t HandlerCount(int message) const;
    /// How often the message was posted since the centre was made; Reset keeps the counts.
    std::uint64_t PostCount(int message) const;

private:
    struct Entry {
        EventHandler handler;
        std::uint64_t hiddenFrom = 0;  ///< posts started after this stamp skip it (removed or reset); 0: visible
        bool dead = false;             ///< never called again
    };
    bool Valid(int message) const;
    void Compact();

    std::vector<std::vector<Entry>> m_eventTable;
    std::vector<std::uint64_t> m_postCounts;
    RecyclableEventArgsPool m_eventArgsPool;
    std::uint64_t m_stamp = 0;  ///< counts posts
    int m_postDepth = 0;
    bool m_needsCompact = false;
};

class NotificationCenter : public INotificationCenter {
public:
    static NotificationCenter& GetInstance();
};

void LogInvalidArgsCast(MessageType type);

template <typename T>
T* INotificationCenter::LoadEventArgsAs(MessageType type) {
    RecyclableEventArgs* args = LoadEventArgs(type);
    T* typed = dynamic_cast<T*>(args);
    if (!typed) LogInvalidArgsCast(type);
    return typed;
}

}  // namespace CustomGame
