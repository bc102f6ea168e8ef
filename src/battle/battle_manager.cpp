/*
 * Keeps a battle moving from frame to frame and holds the lists of who takes part. StartBattle
 * raises battleInProgress, and from then on OnFrame and OnPhysicsStep drive the units of both
 * sides. Units may leave the lists while these are being walked, so loops either go by index over
 * the live list or run over a copy. EndBattle and the routine it starts finish the fight and lower
 * the flag again.
 */
#include "battle/battle_manager.h"

#include "army/army_manager.h"
#include "army/groups/unit_prefab_container.h"
#include "army/levels/level_manager.h"
#include "battle/field/fight_area.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "economy/missions/screens/ui_mission_notifier.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"
#include "screens/battle/ui_hud.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

// EORWait stops both of these music tracks at the end, whichever was started here.
void PlayOpeningSounds(bool boss) {
    Audio::Play(boss ? "SFX_BossStart" : "SFX_BattleStart");
    Audio::Play(boss ? "MUSIC_MiniBoss" : "MUSIC_Battle");
    if (!boss) return;
    Audio::Stop("SFX_BossSplash", 0.2f);
    Audio::Stop("MUSIC_SortieBoss");
}

}  // namespace

// The player's units first. Units die along the way, so the lists are walked by index and never copied.
template <class Function>
void BattleManager::ForEachUnit(Function function) {
    for (const Army* army : {&player.units, &enemy.units}) {
        // The size is read anew for each step, so a list that shrinks under the walk is never read
        // past its end.
        for (std::size_t i = 0; i < army->size(); ++i) {
            if (Unit* unit = (*army)[i].Get()) function(*unit);
        }
    }
}

void BattleManager::Initialise() {
    SaveManager& save = MasterManager::SaveManager();
    // The saved value is held to today's settings: with a maximum of 30, a saved -50 becomes -30.
    currentNerf =
        Clamp(static_cast<float>(save.GetInt(SavedInts::CurrentDamageNerf)), -settings.maximumDamageNerf, 0.0f);
    movingNerfClaimed = save.GetInt(SavedInts::MovingNerfClaimed) == 1;

    // Unsubscribing first keeps a repeated Initialise from pausing the units twice.
    MasterManager::OnPause().Unsubscribe(this);
    MasterManager::OnPause().Subscribe(this, [this](bool paused) { PauseUnits(paused); });
}

void BattleManager::StartBattle() {
    if (player.units.empty()) return;
    for (const auto& unit : player.units) unit->StopSheening();
    // Ends a celebration still waiting from the last battle. EndBattle ignores calls while eor is
    // running.
    eor.Stop();
    battleInProgress = true;
    ActivateAnimals();

    FightArea::Instance()->StartFight();
    MasterManager::InputManager().ChangeState(InputStates::BattlefieldCombat);
    MasterManager::UIManager().missionNotifier->DisableCurrent();
    PanelManager::SwitchToScreen(PanelID::BattlefieldSetUp, PanelID::HUD);

    // The whole that Win and Lose measure the remaining health against, so it is taken before a
    // blow falls.
    enemy.startingHealth = GetTotalHealth(enemy.units);
    player.startingHealth = GetTotalHealth(player.units);
    PlayOpeningSounds(MasterManager::LevelManager().GetCurrentCampaignLevel()->hasBoss);
}

// Runs over a snapshot, so a unit may change the live lists as it wakes.
void BattleManager::ActivateAnimals() {
    for (const auto& unit : BothArmies()) unit->Activate();
}

void BattleManager::PauseUnits(bool paused) {
    if (battleInProgress) ForEachUnit([paused](Unit& unit) { unit.SetPaused(paused); });
}

// A frame in which game time stands still (the pause) only draws: the units take no step in it, not even one that
// turns them by nothing, so that the fight goes on from exactly where it stopped.
void BattleManager::OnFrame() {
    if (battleInProgress && Time::Delta() > 0.0f) ForEachUnit([](Unit& unit) { unit.OnUpdate(); });
}

