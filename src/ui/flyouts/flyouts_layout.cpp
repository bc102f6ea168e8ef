/*
 * Describes how the flyouts look and binds the parts to the fields of their components.
 * BuildFlyoutsPanel adds the manager's panel and gives it the two build functions, which the
 * manager runs later, once for each pooled flyout. RankStars is a separate piece that other
 * layouts can use as well.
 */
#include "ui/flyouts/flyouts_layout.h"

#include "ui/flyouts/currency_flyout.h"
#include "ui/flyouts/flyout_manager.h"
#include "ui/flyouts/stars_container.h"
#include "ui/flyouts/stars_flyout.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

// Ranks 1 to 5 show as stars, and the shield takes over at 6, the number it is built with.
constexpr int starCount = 5;

void BuildCurrencyFlyout(Node& node) {
    auto& flyout = node.Add<CurrencyFlyout>();
    flyout.lifespan = 1.1f;
    flyout.riseSpeed = Curve({{0.0f, 50.0f, 0.0f, 360.0f}, {1.0f, 200.0f, 40.0f, 0.0f}});
    // Opacity holds until 0.6 of the life, or 0.66 of the 1.1 lifespan, and then falls to 0 at the
    // end.
    flyout.fadeSpeed = Curve::EaseInOut(0.6f, 1.0f, 1.0f, 0.0f);
    Amount("coin", 0, 46.0f)
        .Fit()
        .At(0, 0)
        .Alpha()
        .Animate(appear)
        .Bind(flyout.group)
        .Bind("Icon", flyout.icon)
        .Bind(flyout.amountField)
        .BuildOn(node);
}

// The whole column is bound as perkUnlockedText, so StarsFlyout shows or hides icon and text
// together.
Element PerkNotice(StarsFlyout& flyout) {
    return Column({
                      Icon("bolt", 120.0f).Bind(flyout.perkImage),
                      Text(LocIDs::PerkUnlocked).Size(620, 64).Tint(gold).Bind(flyout.perkUnlockedTextElement),
                  })
        .Named("Perk")
        .Gap(0)
        .At(0, 150)
        .Bind(flyout.perkUnlockedText);
}

void BuildStarsFlyout(Node& node) {
    auto& flyout = node.Add<StarsFlyout>();
    flyout.yOffset = 70.0f;
    flyout.lifespan = 2.0f;
    // Runs the opposite way to the currency's fadeSpeed, as it tells how much has faded: 0 until
    // 1.5 of the 2.0 lifespan, then up to 1.
    flyout.fadeCurve = Curve::EaseInOut(0.75f, 0.0f, 1.0f, 1.0f);
    Box({
            Box({Sunburst(380.0f)}).Named("Rays"),
            RankStars(68.0f).Named("Rank").At(0, 0).Bind(flyout.rankDisplay),
            PerkNotice(flyout),
        })
        .Size(0)
        .At(0, 0)
        .Alpha()
        .Animate("animations/ui/merge_stars.anim")
        .Bind(flyout.canvasGroup)
        .Bind(flyout.anim)
        .BuildOn(node);
}

}  // namespace

Element RankStars(float starSize) {
    // The size is captured by value because the lambda can run after RankStars has returned.
    return Stack().Do([starSize](Node& node) {
        auto& rank = node.Add<StarsContainer>();
        Lay(node,
            {
                Stars(starCount, starSize).BindChildren(rank.stars),
                RankShield(starCount + 1, starSize * 1.6f).Hidden().Bind(rank.starShield).Bind(rank.starShieldText),
            });
    });
}

void BuildFlyoutsPanel(Node& panels) {
    auto& flyouts = AddPanel<FlyoutManager>(panels, PanelID::Flyouts);
    PanelOf(flyouts).addToNavigationHistory = false;
    // The flyouts become children of the panel's own node.
    flyouts.flyoutParent = flyouts.GetNode();
    // FlyoutManager::Initialise reads the templates and sizes from here on, so they must be set
    // before it runs.
    flyouts.currencyFlyoutPrefab = BuildCurrencyFlyout;
    flyouts.currencyFlyoutPoolSize = 24;
    flyouts.mergeStarsPrefab = BuildStarsFlyout;
    flyouts.mergeStarsPoolSize = 12;
}
