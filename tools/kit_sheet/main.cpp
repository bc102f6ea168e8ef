// Draws the interface kit into a folder: a sheet of its pieces, one of every icon, and one screen with a dialog at
// three shapes.

#include <functional>

#include <fmt/format.h>

#include "army/catalogue/animal_rarity.h"
#include "army/currency.h"
#include "engine/base/assets.h"
#include "engine/input/screen.h"
#include "engine/render/portraits.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

// The slider is fetched from the bar's own node and used unchecked, so only an element with a
// Slider there may be passed. Callers here give a fraction, such as 0.7 for "7 / 10".
Element Filled(Element bar, float value) {
    return bar.Do([value](Node& node) { node.Get<Slider>()->SetValue(value); });
}

// Swaps the picture inside a finished Card by reaching for its part named "Portrait", which must
// exist under that name and hold an Image. The sprite is captured by value, so the callback does
// not lean on this call's parameters.
Element UnitCard(AnimalRarity rarity, Sprite portrait, Elements over) {
    return Card(rarity, std::move(over)).Part("Portrait", [portrait](Node& node) {
        node.Get<Image>()->sprite = portrait;
    });
}

// Home alone is sent the Pressed trigger; the frames that Draw steps through let its animator act
// on it before the capture.
Element Tabs() {
    return Shelf({Tab("Store", "tab_store", "Store").Add({Badge().Top(4).Right(14)}),
                  Tab("Army", "tab_collection", "Army"),
                  Tab("Home", "tab_home", "Battle").Do([](Node& node) { node.Get<Animator>()->SetTrigger("Pressed"); }),
                  Tab("Missions", "tab_missions", "Missions"), Tab("Challenges", "tab_challenges", "Challenges")});
}

Element Wallet() {
    return Row({Counter("coin", "12,450"), Counter("gem", 85), Spacer(), IconButton("Settings", "settings", sky)});
}

// Buttons are written kit::Button because the using directive above makes a bare Button ambiguous
// with the global component of that name.
Elements Controls() {
    const Element column = Column({
        Wallet(),
        Ribbon("Victory!", gold).Width(760),
        Row({kit::Button("Fight", "Fight!", gold).Grow(),
             kit::Button("Go", "Weiter zur nächsten Stufe", green).Grow().Add({Badge(3)})}),
        Row({ButtonWith("Buy", {Price(Currency::Gems, 120)}, violet).Grow(), AdvertButton("Free", "Free", sky).Grow(),
             ButtonWith("Dear", {Price(Currency::Coins, 900)}, green).Grow().Do([](Node& node) {
                 // The leading :: picks the component on the node, not the kit function that makes
                 // a button element.
                 node.Get<::Button>()->SetInteractable(false);
             })}),
        Row({IconButton("Back", "back", red), IconButton("Pause", "pause", navy), RoundButton("Info", "info", sky),
             RoundButton("Plus", "plus", green), Toggle("Sound"),
             Toggle("Music")
                 .Part("On", [](Node& on) { on.SetActive(false); })
                 .Part("Off", [](Node& off) { off.SetActive(true); })})
            .Gap(12.0f),
        Row({UnitCard(AnimalRarity::Normal, Portraits::Of({Model::Load("units/caveman")}),
                      {Stars(3).Bottom(20), Badge()}),
             UnitCard(AnimalRarity::Epic, IconSprite("skull"), {Stars().Bottom(20), Tag("New").Top(-20)}),
             UnitCard(AnimalRarity::Legendary, IconSprite("crown"), {RankShield(8).Bottom(-14), Twinkles()}),
             Prize("coins_3", "x500", teal).Add({Sticker("-50%").Scale(0.8f)})}),
        Filled(Bar(gold, {Caption("7 / 10")}), 0.7f),
        Row({Filled(Bar().Grow(), 0.04f), Filled(Bar(red).Grow(), 1), Timer("02:14:09")}),
        Paper({Row(
            {Icon("mission_chests", 140),
             Column({Body("Open 3 chests").AlignLeft(), Filled(Bar(green, {Caption("2 / 3")}), 0.66f)}).Gap(8).Grow(),
             kit::Button("Claim", "Go", sky).Width(200)})}),
    });
    // The column stops navBarHeight short of the edge to leave room for the tabs.
    return {Backdrop(navy), Box({column}).Inset({margin, 0, margin, navBarHeight}), Tabs()};
}

// The greetings and the note mix Cyrillic, Chinese, Japanese, Korean and Thai, so a script the
// font cannot draw shows up in the picture.
Elements Surfaces() {
    const Element column = Column({
        Box({Sunburst(700), Icon("chest_epic_open", 320), Burst()}).Height(340),
        Headline("Level 12"),
        Section("Stone Age"),
        Row({Text("Победа!"), Text("胜利了"), Text("しょうり"), Text("승리했다"), Text("ชนะแล้ว")}),
        Caption("Earn <color=#FFC531>250 coins</color> and <color=#DDA6FF>5 gems</color>"),
        Row({Plate(violet, {Text("Pouch"), Icon("gems_2", 170), kit::Button("A", "$1.99", green)}).Grow(),
             Plate(gold, {Text("Sack"), Icon("coins_4", 170), kit::Button("B", "$4.99", green)}).Grow(),
             Glass({Text("Health"), Amount("heart", 150), Amount("attack", 16), Pill({Caption("Melee")})}).Grow()}),
        Paper({Lead("Merge your army"), Body("Drag a unit onto its twin to make one of the next rank."), Rule(),
               Well({Note("Две одинаковые армии сливаются в одну. ลากยูนิตไปวางบนยูนิตที่เหมือนกัน")})}),
        Bubble({Body("Tap here to buy a card!")}).Fit(),
    });
    return {Backdrop(), Box({column}).Inset(margin), Confetti()};
}

