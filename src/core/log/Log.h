#pragma once

#include "core/BaseBehaviour.h"

namespace vc {

/// The model under the game log and the chats: it wraps each message into lines and keeps them all.
class Log : public BaseBehaviour {
public:
    enum class EState { Closed, Opened, WideOpened };
    using Lines = std::vector<std::string>;

    void Start() override;

    virtual void AddInfo(const std::string& info);
    const Lines& List() const { return _list; }

    EState State() const { return _state; }
    /// A value that is no state is ignored.
    virtual void SetState(EState state);

    /// The number of characters outside tags.
    static int GetStringLengthWithoutTags(std::string_view text);
    /// Wraps at spaces, keeping colour spans whole. A word longer than `maxChars` gets a line of its own.
    virtual Lines StripStringWrapWords(const std::string& text, int maxChars) const;

    /// Raised with the lines of each new message.
    Event<const Lines&> OnAdded;

protected:
    virtual void InitData() {}
    virtual void InitState() { SetState(EState::Opened); }
    virtual int GetMaxStrLength() const;

    static bool IsState(EState state) { return state >= EState::Closed && state <= EState::WideOpened; }
    /// The lines of the newest message.
    const Lines& SplitData() const { return _splitData; }

private:
    EState _state = EState::Closed;
    Lines _list, _splitData;
};

} // namespace vc
