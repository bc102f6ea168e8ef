#pragma once

#include "engine/base/named_enum.h"

// The fifty kinds of unit. A kind's id, which saves hold, is its value here: add new kinds at the end.
NAMED_ENUM(Animals, SabreToothTiger, VikingRaiders, Caveman, WoollyMammoth, CavemanArcher, Ballistas, Cowboy, USMarine,
           AntiRiotSquad, PirateCrew, Robot, Gangster, PersianSpearmen, EgyptianAssassin, RomanEmperor, SpartanArchers,
           SpartanArmy, KingLeonidas, BlackHawk, Zombie, Platoon, KnightsTemplar, Musketeer, LanceKnight, Samurai,
           ArmoredCar, SpaceJet, Alien, ResistanceFighters, Tank, BiPlane, Komodo, Turtle, Crocodile, Chameleon, Cobra,
           Moose, Scorpion, Snail, Wasps, RhinoBeetle, Dragonfly, Penguin, ArcticHare, SonofOgg, Achilles, Blackbeard,
           Saboteur, BlackOps, Trex);
