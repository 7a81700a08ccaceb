/*
 * Keeps a list of message and handler pairs in step with the notification centre. Adding and
 * removing go to both, so that RemoveAll can later undo what was registered here.
 */
#include "frame/observers/ObserverRecord.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace CustomGame {

void ObserverRecord::Add(int message, EventHandler handler) {
    if (!m_allowMany && Has(message)) {
        Engine::Log::Error("A handler for message {} is registered already", message);
        return;
    }
    m_noticeCenter.AddEventHandler(message, handler);
    m_handlers.emplace_back(message, handler);
}

void ObserverRecord::Remove(int message, EventHandler handler) {
    m_noticeCenter.RemoveEventHandler(message, handler);
    auto it = std::find_if(m_handlers.rbegin(), m_handlers.rend(),
                           [&](const auto& h) { return h.first == message && h.second == handler; });
    // The search runs backwards, so of several equal pairs the newest is forgotten. erase needs a
    // forward iterator, and std::next(it).base() points at the same element that it does.
    if (it != m_handlers.rend()) m_handlers.erase(std::next(it).base());
}

void ObserverRecord::RemoveAll() {
    for (const auto& [message, handler] : m_handlers) m_noticeCenter.RemoveDeadHandler(message, handler);
    m_handlers.clear();
}

bool ObserverRecord::Has(int message) const {
    return std::any_of(m_handlers.begin(), m_handlers.end(), [&](const auto& h) { return h.first == message; });
}

}  // namespace CustomGame
