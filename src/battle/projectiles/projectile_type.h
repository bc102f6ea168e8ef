#pragma once

#include "engine/base/named_enum.h"

// The kinds of shot; data/projectiles.json says how each flies and looks.
NAMED_ENUM(ProjectileType, Barrell, Nut, Faeces, Bamboo, Spit, Laser, Poison, Arrow, Bullet, Shell, RobotShot,
           EmperorCommand, BallistaBolt, SpaceJetLaser, Axe, Bolt_Blue, Bolt_Green, Bolt_Purple, Ice, Magic_Black,
           Magic_Blue, Magic_Green, Magic_Red, Music_Notes, Tornado, Tornado_Fire);
