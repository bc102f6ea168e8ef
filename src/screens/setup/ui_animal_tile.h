#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"

class Animator;
class Image;
class StarsContainer;
class UILocLabelBase;
class UI_AnimalTileManager;

// One unit's card in the stable. A tap stands the unit on the grid, and a longer press takes it into the hand.
// Without a list it is only a picture.
class UI_AnimalTile final : public Component, public PressHandler, public HoverHandler {
public:
    Ref<Image> portrait;
    Ref<Image> background;
    Ref<UILocLabelBase> nameLabel;
    Ref<StarsContainer> stars;
    Ref<Node> mergeNotifier;
    Ref<Animator> animator;
    float dragTime = 0.18f;
    float dragBreakDistance = 20.0f;  // Canvas units. A finger that moves further before then scrolls the list.

    void Initialise(int animalID, int animalRank, int armyID, Ref<UI_AnimalTileManager> list);
    void UpdateInfo(int animalID, int animalRank, int armyID);
    void UpdateRank(int newRank);  // Celebrates a merge.
    void EndMerging() { isMerging = false; }
    void Refresh() const;
    void ShowMergeableAnim() const;
    void PlaceAnimal();

    int CurrentAnimalID() const { return id; }
    int CurrentAnimalRank() const { return rank; }
    int CurrentAnimalIndex() const { return index; }  // The unit's army id.
    bool CheckForMergeable(int animalID, int animalRank) const { return id == animalID && rank == animalRank; }
    bool IsTile(int animalID, int animalRank, int armyID) const {
        return CheckForMergeable(animalID, animalRank) && index == armyID;
    }

    bool AcceptsPress() const override { return static_cast<bool>(tileManager); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { PlaceAnimal(); }
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void StartDrag();
    void UpdateMergeBadge() const;

    Ref<UI_AnimalTileManager> tileManager;
    int id = 0;
    int rank = 1;
    int index = -1;
    bool isMerging = false;

    bool clicked = false;
    float dragCount = 0.0f;
    Vec2 startPoint;
};
