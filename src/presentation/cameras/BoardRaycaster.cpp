/*
 * Collects the marks under "Lands" and the players' tokens as boxes, and clicks the one that the
 * ray enters first. All boxes are offered before anything is clicked, so a handler runs at most
 * once per call, and a miss does nothing.
 */
#include "presentation/cameras/BoardRaycaster.h"

#include "core/roots/RootGame.h"
#include "players/BoardPlayer.h"
#include "players/PlayersManager.h"
#include "presentation/cameras/Mark.h"

namespace vc::BoardRaycaster {
namespace {

constexpr Vector3 TokenSize{5, 8, 5};

/// Of the boxes that it is offered, keeps what a click on the nearest one does.
struct NearestHit {
    void Offer(const Pose& centre, Vector3 size, std::function<void()> onClick) {
        const std::optional<float> found = ray.DistanceToBox(centre, size);
        // An empty click means no hit yet, so distance counts only once click is set. On a tie the
        // earlier offer stays, which puts marks before tokens.
        if (!found || (click && *found >= distance)) return;
        distance = *found;
        click = std::move(onClick);
    }

    const Ray& ray;
    float distance = 0;
    std::function<void()> click;
};

} // namespace

void Click(const Ray& ray) {
    NearestHit nearest{ray};
    for (const Mark* mark : FindInTree(RootGame::Instance().GameObject(), "Lands").GetComponentsInChildren<Mark>()) {
        const Transform box = mark->GetTransform();
        nearest.Offer({box.Position(), box.Rotation()}, box.Get<Vector3>("size"), [mark] { mark->OnPointerClick(); });
    }
    // Raised by half the height, 4 units, so that the box stands on the token's position.
    for (BoardPlayer* player : BoardShortcuts::PM().Players())
        nearest.Offer({player->Position() + Up * (TokenSize.y / 2)}, TokenSize, [player] { player->OnPointerClick(); });
    if (nearest.click) nearest.click();
}

} // namespace vc::BoardRaycaster
