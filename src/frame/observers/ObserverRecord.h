#pragma once
/// What a listener registered with the notification centre, so that it can take it out again by message or
/// all at once when it dies. Shared by the observer and singleton bases.
#include <utility>
#include <vector>

#include "frame/messages/NotificationCenter.h"

namespace CustomGame {

class ObserverRecord {
public:
    /// allowMany: a message may hold several handlers (plain observers); otherwise a second one is refused.
    explicit ObserverRecord(bool allowMany) : m_allowMany(allowMany) {}
    ~ObserverRecord() { RemoveAll(); }
    ObserverRecord(const ObserverRecord&) = delete;
    ObserverRecord& operator=(const ObserverRecord&) = delete;

    /// Adds to the centre and remembers it. A refused duplicate is logged and not added to the centre either.
    void Add(int message, EventHandler handler);
    /// Takes the handler out of the centre and forgets only that one.
    void Remove(int message, EventHandler handler);
    /// Takes every remembered handler out of the centre, so that not even a running post calls them again.
    void RemoveAll();
    bool Has(int message) const;

private:
    INotificationCenter& m_noticeCenter = NotificationCenter::GetInstance();
    std::vector<std::pair<int, EventHandler>> m_handlers;
    bool m_allowMany;
};

}  // namespace CustomGame
