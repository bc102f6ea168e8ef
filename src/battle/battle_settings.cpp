/*
 * Fills a BattleSettings from parsed data, taking each value from the key that has the field's
 * name.
 */
#include "battle/battle_settings.h"

#include "engine/base/data.h"

// Designated initialisers must follow the order in which the struct declares its fields, so a new
// field goes in the same place in both.
BattleSettings BattleSettings::Read(const Data& data) {
    return {
        .damageNerfForLosing = data["damageNerfForLosing"].As<float>(),
        .damageNerfForMoving = data["damageNerfForMoving"].As<float>(),
        .maximumDamageNerf = data["maximumDamageNerf"].As<float>(),
        .eorDelay = data["eorDelay"].As<float>(),
        .bossSizeDecreaseCurve = data["bossSizeDecreaseCurve"].As<Curve>(),
        .bossSizeDecreaseTime = data["bossSizeDecreaseTime"].As<float>(),
        .bossSizeDecreasePercentage = data["bossSizeDecreasePercentage"].As<float>(),
        .bossDropHeight = data["bossDropHeight"].As<float>(),
        .bossDropSpeed = data["bossDropSpeed"].As<float>(),
        .bossDropCurve = data["bossDropCurve"].As<Curve>(),
    };
}
