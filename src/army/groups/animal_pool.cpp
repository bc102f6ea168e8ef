/*
 * Hands out prebuilt groups by kind, with separate lists for ordinary groups and bosses.
 * UpdateForNewContainer fits the lists to the formation and the coming levels; a request finds a
 * hidden group or makes more. Surplus groups pass from the lists to deletionQueue, and a routine
 * destroys them from there frame by frame. Nothing records a loan besides the node's active flag,
 * so a group that was taken but not yet shown can be handed out again.
 */
#include "army/groups/animal_pool.h"

#include <algorithm>

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/groups/unit_prefab_container.h"
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"

namespace {

struct Registry {
    Ref<AnimalPool> instance;
};

bool IsFree(const Ref<UnitPrefabContainer>& group) { return group && !group->GetNode().IsActive(); }

int CountOf(const std::map<int, int>& counts, int id) { return counts.contains(id) ? counts.at(id) : 0; }

}  // namespace

// A pool that has not registered itself yet is searched for and filled at once. It is stored
// before Initialise runs, so calls to Instance from there find it.
Ref<AnimalPool> AnimalPool::Instance() {
    Ref<AnimalPool>& instance = World::Get<Registry>().instance;
    if (!instance && (instance = Global::FindObjectOfType<AnimalPool>())) instance->Initialise();
    return instance;
}

void AnimalPool::OnCreate() {
    Ref<AnimalPool>& instance = World::Get<Registry>().instance;
    // Instance may have registered this pool already, so it must not take itself for a rival.
    if (instance && instance != this) return GetNode().Destroy();
    instance = this;
}

void AnimalPool::Initialise() {
    for (const UnitData& record : MasterManager::AnimalsContainer().AllAnimals()) {
        // An empty list for each kind has to exist first: UpdatePool goes through the lists, not
        // through the needs.
        pool.try_emplace(record.id);
        bossPool.try_emplace(record.id);
    }
    UpdateForNewContainer();
}

void AnimalPool::UpdateForNewContainer() {
    // The campaign finds its place before the army is loaded and the pool is filled.
    if (bossPool.empty()) return;

    Counts needs = MasterManager::ArmyManager().GetAnimalsNeededInFormation();
    Counts bossNeeds;
    for (const auto& [key, count] : MasterManager::LevelManager().GetAnimalsNeededForContainer()) {
        // Only the share of the levels is capped: 3 in the formation and 9 ahead, with a maximum
        // of 6, make 3 + 6 = 9.
        const auto [id, isBoss] = key;
        (isBoss ? bossNeeds : needs)[id] += Clamp(count, 0, poolMaximum);
    }
    UpdatePool(false, needs);
    UpdatePool(true, bossNeeds);
}

void AnimalPool::UpdatePool(bool isBossPool, const Counts& needs) {
    for (auto& [id, groups] : isBossPool ? bossPool : pool) {
        // For a need of 4, six groups lose the two oldest, while a single group gains three.
        Shrink(groups, CountOf(needs, id));
        Grow(groups, id, isBossPool, CountOf(needs, id) - Count(groups));
    }
}

void AnimalPool::Grow(Groups& groups, int id, bool isBoss, int count) {
    for (int i = 0; i < count; ++i) {
        const UnitKind* kind = MasterManager::AnimalsContainer().GetAnimalPrefab(id);
        if (!kind) return;
        UnitPrefabContainer& group = InstatiateAnimal(*kind);
        // Hidden before it is set up, which also marks it as free.
        group.GetNode().SetActive(false);
        group.Initialise(id, isBoss);
        groups.emplace_back(group);
    }
}

void AnimalPool::Shrink(Groups& groups, int size) {
    // Eight groups cut to six give up the first two; a size above the count gives up none.
    const auto firstKept = groups.begin() + std::max(0, Count(groups) - size);
    deletionQueue.insert(deletionQueue.end(), groups.begin(), firstKept);
    groups.erase(groups.begin(), firstKept);
}

