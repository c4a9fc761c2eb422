#pragma once

#include "core/ViewBase.h"
#include "core/log/Log.h"
#include "engine/scene/Animator.h"

namespace vc {

/// The panel of a `Log` on the same object: closed, a one-line ticker, or a scrolling list.
class LogView : public ViewBase {
public:
    void Awake() override;
    void OnButtonClick(const Button& button) override;

protected:
    void RefillIfWideOpened();

    Log* _log = nullptr;
    Animator _animator;
    /// Empty in a panel that has no ticker.
    Text _txtScrollingMessage;

private:
    static constexpr float SCROLL_LAST_POSITION_OFFSET = -15;

    void OnInfoAdded(const Log::Lines& lines);
    void ChangeState(int step);

    LoopScroll _scroll;
    Subscription _onAdded;
};

} // namespace vc
