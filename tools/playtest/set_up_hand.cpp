/*
 * Turns line-up moves into finger gestures on the phone. A unit is picked up from its tile or from
 * its card in the list, then let go at a point. Whether the pick-up worked is read from the animal
 * the input manager holds, not assumed from the press. A successful pick-up leaves the finger
 * down, so a drop has to follow it.
 */
#include "playtest/set_up_hand.h"

#include "army/groups/unit_prefab_container.h"
#include "battle/field/fight_area.h"
#include "battle/field/grid_manager.h"
#include "core/master_manager.h"
#include "engine/widgets/scroll_view.h"
#include "playtest/screen_view.h"
#include "playtest/test_phone.h"
#include "screens/setup/ui_animal_tile.h"
#include "screens/setup/ui_animal_tile_manager.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/input/input_manager.h"
#include "ui/ui_manager.h"

namespace {

// Bounds the search for a card: one that does not come within reach after this many swipes counts
// as not picked up.
constexpr int mostSwipes = 30;
constexpr int swipeFrames = 4;
constexpr double stopCoastingSeconds = 0.3;
constexpr double longestHoldSeconds = 0.5;
// A tall neighbour may hide the middle of a tile.
constexpr Vec3 grips[] = {{0, 0, 0}, {0, 0, 0.35f}, {0, 0, -0.35f}, {0.35f, 0, 0}, {-0.35f, 0, 0}};

Vec2 PointOfTile(Vec2i cell, Vec3 offset = {}) {
    return ScreenView::PointOf(FightArea::Instance()->PlayerGrid().TileAt(cell)->GetNode().Position() + offset);
}

Vec2 CentreOf(Node& node) { return FlipY(Widget::Of(node).ScreenCentre()); }

// The strip above the cards, where a drop can neither merge nor sell.
Vec2 StableHeading() {
    const UI_AnimalTileManager& list = *UI_AnimalTileManager::Instance();
    const Rect sheet = list.Area().ScreenRect();
    return FlipY({sheet.Centre().x, (sheet.max.y + list.scrollRect->Viewport().ScreenRect().max.y) / 2.0f});
}

Ref<UI_AnimalTile> CardOf(const LineUp::Member& member) {
    for (const auto& card : UI_AnimalTileManager::Instance()->tileParent->FindAllBelow<UI_AnimalTile>()) {
        if (card->IsTile(member.kind, member.rank, member.armyID)) return card;
    }
    return nullptr;
}

// Compares army IDs, so a neighbour caught by mistake does not count.
bool IsInHand(const LineUp::Member& member) {
    const auto& held = MasterManager::InputManager().currentAnimal;
    return held && held->ArmyID() == member.armyID;
}

}  // namespace

// True says that the unit was let go there, not that the game accepted the move.
bool SetUpHand::Carry(const LineUp::Move& move) {
    if (!PickUp(move.who)) return false;
    DropAt(move.to ? PointOfTile(*move.to) : StableHeading());
    return true;
}

bool SetUpHand::DropOnSellTarget(const LineUp::Member& member) {
    if (!PickUp(member)) return false;
    phone.Frame();
    DropAt(CentreOf(*MasterManager::UIManager().battleFieldSetup->sellButton));
    return true;
}

bool SetUpHand::PickUp(const LineUp::Member& member) {
    return member.corner ? PickUpFromGrid(member) : PickUpCard(member);
}

bool SetUpHand::PickUpFromGrid(const LineUp::Member& member) {
    for (const Vec3& grip : grips) {
        phone.Press(PointOfTile(*member.corner, grip));
        if (IsInHand(member)) return true;
        // The finger must lift, and a frame pass, before the next grip can count as a new press.
        phone.Release();
        phone.Frame();
    }
    return false;
}

bool SetUpHand::PickUpCard(const LineUp::Member& member) {
    const Ref<UI_AnimalTile> card = CardOf(member);
    if (!card) return false;
    const Rect view = UI_AnimalTileManager::Instance()->scrollRect->Viewport().ScreenRect();
    const Vec2 middle = FlipY(view.Centre());
    // A card may be pressed within 45% of the view's height from its middle: 180 pixels either way
    // in a view 400 high.
    const float reach = 0.45f * view.Size().y;

    for (int swipe = 0; swipe < mostSwipes; ++swipe) {
        const Vec2 point = CentreOf(card->GetNode());
        if (std::abs(point.y - middle.y) > reach) {
            // With a reach of 180, a card 300 pixels below the middle gives -300, clamped to -180,
            // so the finger drags upwards and the rest is left to the next swipe.
            Scroll(middle, Clamp(middle.y - point.y, -reach, reach));
            continue;
        }
        phone.Press(point);
        if (phone.WaitUntil([&member] { return IsInHand(member); }, longestHoldSeconds)) return true;
        phone.Release();
        // Only scrolling is repeated; a hold that fails ends the attempt.
        break;
    }
    return false;
}

void SetUpHand::Scroll(Vec2 from, float pixelsDown) {
    phone.Press(from);
    for (int frame = 1; frame <= swipeFrames; ++frame)
        phone.Move(from + Vec2(0.0f, pixelsDown * static_cast<float>(frame) / swipeFrames));
    // Resting the finger before it lifts keeps the list from coasting on, which would make the
    // card's next measured centre stale.
    phone.Wait(stopCoastingSeconds);
    phone.Release();
    phone.Frame();
}

void SetUpHand::DropAt(Vec2 point) {
    // The game looks at what is beneath the finger only while it moves.
    for (const float pixelsShort : {2.0f, 1.0f, 0.0f}) phone.Move(point + Vec2(pixelsShort, 0.0f));
    phone.Release();
    phone.Frame();
}
