/*
 * Starts and stops a body's effects, animation triggers and perk sounds. Most effects go through
 * the UnitFXController, which holds on to some of them by slot; others are emitted straight from
 * FXMaster and are not tied to the body afterwards. A third sort, made by AddOwnEffect, belongs to
 * the body and is only shown and hidden. PutAwayEffects clears up the held and the owned ones.
 */
#include "battle/effects/effect.h"
#include "battle/effects/fx_master.h"
#include "battle/units/unit.h"
#include "battle/units/unit_fx_controller.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"

namespace {

constexpr float charmSeconds = 1.0f;
constexpr float coinBeforeToMove = 1.0f;
// A fixed position in the world, the same wherever the body stood.
constexpr Vec3 coinMovePosition{-20.0f, 0.0f, 20.0f};

}  // namespace

void Unit::PlayWalkingPFX() {
    // The toys of the menu count as moving, but stand still.
    if (!IsMenuAnimal()) fxController->ToggleFX(AnimalPFX::Walk, true);
}

void Unit::PlayAttackPFX() { fxController->ToggleFX(AnimalPFX::Attack, true); }
void Unit::PlayPlacePFX() { fxController->ToggleFX(AnimalPFX::Place, true); }
void Unit::PlayMergePFX() { fxController->ToggleFX(AnimalPFX::Merge, true); }
void Unit::PlayTauntPFX() { fxController->ToggleFX(AnimalPFX::Taunt, true); }

void Unit::PlayCharmPFX() {
    // An inactive body shows no charm and starts no timer to end it.
    if (!GetNode().IsActiveInHierarchy()) return;
    fxController->ToggleFX(AnimalPFX::Charm, true);
    After(charmSeconds, [this] { fxController->ToggleFX(AnimalPFX::Charm, false); });
}

void Unit::PlayCoinPFX() {
    if (!GetNode().IsActiveInHierarchy()) return;
    const Ref<Node> coins = FXMaster::EmitFX(FXTypes::BossCoinDrop, fxController->Pivot(PfxPivots::Walk)->Position());
    // Captures the effect alone and not the body, which may be put away before the second is over.
    // The effect can be gone by then as well, hence the test.
    After(coinBeforeToMove, [coins] {
        if (coins) coins->SetPosition(coinMovePosition);
    });
}

void Unit::PlayDeathPFX() {
    // Uses the type set in the Death slot but bypasses ToggleFX, so the effect is never held and
    // PutAwayEffects cannot cut it short when the dead body is switched off.
    FXMaster::EmitFX(fxController->GetFXType(AnimalPFX::Death), fxController->Pivot(PfxPivots::Death)->Position());
}

void Unit::EmitHere(FXTypes effect) const { FXMaster::EmitFX(effect, Position(), {.rotation = GetNode().Rotation()}); }

Node& Unit::AddOwnEffect(std::string_view key, PfxPivots pivot) {
    Node& effect = Effect::Create(*fxController->Pivot(pivot), kind.special[key].As<std::string>());
    // Listing it here is what lets PutAwayEffects hide it. Each call adds another node, so call it
    // once for each effect and keep the reference for Replay.
    ownEffects.emplace_back(effect);
    return effect;
}

void Unit::Replay(Node& effect) {
    // Setting an active node active changes nothing; going through off is what restarts it.
    effect.SetActive(false);
    effect.SetActive(true);
}

void Unit::PutAwayEffects() {
    if (MasterManager::Quitting()) return;
    // Must come before the slots are freed, because freeing empties them and nothing would be left
    // to switch off.
    fxController->ResetFX();
    fxController->FreeLocalInstances();
    for (const auto& effect : ownEffects) effect->SetActive(false);
}

void Unit::TriggerCelebration() { animalAnimator->SetTrigger("Celebrate"); }

void Unit::SetCharging(bool on) { animalAnimator->SetBool("Charging", on); }

void Unit::PlayPerkAnimation(bool withSound) {
    animalAnimator->SetTrigger("Perk");
    if (withSound) PlayPerkAudio();
}

void Unit::PlayPerkAudio() const { Audio::Play(kind.sounds.perkAudio); }
void Unit::PlayPerkSecondaryAudio() const { Audio::Play(kind.sounds.perkSecondaryAudio); }

void Unit::TogglePerkAudioLoop(bool on) const {
    if (on) {
        Audio::Play(kind.sounds.perkLoopAudio);
    } else {
        Audio::Stop(kind.sounds.perkLoopAudio);
    }
    Audio::Play(kind.sounds.perkLoopEndAudio);
}
