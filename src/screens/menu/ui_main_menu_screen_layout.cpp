/*
 * Builds the main menu from small element functions and ties their nodes to the fields of
 * UI_MainMenuScreen. BuildMainMenu adds the panel first, as those functions need the menu to bind
 * its fields and to call it from their buttons. The menu's methods use these fields without
 * testing them, so an element that loses its Bind breaks the method that relies on it. The chests
 * are tied by a search through the built nodes instead.
 */
#include "screens/menu/ui_main_menu_screen_layout.h"

#include "screens/menu/menu_chest.h"
#include "screens/menu/ui_main_menu_screen.h"
#include "screens/presentation/sound_triggers.h"
#include "ui/kit/kit.h"
#include "ui/panels/panel_manager.h"
#include "ui/widgets/watched.h"

using namespace kit;

namespace {

using Menu = UI_MainMenuScreen;

// The row above the tabs: a chest either side of the battle button.
constexpr float actionRowBottom = navBarHeight + 56;
// Measured between middles. Half a chest is 124 and half the battle button 234, which leaves 388 -
// 124 - 234 = 30 between them.
constexpr float chestFromMiddle = 388;
constexpr Vec2 chestSize{248, 270};
// Just under the diorama's chest, which the camera keeps in the same place on any screen.
constexpr float idleGaugeY = -366;

// The keys run from 0 to 1 although the clip is 0.6 long, so they are shares of its length: the
// top of the hop, at 0.3, comes after 0.18. It rests until the Bounce trigger is set.
constexpr std::string_view bounce = R"(
    clip Bounce 0.6
      .y 0:0 0.3:34~out 1:0~bounce
      .rz 0:0 0.2:-7 0.45:6 1:0
    state Rest
    state Bounce
    any -> Bounce on Bounce
    Bounce -> Rest end)";

// Nothing in here leads from Rest to CoinIn: ToggleIdleAnimator plays that state by name, so the
// name has to match the one used there.
constexpr std::string_view coinIn = R"(
    clip CoinIn 0.3
      .scale 0:1 0.3:1.15~out 1:1
    state Rest
    state CoinIn
    CoinIn -> Rest end)";

// StartChestGuidance plays this clip by its name, and the Hint row moves the node that
// ChestGuidance names "Hint". The hint stays at nothing for the first 0.3 of the clip, so the
// shade is seen to fall first.
constexpr std::string_view guidanceIn = R"(
    clip On 0.5
      Shade.alpha 0:0 0.5:1
      Hint.scale 0:0 0.3:0 1:1~back)";

// Holds the panel by value, as the action is run long after this call has returned.
Action Opens(PanelID panel) {
    return [panel] { PanelManager::EnablePanel(panel); };
}

// A medallion with a line of small print across its foot, for the two sides of the screen.
Element Medallion(Element picture, Color color, Element words) {
    // The disc ends at 8 + 160 = 168 from the top and the strip begins at 196 - 52 = 144, so the
    // words overlap the disc's foot by 24.
    return Box({
                   Stretched(Shape("disc").Painted(color)).Size(150, 160).Top(8),
                   Box({std::move(picture)}).Size(150).Top(),
                   Box({words.Inset({14, 0})}).On(Shape("pill"), ink.WithAlpha(0.85f)).Height(52).Bottom(),
               })
        .Size(216, 196);
}

Element Offers(Menu& menu) {
    // What is bound is the whole tappable, so switching an offer's node off takes its touch area
    // away along with its picture.
    return Column({
        Tappable("StarterPack", Medallion(Icon("gift", 124).Animate(wiggle), orange, Caption(LocIDs::Store_Title_FPP)),
                 Menu::OpenBeginnerPackPopup)
            .Bind(menu.begginnerPack),
        Tappable("PremiumPack",
                 Medallion(Icon("crown", 124).Animate(bounce).Bind(menu.premiumPackAnimator), violet,
                           Caption(LocIDs::None).Bind(menu.premiumPackTimer)),
                 Menu::OpenPremiumPackPopup)
            .Bind(menu.premiumPackBundle),
        Tappable("UnitBundle", Medallion(Icon("", 124).Bind(menu.FppBundleImage), teal, Caption().Bind(menu.fppTimer)),
                 Menu::FppBundleButtonOnClick)
            .Bind(menu.FppBundleButton),
    });
}

