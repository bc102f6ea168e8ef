#pragma once

#include <optional>
#include <vector>

#include "army/unit_loccation_container.h"
#include "battle/units/unit_behaviour.h"
#include "engine/scene/component.h"

class Collider;
class GridElement;
class Unit;
struct UnitKind;

// A group: the one or more bodies that stand for one owned unit or one enemy placement. Everything that shows a unit in
// the world is a group, on a grid, under the finger, in the menu's diorama or in a preview.
class UnitPrefabContainer final : public Component {
public:
    NAMED_MEMBER_ENUM(MaterialState, Normal, Silver, Gold, Crystal, Galaxy);

    // Builds a group as a child of the node. It is shown, and still needs Initialise.
    static UnitPrefabContainer& Create(Node& parent, const UnitKind& kind);
    explicit UnitPrefabContainer(const UnitKind& kind) : kind(kind) {}

    void Initialise(int kindId, bool asBoss = false);
    // Readies the group for another use.
    void Reset(bool onPlayerSide = false, int newRank = 1, int newArmyID = -1,
               UnitBehaviour behaviour = UnitBehaviour::Default);
    void Upgrade(int newRank, bool playSound);
    void ConvertToSingle();

    const UnitKind& Kind() const { return kind; }
    int ID() const { return id; }
    int ArmyID() const { return armyID; }  // -1 for enemies and displays.
    int Rank() const { return rank; }
    bool IsPlayer() const { return isPlayer; }
    bool IsBoss() const { return isBoss; }
    Vec2i AnimalSize() const;  // The footprint, in columns and rows.
    const std::vector<Ref<Unit>>& GetAnimals() const { return animals; }
    Ref<Unit> GetAnimalScript() const;  // The first body, or null for a group without any.
    Ref<Node> StarsPopupTransform() const { return starsPopupTransform; }
    bool CanMergeWith(const UnitPrefabContainer& other) const;
    static MaterialState GetMaterialState(int rank);

    // The grid

    void ChangePosition(Vec3 position);
    void PlaceAnimal(std::vector<Ref<GridElement>> tiles, Vec2i anchor, Vec2i pivot, bool addToFormation = true,
                     bool playerGrid = false);
    void PlaceAnimalOffGrid(Vec3 position, bool onPlayerSide);
    void RemoveFromGrid(bool selfDestruct = false);
    void DisableGridCollider();
    const std::vector<Ref<GridElement>>& FilledTiles() const { return filledTiles; }
    // Where the group was last put; nothing until it has been.
    const std::optional<UnitLoccationContainer>& Placement() const { return placement; }
    void SetPlacement(std::optional<UnitLoccationContainer> record) { placement = record; }

    // The battle

    void UseGroupSpecial(float minimumInterval = 0.0f);
    // Shows a boss's health and pays for every section of it that has gone.
    void UpdateBossHealth();
    void CheckToDisable();
    void Disable();
    void ForceDisable();

    // Looks

    void StartSheening() { sheening = true; }
    void StopSheening();
    void PickupAnimal() { StopSheening(); }
    void GoToPreviewPose();
    void ShowPlacePFX();
    void ShowMergePFX();

private:
    void OnFrame() override;

    void RecordPlacement(Vec2i anchor, Vec2i pivot);
    void MarkOnField(bool onField) const;
    void PayBossSection(int sections) const;
    Routine ShrinkBoss();

    const UnitKind& kind;
    std::vector<Ref<Unit>> animals;
    Ref<Collider> gridCollider;
    Ref<Node> starsPopupTransform;
    Vec3 startingSize{1.0f};

    int id = 0;
    int armyID = -1;
    int rank = 1;
    bool isPlayer = false;
    bool isBoss = false;
    std::optional<UnitLoccationContainer> placement;
    std::vector<Ref<GridElement>> filledTiles;

    bool sheening = false;
    float sheenTime = 0.0f;
    int bossRewardsDropped = 0;
    int queuedSizeDrops = 0;
    RoutineHandle shrinkRoutine;
    float lastGroupSpecial = 0.0f;
};
