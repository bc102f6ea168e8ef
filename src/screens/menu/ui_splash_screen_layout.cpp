/*
 * Lays out the title screen and offers its art on its own for the loading screen. Both are put
 * together from the same helpers, so a change of size or place made in a helper reaches both,
 * while one made inside BuildSplashScreen would leave the hidden copy out of step.
 */
#include "screens/menu/ui_splash_screen_layout.h"

#include "screens/menu/ui_splash_screen.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

Element Logo() {
    return Box({
                   Sunburst(1300, white.WithAlpha(0.75f)),
                   Art("splash/logo.svg"),
                   Twinkles(sunlight),
               })
        .Named("Logo")
        .Animate(bob);
}

Element BottomFade() { return BottomShadow(560); }

// The size sits here and the entrance is added by the title, so the copy gets the same 800 by 704
// without the pop.
Element SizedLogo() { return Box({Logo()}).Size(800, 704); }

// In the upper part of the screen.
Element LogoPlace(Element logo) { return Box({std::move(logo)}).Span({0, 0.58f}, {1, 1}); }

}  // namespace

void BuildSplashScreen(Node& panels) {
    auto& screen = AddPanel<UI_SplashScreen>(panels, PanelID::Splash);
    PanelOf(screen).addToNavigationHistory = false;
    Lay(screen, {
                    BottomFade(),
                    LogoPlace(SizedLogo().Enters(Entry::Pop)),
                    Column({Title(LocIDs::Tap_To_Play).Font(88).Animate(pulse), Text(LocIDs::Game_Tagline).Tint(cream)})
                        .Inset({2 * margin, 0})
                        .Bottom(140)
                        .Enters(Entry::FromBottom),
                    TapArea("Start", UI_SplashScreen::StartGame),
                });
}

// Must list each piece of art that the title shows, in the same order.
Elements SplashScreenArt() { return {BottomFade(), LogoPlace(SizedLogo())}; }
