#pragma once

#include "services/store/Products.h"

namespace vc {

/// What the purchase sheet calls a product, in the active language.
std::string ProductTitle(const Products::Product& product);

} // namespace vc