void BattleManager::OnPhysicsStep() {
    if (!battleInProgress) return;
    ForEachUnit([](Unit& unit) { unit.OnFixedUpdate(); });

    // With 20 units on a side, each gets its turn about every 20 steps. The index may have run
    // past the end, by counting up or through deaths, and then starts again at 0.
    for (Side* side : {&player, &enemy}) {
        if (!HasIndex(side->units, side->nextToDecide)) side->nextToDecide = 0;
        if (!side->units.empty() && side->units[side->nextToDecide]) side->units[side->nextToDecide]->ActCycled();
        ++side->nextToDecide;
    }

    // A battle is ended by the unit that finds no enemy left. When the last two fall together there is no such unit.
    if (player.units.empty() && enemy.units.empty() && !eor) EndBattle();
}

void BattleManager::EraseArmies() {
    for (const auto& unit : BothArmies()) {
        if (!unit) continue;
        unit->GetNode().SetActive(false);
        unit->PrefabContainer()->RemoveFromGrid(true);
    }
    player.units.clear();
    enemy.units.clear();
}

void BattleManager::AddToCurrentAnimals(Ref<Unit> unit, bool isPlayer) { AddToCurrentAnimals({&unit, 1}, isPlayer); }

void BattleManager::AddToCurrentAnimals(std::span<const Ref<Unit>> units, bool isPlayer) {
    Army& army = SideOf(isPlayer).units;
    for (const auto& unit : units) {
        // A unit listed twice would be updated twice in a frame, so one already present is passed
        // over.
        if (!Includes(army, unit)) army.push_back(unit);
    }
    UpdateUnitCounts();
}

void BattleManager::RemoveFromCurrentAnimals(Ref<Unit> unit, bool isPlayer, bool updateCounts) {
    Side& side = SideOf(isPlayer);
    if (const int index = IndexOf(side.units, unit); index >= 0) {
        // If unit 3 is due and unit 1 falls, the others move down one place and the due unit is
        // now at 2.
        if (index < side.nextToDecide) --side.nextToDecide;  // Whoever was due stays due.
        side.units.erase(side.units.begin() + index);
    }
    if (updateCounts) UpdateUnitCounts();
}

// Refreshes the counts once for the whole batch. The span must not view the live list itself, as
// erasing would shift the units beneath it.
void BattleManager::RemoveFromCurrentAnimals(std::span<const Ref<Unit>> units, bool isPlayer) {
    for (const auto& unit : units) RemoveFromCurrentAnimals(unit, isPlayer, false);
    UpdateUnitCounts();
}

void BattleManager::MergerAllAnimals() {
    ArmyManager& army = MasterManager::ArmyManager();
    // The copy still has the units that the merge uses up. Those whose group the army no longer
    // knows are hidden afterwards.
    const Army before = player.units;
    army.MergeAllAnimals();
    for (const auto& unit : before) {
        const auto group = unit->PrefabContainer();
        if (!army.GetUnit(group->ArmyID(), group->ID())) unit->GetNode().SetActive(false);
    }
}

// Either screen may be absent, and is then left out.
void BattleManager::UpdateUnitCounts() const {
    const UIManager& ui = MasterManager::UIManager();
    if (ui.uiHud) ui.uiHud->UpdateUnitNumbers();
    if (!ui.battleFieldSetup) return;
    ui.battleFieldSetup->UpdateUnitNumbers();
    ui.battleFieldSetup->UpdateBarracksCount();
}

// Gives the first match among the player's units, or null when there is none.
Ref<UnitPrefabContainer> BattleManager::GetFromCurrent(int armyID) const {
    for (const auto& unit : player.units) {
        if (unit->PrefabContainer()->ArmyID() == armyID) return unit->PrefabContainer();
    }
    return nullptr;
}

// The enemy's units first.
BattleManager::Army BattleManager::BothArmies() const {
    Army all = enemy.units;
    all.insert(all.end(), player.units.begin(), player.units.end());
    return all;
}

float BattleManager::GetTotalHealth(std::span<const Ref<Unit>> units) {
    float total = 0.0f;
    for (const auto& unit : units) total += static_cast<float>(unit->CurrentHP());
    return total;
}

float BattleManager::GetTotalDPS(std::span<const Ref<Unit>> units) {
    float total = 0.0f;
    for (const auto& unit : units) total += unit->GetCurrentDPS();
    return total;
}
