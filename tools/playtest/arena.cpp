/*
 * Stages battles by taking groups from the game's pools and standing them straight on the field,
 * without the set-up grid. The constructor opens and sizes the battlefield once, and Clear empties
 * it between battles. Muster and Fill work out places on a grid of tiles and pass each group to
 * Add, and Start hands over to the battle manager. The armies live in the game's shared managers
 * and not in the Arena, so two arenas would work on the same field.
 */
#include "playtest/arena.h"

#include "army/areas/area_manager.h"
#include "army/groups/animal_pool.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "battle/projectiles/projectile_pool.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/navigation/navigation.h"

namespace {

constexpr int firstOrdinaryLevel = 5;
constexpr float frontLine = 1.0f;
constexpr int widestRow = 9;
constexpr int deepestArmy = 10;

}  // namespace

Arena::Arena() {
    MasterManager::LevelManager().SetCurrentLevel(firstOrdinaryLevel);
    AreaManager& areas = MasterManager::AreaManager();
    areas.SwitchArea(areas.CurrentMenuArea(), MenuAreas::GameArea);
    FightArea::Instance()->SetUpFightArea();
    // Half the width and the full depth that Muster can fill: 9 / 2 = 4.5 to each side, and 1 + 10
    // = 11 from the middle.
    areas.FitBattlefield({widestRow / 2.0f, frontLine + deepestArmy});
    Clear();
}

void Arena::Clear(bool campaignLevel) {
    MasterManager::BattleManager().SetBattleInProgress(false);
    MasterManager::BattleManager().EraseArmies();
    AnimalPool::Instance()->DisableAll();
    ProjectilePool::Instance()->DisableAll();
    FightArea::Instance()->SetCurrentLevel(
        campaignLevel ? MasterManager::LevelManager().GetCurrentCampaignLevel()
                      : std::make_shared<Level>(Level{.challengeLevel = ChallengeLevel::ForestFrenzy}));
}

UnitPrefabContainer& Arena::Add(Animals kind, bool isPlayer, const Placement& at) {
    AnimalPool& pool = *AnimalPool::Instance();
    // The boss pool is not told the rank, so a boss gets it only from the Reset below.
    UnitPrefabContainer& group =
        *(at.boss ? pool.GetBossFromPool(ToInt(kind)) : pool.GetAnimalFromPool(ToInt(kind), at.rank));
    group.GetNode().SetActive(true);
    group.GetNode().SetRotation(FromYaw(isPlayer ? 0.0f : 180.0f));
    group.Reset(isPlayer, at.rank);
    group.PlaceAnimalOffGrid(at.position, isPlayer);
    return group;
}

void Arena::Muster(bool isPlayer, std::span<const Animals> kinds, int bodies, int rank) {
    Vec2i corner;
    int rowDepth = 0;
    // Counts the bodies that stand on the side, including those placed before this call. A group
    // may bring several, so the last one can overshoot the number. The kinds must not be empty, as
    // their count is the divisor below.
    for (std::size_t i = 0; Bodies(isPlayer) < bodies; ++i) {
        const Animals kind = kinds[i % kinds.size()];
        const Vec2i size = UnitKind::Of(kind).footprint;
        // Starts a new row behind the deepest group of the last one and sets the depth back to 0.
        // With groups of 2 by 2, four take up 8 of the 9 tiles, and the fifth goes to (0, 2).
        if (corner.x + size.x > widestRow) corner = {0, corner.y + std::exchange(rowDepth, 0)};
        if (corner.y + size.y > deepestArmy) return;

        // Centres the row's 9 tiles on x = 0. A 2 by 2 group in the first corner gets (-3.5, 1),
        // so an enemy stands at x = -3.5, z = 2, and a player's group, with both signs turned, at
        // x = 3.5, z = -2.
        const Vec2 centre = Vec2(corner) + 0.5f * Vec2(size - Vec2i(widestRow, 0));
        Add(kind, isPlayer, {Vec3(centre.x, 0.0f, frontLine + centre.y) * (isPlayer ? -1.0f : 1.0f), rank});
        corner.x += size.x;
        rowDepth = std::max(rowDepth, size.y);
    }
}

void Arena::Fill(bool isPlayer, Animals kind, Vec2i tiles, int rank) {
    const Vec2i size = UnitKind::Of(kind).footprint;
    // Only whole groups are placed: 5 by 4 tiles take four groups of 2 by 2 and leave one column
    // bare.
    for (int y = 0; y + size.y <= tiles.y; y += size.y) {
        for (int x = 0; x + size.x <= tiles.x; x += size.x) {
            const Vec2 centre = Vec2(x, y) + 0.5f * Vec2(size - Vec2i(tiles.x, 0));
            Add(kind, isPlayer, {Vec3(centre.x, 0.0f, frontLine + centre.y) * (isPlayer ? -1.0f : 1.0f), rank});
        }
    }
}

void Arena::Start() { MasterManager::BattleManager().StartBattle(); }

// The view is named from the other side: the player's bodies are the enemies that the enemy sees.
int Arena::Bodies(bool isPlayer) { return Count(MasterManager::BattleManager().ViewEnemies(!isPlayer)); }

std::optional<std::string> Arena::FindFault() {
    for (const bool side : {true, false}) {
        for (const auto& body : MasterManager::BattleManager().ViewEnemies(side)) {
            const Vec3 at = body->Position();
            // A standing boss is itself no walkable ground, so the search reaches past a body of that size.
            constexpr float largestRadius = 2.0f;
            // One sum tests four figures, since an infinity or a NaN in any of them carries
            // through. A height that is NaN fails the comparison after it.
            const bool sound =
                std::isfinite(at.x + at.z + body->Health() + body->GetNode().Forward().x) && std::abs(at.y) < 0.1f;
            if (sound && Navigation::NearestWalkable(at, largestRadius)) continue;
            return fmt::format("a {} with {} health is at {}, {}, {}", body->Kind().animal, body->Health(), at.x, at.y,
                               at.z);
        }
    }
    return std::nullopt;
}
