#include "screens/menu/loading_screen_layout.h"

#include "core/main_scene_loader.h"
#include "core/master_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/widgets/alpha_group.h"
#include "engine/widgets/canvas.h"
#include "screens/menu/ui_splash_screen_layout.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

// Nothing here has words: the string table is read only after the splash has gone.
Element Splash() {
    return Box({
        Solid(sky),
        Box({Sunburst(2600, white).Alpha(0.45f), Glow(1500, cream)}).Size(0).At(0, 200),
        Art("splash/hills.svg").Size(1440, 620).Bottom(),
        Twinkles().Span({0.0f, 0.35f}, {1.0f, 0.9f}),
        Stack({Art("splash/logo.svg").Animate(bob)}).Size(1000, 880).At(0, 200).Animate(appear),
    });
}

// What stays while the services start: the splash's sky without its picture, so that the title screen follows on.
Element Holding() {
    return Box({
        Solid(sky),
        Box({Sunburst(2600, white).Alpha(0.3f), Glow(1200, cream)}).Size(0).At(0, 0),
        Twinkles().Span({0.0f, 0.2f}, {1.0f, 0.8f}),
        Icon("swords", 280).Animate(pulse),
    });
}

// Keeps the loading screen over the game scene while that is built and started, which takes a long frame each: the
// holding picture goes on moving beneath nothing but itself, where the window would otherwise show one picture
// throughout. It goes once the title has had a frame of its own to start in, so that the title's first picture is
// one of it already under way, its art painted behind the splash.
class CoverUntilTitle final : public Component {
public:
    // The title's art, never shown, and the fade that ends the splash.
    Ref<Canvas> titleArt;
    Ref<AlphaGroup> fade;

private:
    void OnFirstFrame() override {
        StartRoutine(Cover());
        StartRoutine(PaintTitleArt());
    }

    // The title's art comes to more than the room that the screens which may open some time have beside the splash's
    // and the holding picture's, and would be painted as the title first shows, holding its first picture. It is
    // painted as the art of a screen about to open once the splash begins to fade, a second before the title shows:
    // painted earlier, it would be the first to make way for the game scene's screens asked for ahead.
    Routine PaintTitleArt() {
        co_await Until([this] { return !fade || fade->alpha > 0.0f; });
        if (titleArt) titleArt->WillShow();
    }

    Routine Cover() {
        GetNode().KeepAcrossScenes();
        World::Get<Scenes>().CoverNextStart();
        const int builds = World::Get<Scenes>().Builds();
        co_await Until([builds] { return World::Get<Scenes>().Builds() != builds && MasterManager::Initialized(); });
        co_await NextFrame();
        co_await EndOfFrame();
        GetNode().Destroy();
    }
};

}  // namespace

void BuildLoadingScreen(Node& root, MainSceneLoader& loader) {
    // A flash of light between the two, rather than a dip into the dark.
    Node& screen = AddLayer(root, "LoadingScreen", order::loading,
                            {
                                Holding(),
                                Splash().Named("Splash").Alpha().Bind(loader.splashCanvasGroup),
                                Solid(cream).Named("Fade").Alpha(0.0f).Bind(loader.fadeCanvasGroup),
                            });
    // Never shown: the painters fill in its pictures as the splash ends.
    Canvas& titleArt = *AddLayer(root, "TitleArt", order::panels, SplashScreenArt()).Get<Canvas>();
    titleArt.SetEnabled(false);
    auto& cover = screen.Add<CoverUntilTitle>();
    cover.titleArt = &titleArt;
    cover.fade = loader.fadeCanvasGroup;
}
