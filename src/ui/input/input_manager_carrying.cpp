// Picking a group up, and keeping it under the finger.

#include "army/areas/area_manager.h"
#include "army/groups/animal_pool.h"
#include "army/groups/unit_prefab_container.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "battle/field/grid_element.h"
#include "battle/field/grid_manager.h"
#include "battle/units/unit.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/collision/collision.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/widget.h"
#include "screens/setup/animal_info_preview_on_screen.h"
#include "screens/setup/ui_animal_tile.h"
#include "screens/setup/ui_animal_tile_manager.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "services/device/haptics.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::uint32_t floorMask = 1U << Global::GridsLayer | 1U << Global::GroundLayer;
// CastSelectionRay uses this wider mask while the hand is empty. With a group in hand it falls
// back to floorMask, so the ray passes through anything on the default layer and reaches the tile
// or ground behind.
constexpr std::uint32_t pickingMask = floorMask | 1U << Global::DefaultLayer;

const Camera& FieldCamera() { return MasterManager::AreaManager().GetCamera(MenuAreas::GameArea); }
GridManager& PlayerGrid() { return FightArea::Instance()->PlayerGrid(); }

}  // namespace

void InputManager::HandleSetUpTouch() {
    const std::vector<Touch>& touches = Input::Instance().Touches();
    if (touches.empty() || !FightArea::HasInitialised()) return;
    const Touch touch = touches.front();

    // A touch that begins over the interface matches no branch here, so it lifts nothing from the
    // field. Its later moves still hover, which is how a group taken from the stable finds its
    // tile.
    if (touch.phase == TouchPhase::Began && !PointerRouter::IsTouchOverInterface()) {
        if (const auto hit = CastSelectionRay(touch.position)) {
            OnFingerDown(*hit->node);
            lastRaycast = Time::Now();
        }
    } else if (touch.phase == TouchPhase::Moved && Time::Now() - lastRaycast > inputRaycastInterval) {
        if (const auto hit = CastSelectionRay(touch.position)) OnHover(*hit->node);
        // The time is set on a miss too, so a moving finger casts at most one ray per
        // inputRaycastInterval.
        lastRaycast = Time::Now();
    } else if (touch.phase == TouchPhase::Ended && HasAnimal()) {
        // No ray is cast on release: the drop goes by the tile that the last hover left in
        // selectedTile.
        OnFingerUp();
    }
}

std::optional<RayHit> InputManager::CastSelectionRay(Vec2 point) const {
    return Collision::Raycast(FieldCamera().ScreenToRay(point), HasAnimal() ? floorMask : pickingMask);
}

void InputManager::OnFingerDown(const Node& touched) {
    const Ref<UnitPrefabContainer> group = touched.Get<UnitPrefabContainer>();
    if (HasAnimal() || touched.tag != "Animal" || !group || !group->IsPlayer()) return;

    Haptics::Play(HapticTypes::Selection);
    // Hold comes first because CheckForAnimalTile reads the group from currentAnimal.
    Hold(*group, true);
    CheckForAnimalTile(UI_AnimalTileManager::Instance()->Area());
    cursorOverBarracks = false;
    group->PickupAnimal();
    MasterManager::UIManager().battleFieldSetup->CheckForMergeableCards(*group);
    Audio::Play("UI_In");
}

void InputManager::AttachToCursorBarracks(int animal, int rank, int armyID, Widget& boundingPanel) {
    // A cancelled touch leaves its group in the hand.
    if (HasAnimal()) {
        // PutBack works on currentAnimal, so it must run before EndDrag lets go of it.
        PutBack(fromGrid);
        EndDrag();
    }
    UnitPrefabContainer& group = *AnimalPool::Instance()->GetAnimalFromPool(animal);
    group.GetNode().SetActive(true);
    group.Reset(true, rank, armyID);
    group.GetNode().SetRotation(PlayerGrid().GetNode().Rotation());
    Hold(group, false);
    CheckForAnimalTile(boundingPanel);
    // PrepareInfo has just switched the info on. Following the finger at once settles whether the
    // group with its info or the card is to be seen.
    FollowFinger();
}

void InputManager::Hold(UnitPrefabContainer& group, bool liftedFromGrid) {
    currentAnimal = group;
    fromGrid = liftedFromGrid;
    // A tile left from an earlier hover would otherwise be the target if the finger lifts before
    // it reaches a new one.
    selectedTile = nullptr;
    PrepareInfo();
    PlayerGrid().HighlightMerges(group.ID(), group.ArmyID(), group.Rank());
    // A group from the stable may be sold whatever the size of the army; a lifted one has to pass
    // MayLeaveGrid, which needs currentAnimal to be set already.
    MasterManager::UIManager().battleFieldSetup->ToggleSellButton(!fromGrid || MayLeaveGrid());
}

