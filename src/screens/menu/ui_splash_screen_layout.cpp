#include "screens/menu/ui_splash_screen_layout.h"

#include "screens/menu/ui_splash_screen.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

Element Logo() {
    return Box({
                   Sunburst(1300, white.WithAlpha(0.75f)),
                   Icon("swords", 400).At(0, 190),
                   Stretched(Shape("ribbon").Painted(red)).Size(1020, 240).At(0, -20).Turn(3),
                   Headline("Marrowfield").Font(124).Size(830, 170).At(0, 2).Turn(3),
                   Headline("CLASH").Font(230).Tint(gold).Size(900, 290).At(0, -190).Turn(3),
                   Twinkles(sunlight),
               })
        .Named("Logo")
        .Animate(bob);
}

}  // namespace

void BuildSplashScreen(Node& panels) {
    auto& screen = AddPanel<UI_SplashScreen>(panels, PanelID::Splash);
    PanelOf(screen).addToNavigationHistory = false;
    Lay(screen, {
                    BottomShadow(560),
                    Box({Box({Logo()}).Size(1000, 700).Enters(Entry::Pop)}).Span({0, 0.56f}, {1, 1}),
                    Column({Title(LocIDs::Tap_To_Play).Font(88).Animate(pulse), Text(LocIDs::Game_Tagline).Tint(cream)})
                        .Inset({2 * margin, 0})
                        .Bottom(140)
                        .Enters(Entry::FromBottom),
                    TapArea("Start", UI_SplashScreen::StartGame),
                });
}
