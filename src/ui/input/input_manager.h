#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "ui/input/input_states.h"

class AnimalInfoPreviewOnScreen;
class GridElement;
class UI_AnimalTile;
class UnitPrefabContainer;
class Widget;
struct RayHit;

// The one reader of touches on the scene behind the interface, and of the back key. In the set-up it is the player's
// hand, which carries a group between the grid and the stable; in battle it moves the camera.
class InputManager final : public Component {
public:
    using Template = std::function<void(Node&)>;

    Template cursorTilePrefab;           // The held group as a card, while it is over the stable.
    Template infoPrefab;                 // Its name and rank, while it is over the field.
    float infoHeightOffset = 0.0f;       // Canvas units.
    float inputRaycastInterval = 0.01f;  // Least seconds between two looks at what is under a moving finger.
    float movementThreshold = 10.0f;     // Pixels that a finger moves before the battle's camera follows.

    // What the finger is over. The stable, its cards and the sell target keep these.
    bool cursorOverBarracks = false;
    bool cursorOverTile = false;
    bool cursorOverSell = false;

    // The group in the hand. One that is offered for sale stays there until the player has answered.
    Ref<UnitPrefabContainer> currentAnimal;

    void ChangeState(InputStates newState);
    void SetInputLocked(bool locked);  // The back key still works.

    bool HasAnimal() const { return static_cast<bool>(currentAnimal); }
    Ref<UnitPrefabContainer> SellingAnimal() const { return currentAnimal; }

    // Takes a unit of the stable into the hand.
    void AttachToCursorBarracks(int animal, int rank, int armyID, Widget& boundingPanel);
    // Readies the card that stands for the held group inside the stable.
    void CheckForAnimalTile(Widget& boundingPanel);

    // A merge in close-up, with the set-up screen out of the way.
    Routine ShowMergingFTUE(Ref<UnitPrefabContainer> held, Ref<UnitPrefabContainer> selected, bool heldFromGrid);
    // Lets a sideways drag tilt the set-up's camera. To be called every frame.
    void RotatePreRoundCamera();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void UpdateMainMenu();
    void UpdateSetUp();
    void UpdateBattleCamera();
    std::optional<Vec3> Twist();  // How far the finger has turned a previewed model since the last frame.

    // Carrying
    bool SetUpIsCovered() const;
    void HandleSetUpTouch();
    std::optional<RayHit> CastSelectionRay(Vec2 point) const;
    void OnFingerDown(const Node& touched);
    void OnHover(const Node& touched);
    void Hold(UnitPrefabContainer& group, bool liftedFromGrid);
    void FollowFinger();
    void PrepareInfo();
    void PlaceInfo() const;
    void HideCarriedLooks() const;
    bool MayLeaveGrid() const;

    // Dropping
    void OnFingerUp();
    void EndDrag();
    void DropOnStable();
    bool TryMergeIntoCard();
    void DropOnGrid();
    void MergeAnimals(UnitPrefabContainer& held, UnitPrefabContainer& selected, bool heldFromGrid);
    void PutBack(bool onGrid) const;
    void OfferForSale();
    void EndSale(bool sold);

    InputStates currentState = InputStates::MainMenu;
    bool inputLocked = false;

    bool fromGrid = false;  // Otherwise the held group came from the stable.
    bool selling = false;
    Ref<GridElement> selectedTile;
    float lastRaycast = 0.0f;
    Ref<AnimalInfoPreviewOnScreen> animalPreviewInfo;
    Ref<UI_AnimalTile> currentAnimalTile;

    std::optional<Vec2> toyPrevMousePos;
    bool adjustingCamera = false;
    Vec2 previousMousePos;
    Vec2 touchStartPos;
    std::optional<float> previousPinchDistance;
};
