#include <gtest/gtest.h>

#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "playtest/script.h"
#include "support/world_test.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(WindowShape, ThePictureIsTheLargestPhoneShapeWithin) {
    const struct {
        Vec2i window, picture;
    } cases[] = {
        {{540, 960}, {540, 960}},                                // A phone's own shape.
        {{450, 1050}, {450, 1050}},                              // The longest phone.
        {{720, 960}, {720, 960}},                                // A tablet's.
        {{1920, 1080}, {810, 1080}},                             // Landscape: bars beside.
        {{1200, 900}, {675, 900}},   {{300, 1400}, {300, 700}},  // Longer than any phone: bars above and below.
    };
    for (const auto& [window, picture] : cases)
        EXPECT_EQ(Screen::FitWithin(window), picture) << window.x << "x" << window.y;
}

// A script sees the window as the game's window shows it, and its points are the window's.
TEST(WindowShape, AWideWindowShowsBarsAndScriptsPointIntoIt) {
    const TemporaryFolder home;
    Script script({.home = home.Path(), .size = {1920, 1080}});
    ASSERT_EQ(Json::parse(script.Run("until Splash"))["ok"], true);
    EXPECT_EQ(Screen::Size(), Vec2i(810, 1080));

    const Json look = Json::parse(script.Run("look"));
    const auto start = std::ranges::find(look["controls"], "Splash/Start", [](const Json& c) { return c["name"]; });
    ASSERT_NE(start, look["controls"].end());
    const int x = (*start)["x"], y = (*start)["y"];
    EXPECT_NEAR(x, 960, 1) << "the splash's button is not in the middle of the window";

    const std::filesystem::path shot = home / "wide.png";
    script.Run("shot " + shot.string());
    const Picture picture = Picture::LoadPng(shot);
    ASSERT_EQ(picture.size, Vec2i(1920, 1080));
    for (const Vec2i& bar : {Vec2i(10, 540), Vec2i(1909, 540), Vec2i(554, 10)}) {
        const Color color = picture.At(bar.x, bar.y);
        EXPECT_NEAR(color.r, Renderer::barColor.r, 0.01f) << bar.x;
        EXPECT_NEAR(color.b, Renderer::barColor.b, 0.01f) << bar.x;
    }
    EXPECT_NE(picture.At(960, 540), picture.At(10, 540)) << "the game's picture is not in the middle";

    // A tap on a bar touches nothing; a tap where the answer put the button presses it.
    script.Run("tap 100 " + std::to_string(y));
    script.Run("wait 1");
    EXPECT_EQ(Json::parse(script.Run("look"))["panels"].front(), "Splash");
    script.Run(fmt::format("tap {} {}", x, y));
    EXPECT_EQ(Json::parse(script.Run("until MainMenu|BattlefieldSetUp"))["ok"], true);
    EXPECT_TRUE(script.Succeeded());
    script.Phone().Quit();
}

}  // namespace
