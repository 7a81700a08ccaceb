#pragma once
/// A handler bound to one target object and one of its methods. Two handlers are equal when both the target
/// and the method are, so a listener removes what it added by building the same handler again.
///
///     auto h = EventHandler::Bind<&GameController::OnGamePlay>(this);
namespace CustomGame {

class RecyclableEventArgs;

class EventHandler {
public:
    using Thunk = void (*)(void* target, void* sender, RecyclableEventArgs* args);

    EventHandler() = default;

    template <auto Method, typename T>
    static EventHandler Bind(T* target) {
        EventHandler h;
        h.m_target = target;
        h.m_thunk = [](void* t, void* sender, RecyclableEventArgs* args) {
            (static_cast<T*>(t)->*Method)(sender, args);
        };
        h.m_method = &MethodTag<Method>;
        return h;
    }

    void operator()(void* sender, RecyclableEventArgs* args) const { m_thunk(m_target, sender, args); }
    explicit operator bool() const { return m_thunk != nullptr; }
    bool operator==(const EventHandler& o) const { return m_target == o.m_target && m_method == o.m_method; }
    void* target() const { return m_target; }

private:
    template <auto Method>
    static inline const char MethodTag = 0;  ///< one address per method: the method's identity

    void* m_target = nullptr;
    Thunk m_thunk = nullptr;
    const void* m_method = nullptr;
};

}  // namespace CustomGame