UnitPrefabContainer& AnimalPool::InstatiateAnimal(const UnitKind& kind) {
    return UnitPrefabContainer::Create(GetNode(), kind);
}

Ref<UnitPrefabContainer> AnimalPool::GetAnimalFromPool(int id, int rank) {
    if (!pool.contains(id)) {
        Log::Info("Animal pool doesn't contain {}", id);
        TryAddToAnimalPool(id);
    }
    if (!pool.contains(id)) {
        Log::Error("Can't get animal from pool, make sure it exists {}", id);
        return nullptr;
    }

    Ref<UnitPrefabContainer> free;
    // A free group of the right rank ends the search; failing that, the last free one found is
    // used.
    for (const auto& group : pool[id]) {
        if (!IsFree(group)) continue;
        free = group;
        if (group->Rank() == rank) break;
    }
    return free ? free : IncreasePoolSize(id, false);
}

Ref<UnitPrefabContainer> AnimalPool::GetBossFromPool(int id) {
    if (!bossPool.contains(id)) {
        Log::Error("Boss pool doesn't contain {}", id);
        return nullptr;
    }
    const auto free = std::ranges::find_if(bossPool[id], IsFree);
    return free != bossPool[id].end() ? *free : IncreasePoolSize(id, true);
}

Ref<UnitPrefabContainer> AnimalPool::IncreasePoolSize(int id, bool isBoss) {
    Log::Info("{} pool {} has reached capacity, increasing size by {}", isBoss ? "Boss" : "Animal", id,
              increaseByAtCapacity);
    Groups& groups = (isBoss ? bossPool : pool).at(id);
    // Taken before growing: with 6 groups and a step of 2, index 6 is returned and index 7 stays
    // as a spare. A step of 0 would make at() throw.
    const int firstNew = Count(groups);
    Grow(groups, id, isBoss, increaseByAtCapacity);
    return groups.at(firstNew);
}

bool AnimalPool::TryAddToAnimalPool(int id) {
    if (pool.contains(id) && std::ranges::any_of(pool[id], IsFree)) return false;
    // Checked before the list is indexed below, which would create one even for an unknown kind.
    if (!MasterManager::AnimalsContainer().GetAnimalPrefab(id)) return false;
    if (!pool.contains(id)) Log::Error("No pool initialized for animal {}", id);
    Grow(pool[id], id, false, 1);
    return true;
}

void AnimalPool::AddToAnimalPool(const std::vector<int>& ids) {
    for (const int id : ids) TryAddToAnimalPool(id);
}

// Also those that have left the lists: one may have been dropped while it stood on the field.
void AnimalPool::DisableAll() {
    const auto hide = [](const auto& groups) {
        for (const auto& group : groups) {
            if (group) group->GetNode().SetActive(false);
        }
    };
    for (const auto& [id, groups] : pool) hide(groups);
    for (const auto& [id, groups] : bossPool) hide(groups);
    hide(deletionQueue);
}

void AnimalPool::CullExtraPooledAnimals() {
    const Counts formation = MasterManager::ArmyManager().GetAnimalsNeededInFormation();
    // With 3 in the formation and a maximum of 6, up to nine groups stay. Boss lists are not
    // touched.
    for (auto& [id, groups] : pool) Shrink(groups, poolMaximum + CountOf(formation, id));
}

void AnimalPool::TriggerCull() {
    // A running cull also takes what is queued meanwhile, so it needs no second one beside it.
    if (!cullingRoutine && !deletionQueue.empty()) cullingRoutine = StartRoutine(Cull());
}

Routine AnimalPool::Cull() {
    Log::Info("Culling {} animals from animal pool.", deletionQueue.size());
    while (!deletionQueue.empty()) {
        if (const auto group = deletionQueue.front()) group->GetNode().Destroy();
        deletionQueue.pop_front();
        co_await NextFrame();
    }
}
