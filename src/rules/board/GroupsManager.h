#pragma once

#include "core/BoardBehaviour.h"
#include "rules/board/Group.h"

namespace vc {

/// Holds the ten groups.
class GroupsManager final : public BoardBehaviour {
public:
    void Awake() override;

    /// In the order of `Group::EType`.
    const std::vector<Group*>& Groups() const { return _groups; }
    Group& GetGroupByType(Group::EType type) const { return *_groups.at(static_cast<int>(type)); }
    std::vector<Group*> GetFullSetGroups(const BoardPlayer& owner) const;
    /// Whether a player other than `myPlayer` holds a square of the group.
    bool SomebodyOwnPropertyInGroup(const BoardPlayer& myPlayer, Group::EType type) const;

private:
    std::vector<std::unique_ptr<Group>> _storage;
    std::vector<Group*> _groups;
};

} // namespace vc
