/*
 * Makes one group for each Group::EType and answers which sets a player has completed and whether
 * rivals hold squares in a group. The groups start empty; each PropertyLand adds itself when
 * LandsManager builds the board.
 */
#include "rules/board/GroupsManager.h"

#include "core/roots/RootGame.h"
#include "players/BoardPlayer.h"
#include "rules/board/PropertyLand.h"

namespace vc {

void GroupsManager::Awake() {
    Root().groupsManager = this;
    // Created in enum order, because GetGroupByType uses the type as an index.
    for (int type = 0; type < Group::Count; ++type)
        _groups.push_back(_storage.emplace_back(std::make_unique<Group>(static_cast<Group::EType>(type))).get());
}

std::vector<Group*> GroupsManager::GetFullSetGroups(const BoardPlayer& owner) const {
    std::vector<Group*> groups;
    for (Group* group : _groups)
        if (group->IsFullSet() && group->Lands().front()->Owner() == &owner) groups.push_back(group);
    return groups;
}

bool GroupsManager::SomebodyOwnPropertyInGroup(const BoardPlayer& myPlayer, Group::EType type) const {
    for (const PropertyLand* land : GetGroupByType(type).Lands())
        if (land->IsOwned() && land->Owner() != &myPlayer) return true;
    return false;
}

} // namespace vc