// The last group stays, however many bodies it has: there must be someone to fight.
bool InputManager::MayLeaveGrid() const {
    // A lifted group still counts in the army until LeaveGrid runs. With 5 bodies in the army and
    // 5 in the hand, 5 > 5 is false and the group stays; with 8 in the army it may go.
    return MasterManager::BattleManager().PlayerArmySize() > Count(currentAnimal->GetAnimals());
}

void InputManager::OnHover(const Node& touched) {
    if (touched.tag != "Tile") {
        // The exchange clears the tile and tells whether there was one, so the previews are reset
        // once on leaving the tiles and not again at each later ray.
        if (std::exchange(selectedTile, nullptr)) PlayerGrid().ResetPreviews();
        return;
    }
    const Ref<GridElement> tile = touched.Get<GridElement>();
    // Tiles outside the player's grid are ignored. The tile already selected is skipped too, so
    // its preview is not worked out again with each ray.
    if (!tile || tile == selectedTile || !touched.IsWithin(PlayerGrid().GetNode())) return;
    selectedTile = tile;
    if (HasAnimal()) tile->PreviewAnimal(*currentAnimal);
}

void InputManager::CheckForAnimalTile(Widget& boundingPanel) {
    if (!HasAnimal()) return Log::Info("Check");
    // The card is built once and refilled for each new group. It starts hidden until FollowFinger
    // finds the finger over the stable.
    if (!currentAnimalTile) {
        Node& card = Instantiate(boundingPanel.GetNode(), "CursorTile", cursorTilePrefab);
        card.SetActive(false);
        currentAnimalTile = card.Get<UI_AnimalTile>();
    }
    currentAnimalTile->Initialise(currentAnimal->ID(), currentAnimal->Rank(), currentAnimal->ArmyID(), nullptr);
}

void InputManager::PrepareInfo() {
    if (!animalPreviewInfo) {
        Node& flyouts = PanelManager::GetPanel(PanelID::Flyouts)->GetNode();
        animalPreviewInfo = Instantiate(flyouts, "HeldUnit", infoPrefab).Get<AnimalInfoPreviewOnScreen>();
    }
    animalPreviewInfo->UpdateInfo(currentAnimal->ID(), currentAnimal->Rank());
    animalPreviewInfo->GetNode().SetActive(true);
    PlaceInfo();
}

void InputManager::PlaceInfo() const {
    // The offset is in canvas units and the screen in pixels: at 2 pixels per unit, an offset of
    // 100 adds 200 to y.
    const Vec2 group = FieldCamera().WorldToScreen(currentAnimal->GetNode().Position());
    Widget::Of(animalPreviewInfo->GetNode())
        .SetScreenPosition(group + Vec2(0.0f, infoHeightOffset * Canvas::PixelsPerUnit()));
}

// The group is itself over the field, and a card over the stable.
void InputManager::FollowFinger() {
    if (!HasAnimal()) return;
    Node& group = currentAnimal->GetNode();
    const Ref<Unit> body = currentAnimal->GetAnimalScript();
    if (!body) {
        Log::Error("[InputManager] currentAnimal '{}' does not have an animal script attached", group.name);
        return EndDrag();
    }

    const Vec2 finger = Input::Instance().PointerPosition();
    group.SetActive(!cursorOverBarracks);
    animalPreviewInfo->GetNode().SetActive(!cursorOverBarracks);
    currentAnimalTile->GetNode().SetActive(cursorOverBarracks);
    if (cursorOverBarracks) {
        Widget::Of(currentAnimalTile->GetNode()).SetScreenPosition(finger);
    } else if (const auto hit = Collision::Raycast(FieldCamera().ScreenToRay(finger), floorMask)) {
        // Raised by the body's extent, so that it stands on the point hit and not in it: a hit at
        // height 0 with an extent of 0.8 puts the group at 0.8. When the ray misses, the group
        // stays where it was.
        currentAnimal->ChangePosition(hit->point + Axis::up * body->AnimalExtents().y);
        PlaceInfo();
    }
}

void InputManager::HideCarriedLooks() const {
    // Both exist by the time a drag ends, since each way of picking up runs PrepareInfo and
    // CheckForAnimalTile.
    animalPreviewInfo->GetNode().SetActive(false);
    currentAnimalTile->GetNode().SetActive(false);
}
