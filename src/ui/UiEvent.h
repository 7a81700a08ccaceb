#pragma once
/// A plain multicast event of the screens (language change, hide-object and the party animations' ends):
/// subscribers by target, called in subscription order with (sender, arguments). Senders pass null.
#include <vector>

namespace CustomGame {

class RecyclableEventArgs;

class UiEvent {
public:
    using Callback = void (*)(void* target, void* sender, RecyclableEventArgs* args);

    void Add(void* target, Callback callback) { m_entries.push_back({target, callback}); }
    /// Takes out every subscription of the target, also while the event is being raised.
    void Remove(void* target) {
        for (Entry& e : m_entries)
            if (e.target == target) e.callback = nullptr;
        if (m_raising == 0) Compact();
    }
    void Raise(void* sender, RecyclableEventArgs* args) {
        ++m_raising;
        // Index loop: a subscriber may add another while this runs.
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (Callback c = m_entries[i].callback) c(m_entries[i].target, sender, args);
        if (--m_raising == 0) Compact();
    }
    bool Empty() const { return m_entries.empty(); }
    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        void* target;
        Callback callback;
    };
    void Compact() {
        std::erase_if(m_entries, [](const Entry& e) { return e.callback == nullptr; });
    }
    std::vector<Entry> m_entries;
    int m_raising = 0;
};

}  // namespace CustomGame
