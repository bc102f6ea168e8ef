/*
 * Takes the unit underground and brings it up behind the enemy army. Activate schedules UseSpecial
 * after a random delay, and UpdateSpecial then steps through digging, waiting and emerging on one
 * timer, which Begin resets for each stage. The exit is chosen when the waiting starts and used
 * when the emerging starts. Units underground share one list, by which ChooseEmergingPoint keeps
 * their exits apart: UseSpecial adds the unit and Surface removes it.
 */
#include "battle/units/kinds/unit_egyptian_assassin.h"

#include <algorithm>

#include "army/groups/unit_mesh_container.h"
#include "battle/battle_manager.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"

namespace {

constexpr float emergeGap = 0.1f;
constexpr int mostEmergePasses = 1001;
constexpr int groundAttempts = 5;
constexpr float groundStep = 1.0f;

// Everyone who is underground, of both armies.
struct Burrows {
    std::vector<Ref<Unit_EgyptianAssassin>> diggingAnimals;
};

auto& DiggingAnimals() { return World::Get<Burrows>().diggingAnimals; }

}  // namespace

void Unit_EgyptianAssassin::OnCreate() {
    Unit::OnCreate();
    enterFX = AddOwnEffect();
    exitFX = AddOwnEffect("exitEffect");
}

void Unit_EgyptianAssassin::OnDisable() {
    Unit::OnDisable();
    // A disabled unit left in the shared list would go on blocking its exit for the others.
    Surface();
}

void Unit_EgyptianAssassin::Activate() {
    Unit::Activate();
    if (!CanUsePerk()) return;
    After(Random::Range(burrowDelayMin, burrowDelayMax), [this] {
        if (IsActive()) UseSpecial();
    });
}

void Unit_EgyptianAssassin::Deactivate() {
    if (IsUsingSpecial()) FinishEmerging(true);
    Unit::Deactivate();
}

void Unit_EgyptianAssassin::GetTarget() {
    if (PickTargetOrEndBattle() && !IsUsingSpecial() && IsTargetOutOfReach()) SetCurrentState(AnimalStates::Moving);
}

void Unit_EgyptianAssassin::UseSpecial() {
    if (IsBoss()) return;
    Unit::UseSpecial();
    DiggingAnimals().emplace_back(this);
    SetTargetable(false);
    SetCurrentState(AnimalStates::UsingSpecial);

    agent->drivesPosition = false;
    Begin(Stage::Digging);
    Replay(*enterFX);
    SetCharging(true);
    PlayPerkAudio();
}

void Unit_EgyptianAssassin::Begin(Stage stage) {
    currentSpecialState = stage;
    timer = 0.0f;
}

void Unit_EgyptianAssassin::UpdateSpecial() {
    timer += Time::Delta();
    switch (currentSpecialState) {
        case Stage::Digging:
            // With a digDepth of -2 and a burrowTime of 1, the model is at -1 after half a second.
            SetModelHeight(Lerp(0.0f, digDepth, timer / burrowTime));
            if (timer >= burrowTime) StartWaiting();
            break;
        case Stage::Waiting:
            if (timer >= waitTime) StartEmerging();
            break;
        case Stage::Emerging:
            // The last frame may run a little past emergeTime; Surface then puts the model back at
            // its own origin, so no offset remains.
            SetModelHeight(emergeCurve.Evaluate(timer / emergeTime));
            if (timer >= emergeTime) FinishEmerging(false);
            break;
    }
}

void Unit_EgyptianAssassin::StartWaiting() {
    Begin(Stage::Waiting);
    // Chosen only now, after the digging, so the enemy army's bounds are as fresh as the end of
    // that stage.
    targetPos = NearestGround(ChooseEmergingPoint());
    MeshContainer()->SetShadowVisible(false);
}

