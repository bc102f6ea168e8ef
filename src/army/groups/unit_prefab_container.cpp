/*
 * Runs a group of bodies as one unit, from building it to taking it off the field. Create makes
 * the node, collider and bodies, Initialise then settles the kind and boss size, and Reset gives
 * it a side, rank and army for each use. Placing a group records its tiles and reports it to the
 * army and battle managers, while removal and disabling report it off the field again. For a boss,
 * UpdateBossHealth turns lost health into rewards and queues size drops, which the ShrinkBoss
 * routine works off over later frames.
 */
#include "army/groups/unit_prefab_container.h"

#include <algorithm>

#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/grid_element.h"
#include "battle/units/kinds/unit_classes.h"
#include "battle/units/unit.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/collision/collider.h"
#include "screens/battle/ui_hud.h"
#include "services/remote/ab_testing_manager.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/ui_manager.h"

namespace {

// Lower than the bodies, so that a group does not catch the touches meant for the row behind it.
constexpr float pickHeight = 0.6f;

}  // namespace

UnitPrefabContainer& UnitPrefabContainer::Create(Node& parent, const UnitKind& kind) {
    Node& node = parent.AddChild(EnumName(kind.animal));
    node.tag = "Animal";
    auto& group = node.Add<UnitPrefabContainer>(kind);

    // The box is centred half its height above the node, so it stands on the ground and reaches up
    // past a flying kind's altitude: at altitude 2 it is 2.6 tall with its centre at 1.3.
    const Vec3 size(kind.footprint.x, pickHeight + kind.altitude, kind.footprint.y);
    group.gridCollider = node.Add<Collider>(Shape::Kind::Box, size, Axis::up * (0.5f * size.y));
    group.starsPopupTransform = node.AddChild("Stars");
    group.starsPopupTransform->SetLocalPosition(Axis::up * (kind.altitude + kind.height));

    for (const Vec3& offset : kind.bodies) {
        Node& body = node.AddChild("Body");
        body.SetLocalPosition(offset);
        group.animals.emplace_back(AddUnitOfKind(body, kind));
    }
    return group;
}

// For a boss this multiplies the scale the node already has, so a second call would enlarge it
// again.
void UnitPrefabContainer::Initialise(int kindId, bool asBoss) {
    id = kindId;
    isBoss = asBoss;
    if (isBoss) {
        GetNode().SetLocalScale(GetNode().LocalScale() *
                                MasterManager::AnimalsContainer().GetAnimalUnit(id)->bossSizeMultiplier);
        // The spare bodies go before the loop below, so only the one that stays is initialised and
        // bound to the group.
        ConvertToSingle();
    }
    // Taken after the boss multiplier, so that Reset can bring a boss back to its full size. Other
    // groups go back to a scale of 1.
    startingSize = GetNode().LocalScale();
    for (const auto& body : animals) body->InitialiseAnimal(id, *this);
}

// Keeps the first body and moves it to the middle of the group, since its own offset only made
// sense beside the others.
void UnitPrefabContainer::ConvertToSingle() {
    for (; animals.size() > 1; animals.pop_back()) {
        animals.back()->GetNode().SetActive(false);
        animals.back()->GetNode().Destroy();
    }
    if (!animals.empty()) animals.front()->GetNode().SetLocalPosition({});
}

// Bodies are switched back on here, but the group's own node is not, so a caller that reuses a
// disabled group must activate it.
void UnitPrefabContainer::Reset(bool onPlayerSide, int newRank, int newArmyID, UnitBehaviour behaviour) {
    // A boss ignores the rank it is given. Others are held to the valid range, because the rank
    // less one indexes rankScales below.
    rank = isBoss ? Global::bossRank : Clamp(newRank, 1, Global::maxRank);
    armyID = newArmyID;
    isPlayer = onPlayerSide;
    // An existing record follows the new rank and army but keeps its tiles, so the group remains
    // recorded where it stood.
    if (placement) {
        placement->unitRank = rank;
        placement->armyID = armyID;
    }
    GetNode().SetLocalScale(isBoss ? startingSize : Vec3(1.0f));

    for (const auto& body : animals) {
        body->GetNode().SetActive(true);
        body->ResetAnimal(isPlayer, behaviour);
        body->SetScale(Vec3(kind.rankScales.at(rank - 1)));
        body->UpdateMaterial();
    }
    gridCollider->SetEnabled(true);
    if (!isBoss) return;

    const BattleManager& battle = MasterManager::BattleManager();
    if (const auto boss = GetAnimalScript()) {
        boss->StartBossDrop(battle.BossDropHeight(), battle.BossDropSpeed(), battle.BossDropCurve());
    }
    // A reused boss must pay for every section afresh, and a shrink still running from the last
    // fight would go on changing the scale just set.
    bossRewardsDropped = queuedSizeDrops = 0;
    shrinkRoutine.Stop();
    if (const auto hud = MasterManager::UIManager().uiHud) hud->ResetMilestones();
}

