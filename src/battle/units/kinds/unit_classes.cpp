/*
 * Turns the class name in a unit kind into a live unit on a node. Each name maps to an instance of
 * the Add template, which constructs that one class and returns it as a plain Unit. AddUnitOfKind
 * looks the name up and calls the function it finds, so a new class needs its include and one more
 * entry in the table.
 */
#include "battle/units/kinds/unit_classes.h"

#include <map>

#include "battle/units/kinds/elusive_unit.h"
#include "battle/units/kinds/unit_armored_vehicle.h"
#include "battle/units/kinds/unit_ballistas.h"
#include "battle/units/kinds/unit_bi_plane.h"
#include "battle/units/kinds/unit_caveman.h"
#include "battle/units/kinds/unit_caveman_archer.h"
#include "battle/units/kinds/unit_cowboy.h"
#include "battle/units/kinds/unit_egyptian_assassin.h"
#include "battle/units/kinds/unit_gangster.h"
#include "battle/units/kinds/unit_king_leonidas.h"
#include "battle/units/kinds/unit_knights_templar.h"
#include "battle/units/kinds/unit_lance_knight.h"
#include "battle/units/kinds/unit_musketeer.h"
#include "battle/units/kinds/unit_persian_spearmen.h"
#include "battle/units/kinds/unit_pirate_crew.h"
#include "battle/units/kinds/unit_robot.h"
#include "battle/units/kinds/unit_roman_emperor.h"
#include "battle/units/kinds/unit_sabre_tooth.h"
#include "battle/units/kinds/unit_samurai.h"
#include "battle/units/kinds/unit_space_jet.h"
#include "battle/units/kinds/unit_spartan_archer.h"
#include "battle/units/kinds/unit_spartan_army.h"
#include "battle/units/kinds/unit_t_rex.h"
#include "battle/units/kinds/unit_tank.h"
#include "battle/units/kinds/unit_us_marine.h"
#include "battle/units/kinds/unit_viking_raiders.h"
#include "battle/units/kinds/unit_woolly_mammoth.h"
#include "battle/units/kinds/unit_zombie.h"

namespace {

// Gives every class the same function signature, so that pointers to the instances fit in one map.
// It compiles only for a T that converts to Unit.
template <class T>
Unit& Add(Node& node, const UnitKind& kind) {
    return node.Add<T>(kind);
}

// The keys are views of string literals, which last as long as the program. Two names may lead to
// one class: Platoon is an alias of Musketeer, and AntiRiotSquad of PersianSpearmen. Should a name
// be entered twice, the map would keep one entry and drop the other without an error. The table is
// filled during static initialisation, so no other global's initialiser may rely on it.
const std::map<std::string_view, Unit& (*)(Node&, const UnitKind&)> classes{
    {"Alien", Add<Unit_Alien>},
    {"AntiRiotSquad", Add<Unit_AntiRiotSquad>},
    {"ArmoredVehicle", Add<Unit_ArmoredVehicle>},
    {"Ballistas", Add<Unit_Ballistas>},
    {"BiPlane", Add<Unit_BiPlane>},
    {"BlackHawk", Add<Unit_BlackHawk>},
    {"Caveman", Add<Unit_Caveman>},
    {"CavemanArcher", Add<Unit_CavemanArcher>},
    {"Cowboy", Add<Unit_Cowboy>},
    {"EgyptianAssassin", Add<Unit_EgyptianAssassin>},
    {"Gangster", Add<Unit_Gangster>},
    {"KingLeonidas", Add<Unit_KingLeonidas>},
    {"KnightsTemplar", Add<Unit_KnightsTemplar>},
    {"LanceKnight", Add<Unit_LanceKnight>},
    {"Musketeer", Add<Unit_Musketeer>},
    {"PersianSpearmen", Add<Unit_PersianSpearmen>},
    {"PirateCrew", Add<Unit_PirateCrew>},
    {"Platoon", Add<Unit_Platoon>},
    {"ResistanceFighters", Add<Unit_ResistanceFighters>},
    {"Robot", Add<Unit_Robot>},
    {"RomanEmperor", Add<Unit_RomanEmperor>},
    {"SabreTooth", Add<Unit_SabreTooth>},
    {"Samurai", Add<Unit_Samurai>},
    {"SpaceJet", Add<Unit_SpaceJet>},
    {"SpartanArcher", Add<Unit_SpartanArcher>},
    {"SpartanArmy", Add<Unit_SpartanArmy>},
    {"Tank", Add<Unit_Tank>},
    {"TRex", Add<Unit_TRex>},
    {"USMarine", Add<Unit_USMarine>},
    {"VikingRaiders", Add<Unit_VikingRaiders>},
    {"WoollyMammoth", Add<Unit_WoollyMammoth>},
    {"Zombie", Add<Unit_Zombie>},
};

}  // namespace

Unit& AddUnitOfKind(Node& node, const UnitKind& kind) {
    const auto found = classes.find(kind.className);
    // The match is exact, including case: "TRex" is found, "Trex" is not and ends in the error,
    // which names both the kind's file and the bad class.
    if (found == classes.end())
        throw DataError(fmt::format("units/{}.json: class: unknown name \"{}\"", kind.animal, kind.className));
    return found->second(node, kind);
}
