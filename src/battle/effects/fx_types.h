#pragma once

#include "engine/base/named_enum.h"

// The pooled effects; each looks like the effect of its name (see Effect).
NAMED_ENUM(FXTypes, None, SmokePuff, AnimalDeathSmall, AnimalDropSmall, AnimalTrailSmall, AnimalAttackSmall,
           AnimalMergeCommon, AnimalDeathMedium, AnimalDropMedium, AnimalTrailMedium, AnimalAttackMedium,
           AnimalMergeEpic, AnimalDeathLarge, AnimalDropLarge, AnimalTrailLarge, AnimalAttackLarge,
           AnimalMergeLegendary, ToxicCloudSmall, BarrelBurstMedium, EnemyDeathSmall, EnemyDeathMedium, EnemyDeathLarge,
           NutImpactSmall, HankeyImpactSmall, MenuCoinDeath, StunBurst, BambooImpactSmall, SpitImpactSmall,
           BossCoinDrop, PoisonPoolSmall, PoisonImpactSmall, FoodHealBurst, AnimalFoodHeal, WaterImpactSmall, StunSmall,
           StunMedium, StunLarge, TauntMedium, CharmMedium, PoisonMedium, BorkSmall, BorkMedium, BorkLarge, SlowSmall,
           SlowMedium, SlowLarge, HelicopterTarget, ArrowCommand, DeathKnell, AncientStench, Shout, Barrage,
           FtueExplosion, FtueExplosionSmall);