// Goes through Reset, so an upgrade also resets the bodies, with the default behaviour. Sounds
// follow the new rank from 2 to 5: rank 3 plays UI_UpgradeLvl3, while rank 7, or anything below 2,
// plays UI_UpgradeLvl5.
void UnitPrefabContainer::Upgrade(int newRank, bool playSound) {
    constexpr int grandestSound = 5;
    if (playSound)
        Audio::Play(fmt::format("UI_UpgradeLvl{}", newRank >= 2 ? std::min(newRank, grandestSound) : grandestSound));
    Reset(isPlayer, newRank, armyID);
}

Vec2i UnitPrefabContainer::AnimalSize() const { return kind.footprint; }

Ref<Unit> UnitPrefabContainer::GetAnimalScript() const { return animals.empty() ? nullptr : animals.front(); }

// Differing army IDs keep an owned unit from merging with itself. Groups without an army all share
// -1, so they never merge with each other.
bool UnitPrefabContainer::CanMergeWith(const UnitPrefabContainer& other) const {
    return id == other.id && rank == other.rank && armyID != other.armyID;
}

// Two ranks share each state: 1 and 2 give Normal, 3 and 4 Silver, and rank 5 gives (5 - 1) / 2 =
// 2, which is Gold.
UnitPrefabContainer::MaterialState UnitPrefabContainer::GetMaterialState(int rank) {
    constexpr int ranksPerState = 2;
    return static_cast<MaterialState>((Clamp(rank, 1, Global::maxRank) - 1) / ranksPerState);
}

void UnitPrefabContainer::ChangePosition(Vec3 position) {
    // The node moves first, because ToWorld below works out each body's place from it.
    GetNode().SetPosition(position);
    for (int i = 0; i < Count(animals); ++i) {
        // A lone body stands on the group's own position, which also suits a boss whose other
        // bodies were removed.
        animals[i]->ChangePosition(animals.size() == 1 ? position : GetNode().ToWorld(kind.bodies.at(i)));
    }
}

void UnitPrefabContainer::PlaceAnimal(std::vector<Ref<GridElement>> tiles, Vec2i anchor, Vec2i pivot,
                                      bool addToFormation, bool playerGrid) {
    filledTiles = std::move(tiles);
    // Set before MarkOnField, which reads it to decide whether the army manager hears of this.
    isPlayer = playerGrid;
    RecordPlacement(anchor, pivot);
    MarkOnField(true);
    if (!isPlayer || !addToFormation) return;

    MasterManager::ArmyManager().AddToFormation(*this);
    ShowPlacePFX();
    MasterManager::BattleManager().AddToCurrentAnimals(animals, true);
}

// Keeps the tiles of the last placement, or default ones if there was none. The side is only
// passed on to the battle manager; isPlayer does not change.
void UnitPrefabContainer::PlaceAnimalOffGrid(Vec3 position, bool onPlayerSide) {
    ChangePosition(position);
    const UnitLoccationContainer last = placement.value_or(UnitLoccationContainer{});
    RecordPlacement(last.anchorTile, last.pivotTile);
    MasterManager::BattleManager().AddToCurrentAnimals(animals, onPlayerSide);
}

void UnitPrefabContainer::RecordPlacement(Vec2i anchor, Vec2i pivot) {
    placement = {
        .unitID = id, .armyID = armyID, .unitRank = rank, .anchorTile = anchor, .pivotTile = pivot, .isBoss = isBoss};
}

void UnitPrefabContainer::MarkOnField(bool onField) const {
    if (isPlayer) MasterManager::ArmyManager().ModifyAvailable(id, armyID, onField);
}

// Neither filledTiles nor placement is cleared, so both can still be read after the removal.
void UnitPrefabContainer::RemoveFromGrid(bool selfDestruct) {
    // The list outlives the placement, and another group may stand on those tiles by now.
    for (const auto& tile : filledTiles) {
        if (tile && tile->currentAnimal == this) tile->currentAnimal = nullptr;
    }
    MarkOnField(false);
    if (selfDestruct) GetNode().SetActive(false);
}

void UnitPrefabContainer::DisableGridCollider() { gridCollider->SetEnabled(false); }

// The interval is shared by the whole group, and the time is noted before the bodies act. The
// default of 0 never holds a special back.
void UnitPrefabContainer::UseGroupSpecial(float minimumInterval) {
    if (Time::Now() - lastGroupSpecial < minimumInterval) return;
    lastGroupSpecial = Time::Now();
    for (const auto& body : animals) {
        if (!body->Dead()) body->UseSpecial();
    }
}

