#pragma once

#include <nlohmann/json.hpp>

#include "core/master_manager.h"
#include "support/world_test.h"

// The real game, both scenes and the shipped data, on a temporary home and a simulated clock. Write the situation into
// the home first, then boot:
//
//     Boot({{"Coins", 250}, {"ArmyInventory", "2:0:3"}});
//     MasterManager::ArmyManager().SellAnimal(2, 0);
//     Restart();
class GameTest : public WorldTest {
protected:
    using Json = nlohmann::ordered_json;

    // Runs until the game scene has started; throws if it does not.
    void Boot();
    // The same from this saved game, and nothing else: it replaces a running game and the home's save.
    void Boot(const Json& savedValues);
    // Runs until the game scene has started, or start-up has failed.
    [[nodiscard]] bool TryBoot();

    // An orderly quit, which saves. It leaves an empty world, in which the game can be booted again.
    void Quit();
    void Restart();

    void WriteSave(const Json& savedValues) const;
    void WriteSettings(const Json& settings) const;
    // The saved game as it is on the disk.
    Json ReadSave() const;
    // The parameters of each event of this name that the game has sent to a service.
    std::vector<Json> SentEvents(std::string_view name) const;
};
