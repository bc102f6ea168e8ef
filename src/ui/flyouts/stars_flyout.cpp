/*
 * Runs one stars flyout in either of two modes: a celebration that fades out and hides itself, or
 * a preview that pulses until EndPreview. UpdateInfo resets whatever the last use left behind and
 * chooses the mode. OnPhysicsStep then advances the clock that both the fade and the pulse read.
 */
#include "ui/flyouts/stars_flyout.h"

#include "army/catalogue/animals_container.h"
#include "army/catalogue/unit_data.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "ui/flyouts/stars_container.h"
#include "ui/localisation/loc_manager.h"
#include "ui/localisation/ui_loc_label_base.h"

void StarsFlyout::UpdateInfo(Vec2 position, int id, int rank, const UnitData& unit, bool isMergePreview) {
    timeAlive = 0.0f;
    isPreview = isMergePreview;
    canvasGroup->alpha = 1.0f;
    UpdatePosition(position);
    rankDisplay->UpdateStars(rank);
    if (perkImage) perkImage->sprite = unit.perkIcon;

    // Has to come before new images are gathered: it ends the previous pulse and restores the
    // colour of the images that one had dimmed.
    StopPulse();
    if (isPreview) {
        perkUnlockedText->SetActive(false);
        // Only the newest star, or the shield, pulses; the lower stars stay steady.
        fadeImages = rankDisplay->TopMark().FindAllBelow<Image>();
        fadeRoutine = StartRoutine(Pulse());
    } else {
        Celebrate(rank == MasterManager::AnimalsContainer().GetPerkUnlockRank(id), unit);
    }
}

void StarsFlyout::Celebrate(bool unlocksPerk, const UnitData& unit) const {
    perkUnlockedText->SetActive(unlocksPerk);
    if (!unlocksPerk) return anim->SetTrigger("Merge_Normal");
    perkUnlockedTextElement->SetSubstituteValues(LocManager::Instance()->Get(unit.perkName));
    anim->Play("Merge_Perk");
}

void StarsFlyout::UpdatePosition(Vec2 position) const {
    Widget::Of(GetNode()).SetPosition(position + Vec2(0.0f, yOffset));
}

void StarsFlyout::EndPreview() {
    StopPulse();
    GetNode().SetActive(false);
}

void StarsFlyout::OnPhysicsStep() {
    if (!isPreview) {
        if (timeAlive >= lifespan) GetNode().SetActive(false);
        canvasGroup->alpha = 1.0f - fadeCurve.Evaluate(timeAlive / lifespan);
    }
    // Advances for previews too, because Pulse takes its phase from it.
    timeAlive += Time::Delta();
}

Routine StarsFlyout::Pulse() {
    for (;;) {
        // Moves the sine from -1..1 to 0..1 and then into the range. With the default 0.3 to 1.0,
        // a sine of 0 gives 0.65.
        const float alpha = Lerp(fadeRange.x, fadeRange.y, (std::sin(timeAlive * fadeSpeed) + 1.0f) / 2.0f);
        for (const Ref<Image>& image : fadeImages) image->color = Colors::white.WithAlpha(alpha);
        co_await NextFrame();
    }
}

void StarsFlyout::StopPulse() {
    fadeRoutine.Stop();
    // White at full opacity undoes the pulse, so a reused flyout does not start with a half-faded
    // star.
    for (const Ref<Image>& image : std::exchange(fadeImages, {})) image->color = Colors::white;
}