void UnitPrefabContainer::UpdateBossHealth() {
    if (!GetAnimalScript()) return;
    const Unit& boss = *GetAnimalScript();
    // Overkill is raised to 0, which the exact comparison below relies on to recognise a dead
    // boss.
    const auto health = static_cast<float>(std::max(boss.CurrentHP(), 0));
    const auto full = static_cast<float>(boss.CurrentMaxHP());
    const int sections = MasterManager::RewardsManager().BossRewardSections();
    // Rounding must not keep back the last section.
    const int passed = health == 0.0f ? sections : FloorToInt((full - health) / (full / static_cast<float>(sections)));

    const auto hud = MasterManager::UIManager().uiHud;
    // One hard hit can pass several sections, and each is paid once. With 1000 health in 4
    // sections, a drop to 450 gives 550 / 250, so 2 are due; if 1 was paid before, the loop runs
    // once.
    while (bossRewardsDropped < std::min(passed, sections)) {
        if (hud) hud->PlayMilestoneAnimation(bossRewardsDropped);
        // Raised after the milestone, which counts from 0, and before the payment, which
        // recognises the last section by the count having reached the total.
        ++bossRewardsDropped;
        PayBossSection(sections);
        ++queuedSizeDrops;
    }
    // A running routine picks up newly queued drops by itself, so a second is never started beside
    // it. A dead boss starts none.
    if (queuedSizeDrops > 0 && health > 0.0f && !shrinkRoutine) shrinkRoutine = StartRoutine(ShrinkBoss());
    if (hud) hud->UpdateBossHealth(TruncToInt(health), TruncToInt(full));
}

void UnitPrefabContainer::PayBossSection(int sections) const {
    InventoryManager& inventory = MasterManager::InventoryManager();
    const int bounty = RemoteSettingsManager::GetInt("BossCoinReward");
    int coins = bounty / sections;
    // The last section also carries the remainder, so that division loses nothing: 103 coins over
    // 4 sections pay 25, 25, 25 and 28, before the multiplier.
    if (bossRewardsDropped == sections) {
        coins += bounty % sections;
        if (!ABTestingManager::RemoveBossGems()) {
            inventory.AddToRewardsThisRound(MasterManager::RewardsManager().GemRewardForBoss(), Currency::Gems, true);
        }
    }
    inventory.AddToRewardsThisRound(
        TruncToInt(ABTestingManager::BattleCoinRewardMultiplier() * static_cast<float>(coins)), Currency::Coins, true);
}

// For each section it loses, a boss sheds coins and a little of its size. Only the model shrinks: its reach stays.
Routine UnitPrefabContainer::ShrinkBoss() {
    const BattleManager& battle = MasterManager::BattleManager();
    const Ref<Unit> boss = GetAnimalScript();
    // Counted down only after a drop has played out, so drops queued meanwhile extend this same
    // loop.
    for (; queuedSizeDrops > 0; --queuedSizeDrops) {
        boss->PlayDeathPFX();
        boss->PlayCoinPFX();
        // Read afresh for each drop, so the losses compound: at 0.1, a scale of 1 goes to 0.9 and
        // then 0.81.
        const float full = boss->GetDesignContainerScale();
        const float shrunk = full * (1.0f - battle.BossSizeDecreasePercentage());
        for (float seconds = 0.0f; seconds < battle.BossSizeDecreaseTime();) {
            co_await NextFrame();
            seconds += Time::Delta();
            // The curve gives the share of the loss still to come: 1 is the size before the drop,
            // 0 the size after it.
            const float sizeLeft = battle.BossSizeDecreaseCurve().Evaluate(seconds / battle.BossSizeDecreaseTime());
            boss->SetScale(Vec3(LerpUnclamped(shrunk, full, sizeLeft)));
        }
    }
}

// Called on a group without bodies, this disables it too, as all_of holds for an empty list.
void UnitPrefabContainer::CheckToDisable() {
    if (std::ranges::all_of(animals, [](const auto& body) { return body->Dead(); })) Disable();
}

void UnitPrefabContainer::Disable() {
    MarkOnField(false);
    GetNode().SetActive(false);
}

// Unlike Disable, this hides the bodies as well and does not tell the army manager.
void UnitPrefabContainer::ForceDisable() {
    for (const auto& body : animals) body->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

void UnitPrefabContainer::OnFrame() {
    if (!sheening) return;
    sheenTime += Time::Delta();
    for (const auto& body : animals) body->UpdateSheen(kind.sheenCurve.Evaluate(sheenTime));
    if (sheenTime >= kind.sheenCurve.curve.EndTime()) StopSheening();
}

// The time is cleared in any case, so the next sheen starts from the beginning, but the bodies are
// only touched if one was running.
void UnitPrefabContainer::StopSheening() {
    sheenTime = 0.0f;
    if (!std::exchange(sheening, false)) return;
    for (const auto& body : animals) body->UpdateSheen(0.0f);
}

void UnitPrefabContainer::GoToPreviewPose() {
    for (int i = 0; i < Count(animals); ++i) animals[i]->GoToPreviewPose(i);
}

void UnitPrefabContainer::ShowPlacePFX() {
    for (const auto& body : animals) body->PlayPlacePFX();
}

void UnitPrefabContainer::ShowMergePFX() {
    for (const auto& body : animals) body->PlayMergePFX();
}