Element Pastimes(Menu& menu) {
    // Both looks of the wheel share one button, so its panel can be opened during the wait as
    // well. SetSpinWheelActive shows one look at a time.
    const Element wheel = Stack({
        Medallion(Icon("wheel", 136).Animate(wiggle), green, Caption(LocIDs::Spinwheel_Spin))
            .Add({Badge().Top().Right(14)})
            .Bind(menu.SpinWheelActive),
        Medallion(Icon("wheel", 136).Grey(), slate, Caption().Bind(menu.spinTimeText)).Bind(menu.SpinWheelInactive),
    });
    const Element sale = Medallion(Sticker(LocIDs::Store_Sale).Size(170).At(0, 0).Animate(pulse), gold,
                                   Caption(LocIDs::Generic_Replacement).Bind(menu.saleButtonTimer));
    return Column({
        Tappable("SpinWheel", wheel, Opens(PanelID::SpinWheel)),
        Tappable("Leaderboard", Medallion(Icon("trophy", 112), navy, Caption(LocIDs::Leaderboard)),
                 Menu::OpenLeaderboards)
            .Bind(menu.leaderboardButton),
        Tappable("Sale", sale, Menu::OpenSalePopup).Bind(menu.saleButton),
    });
}

// It takes no touches: they are for the chest above it.
Element IdleGauge(Menu& menu) {
    // The bar and the tag can share the same space because UpdateIdle keeps only one of them
    // active.
    return Box({
                   Box({Bar(gold).Height(48).Inset({30, 0, 0, 0}).Bind(menu.idleSlider), Icon("coin", 76).Left()})
                       .Bind(menu.idleFilling),
                   Tag(LocIDs::MenuChest_Collect, green).Font(42).Animate(pulse).Bind(menu.idleFull),
               })
        .Named("Idle")
        .With<Watched>()
        .Size(300, 76)
        .At(0, idleGaugeY)
        .Animate(coinIn)
        .Bind(menu.idleAnimator);
}

void BuildChestFaces(Node& node, ChestTypes type) {
    auto& chest = node.Add<MenuChest>();
    // The field starts as BasicChest, so an epic chest left without this would show the basic
    // one's count and time.
    chest.type = type;
    const bool isBasic = type == ChestTypes::BasicChest;
    // Shared by the three faces. A face that greys, resizes or animates it does so to a copy, made
    // with Element(picture), and leaves the others as they are.
    const Element picture = Icon(isBasic ? "chest_basic" : "chest_epic", 190).Top(2);
    const auto footer = [](Element words) { return words.Inset({18, 0}).Height(56).Bottom(26); };
    Lay(node, {
                  Box({Element(picture).Size(150).Top(30).Grey().Alpha(0.55f),
                       footer(Caption(LocIDs::MenuChest_Empty).Alpha(0.8f))})
                      .On(Shape("rounded"), ink.WithAlpha(0.5f))
                      .Bind(chest.empty),
                  Box({picture, footer(Caption().Font(42).Bind(chest.timeText))})
                      .On(Shape("plate").Painted(isBasic ? sky : violet))
                      .Bind(chest.filling),
                  Box({Sunburst(330, white).At(0, 34), Element(picture).Animate(wiggle),
                       footer(Text(LocIDs::MenuChest_OpenNow))})
                      .On(Shape("plate").Painted(green))
                      .Bind(chest.full),
                  Badge().Bind(chest.amountBadge).Bind(chest.amountText),
              });
}

