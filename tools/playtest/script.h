#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "playtest/auto_player.h"
#include "playtest/monkey.h"
#include "playtest/test_phone.h"

// Carries out the lines of a playtest script (docs/playtest.md) on a phone of its own.
class Script {
public:
    explicit Script(const TestPhone::Options& options) : phone(options), monkey(phone, options.seed), player(phone) {}

    // The answer, as one line of JSON; empty for a line with no command on it.
    std::string Run(std::string_view line);

    // Every command has succeeded, and the engine has caught no exception.
    bool Succeeded() const { return !failed && phone.ExceptionsCaught() == 0 && !World::Current().Failure(); }
    // The script has pulled the plug: the process must end without another word to the game.
    bool Killed() const { return killed; }

    TestPhone& Phone() { return phone; }

private:
    class Arguments;

    void Execute(const std::string& command, Arguments& arguments, nlohmann::ordered_json& answer);
    void Until(Arguments& arguments);
    void Tap(Arguments& arguments);
    void Autoplay(int levelIndex, nlohmann::ordered_json& answer);

    TestPhone phone;
    Monkey monkey;
    AutoPlayer player;
    bool failed = false;
    bool killed = false;
};
