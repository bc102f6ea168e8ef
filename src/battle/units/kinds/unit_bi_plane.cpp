/*
 * ShootAtTarget reports back through a callback whether the shot killed, and OnHit turns a kill
 * into UseSpecial, which heals.
 */
#include "battle/units/kinds/unit_bi_plane.h"

void Unit_BiPlane::OnCreate() {
    Animal_Ranged::OnCreate();
    perkFX = AddOwnEffect("effect", PfxPivots::Ability);
}

void Unit_BiPlane::Attack() {
    ShootAtTarget([plane = Ref(this)](bool killed) {
        // The plane may be gone by the time its shot reports.
        if (plane) plane->OnHit(killed);
    });
}

void Unit_BiPlane::OnHit(bool killed) {
    if (killed && GetNode().IsActiveInHierarchy() && IsActive() && !Dead() && CanUsePerk()) UseSpecial();
}

void Unit_BiPlane::UseSpecial() {
    Animal_Ranged::UseSpecial();
    Replay(*perkFX);
    PlayPerkAudio();
    HealPercentageOfFullHealth(percentHealed);
}
