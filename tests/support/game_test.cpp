/*
 * Boots, quits and restarts the game on one temporary home, and reads back the save and the
 * service calls it left there.
 */
#include "support/game_test.h"

#include "app/scenes/game_scenes.h"
#include "engine/base/assets.h"
#include "engine/base/strings.h"

void GameTest::Boot() {
    if (!TryBoot()) throw std::runtime_error("The game did not start: " + world->Failure().value_or("it hangs"));
}

void GameTest::Boot(const Json& savedValues) {
    // The old world has to end before its save is replaced, or it could still write over the new
    // one.
    NewWorld();
    WriteSave(savedValues);
    Boot();
}

bool GameTest::TryBoot() {
    StartGame();
    return RunUntil([this] { return MasterManager::Initialized() || world->Failure(); }) && !world->Failure();
}

void GameTest::Quit() {
    // Only the world is replaced. The home stays, so the next Boot finds what Shutdown saved.
    world->Shutdown();
    NewWorld();
}

void GameTest::Restart() {
    Quit();
    Boot();
}

void GameTest::WriteSave(const Json& savedValues) const {
    // The values are stored as JSON text inside JSON, {"SavedValues": "{\"Coins\":250}"}, which is
    // why ReadSave parses twice.
    WriteFile(home / "preferences.json", Json{{"SavedValues", savedValues.dump()}}.dump());
}

void GameTest::WriteSettings(const Json& settings) const { WriteFile(home / "settings.json", settings.dump()); }

GameTest::Json GameTest::ReadSave() const {
    const Json file = Json::parse(ReadFile(home / "preferences.json").value_or("{}"));
    return Json::parse(file.value("SavedValues", "{}"));
}

std::vector<GameTest::Json> GameTest::SentEvents(std::string_view name) const {
    std::vector<Json> events;
    for (const std::string& line : Split(ReadFile(home / "services.jsonl").value_or(""), '\n')) {
        if (line.empty()) continue;
        const Json entry = Json::parse(line);
        if (entry.at("event") == name) events.push_back(entry.at("parameters"));
    }
    return events;
}
