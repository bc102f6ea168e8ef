#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "army/catalogue/animals.h"
#include "playtest/screen_view.h"
#include "playtest/test_phone.h"
#include "support/world_test.h"

// A player on the set-up screen, who goes on from there by touch.
class SetUpTest : public testing::Test {
protected:
    using Json = nlohmann::ordered_json;

    struct Owned {
        Animals kind;
        int rank = 1;
        std::optional<Vec2i> tile = {};  // Otherwise it is in the stable.
    };

    void TearDown() override;

    // Starts the game from a save, as far as its title.
    void Launch(const Json& savedValues);
    // The same, and taps the splash away.
    void Start(const Json& savedValues);
    // Past the guidance, at a level of the campaign. Army ids go by the order of the units.
    static Json SaveAt(int level, const std::vector<Owned>& units, const Json& extra = Json::object());
    void StartAt(int level, const std::vector<Owned>& units, const Json& extra = Json::object()) {
        Start(SaveAt(level, units, extra));
    }
    // The same, and on to the set-up.
    void Arrive(int level, const std::vector<Owned>& units, const Json& extra = Json::object());
    // From the menu, as its buttons would.
    void EnterCampaign();
    void EnterChallenge();

    // Each lets the screen settle afterwards.
    void Tap(std::string_view control);
    void Drag(Vec2 from, Vec2 to);
    void Back();
    // Throws unless the panel or popup opens.
    void Await(std::string_view names);

    static Vec2 Tile(Vec2i cell);  // Of the player's grid.
    static bool Shows(std::string_view text);
    static bool CanTap(std::string_view control) { return ScreenView::FindControl(control).has_value(); }
    static int Coins();

    TemporaryFolder home;
    Vec2i screenSize{540, 960};  // Of the phones that the next start makes.
    std::optional<TestPhone> phone;
};
