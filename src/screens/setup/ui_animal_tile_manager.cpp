/*
 * Fills the stable with pooled cards and tracks the card under the cursor and the one being
 * dragged. A card's active node marks it as taken from the pool, while animalTiles holds the cards
 * that count for merging and for the empty hint. A dragged card is out of animalTiles but still
 * active, so TakeFreeTile passes over it. The drag ends in RemoveTileToDisable or UndoRemoval, and
 * both turn scrolling on again.
 */
#include "screens/setup/ui_animal_tile_manager.h"

#include <algorithm>

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "battle/field/fight_area.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "screens/setup/ui_animal_tile.h"
#include "ui/input/input_manager.h"

namespace {

struct Registered {
    Ref<UI_AnimalTileManager> list;
};

}  // namespace

Ref<UI_AnimalTileManager> UI_AnimalTileManager::Instance() { return World::Get<Registered>().list; }

void UI_AnimalTileManager::OnCreate() {
    // A second list destroys its own node and leaves the first one registered.
    if (Instance()) return GetNode().Destroy();
    World::Get<Registered>().list = this;
}

Widget& UI_AnimalTileManager::Area() const { return Widget::Of(GetNode()); }

void UI_AnimalTileManager::UpdateTiles() {
    // Hiding the cards is what frees them for TakeFreeTile below.
    for (const auto& tile : tilePool) tile->GetNode().SetActive(false);
    animalTiles.clear();

    const ArmyManager& army = MasterManager::ArmyManager();
    for (const int id : MasterManager::AnimalsContainer().UnitIDsByChronology()) {
        if (!army.AnimalUnlocked(id)) continue;
        std::vector<UnitContainer> units = army.GetUnits(id);
        // The sort works on a local vector, lowest rank first, and units of equal rank keep the
        // order in which the army gave them.
        std::ranges::stable_sort(units, {}, &UnitContainer::unitRank);
        for (const UnitContainer& unit : units) {
            if (!unit.onField) AddToAnimalTiles(id, unit.armyID, unit.unitRank);
        }
    }
    RefreshTiles();
}

void UI_AnimalTileManager::RefreshTiles() {
    const UI_AnimalTileManager& list = *Instance();
    for (const auto& tile : list.animalTiles) tile->Refresh();
    // A card in the hand may still come back, so the hint stays hidden until the drag is over.
    list.emptyHint->SetActive(list.animalTiles.empty() && !list.tileToDisable);
}

void UI_AnimalTileManager::AddToAnimalTiles(int animalID, int armyID, int rank) {
    UI_AnimalTile& tile = TakeFreeTile();
    tile.GetNode().SetActive(true);
    // Cards come from any slot of the pool, so each is moved as it is added and the order of calls
    // sets the order on show.
    tile.GetNode().MoveToFront();
    // The badge set here knows only the cards added earlier. Of two equal units with no match on
    // the grid, the first gets its badge from a later RefreshTiles.
    tile.Initialise(animalID, rank, armyID, this);
    AddToAnimalTiles(tile);
}

void UI_AnimalTileManager::AddToAnimalTiles(UI_AnimalTile& tile) { animalTiles.emplace_back(tile); }

void UI_AnimalTileManager::RemoveFromAnimalTiles(int animalID, int armyID, int rank) {
    std::erase_if(animalTiles, [=](const auto& tile) { return tile->IsTile(animalID, rank, armyID); });
}

void UI_AnimalTileManager::RemoveFromAnimalTiles(const UI_AnimalTile& tile) { EraseFirst(animalTiles, &tile); }

UI_AnimalTile& UI_AnimalTileManager::TakeFreeTile() {
    if (tilePool.empty()) IncreasePoolSize(MasterManager::ArmyManager().ArmySize() + tilePoolBufferSize);
    const int size = Count(tilePool);
    // The search resumes at poolIndex and goes round once. It does not step past the card it
    // returns, which is skipped next time if it has been activated.
    for (int tried = 0; tried < size; ++tried, poolIndex = (poolIndex + 1) % size) {
        if (!tilePool[poolIndex]->GetNode().IsActive()) return *tilePool[poolIndex];
    }
    IncreasePoolSize(tilePoolBufferSize);
    // With every card taken, the old size is the index of the first new one: 17 cards grow to 22
    // and slot 17 is returned. This needs tilePoolBufferSize above zero.
    return *tilePool.at(size);
}

void UI_AnimalTileManager::IncreasePoolSize(int count) {
    for (int i = 0; i < count; ++i) {
        Node& card = Instantiate(*tileParent, "Tile", tilePrefab);
        card.SetActive(false);
        tilePool.push_back(card.Get<UI_AnimalTile>());
    }
}

void UI_AnimalTileManager::ShowMergeableTiles(int animalID, int rank) const {
    if (rank == Global::maxRank) return;
    for (const auto& tile : animalTiles) {
        if (tile->CheckForMergeable(animalID, rank)) tile->ShowMergeableAnim();
    }
}

bool UI_AnimalTileManager::CheckForMergeableTiles(const UI_AnimalTile& tile) const {
    const int id = tile.CurrentAnimalID();
    const int rank = tile.CurrentAnimalRank();
    // A card always matches its own id and rank, so it has to be left out.
    const auto isPartner = [&](const auto& other) { return other != &tile && other->CheckForMergeable(id, rank); };
    return rank != Global::maxRank &&
           (std::ranges::any_of(animalTiles, isPartner) || FightArea::Instance()->AnimalCanMerge(id, rank));
}

void UI_AnimalTileManager::SetTileOver(Ref<UI_AnimalTile> tile) {
    tileOver = tile;
    // The input manager's flag mirrors tileOver, so tileOver has to be changed through this
    // method.
    MasterManager::InputManager().cursorOverTile = static_cast<bool>(tile);
}

void UI_AnimalTileManager::RemoveTileToDisable() {
    if (!tileToDisable) return;
    // The slot is emptied before the node goes off, so the card's OnDisable does not find itself
    // there.
    std::exchange(tileToDisable, nullptr)->GetNode().SetActive(false);
    EnableScrollView();
}

void UI_AnimalTileManager::UndoRemoval() {
    if (!tileToDisable) return;
    AddToAnimalTiles(*tileToDisable);
    std::exchange(tileToDisable, nullptr)->Refresh();
    EnableScrollView();
}

void UI_AnimalTileManager::EnableScrollView() const { scrollRect->SetEnabled(true); }
void UI_AnimalTileManager::DisableScrollView() const { scrollRect->SetEnabled(false); }

void UI_AnimalTileManager::OnPointerEnter(const PointerEvent&) {
    // Cancels a leave that is still waiting, so an exit and an enter within one frame keep
    // cursorOverBarracks set.
    leaving.Stop();
    InputManager& input = MasterManager::InputManager();
    if (input.HasAnimal()) input.CheckForAnimalTile(Area());
    input.cursorOverBarracks = true;
}

void UI_AnimalTileManager::OnPointerExit(const PointerEvent&) { leaving = StartRoutine(LeaveAtEndOfFrame()); }

Routine UI_AnimalTileManager::LeaveAtEndOfFrame() {
    // Until the frame ends, a drop still counts as being over the stable.
    co_await EndOfFrame();
    MasterManager::InputManager().cursorOverBarracks = false;
}

void UI_AnimalTileManager::OnDisable() {
    if (!MasterManager::Quitting()) MasterManager::InputManager().cursorOverBarracks = false;
}
