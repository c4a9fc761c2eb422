#pragma once

#include "rules/board/Land.h"

namespace vc {

struct BoardRow;

/// A square that charges a fixed amount.
class TaxLand final : public Land {
public:
    explicit TaxLand(const BoardRow& row);

    int Tax() const { return _tax; }

private:
    int _tax;
};

} // namespace vc
