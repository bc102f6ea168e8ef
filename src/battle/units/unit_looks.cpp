/*
 * Gives a unit its visible body and keeps that body in step with its rank. SetRank picks the
 * model, and when it differs from the present one SetMeshContainer builds a new mesh container,
 * hooks its animation events to the unit's attack and perk, then dresses it and starts it idling.
 * Shared materials come from a cache held by the World, while sheen and stealth go to the body's
 * own material. A boss's entrance is a routine spread over frames: the fall, then the landing
 * effects and a wobble.
 */
#include <map>

#include "army/army_manager.h"
#include "army/groups/unit_mesh_container.h"
#include "army/groups/unit_prefab_container.h"
#include "battle/effects/effect.h"
#include "battle/units/animal_shadow.h"
#include "battle/units/animation_event_relay.h"
#include "battle/units/unit.h"
#include "battle/units/unit_fx_controller.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/random.h"

namespace {

// Bodies that look alike share a material.
struct Skins {
    std::map<Skin, MaterialPtr> playerMaterials;
    std::map<Animals, MaterialPtr> enemyMaterialInstances;
};

// The key is the skin, not the rank, so ranks that come to the same skin get the same material.
// The reference into the map is what stores a new one for the next caller.
MaterialPtr PlayerMaterial(int rank) {
    const Skin skin = MasterManager::ArmyManager().GetMaterialForRank(rank);
    MaterialPtr& material = World::Get<Skins>().playerMaterials[skin];
    if (!material) material = std::make_shared<Material>(Material{.name = EnumName(skin), .skin = skin});
    return material;
}

// Enemies of one kind share this whatever their rank.
MaterialPtr EnemyMaterial(Animals animal) {
    MaterialPtr& material = World::Get<Skins>().enemyMaterialInstances[animal];
    if (!material) material = std::make_shared<Material>(Material{.name = "enemyMaterial", .enemy = 1.0f});
    return material;
}

constexpr Vec3 fallingStretch{0.9f, 1.2f, 0.9f};
constexpr float landingSeconds = 0.55f;

// Flattened by the impact, then wobbling back into shape.
Vec3 LandingSquash(float progress) {
    constexpr float depth = 0.35f;
    constexpr float wobbleDegrees = 540.0f;
    // The squared factor fades the wobble to nothing at progress 1, and 540 degrees make one and a
    // half swings. At 0 the squash is 0.35, so the height is 0.65 and the width 1.175; at a third
    // the cosine is -1 and the squash about -0.16, so the body stands some 16% too tall.
    const float squash =
        depth * (1.0f - progress) * (1.0f - progress) * std::cos(progress * wobbleDegrees * degreesToRadians);
    return {1.0f + squash / 2, 1.0f - squash, 1.0f + squash / 2};
}

void PlayLanding(Node& feet) {
    constexpr std::string_view look = "BossLanding";
    // Looked up by name first, so that a second landing uses the node that the first one left.
    Ref<Node> shockWave = feet.FindChild(look);
    if (!shockWave) shockWave = Effect::Create(feet, look);
    shockWave->SetActive(true);
    Audio::Play("Perk_Stomp");
}

}  // namespace

// The body is rebuilt only when the model changes. If no model can be found, the old body and
// loadedMeshRank both stay as they were.
void Unit::SetRank(int rank) {
    const ModelPtr model = GetMeshContainer(rank);
    if (!model) return;
    loadedMeshRank = rank;
    if (!meshContainer || meshContainer->renderer->GetModel() != model) SetMeshContainer(model);
}

// The kind has one model for all ranks, and the rank only picks its upgrade level. So once a body
// has been built, the file need not be looked for again.
ModelPtr Unit::GetMeshContainer(int rank) const {
    if (meshContainer || Model::Exists(kind.model)) return Model::Load(kind.model, Global::GetMeshUpgradeLevel(rank));
    Log::Error("Couldn't load mesh for {} at path {}", prefabContainer->ID(), Model::PathOf(kind.model));
    return nullptr;
}

