#pragma once

#include <vector>

#include "engine/scene/component.h"

class Unit;
class UnitPrefabContainer;
struct UnitData;

// A spot of the diorama on which one of the player's units stands. It borrows the group from the pool for as long as
// it is on show.
class MenuToyContainer final : public Component {
public:
    void Init(int unitID, int newRank);
    void SpawnAnimal();
    void InstantiateAnimal();
    void ResetAnimal() const;
    void Clear();
    // The bodies that stand on it, if any.
    std::vector<Ref<Unit>> Figures() const;

private:
    void OnEnable() override { SpawnAnimal(); }
    void OnDisable() override { Clear(); }

    const UnitData* toy = nullptr;
    int rank = 1;
    Ref<UnitPrefabContainer> animalPrefab;
};
