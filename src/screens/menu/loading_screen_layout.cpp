#include "screens/menu/loading_screen_layout.h"

#include "core/main_scene_loader.h"
#include "engine/widgets/alpha_group.h"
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

}  // namespace

void BuildLoadingScreen(Node& root, MainSceneLoader& loader) {
    AddLayer(root, "LoadingScreen", order::panels,
             {
                 Solid(ink),
                 Icon("swords", 160).Animate(pulse),
                 Splash().Named("Splash").Alpha().Bind(loader.splashCanvasGroup),
                 Solid(ink).Named("Fade").Alpha(0.0f).Bind(loader.fadeCanvasGroup),
             });
}
