/*
 * Waits for the winner to be decided, then puts a copy of the winner's own template at each
 * "FirePos": id 2 loads "FireWorks/FireWork2".
 */
#include "presentation/scenery/FireWorkCreator.h"

#include "rules/results/GameOverManager.h"

namespace vc {

void FireWorkCreator::Start() {
    _onWinnerDecided = GOM().OnWinnerDecided.Subscribe([this](const ResultData& winner) { Create(winner.ID()); });
}

void FireWorkCreator::Create(int playerId) const {
    const std::string path = "FireWorks/FireWork" + std::to_string(playerId);
    int index = 0;
    // The copies are told apart by a running number: FireWork0, FireWork1 and so on.
    for (const SceneObject& firePos : FindAllInTree(GameObject(), "FirePos", false))
        App().Scenes().Instantiate(path, firePos).SetName("FireWork" + std::to_string(index++));
}

} // namespace vc