Element Chest(Menu& menu, ChestTypes type) {
    const Element faces = Box().Do([type](Node& node) { BuildChestFaces(node, type); });
    const bool isLeft = type == ChestTypes::BasicChest;
    // The MenuChest is made by the Do inside faces, so this outer search finds it only if the
    // inner node is built first. It fills the menu's array, where UpdateChestUI and OpenChest
    // expect both entries to be set.
    return Tappable(EnumName(type), faces, [&menu, type] { menu.OpenChestUI(type); })
        .Do([&menu, type](Node& node) { menu.chests.at(ToInt(type)) = node.FindBelow<MenuChest>(); })
        .Size(chestSize.x, chestSize.y)
        .At(isLeft ? -chestFromMiddle : chestFromMiddle, 0)
        .Bottom(actionRowBottom)
        .Enters(isLeft ? Entry::FromLeft : Entry::FromRight);
}

Element PlayButton(Menu& menu) {
    // Captures nothing, as the call that leaves the menu is static.
    const auto play = [] {
        AudioBossSwitcher::PlayAudioMainMenuBattle("UI_BossAhead");
        Menu::GoToBattleground();
    };
    const Element words =
        Column({Title(LocIDs::Battle).Font(80).Upper(), Text(LocIDs::Level_And_Number).Bind(menu.levelText)});
    // Stands on the same line as the chests, and at 236 against their 270 it ends 34 below their
    // tops.
    return ButtonWith("Play", {Element(words).Gap(6).Grow()}, gold, play)
        .Size(468, 236)
        .Bottom(actionRowBottom)
        .Enters(Entry::FromBottom);
}

// Lies over everything but the basic chest.
Element ChestGuidance(Menu& menu) {
    // The arrow and the hint are stacked up from the chest's top edge, so they follow it if its
    // size or the row changes. The glow shares the chest's centre: half the chest is 135 and half
    // the glow 310, which puts the glow's foot 175 below the chest's.
    const float chestTop = actionRowBottom + chestSize.y;
    return Box({
                   Shade(),
                   Glow(620, sunlight).At(-chestFromMiddle, 0).Bottom(actionRowBottom + chestSize.y / 2 - 310),
                   Icon("arrow", 170).At(-chestFromMiddle, 0).Bottom(chestTop + 24).Animate(bob),
                   Paper({Lead(LocIDs::FTUE_OpenChest)})
                       .Named("Hint")
                       .Pad({56, 48, 56, 64})
                       .Width(940)
                       .Bottom(chestTop + 240),
               })
        .Named("ChestGuidance")
        .Animate(guidanceIn)
        .Hidden()
        .Bind(menu.ftuePanel)
        .Bind(menu.ftueAnimator);
}

}  // namespace

void BuildMainMenu(Node& panels) {
    auto& menu = AddPanel<Menu>(panels, PanelID::MainMenu);
    PanelOf(menu).panelsToShow = {PanelID::Currency, PanelID::Nav};
    PanelOf(menu).onAndroidBackButton.Subscribe(&menu, [&menu] { menu.AndroidBackButton(); });
    // Later entries lie over earlier ones. The guidance therefore follows the epic chest and the
    // battle button, which its shade has to cover, and comes before the basic chest, the one thing
    // the player must still be able to press. Moved further up the list, that chest would end up
    // under the shade as well.
    Lay(menu, {
                  TopShadow(260),
                  BottomShadow(620),
                  RoundButton("Settings", "settings", sky, Opens(PanelID::Settings))
                      .Top(16)
                      .Right(margin)
                      .Enters(Entry::FromTop),
                  Offers(menu).Top(currencyBarHeight + gap).Left(18).Enters(Entry::FromLeft),
                  Pastimes(menu).Top(currencyBarHeight + gap).Right(18).Enters(Entry::FromRight),
                  IdleGauge(menu),
                  PlayButton(menu),
                  Chest(menu, ChestTypes::EpicChest),
                  ChestGuidance(menu),
                  Chest(menu, ChestTypes::BasicChest),
              });
}