// Spreads along the back of the enemy army, and goes a row further back on meeting the same neighbour again.
Vec3 Unit_EgyptianAssassin::ChooseEmergingPoint() const {
    const BattleManager& battle = MasterManager::BattleManager();
    Vec3 point = battle.GetPointBehindEnemyArmy(IsPlayer(), distanceBehindEnemy);
    const Vec2 xBounds = battle.GetEnemyArmyXBounds(IsPlayer());

    std::vector<Ref<Unit_EgyptianAssassin>> met;
    // The cap stops the search from running forever in a crowd. Once it is reached, the error is
    // logged and the latest point is used as it is.
    for (int pass = 1; pass <= mostEmergePasses; ++pass) {
        // Points are compared on the ground plan; one not chosen yet is where that one came up last time.
        const auto neighbour = std::ranges::find_if(DiggingAnimals(), [&](const auto& other) {
            // This unit is in the list too and must be skipped, or its own earlier exit could
            // block it.
            return other && other != this &&
                   Distance(point, Flat(other->targetPos)) < AnimalRadius() + other->AnimalRadius();
        });
        if (neighbour == DiggingAnimals().end()) {
            if (pass == mostEmergePasses) break;
            return point;
        }

        const float spacing = AnimalRadius() + (*neighbour)->AnimalRadius();
        // A first meeting only shifts the point sideways. Meeting the same neighbour again means
        // the search has wrapped round the row, so it also moves one spacing back, in a direction
        // that depends on the side.
        if (Includes(met, *neighbour)) point.z += IsPlayer() ? spacing : -spacing;
        // Two units of radius 0.5 shift the point by 1.1. Past the right bound it starts again at
        // the left one.
        point.x += spacing + emergeGap;
        if (point.x > xBounds.y) point.x = xBounds.x;
        met.push_back(*neighbour);
    }
    Log::Error("Had to exit out of while loop");
    return point;
}

// Looks for walkable ground near the point, stepping towards the unit's present position after
// each failure. From 10 away it tries at 10, 9, 8, 7 and 6, then makes one wide search of radius 5
// from 5 away. If that fails as well, the unit comes up where it stands, so there is a result in
// every case.
Vec3 Unit_EgyptianAssassin::NearestGround(Vec3 point) const {
    for (int attempt = 0; attempt < groundAttempts; ++attempt) {
        if (const auto ground = Navigation::NearestWalkable(point, groundStep)) return *ground;
        point = MoveTowards(point, Position(), groundStep);
    }
    return Navigation::NearestWalkable(point, Distance(point, Position())).value_or(Position());
}

void Unit_EgyptianAssassin::StartEmerging() {
    SetCharging(false);
    Begin(Stage::Emerging);
    // The warp has to come before FaceTarget, which works out the yaw from the unit's current
    // position.
    agent->Warp(targetPos);
    FaceTarget();
    MeshContainer()->SetShadowVisible(true);
    Replay(*exitFX);
    PlayPerkSecondaryAudio();
}

void Unit_EgyptianAssassin::FinishEmerging(bool isDeactivating) {
    Surface();
    agent->drivesPosition = true;
    agent->ResetPath();
    FaceTarget();
    SetCharging(false);
    enterFX->SetActive(false);
    SetTargetable(true);
    if (!isDeactivating && MasterManager::BattleManager().BattleInProgress()) GetTarget();
    SetCurrentState(AnimalStates::Moving);
}

void Unit_EgyptianAssassin::Surface() {
    // Only a unit still in the list is restored, so OnDisable and FinishEmerging can both call
    // this, and a repeated call changes nothing.
    if (!EraseFirst(DiggingAnimals(), this)) return;
    MeshContainer()->GetNode().SetLocalPosition({});
    MeshContainer()->SetShadowVisible(true);
}

void Unit_EgyptianAssassin::SetModelHeight(float height) {
    // Sets a world position: the height counts from the ground plane, not from the unit's own
    // height.
    MeshContainer()->GetNode().SetPosition(Flat(Position()) + Axis::up * height);
}

void Unit_EgyptianAssassin::FaceTarget() {
    if (targetAnimal) GetNode().SetRotation(FromYaw(YawOf(targetAnimal->Position() - Position())));
}