// The order matters: the ordinary screen comes first, then the shade over it, then the dialog. The
// closing callback is empty since the sheet only takes a picture.
Elements DialogScreen() {
    return {Backdrop(), Wallet().Inset(margin).Top(), Tabs(), Shade(),
            Dialog("Daily reward",
                   {Box({Sunburst(460, gold), Icon("chest_kingdom", 300)}).Height(280),
                    Body("Your army has been busy while you were away. Here is its loot!"),
                    Well({Row({Prize("coins_3", 500, gold), Prize("gems_2", 20, violet), Prize("card", "x3")})}),
                    Row({kit::Button("Claim", "Claim", green).Grow(), AdvertButton("Triple", "x3", gold).Grow()})},
                   sky, [] {})};
}

// Seven full rows of the four columns in IconPage. The page loop in main counts with it too, so
// both must share this one value.
constexpr int iconsPerPage = 28;

// Turns "icons/crown.svg" into "crown", the form Icon takes. It is called afresh for each page, so
// paging relies on the list keeping its order between calls.
std::vector<std::string> IconNames() {
    std::vector<std::string> names;
    for (const std::string& path : Assets::List("icons", ".svg"))
        names.push_back(std::filesystem::path(path).stem().string());
    return names;
}

// A page of icons, on cream and on colour by turns, since an icon must read on both, each with its name below.
Elements IconPage(int page) {
    const std::vector<std::string> names = IconNames();
    Elements tiles;
    // The index runs over the whole list, and the last page may be short: with 30 names, page 1
    // covers 28 and 29.
    for (int i = page * iconsPerPage; i < std::min<int>(names.size(), (page + 1) * iconsPerPage); ++i) {
        const Elements content{Icon(names[i], 140).Top(14), Caption(names[i]).Bottom(8).Width(216)};
        tiles.push_back((i % 2 == 0 ? Paper(content) : Plate(teal, content)).Size(228, 216));
    }
    return {Backdrop(navy), Box({Grid({244, 228}, 4, std::move(tiles))}).Inset({30, 40, 30, 40})};
}

// Takes a function rather than ready elements because they must be built after the world exists
// and the screen has its size.
Picture Draw(const std::function<Elements()>& describe, Vec2i size) {
    SimulatedClock clock;
    World world(clock, 1);
    Screen::Resize(size);
    AddLayer(world.Root(), "Sheet", order::panels, describe());
    // Simulated time makes the picture independent of the machine's speed. 25 steps of 1/60 s let
    // about 0.42 s of animation pass before the capture.
    for (int frame = 0; frame < 25; ++frame) {
        clock.Advance(1.0 / 60);
        world.Step();
    }
    return World::Get<Renderer>().Capture();
}

Picture SideBySide(const std::vector<Picture>& pictures) {
    constexpr int gutter = 12;
    // Starting one gutter below zero cancels the extra gutter the loop adds: widths 720, 540 and
    // 540 give 1824, with two gutters.
    Vec2i size(-gutter, 0);
    for (const Picture& picture : pictures) size = {size.x + picture.size.x + gutter, std::max(size.y, picture.size.y)};
    Picture sheet(size, ink);
    // The exchange hands Paste the old edge and moves on to the next, so those three start at 0,
    // 732 and 1284.
    int left = 0;
    for (const Picture& picture : pictures)
        sheet.Paste(picture, {std::exchange(left, left + picture.size.x + gutter), 0});
    return sheet;
}

// The wider picture sets the width, and ink fills what the narrower one leaves on the right.
Picture Above(const Picture& top, const Picture& bottom) {
    constexpr int gutter = 12;
    Picture sheet({std::max(top.size.x, bottom.size.x), top.size.y + gutter + bottom.size.y}, ink);
    sheet.Paste(top, {0, 0});
    sheet.Paste(bottom, {0, top.size.y + gutter});
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Usage: kit-sheet FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const Picture pieces = SideBySide({Draw(Controls, {810, 1440}), Draw(Surfaces, {810, 1440})});
    // The same dialog at 3:4, 9:16 and 3:7.
    const Picture dialogs =
        SideBySide({Draw(DialogScreen, {720, 960}), Draw(DialogScreen, {540, 960}), Draw(DialogScreen, {540, 1260})});
    std::vector<Picture> iconPages;
    // Rounds up to whole pages: 57 names pass the test for pages 0, 1 and 2, since 56 is below 57.
    for (int page = 0; page * iconsPerPage < static_cast<int>(IconNames().size()); ++page)
        iconPages.push_back(Draw([page] { return IconPage(page); }, {540, 960}));
    // An odd page goes to the top row: five pages split into three above two.
    const auto half = iconPages.begin() + static_cast<std::ptrdiff_t>((iconPages.size() + 1) / 2);
    const Picture icons = Above(SideBySide({iconPages.begin(), half}), SideBySide({half, iconPages.end()}));
    // Saving stops at the first failure, so later sheets are then not written and the exit code is
    // 1.
    return pieces.SavePng(folder / "kit.png") && icons.SavePng(folder / "icons.png") &&
                   dialogs.SavePng(folder / "dialogs.png")
               ? 0
               : 1;
}
