/*
 * Finds the scene objects that show a property's state and writes to them on request; PropertyLand
 * decides what to show and when. The objects come from two trees: label, mortgage sign and effect
 * from the square, and marks, grounds and animation from the cell named C and the number, such as
 * C5.
 */
#include "rules/board/PropertyLook.h"

#include "rules/board/LandsManager.h"

namespace vc {

PropertyLook::PropertyLook(const SceneObject& square, int id, bool isAnimated)
    : _price(FindInTree<Text>(square, "Price")), _mortgaged(FindInTree(square, "Mortgaged")),
      _purchaseEffect(FindInTree(square, "PurchaseEffect")) {
    const SceneObject& cells = BoardShortcuts::LM().CellsGo();
    const std::string cellName = "C" + std::to_string(id);
    const SceneObject cell = FindInTree(cells, cellName);
    _marks = FindAllInTreeWithSubstring(cell, "mark");
    _greyGround = FindInTreeWithSubstring(cell, "Ground_grey");
    _goldGround = FindInTreeWithSubstring(cell, "Ground_gold");
    // Left unset for other squares, which SetAnimationState then skips.
    if (isAnimated) _animation = FindInTree<Animator>(cell, cellName + "_anim");

    ShowMortgage(false);
    ShowFullSet(false);
}

void PropertyLook::SetPriceText(std::string text) {
    // Whole groups are refreshed at a time, so a label can arrive unchanged; it is not written
    // again.
    if (text == _priceText) return;
    _priceText = std::move(text);
    _price.SetText(_priceText);
}

void PropertyLook::ShowFullSet(bool isFullSet) const {
    _goldGround.SetActive(isFullSet);
    _greyGround.SetActive(!isFullSet);
}

void PropertyLook::SetMaterial(Color material) const {
    for (const SceneObject& mark : _marks) mark.Set("material", material);
}

void PropertyLook::SetAnimationState(bool running) const {
    if (_animation) _animation.SetBool("Run", running);
}

void PropertyLook::PlayPurchaseEffect(Color color) const {
    _purchaseEffect.Set("color", color);
    _purchaseEffect.Call("play");
}

} // namespace vc
