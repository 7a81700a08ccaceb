#pragma once
/// The base of every pooled message argument. The pool lends one per post and takes it back when the post
/// ends, so a handler may read it only while it runs. Inside a subclass the name MessageType means the field:
/// write the type as CustomGame::MessageType there.
namespace CustomGame {

enum class MessageType;

class RecyclableEventArgs {
public:
    explicit RecyclableEventArgs(CustomGame::MessageType type) : MessageType(type) {}
    virtual ~RecyclableEventArgs() = default;
    RecyclableEventArgs(const RecyclableEventArgs&) = delete;
    RecyclableEventArgs& operator=(const RecyclableEventArgs&) = delete;

    /// Puts the payload back to the class's defaults.
    virtual void Recycle() = 0;

    bool Activity = false;  ///< True while lent out by the pool.
    CustomGame::MessageType MessageType;
};

/// The argument of every message without a payload of its own.
class EmptyEventArgs : public RecyclableEventArgs {
public:
    explicit EmptyEventArgs(CustomGame::MessageType type) : RecyclableEventArgs(type) {}
    void Recycle() override {}
};

}  // namespace CustomGame
