/*
 * Boots the whole game, hangs flyouts on a target node in view of the game-area camera and checks
 * what the flyout manager shows. The fixture's constructor does the boot and places the target;
 * the tests then ask the manager for flyouts and search the nodes below it for the result. They
 * cover reuse of pooled flyouts, following a target on screen, what a merge displays at different
 * ranks, and previews that outlive ordinary flyouts.
 */
#include "army/areas/area_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/catalogue/unit_data.h"
#include "engine/render/camera.h"
#include "engine/widgets/label.h"
#include "support/game_test.h"
#include "ui/flyouts/currency_flyout.h"
#include "ui/flyouts/flyout_manager.h"
#include "ui/flyouts/stars_container.h"
#include "ui/flyouts/stars_flyout.h"
#include "ui/localisation/loc_manager.h"

namespace {

class Flyouts : public GameTest {
protected:
    Flyouts() {
        Boot();
        RunFor(1);
        target = Root().AddChild("Target");
        target->SetPosition(View().ViewportToWorld({0.25f, 0.5f, 20.0f}));
    }

    static FlyoutManager& Pools() { return *FlyoutManager::Instance(); }
    static Camera& View() { return MasterManager::AreaManager().GetCamera(MenuAreas::GameArea); }
    // Pooled flyouts that are not in use are hidden, so the default search gives those on show,
    // and `IncludeHidden` gives the whole pool.
    template <class Flyout>
    static std::vector<Ref<Flyout>> Showing(Search search = Search::ActiveOnly) {
        return Pools().GetNode().FindAllBelow<Flyout>(search);
    }

    Ref<Node> target;
};

TEST_F(Flyouts, AHailOfCoinsReusesThePoolAndStaysOverItsTarget) {
    for (int i = 0; i < 100; ++i) Pools().ShowCurrencyFlyout(target, Currency::Coins, i);
    EXPECT_EQ(Showing<CurrencyFlyout>(Search::IncludeHidden).size(), Pools().currencyFlyoutPoolSize);

    const Widget& flyout = Widget::Of(Showing<CurrencyFlyout>().at(0)->GetNode());
    const float before = flyout.ScreenPosition().x;
    // The camera steps one unit to its left, so the target appears further right, and the update
    // has to carry the flyout along with it.
    View().GetNode().SetPosition(View().GetNode().Position() - View().GetNode().Right());
    Pools().UpdateFlyoutPositions();
    EXPECT_GT(flyout.ScreenPosition().x, before);
    EXPECT_NEAR(flyout.ScreenPosition().x, View().WorldToScreen(target->Position()).x, 0.5f);

    // The target goes while flyouts still refer to it, so the update must cope with a target that
    // no longer exists.
    target->Destroy();
    Frame();
    Pools().UpdateFlyoutPositions();
    RunFor(3);
    EXPECT_THAT(Showing<CurrencyFlyout>(), testing::IsEmpty());
}

TEST_F(Flyouts, AMergeShowsItsRankAndNamesASpecialThatItUnlocks) {
    const UnitData& unit = MasterManager::AnimalsContainer().AllAnimals().front();
    for (const int rank : {9, unit.rankPerkUnlockedAt, 1}) {
        // Clearing the last round first makes the flyout at index 0 the one for this rank.
        Pools().DisableAllFlyouts();
        Pools().ShowStarsFlyout(target, rank, unit.id, unit);
        const StarsFlyout& flyout = *Showing<StarsFlyout>().at(0);
        const StarsContainer& display = *flyout.rankDisplay;
        EXPECT_EQ(std::ranges::count_if(display.stars, [](const auto& star) { return star->IsActive(); }),
                  rank == 9 ? 0 : rank);
        EXPECT_EQ(display.starShield->IsActive(), rank == 9);
        EXPECT_EQ(flyout.perkUnlockedText->IsActive(), rank == unit.rankPerkUnlockedAt);
        if (!flyout.perkUnlockedText->IsActive()) continue;
        EXPECT_THAT(flyout.perkUnlockedText->FindBelow<Label>()->Text(),
                    testing::HasSubstr(LocManager::Instance()->Get(unit.perkName)));
    }
}

TEST_F(Flyouts, PreviewsStayUntilTheyAreCleared) {
    const UnitData& unit = MasterManager::AnimalsContainer().AllAnimals().front();
    // Two more than the pool starts with, so previews must not be recycled to serve new ones.
    // After 5 seconds the ordinary flyout has gone and exactly the previews are left.
    const int previews = Pools().mergeStarsPoolSize + 2;
    for (int i = 0; i < previews; ++i) Pools().ShowMergePreview(target, 2, unit.id, unit);
    Pools().ShowStarsFlyout(target, 2, unit.id, unit);
    RunFor(5);
    EXPECT_EQ(Showing<StarsFlyout>().size(), previews);
    Pools().ClearMergeFlyouts();
    EXPECT_THAT(Showing<StarsFlyout>(), testing::IsEmpty());
}

}  // namespace
