/*
 * Runs the handlers of a message and manages the argument objects they receive. A post walks the
 * message's slot by index, then returns the argument object to the pool. Handlers may add, remove,
 * reset or post again during the walk, so while m_postDepth is above 0 entries are marked instead
 * of erased, and Compact sweeps them out when the outermost post ends. The stamp numbers the posts
 * and decides which of them still see a removed entry.
 */
#include "frame/messages/NotificationCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "frame/messages/EventArgs.h"

namespace CustomGame {

// Searches the store linearly for a free object made for the same message and builds one if all
// are lent, as happens when a handler posts the message it is handling.
RecyclableEventArgs* RecyclableEventArgsPool::LoadArgs(MessageType type) {
    for (auto& args : m_argsStoreArray)
        if (!args->Activity && args->MessageType == type) {
            args->Activity = true;
            return args.get();
        }
    auto made = m_factory ? m_factory(type) : nullptr;
    if (!made) made = std::make_unique<EmptyEventArgs>(type);
    // Marked as lent before it is stored, so a nested load cannot hand it out twice.
    made->Activity = true;
    m_argsStoreArray.push_back(std::move(made));
    return m_argsStoreArray.back().get();
}

void RecyclableEventArgsPool::UnLoadArgs(RecyclableEventArgs* args) {
    if (!args) return;
    args->Activity = false;
    args->Recycle();
    // If the pool was reset while args was lent, this erase deletes it, so Recycle has to come
    // first and args must not be used afterwards.
    auto it = std::find_if(m_orphans.begin(), m_orphans.end(), [&](const auto& p) { return p.get() == args; });
    if (it != m_orphans.end()) m_orphans.erase(it);
}

// Lent objects move to m_orphans, which LoadArgs doesn't search. The moves leave null entries in
// the store, so the clear has to follow at once.
void RecyclableEventArgsPool::Reset() {
    for (auto& args : m_argsStoreArray)
        if (args->Activity) m_orphans.push_back(std::move(args));
    m_argsStoreArray.clear();
}

INotificationCenter::INotificationCenter() : m_eventTable(MessageCount), m_postCounts(MessageCount, 0) {
    for (auto& slot : m_eventTable) slot.reserve(4);
}

bool INotificationCenter::Valid(int message) const {
    if (message >= 0 && message < MessageCount) return true;
    Engine::Log::Error("Message {} is outside the table of {} messages", message, MessageCount);
    return false;
}

// Duplicates are kept: a handler added twice runs twice per post and needs two removals.
void INotificationCenter::AddEventHandler(int message, EventHandler handler) {
    if (!Valid(message)) return;
    m_eventTable[message].push_back(Entry{handler});
}

void INotificationCenter::RemoveEventHandler(int message, EventHandler handler) {
    if (!Valid(message)) return;
    auto& slot = m_eventTable[message];
    for (auto it = slot.rbegin(); it != slot.rend(); ++it) {
        if (it->dead || it->hiddenFrom != 0 || !(it->handler == handler)) continue;
        if (m_postDepth == 0) {
            // A reverse iterator's base is one past its element, so for the entry at index 2
            // next(it).base() points at index 2.
            slot.erase(std::next(it).base());
        } else {
            // Removal during post 7 stores 7: post 7 still calls the entry because 7 < 7 is false,
            // and a nested post 8 skips it because 7 < 8. The stamp is at least 1 inside a post,
            // so it can't be mistaken for 0, visible.
            it->hiddenFrom = m_stamp;
            m_needsCompact = true;
        }
        return;
    }
}

void INotificationCenter::RemoveDeadHandler(int message, EventHandler handler) {
    if (!Valid(message)) return;
    auto& slot = m_eventTable[message];
    // The visible entry first, as RemoveEventHandler; else one that only a running post still sees.
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = slot.rbegin(); it != slot.rend(); ++it) {
            if (it->dead || !(it->handler == handler) || (pass == 0 && it->hiddenFrom != 0)) continue;
            if (m_postDepth == 0) {
                slot.erase(std::next(it).base());
            } else {
                // Unlike hiddenFrom, this flag is checked without regard to the stamp, so outer
                // posts still running skip the entry too.
                it->dead = true;
                m_needsCompact = true;
            }
            return;
        }
}

void INotificationCenter::PostNotification(int message, void* sender, RecyclableEventArgs* e) {
    if (!Valid(message)) {
        // A refused post still gives the object back; otherwise it would stay lent.
        m_eventArgsPool.UnLoadArgs(e);
        return;
    }
    ++m_postCounts[std::size_t(message)];
    const std::uint64_t stamp = ++m_stamp;
    ++m_postDepth;
    // Index loop over the entries present at the start: handlers added meanwhile wait for the next post.
    const std::size_t count = m_eventTable[message].size();
    for (std::size_t i = 0; i < count && i < m_eventTable[message].size(); ++i) {
        const Entry& entry = m_eventTable[message][i];
        if (entry.dead || (entry.hiddenFrom != 0 && entry.hiddenFrom < stamp)) continue;
        // Copied because a handler may add to this slot, and the growth would leave entry
        // dangling.
        const EventHandler handler = entry.handler;  // the vector may grow under the call
        handler(sender, e);
    }
    --m_postDepth;
    // Erasing shifts the indices, so it has to wait until no outer post is walking a slot.
    if (m_postDepth == 0 && m_needsCompact) Compact();
    // Handlers are done by now, so Recycle can wipe the payload.
    m_eventArgsPool.UnLoadArgs(e);
}

void INotificationCenter::Compact() {
    m_needsCompact = false;
    for (auto& slot : m_eventTable) std::erase_if(slot, [](const Entry& e) { return e.dead || e.hiddenFrom != 0; });
}

// Inside a post, entries already hidden keep their older stamp, so posts that were skipping them
// go on doing so. Post counts and the stamp are left alone.
void INotificationCenter::Reset() {
    if (m_postDepth == 0) {
        for (auto& slot : m_eventTable) slot.clear();
    } else {
        for (auto& slot : m_eventTable)
            for (auto& entry : slot)
                if (entry.hiddenFrom == 0) entry.hiddenFrom = m_stamp;
        m_needsCompact = true;
    }
    m_eventArgsPool.Reset();
}

// Leaves out an entry removed during a post even while that post may still call it. A bad index
// gives 0 without a log line.
std::size_t INotificationCenter::HandlerCount(int message) const {
    if (message < 0 || message >= MessageCount) return 0;
    return std::count_if(m_eventTable[message].begin(), m_eventTable[message].end(),
                         [](const Entry& e) { return !e.dead && e.hiddenFrom == 0; });
}

std::uint64_t INotificationCenter::PostCount(int message) const {
    return message >= 0 && message < MessageCount ? m_postCounts[std::size_t(message)] : 0;
}

// The inner function runs once, on the first call, so the factory is in place before a caller can
// load arguments.
NotificationCenter& NotificationCenter::GetInstance() {
    static NotificationCenter& singleton = []() -> NotificationCenter& {
        static NotificationCenter centre;
        centre.pool().SetFactory(CreateRecyclableEventArgs);
        return centre;
    }();
    return singleton;
}

void LogInvalidArgsCast(MessageType type) {
    Engine::Log::Error("Invalid cast of the argument object of message {}", static_cast<int>(type));
}

}  // namespace CustomGame
