/*
 * Takes the tax from the price column of its row and writes it once on the square's label.
 */
#include "rules/board/TaxLand.h"

#include "core/utils/ExtensionMethods.h"
#include "core/utils/Utils.h"
#include "engine/scene/Controls.h"
#include "rules/board/BoardTable.h"

namespace vc {

TaxLand::TaxLand(const BoardRow& row) : Land(row.id, row.type), _tax(row.price) {
    FindInTree<Text>(LandGo(), "Price").SetText(Utils::GetFormatedPrice(_tax));
}

} // namespace vc