void Unit::SetMeshContainer(ModelPtr model) {
    if (meshContainer) {
        meshContainer->GetNode().SetActive(false);
        meshContainer->GetNode().Destroy();
    }
    meshContainer = UnitMeshContainer::Create(*designContainer, kind, std::move(model));
    meshContainer->Init(isPlayer, Rank());
    // This animator belongs to the container just built. It has to be taken before StartIdling,
    // which would otherwise play on the destroyed body's animator.
    animalAnimator = meshContainer->animalAnimator;

    AnimationEventRelay& relay = *meshContainer->animationEventRelay;
    relay.SubcribeToEvent(AnimationEventRelay::attackEvent, this, [this] { Attack(); });
    relay.SubcribeToEvent(AnimationEventRelay::perkEvent, this, [this] { TriggerPerkEvent(); });
    SubscribeAbility();
    UpdateMaterial();
    StartIdling();
}

void Unit::OnEnable() {
    // The unit can be enabled before it has a body, and StartIdling needs the body's animator.
    if (meshContainer) StartIdling();
}

// From a random point, so that a rank of bodies does not breathe as one.
void Unit::StartIdling() {
    animalAnimator->SetFloat("Blend", static_cast<float>(blendIndex));
    for (const auto& [clip, replacement] : kind.clips) {
        if (clip == "ChargeEntry") animalAnimator->SetBool("UseChargeEntry", true);
        if (clip == "ChargeExit") animalAnimator->SetBool("UseChargeExit", true);
    }
    const float start = Random::Value();
    // Both layers get the same start, so that they stay in step with each other.
    for (const int layer : {0, 1}) animalAnimator->Play("Idle", layer, start);
}

void Unit::UpdateMaterial() {
    if (meshContainer)
        meshContainer->renderer->SetSharedMaterial(isPlayer ? PlayerMaterial(Rank()) : EnemyMaterial(kind.animal));
}

// Written to the renderer's own material, because the one set by UpdateMaterial is shared and
// would show the sheen on other bodies too. Unlike UpdateMaterial, this needs a body to be there.
void Unit::UpdateSheen(float value) { meshContainer->renderer->OwnMaterial().sheen = value; }
void Unit::UpdateStealth(float value) { meshContainer->renderer->OwnMaterial().stealth = value; }
void Unit::StopSheening() { prefabContainer->StopSheening(); }

float Unit::GetDesignContainerScale() const { return designContainer->LocalScale().x; }
void Unit::SetScale(Vec3 scale) { designContainer->SetLocalScale(scale); }

// Moves the unit's own node. Without a body, or without a pose at this index, the unit stays where
// it is.
void Unit::GoToPreviewPose(int index) {
    const auto pose = meshContainer ? meshContainer->GetPreviewPose(index) : std::nullopt;
    if (!pose) return;
    GetNode().SetLocalPosition(pose->position);
    GetNode().SetLocalRotation(FromEuler(pose->rotation));
}

void Unit::StartBossDrop(float height, float speed, Curve curve) {
    // While the unit is hidden there is no drop at all, and so no landing effects either.
    if (GetNode().IsActiveInHierarchy()) StartRoutine(DropIn(height, speed, std::move(curve)));
}

Rect Unit::SeenArea(const Camera& camera) const {
    if (dead || !meshContainer) return {};
    return meshContainer->renderer->SeenArea(camera);
}

// The speed is in height per frame, over the curve of the seconds since the start.
Routine Unit::DropIn(float height, float speed, Curve curve) {
    for (float elapsed = 0.0f; height > 0.0f;) {
        elapsed += Time::Delta();
        // The upper bound is the height itself, so a curve below zero cannot lift the body again.
        // With speed 0.5 and a curve that stays at 1, a drop from 10 takes 20 frames.
        height = Clamp(height - speed * curve.Evaluate(elapsed), 0.0f, height);
        meshContainer->GetNode().SetLocalScale(fallingStretch);
        // The height is in world units and the container's position in the unit's scaled space: 6
        // up at a scale of 2 is a local 3. The last pass has height 0, which sets the container
        // exactly on the ground.
        designContainer->SetLocalPosition(Axis::up * (height / GetNode().Scale().y));
        meshContainer->shadow->UpdatePostition(Position(), true);
        co_await NextFrame();
    }
    PlayPlacePFX();
    PlayLanding(*fxController->Pivot(PfxPivots::Base));

    // SetMeshContainer may destroy this body while it wobbles, so the node is held by Ref and
    // tested before each use.
    const Ref<Node> figure = meshContainer->GetNode();
    for (float elapsed = 0.0f; figure && elapsed < landingSeconds; elapsed += Time::Delta()) {
        figure->SetLocalScale(LandingSquash(elapsed / landingSeconds));
        co_await NextFrame();
    }
    if (figure) figure->SetLocalScale(Vec3(1.0f));
}
