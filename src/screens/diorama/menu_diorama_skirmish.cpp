/*
 * Runs the menu's skirmish: groups from the pool fight round the chest, and coins travel into it.
 * SpawnAnimal supplies raiders for the places in the enemies list, which OnEnemyDie fills again,
 * while the target methods choose whom each side attacks. Coins start in ShowCoinFX and are aged
 * by AdvanceCoins from the diorama's frame. Most entry points do nothing until Activate has set
 * the flag.
 */
#include "army/catalogue/animals_container.h"
#include "army/groups/animal_pool.h"
#include "army/groups/unit_prefab_container.h"
#include "battle/effects/fx_master.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "screens/diorama/menu_diorama.h"
#include "screens/menu/ui_main_menu_screen.h"
#include "ui/ui_manager.h"

namespace {

// A new player may have no kind that will do.
constexpr int mostPicks = 20;

// Flattens the groups into one list of bodies and passes over empty places, so callers need not
// check for them.
std::vector<Ref<Unit>> BodiesOf(const std::vector<Ref<UnitPrefabContainer>>& groups) {
    std::vector<Ref<Unit>> bodies;
    for (const Ref<UnitPrefabContainer>& group : groups) {
        if (group) bodies.insert(bodies.end(), group->GetAnimals().begin(), group->GetAnimals().end());
    }
    return bodies;
}

}  // namespace

void MenuDiorama::ShowCoinFX(Vec3 position) {
    // A full chest takes no more coins, so neither the effect nor the menu's idle animation is
    // started.
    if (!isActivated || MasterManager::RewardsManager().IdleChestAtCapacity()) return;
    MasterManager::UIManager().mainMenuScreen->ToggleIdleAnimator();
    activeCoins.push_back({FXMaster::EmitFX(coinFX, position)});
}

void MenuDiorama::AdvanceCoins() {
    for (Coin& coin : activeCoins) {
        if (!coin.effect) continue;
        coin.age += Time::Delta();
        // The age is tested first, so the exchange marks the coin only once its wait is over, and
        // the chest is triggered once per coin. With the default times a coin jumps to the chest
        // at 0.6 seconds and is hidden at 1.2.
        if (coin.age >= coinWaitTime && !std::exchange(coin.collected, true)) {
            coin.effect->SetPosition(chestAnimator->GetNode().Position());
            chestAnimator->SetTrigger("CoinCollection");
        }
        // Emptying the reference here is what marks the coin for removal below. Erasing waits
        // until the loop is done, as it would upset the iteration.
        if (coin.age >= coinLifeSpan) std::exchange(coin.effect, nullptr)->SetActive(false);
    }
    std::erase_if(activeCoins, [](const Coin& coin) { return !coin.effect; });
}

void MenuDiorama::OnEnemyDie() {
    if (!isActivated) return;
    for (Ref<UnitPrefabContainer>& enemy : enemies) {
        // Each empty or inactive place is filled, not just that of the raider that fell. If no
        // suitable kind turns up the place stays empty until the next call.
        if (!enemy || !enemy->GetNode().IsActive()) enemy = SpawnAnimal(false);
    }
}

void MenuDiorama::UpdateTargets() const {
    if (!isActivated) return;
    for (const Ref<Unit>& body : BodiesOf(friendlyAnimals)) body->ForceCheckForNewTarget();
}

Ref<UnitPrefabContainer> MenuDiorama::SpawnAnimal(bool isPlayer) const {
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    // The picks are random and may all be unsuitable, so the number of tries is bounded and the
    // caller must accept an empty result.
    for (int pick = 0; pick < mostPicks; ++pick) {
        const int id = catalogue.GetMenuAnimal(isPlayer, chanceToSpawnUnlockableAnimal, levelLookAhead);
        const Ref<UnitPrefabContainer> group = AnimalPool::Instance()->GetAnimalFromPool(id);
        // Only groups of at most one body that do not shoot will do; otherwise another kind is
        // picked.
        if (!group || Count(group->GetAnimals()) > 1 || catalogue.GetAnimalType(id) == UnitTypes::Ranged) continue;

        group->GetNode().SetActive(true);
        group->Reset(isPlayer, 1, -1, UnitBehaviour::Menu);
        const Vec2 offset = Random::InsideUnitCircle();
        // The flat circle is laid on the ground, its y becoming z: an offset of (0.5, -0.3) moves
        // the group by (0.5, 0, -0.3). Groups spawned at the same point are thus spread out.
        group->ChangePosition((isPlayer ? playerDefensePoint : enemySpawnPoint)->Position() +
                              Vec3(offset.x, 0.0f, offset.y));
        group->GetAnimalScript()->Activate();
        return group;
    }
    return nullptr;
}

Ref<Unit> MenuDiorama::GetTargetForPlayer() const {
    if (!isActivated || !playerDefensePoint) return nullptr;
    if (enemies.empty()) {
        Log::Warning("[MenuDiorama] Attempting to get Target Player when enemies are null");
        return nullptr;
    }
    Ref<Unit> nearest;
    // The reach shrinks to each nearer body found, so the last one taken is the nearest. From 3,
    // bodies at 2.5 and then 1.8 leave the one at 1.8, while one at exactly 3 is too far.
    float reach = playerTargetDistance;
    for (int i = 0; i < Count(enemies); ++i) {
        const Ref<UnitPrefabContainer>& group = enemies[i];
        if (!group) {
            Log::Warning("[MenuDiorama] Enemies at index {} is null", i);
            continue;
        }
        if (group->GetAnimals().empty())
            Log::Warning("[MenuDiorama] Animal {} enemies are null", group->GetNode().name);
        for (int j = 0; j < Count(group->GetAnimals()); ++j) {
            const Ref<Unit>& body = group->GetAnimals()[j];
            if (!body) {
                Log::Warning("[MenuDiorama] Animal {} enemies[{}] is null", group->GetNode().name, j);
                continue;
            }
            // Measured from the defence point and not from the unit that asks, so defenders leave
            // distant raiders alone.
            const float distance = Distance(body->Position(), GetDefencePointPosition());
            if (distance >= reach) continue;
            reach = distance;
            nearest = body;
        }
    }
    return nearest;
}

Ref<Unit> MenuDiorama::GetTargetForEnemy() const {
    // Skirmishers have one body each.
    const std::vector<Ref<Unit>> bodies = BodiesOf(friendlyAnimals);
    // Distance plays no part here: a raider gets a random defender, or none when there are no
    // bodies.
    return bodies.empty() ? nullptr : bodies[Random::Range(0, Count(bodies))];
}

Vec3 MenuDiorama::GetDefencePointPosition() const {
    // Without a defence point the world's origin stands in.
    return playerDefensePoint ? playerDefensePoint->Position() : Vec3(0.0f);
}
