/*
 * Finds the model and the material that belong to a kind's rank and has Portraits turn them into a
 * sprite.
 */
#include "army/catalogue/unit_portrait.h"

#include "army/army_manager.h"
#include "battle/units/unit_kind.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/render/portraits.h"

Sprite UnitPortrait(int animalID, int rank, int pixels, bool enemy) {
    const UnitKind* kind = UnitKind::Find(animalID);
    // An id without a kind gives an empty sprite.
    if (!kind) return {};
    return Portraits::Of({.model = Model::Load(kind->model, Global::GetMeshUpgradeLevel(rank)),
                          .skin = MasterManager::ArmyManager().GetMaterialForRank(rank),
                          .enemy = enemy,
                          .pixels = pixels});
}
