/*
 * Colours a tile by its state and hands placing, previewing and removing on to the grid that owns
 * it, passing itself along as the tile in question.
 */
#include "battle/field/grid_element.h"

#include "battle/field/grid_manager.h"
#include "engine/render/model_renderer.h"

namespace {

constexpr Color plainLook = Color::Hex(0xFFFFFF, 0.5f);
constexpr Color selectedLook = Color::Hex(0x8CF25C, 0.95f);
constexpr Color mergingLook = Color::Hex(0xFFD23F);

}  // namespace

void GridElement::SetState(TileState state) {
    currentState = state;
    // The state is recorded even when nothing is repainted: without a mesh there is nothing to
    // tint, and a Filled tile keeps the tint it had before.
    if (!mesh || state == TileState::Filled) return;
    mesh->OwnMaterial().tint = state == TileState::Empty     ? plainLook
                               : state == TileState::Merging ? mergingLook
                                                             : selectedLook;
}

bool GridElement::PlaceAnimal(UnitPrefabContainer& group, bool preview) {
    return !Filled() && owner->PlaceAnimal(group, *this, preview);
}

bool GridElement::PreviewAnimal(UnitPrefabContainer& group) { return owner->PreviewAnimal(group, *this); }
void GridElement::StopPreviewing() { owner->ResetPreviews(); }
void GridElement::RemoveAnimal() { owner->RemoveAnimal(*this); }
