#pragma once

#include "core/BoardObject.h"

namespace vc {

class AbstractPlayer;

/// One of the two cards that let their holder out of jail.
class FreeCard final : public BoardObject {
public:
    explicit FreeCard(int id) : _id(id) {}

    int Id() const { return _id; }
    /// Null while the bank has it.
    BoardPlayer* Holder() const { return _holder; }
    /// The holder, or the bank.
    AbstractPlayer* Owner() const;
    /// Takes the card from whoever holds it. Null gives it back to the bank.
    void GiveTo(BoardPlayer* holder);

private:
    int _id;
    BoardPlayer* _holder = nullptr;
};

} // namespace vc
