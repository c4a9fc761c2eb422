#pragma once

// The catalogue that the game registers with the store, and what each product grants.

#include <span>
#include <string>
#include <string_view>

namespace vc::Products {

inline constexpr std::string_view RemoveAdsSuffix = "non_ads";

/// The full product id for a suffix such as "token_car".
inline std::string Id(std::string_view suffix) {
    return "biz.orvik.vellocarta." + std::string(suffix);
}

/// The advert-free month.
inline const std::string RemoveAds = Id(RemoveAdsSuffix);

enum class EFamily { KeyPack, Item, Bundle, AdvertFreeMonth, Retired };

struct Product {
    std::string_view Suffix;
    EFamily Family = EFamily::Item;
    /// What a key pack credits.
    int Keys = 0;
    /// What a bundle holds, as suffixes.
    std::string_view Token;
    std::string_view Die;
};

/// In the order of registration. A retired product is no longer sold, but a purchase of it is still honoured.
std::span<const Product> All();

const Product* Find(std::string_view id);

} // namespace vc::Products
