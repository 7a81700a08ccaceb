/*
 * Forwards handlers to the component's ObserverRecord, making one when none exists yet; removing
 * without a record, as after OnDestroy, does nothing.
 */
#include "frame/observers/ComponentObserver.h"

namespace CustomGame {

void ComponentObserver::AddEventHandler(int message, EventHandler handler) {
    if (!m_handlers) m_handlers = std::make_unique<ObserverRecord>(false);
    m_handlers->Add(message, handler);
}

void ComponentObserver::RemoveEventHandler(int message, EventHandler handler) {
    if (m_handlers) m_handlers->Remove(message, handler);
}

}  // namespace CustomGame
