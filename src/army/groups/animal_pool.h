#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/component.h"

class UnitPrefabContainer;
struct UnitKind;

// Keeps groups ready, so that nothing waits for one to be built. A group is free while its node is hidden: whoever
// takes one shows it, and hides it to give it back.
class AnimalPool final : public Component {
public:
    static Ref<AnimalPool> Instance();

    // Fills the pool for the player's formation and the levels ahead.
    void Initialise();
    void UpdateForNewContainer();

    // Prefers a group that last had this rank. Empty for an unknown kind.
    Ref<UnitPrefabContainer> GetAnimalFromPool(int id, int rank = 1);
    Ref<UnitPrefabContainer> GetBossFromPool(int id);
    // Makes sure the kind has a free group; true when one had to be made.
    bool TryAddToAnimalPool(int id);
    void AddToAnimalPool(const std::vector<int>& ids);
    UnitPrefabContainer& InstatiateAnimal(const UnitKind& kind);
    void DisableAll();

    // Drops surplus groups from the lists. They are destroyed later, one a frame, after TriggerCull.
    void CullExtraPooledAnimals();
    void TriggerCull();

    int increaseByAtCapacity = 2;
    int poolMaximum = 6;  // Of one kind: the most that are made for the levels ahead, and the most spares kept.

private:
    using Groups = std::vector<Ref<UnitPrefabContainer>>;  // Oldest first.
    using Counts = std::map<int, int>;

    void OnCreate() override;

    void UpdatePool(bool isBossPool, const Counts& needs);
    void Grow(Groups& groups, int id, bool isBoss, int count);
    void Shrink(Groups& groups, int size);
    Ref<UnitPrefabContainer> IncreasePoolSize(int id, bool isBoss);
    Routine Cull();

    std::map<int, Groups> pool;
    std::map<int, Groups> bossPool;
    std::deque<Ref<UnitPrefabContainer>> deletionQueue;
    RoutineHandle cullingRoutine;
};
