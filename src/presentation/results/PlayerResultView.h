#pragma once

#include "core/BoardView.h"

namespace vc {

class ResultData;

/// One row of the results: place, name, and the money or the reason why the player is out. The last
/// character of its object's name is its place, counted from 0.
class PlayerResultView : public BoardView {
public:
    void Awake() override;
    void OnEnable() override;
    void HandleOnAction(const GameEventArgs& e) override;

private:
    bool IsWinnerRow() const { return _id == 0; }
    void ShowResult() const;
    std::string MoneyState() const;
    const char* Look() const;

    int _id = 0;
    const ResultData* _data = nullptr;
};

} // namespace vc
