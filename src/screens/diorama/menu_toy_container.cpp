/*
 * Puts a pooled group on a spot and takes it off again. Init stores the unit and rank even while
 * the spot is disabled; OnEnable then spawns from them, and OnDisable clears the group but keeps
 * both for next time.
 */
#include "screens/diorama/menu_toy_container.h"

#include "army/catalogue/animals_container.h"
#include "army/groups/animal_pool.h"
#include "army/groups/unit_prefab_container.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "engine/scene/node.h"

void MenuToyContainer::Init(int unitID, int newRank) {
    toy = MasterManager::AnimalsContainer().GetAnimalUnit(unitID);
    rank = newRank;
    SpawnAnimal();
}

void MenuToyContainer::SpawnAnimal() {
    // The old group goes first, or its reference would be overwritten while it still stood there.
    Clear();
    if (!toy || !IsActiveAndEnabled()) return;
    InstantiateAnimal();
    ResetAnimal();
}

void MenuToyContainer::InstantiateAnimal() { animalPrefab = AnimalPool::Instance()->GetAnimalFromPool(toy->id, 1); }

void MenuToyContainer::ResetAnimal() const {
    if (!animalPrefab) return;
    animalPrefab->GetNode().SetActive(true);
    animalPrefab->Reset(true, rank, -1, UnitBehaviour::Menu);
    animalPrefab->ChangePosition(GetNode().Position());
    for (const Ref<Unit>& body : animalPrefab->GetAnimals()) {
        // The position is set for the group, but the facing is set on each body.
        body->GetNode().SetRotation(GetNode().Rotation());
        body->GetNode().SetActive(true);
    }
}

void MenuToyContainer::Clear() {
    // The member is emptied before the group is shut down, so a second call finds nothing to do.
    const Ref<UnitPrefabContainer> group = std::exchange(animalPrefab, nullptr);
    if (!group) return;
    group->GetNode().SetActive(false);
    group->ForceDisable();
}

std::vector<Ref<Unit>> MenuToyContainer::Figures() const {
    return animalPrefab ? animalPrefab->GetAnimals() : std::vector<Ref<Unit>>();
}
