/*
 * Declares the handles through which PropertyLand shows its price, owner, full set and mortgage.
 * The const setters change the scene, not this object.
 */
#pragma once

#include "engine/scene/Animator.h"
#include "engine/scene/Controls.h"

namespace vc {

/// The scene objects that show an ownable square's price, owner and mortgage.
class PropertyLook {
public:
    PropertyLook(const SceneObject& square, int id, bool isAnimated);

    void SetPriceText(std::string text);
    void ShowPrice(bool shown) const { _price.SetActive(shown); }
    void ShowMortgage(bool shown) const { _mortgaged.SetActive(shown); }
    void ShowFullSet(bool isFullSet) const;
    void SetMaterial(Color material) const;
    void SetAnimationState(bool running) const;
    void PlayPurchaseEffect(Color color) const;

private:
    Text _price;
    // The text last written, which SetPriceText compares with the new one; writing to _price
    // directly would leave it stale.
    std::string _priceText;
    SceneObject _mortgaged, _purchaseEffect, _greyGround, _goldGround;
    std::vector<SceneObject> _marks;
    Animator _animation;
};

} // namespace vc
