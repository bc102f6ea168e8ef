/*
 * Builds the album's cards and refreshes their amounts whenever the collection opens. MakeTiles
 * adds missing cards in a fixed order, and FillTiles completes them, then updates locks, amounts
 * and the count of unlocked kinds. BuildAhead spreads the making over several frames; since both
 * ways share the list of tiles, an opening halfway through just makes the rest at once.
 */
#include "screens/collection/ui_collection_screen.h"

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "screens/bars/ui_nav.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "services/analytics/analytics_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

// The campaign's kinds as it unlocks them, then those from packs. The cavemen are there from the start.
std::pair<bool, int> AlbumOrder(const UnitData* unit) {
    // False sorts before true, so a campaign kind of level 9, {false, 9}, comes ahead of a pack
    // kind of level 2, {true, 2}.
    const bool fromPacks =
        unit->unlockCondition != AnimalUnlockConditions::Progression && unit->animalEnum != Animals::Caveman;
    return {fromPacks, unit->levelUnlockedAt};
}

}  // namespace

// The subscription serves later openings; the direct call serves the one already under way.
void UI_CollectionScreen::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::Collection, this, [this] { WhenEnabled(); });
    WhenEnabled();
}

void UI_CollectionScreen::WhenEnabled() {
    AnalyticsManager::SendDesignEvent(
        fmt::format("collection_opened:Level_{}", MasterManager::LevelManager().CurrentCampaignLevelIndex()));
    AnalyticsManager::SendAnalyticsEvent("collectionOpened");
    MasterManager::UIManager().nav->PressNavIcon(UI_Nav::NavIndexes::Collection, false);

    FillTiles();
}

void UI_CollectionScreen::BuildAhead() { StartRoutine(MakeTilesAhead()); }

Routine UI_CollectionScreen::MakeTilesAhead() {
    // Each card takes a portrait of its unit: all of them in one frame would make it long.
    constexpr int cardsPerFrame = 6;
    // The count is read again on each pass, as an opening between frames may have added cards.
    // With 20 kinds the passes add 6, 6, 6 and 2, and a fifth that adds none ends the loop.
    for (std::size_t made = tiles.size();; made = tiles.size()) {
        MakeTiles(cardsPerFrame);
        if (tiles.size() == made) break;
        co_await NextFrame();
    }
    FillTiles();
}

void UI_CollectionScreen::FillTiles() {
    MakeTiles();
    animalsScrollRect->SetVerticalPosition(1.0f);

    const ArmyManager& army = MasterManager::ArmyManager();
    int animalsUnlocked = 0;
    for (const auto& tile : tiles) {
        const int id = tile->CurrentAnimal()->id;
        // Cards are made with an amount of 0, which counts as unlocked, so this pass is what sets
        // the real locks.
        tile->UpdateInfo(army.AnimalUnlocked(id) ? army.GetAmountOwned(id) : UI_AnimalTileCollection::locked);
        if (!tile->IsLocked()) ++animalsUnlocked;
    }
    animalsAmount->SetText(fmt::format("{}/{}", animalsUnlocked, tiles.size()));
}

// Resumes where the last call stopped: the number of tiles is the index of the next unit. That
// holds only while the catalogue sorts the same way on each call; the stable sort keeps ties in
// catalogue order.
void UI_CollectionScreen::MakeTiles(int most) {
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    std::vector<const UnitData*> units;
    for (const UnitData& unit : catalogue.AllAnimals()) units.push_back(&unit);
    std::ranges::stable_sort(units, {}, AlbumOrder);

    for (; Count(tiles) < Count(units) && most > 0; --most) {
        const UnitData* unit = units[tiles.size()];
        // Eras beyond the last container share it: with 5 containers, area 7 goes into number 4.
        // There must be at least one container, or at() throws.
        const int era = std::min(ToInt(catalogue.GetUnitEarliestArea(unit->id)), Count(areaContainers) - 1);
        const Node& card = Instantiate(*areaContainers.at(era), EnumName(unit->animalEnum), animalTilePrefab);
        tiles.push_back(card.FindBelow<UI_AnimalTileCollection>());
        tiles.back()->Initialise(unit->id);
    }
}
