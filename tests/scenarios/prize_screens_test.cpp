#include <numbers>

#include "army/areas/area_manager.h"
#include "army/catalogue/animals_container.h"
#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "economy/missions/mission_manager.h"
#include "economy/missions/missions_stats.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/wheel/screens/spin_wheel_wedge.h"
#include "economy/wheel/screens/ui_spin_wheel.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/base/strings.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_events.h"
#include "engine/widgets/sparkles.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_list.h"
#include "screens/collection/turntable.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "screens/collection/ui_new_animal_unlock.h"
#include "screens/collection/ui_toy_preview.h"
#include "screens/collection/unit_preview.h"
#include "screens/collection/unit_preview_manager.h"
#include "screens/diorama/menu_diorama.h"
#include "screens/diorama/menu_toy_container.h"
#include "support/data_overlay.h"
#include "support/menu_test.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"
#include "ui/widgets/watched.h"

namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

const int caveman = ToInt(Animals::Caveman);
const int archer = ToInt(Animals::CavemanArcher);

// The screens that show what the player has gained, played by touch.
class PrizeScreens : public MenuTest {
protected:
    void OpenMenu(const Json& extra = Json::object()) {
        Json save = {{"Coins", 2000}, {"Gems", 1000}};
        save.update(extra);
        MenuTest::OpenMenu(8, save);
    }

    // Long enough for a pack to burst and its card to turn over.
    void TapAndWatch(std::string_view control) {
        phone->Tap(control);
        phone->Wait(1.8);
    }

    void CutThePowerAndRestart() {
        phone.reset();
        phone.emplace(TestPhone::Options{.home = home.Path()});
        Await("Splash");
        Tap("Splash/Start");
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& text : ScreenView::Texts()) texts.push_back(text.text);
        return texts;
    }
    // The kind and rank of each card that a panel shows.
    static std::vector<std::pair<int, int>> Cards(PanelID id) {
        std::vector<std::pair<int, int>> cards;
        for (const auto& card : PanelManager::GetPanel(id)->GetNode().FindAllBelow<UI_AnimalTileCollection>()) {
            cards.emplace_back(card->CurrentAnimal()->id, card->CurrentRank());
        }
        return cards;
    }
    static RewardsManager& Rewards() { return MasterManager::RewardsManager(); }
    // What each of the wheel's prizes changes.
    static std::array<int, 3> Wealth() { return {Coins(), Gems(), ArmySize()}; }
};

TEST_F(PrizeScreens, BoughtCardsJoinTheGridWhenTheirScreenCloses) {
    OpenMenu();
    EnterCampaign();
    const auto groups = ScreenView::Groups().size();
    Tap("BattlefieldSetUp/Buy");
    EXPECT_FALSE(CanTap("NewCard/RerollGems")) << "too early in the campaign";
    const int coinsAfterSecond = Coins() - Rewards().CurrentCostForCard();
    Tap("NewCard/BuyAnother");
    EXPECT_EQ(Coins(), coinsAfterSecond);
    EXPECT_EQ(ScreenView::Groups().size(), groups);

    Tap("NewCard/Continue");
    EXPECT_EQ(ScreenView::Groups().size(), groups + 2);
    Back();
    Await("MainMenu|StageSelect");
}

TEST_F(PrizeScreens, TheLuckyBoostOpensAtTenCardsAndSellsTheCardOnShow) {
    const DataOverlay data;
    const std::string rewards = Assets::ReadText("economy/rewards.json");
    data.Write("economy/rewards.json", ReplaceAll(rewards, R"("unlockLevel": 20)", R"("unlockLevel": 8)"));
    OpenMenu({{"LuckyBoostProgress", 8}});
    EnterCampaign();
    Tap("BattlefieldSetUp/Buy");
    EXPECT_FALSE(CanTap("NewCard/LuckyFind"));
    Tap("NewCard/BuyAnother");
    Tap("NewCard/LuckyFind");

    const auto offer = Cards(PanelID::LuckyBoost).front();
    const int units = ArmySize();
    Tap("LuckyBoost/BuyNormal");
    EXPECT_THAT(Cards(PanelID::NewCard), ElementsAre(offer));
    EXPECT_EQ(ArmySize(), units + 1);
    EXPECT_LT(Gems(), 1000);

    const int gems = Gems();
    Tap("NewCard/RerollGems");
    EXPECT_EQ(Gems(), gems - Rewards().CostForReroll());
}

TEST_F(PrizeScreens, PacksAreDealtCardByCardAndSummedUpAtRankOne) {
    OpenMenu();
    const std::vector<int> chest = Rewards().OpenStoreChest(std::array{1, 0, 0}, ChestTypes::Puppy, 2);
    for (const auto& pack : std::vector<std::vector<int>>{{}, {caveman, archer}, {}, {archer}}) {
        Rewards().OpenSpecificCardPack(CardPackTypes::Basic, pack);
    }
    Rewards().TryEnableOpeningPackPanel();
    phone->Wait(1.0);

    const std::pair<const char*, int> deals[] = {{"1/2", caveman}, {"2/2", archer}, {nullptr, 0}, {"1/1", archer}};
    for (const auto& [count, kind] : deals) {
        TapAndWatch("OpeningPack/Continue");
        if (!count) continue;  // The next pack waits to be opened.
        EXPECT_THAT(Texts(), Contains(count));
        EXPECT_THAT(Cards(PanelID::OpeningPack), ElementsAre(std::pair(kind, 1)));
    }
    TapAndWatch("OpeningPack/Continue");
    EXPECT_THAT(Cards(PanelID::TotalPacks), ElementsAre(std::pair(caveman, 1), std::pair(archer, 1),
                                                        std::pair(archer, 1), std::pair(chest.at(0), 2)));
    Tap("TotalPacks/Continue");
    EXPECT_TRUE(Rewards().GetCardHistory().empty());
}

TEST_F(PrizeScreens, AChestLeadsToTheSummaryOnlyWithSeveralUnits) {
    OpenMenu();
    for (const int units : {2, 1}) {
        const std::vector<int> ids = Rewards().OpenStoreChest(std::array{units, 0, 0}, ChestTypes::Beast, 3);
        PanelManager::EnablePanel(PanelID::Unlock);
        phone->Wait(1.0);
        for (const int id : ids) {
            TapAndWatch("Unlock/Continue");
            EXPECT_THAT(Cards(PanelID::Unlock), ElementsAre(std::pair(id, 3)));
        }
        TapAndWatch(units > 1 ? "Unlock/Continue" : "Unlock/Claim");
        ASSERT_EQ(ScreenView::IsOpen("TotalPacks"), units > 1);
        if (units > 1) Back();
        EXPECT_TRUE(Rewards().GetCardHistory().empty());
        EXPECT_TRUE(CanTap("MainMenu/Play"));
    }
}

TEST_F(PrizeScreens, TheDailyRewardClosesItselfWhenItIsNotDue) {
    OpenMenu();
    PopupManager::ShowOrEnqueuePopup({.popupID = PopupIDs::VIPRewards});
    phone->Wait(1.0);
    EXPECT_FALSE(ScreenView::Popup());
    EXPECT_TRUE(CanTap("MainMenu/Play"));
}

TEST_F(PrizeScreens, TheDailyRewardOverANewUnitHasNoConfettiOverItsDialog) {
    OpenMenu({{"NextVIPRewardTime", "2020-01-01T00:00:00"}, {"AnimalUnlockFrontingID", archer}});
    Await("NewAnimalUnlock");
    ASSERT_EQ(ScreenView::Popup(), PopupIDs::VIPRewards);
    const Node& dialog = *PopupManager::GetPopup(PopupIDs::VIPRewards)->GetNode().FindDescendant("Dialog");

    // In the order they are drawn: no particle after the dialog's first piece but its own.
    const WidgetList widgets;
    bool dialogDrawn = false;
    std::vector<std::string> above;
    for (const WidgetList::Entry& entry : widgets.Uncovered()) {
        const Node& node = entry.widget->GetNode();
        const bool inDialog = node.IsWithin(dialog);
        dialogDrawn = dialogDrawn || inDialog;
        if (dialogDrawn && !inDialog && PartOf<Sparkles>(node))
            above.push_back(entry.canvas->GetNode().name + "/" + node.name);
    }
    EXPECT_TRUE(dialogDrawn);
    EXPECT_THAT(above, testing::IsEmpty());
}

TEST_F(PrizeScreens, TheBackKeyOnANewUnitStillStartsTheMergingLesson) {
    Start({{"CurrentCampaignLevel", 2}, {"Has_Seen_Buying_FTUE", 1}, {"AnimalUnlockFrontingID", archer}});
    Await("NewAnimalUnlock");
    Back();
    EXPECT_TRUE(ScreenView::IsOpen("MergeFtue"));
}

// Each slot of the strip from left to right: the kind and whether it is still locked, or nothing for a hidden slot.
TEST_F(PrizeScreens, ANewKindStandsBetweenTheTwoUnlockedBeforeItAndTheTwoThatFollow) {
    using Slot = std::optional<std::pair<int, bool>>;
    OpenMenu();
    const std::vector<int> order = RewardsManager::GetUnlockProgression();
    ASSERT_GE(order.size(), 6U);
    const AnimalsContainer& catalogue = MasterManager::AnimalsContainer();
    const auto fromPacks = std::ranges::find_if(catalogue.AllAnimals(), [&order](const UnitData& unit) {
        return std::ranges::find(order, unit.id) == order.end();
    });
    ASSERT_NE(fromPacks, catalogue.AllAnimals().end());

    UI_NewAnimalUnlock& panel = *MasterManager::UIManager().newAnimalUnlock;
    const auto strip = [this, &panel, &catalogue](int id) {
        PanelManager::EnablePanel(PanelID::NewAnimalUnlock);
        panel.Initialise(*catalogue.GetAnimalUnit(id));
        std::vector<Slot> slots;
        for (std::size_t i = 0; i < panel.unitTiles.size(); ++i) {
            const UI_AnimalTileCollection& card = *panel.unitTiles[i];
            slots.push_back(panel.unitContent[i]->IsActive() ? Slot({card.CurrentAnimal()->id, card.IsLocked()})
                                                             : Slot());
        }
        PanelManager::DisablePanel(PanelID::NewAnimalUnlock);
        phone->Wait(1.0);
        return slots;
    };
    const auto open = [&order](std::size_t at) { return Slot({order[at], false}); };
    const auto locked = [&order](std::size_t at) { return Slot({order[at], true}); };
    const std::size_t last = order.size() - 1;

    EXPECT_THAT(strip(order[0]), ElementsAre(Slot(), Slot(), open(0), locked(1), locked(2)));
    EXPECT_THAT(strip(order[3]), ElementsAre(open(1), open(2), open(3), locked(4), locked(5)));
    EXPECT_THAT(strip(order[last]), ElementsAre(open(last - 2), open(last - 1), open(last), Slot(), Slot()));
    EXPECT_THAT(strip(fromPacks->id), ElementsAre(Slot(), Slot(), open(0), locked(1), locked(2)));
}

TEST_F(PrizeScreens, MergeResultsQueueUpAndAreForgottenOnClosing) {
    OpenMenu();
    UI_ToyPreview& viewer = *MasterManager::UIManager().toyPreview;
    PanelManager::EnablePanel(PanelID::ToyPreview);
    for (const int rank : {2, 3, 7}) viewer.AddAnimalToPreview(caveman, rank);
    phone->Wait(1.0);
    EXPECT_EQ(viewer.preview->Shown()->rank, 2);
    Tap("ToyPreview/Right");
    EXPECT_THAT(Texts(), Contains("7"));
    Back();

    PanelManager::EnablePanel(PanelID::ToyPreview);
    viewer.AddAnimalToPreview(archer, 2);
    phone->Wait(1.0);
    EXPECT_EQ(viewer.preview->Shown()->id, archer);
    EXPECT_FALSE(CanTap("ToyPreview/Right"));
}

TEST_F(PrizeScreens, LivePreviewsNeverShareAPlace) {
    OpenMenu();
    UnitPreviewManager& previews = MasterManager::UnitPreviewManager();
    UnitPreview& first = previews.GetUnitPreview();
    const UnitPreview& second = previews.GetUnitPreview();
    previews.FreeUnitPreview(first);
    EXPECT_NE(previews.GetUnitPreview().GetNode().Position(), second.GetNode().Position());
}

TEST_F(PrizeScreens, TheAlbumOpensUnlockedKindsAndExplainsLockedOnes) {
    OpenMenu();
    Tap("Nav/Collection");
    EXPECT_THAT(Texts(), Contains(fmt::format("{}/50", MasterManager::ArmyManager().Army().size())));
    Tap("Collection/WoollyMammoth");
    const int level = MasterManager::AnimalsContainer().GetAnimalUnit(ToInt(Animals::WoollyMammoth))->levelUnlockedAt;
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr(fmt::format("level {}", level + 1))));
    Back();

    Tap("Collection/Caveman");
    EXPECT_FALSE(CanTap("CollectionDetails/LowerRank"));
    for (int rank = 2; rank <= 10; ++rank) Tap("CollectionDetails/HigherRank");
    EXPECT_FALSE(CanTap("CollectionDetails/HigherRank"));

    const Ref<Turntable> table = World::Current().Root().FindDescendant("DetailsStage")->Get<Turntable>();
    phone->Drag({100, 300}, {450, 300});
    EXPECT_NE(table->SpinVelocity(), 0.0f);
    phone->Wait(2.0);
    EXPECT_EQ(table->SpinVelocity(), 0.0f);

    Back();
    EXPECT_FALSE(table->AnimalBeingShown());
    Back();
    EXPECT_TRUE(ScreenView::IsOpen("MainMenu"));
}

const Json twoMissions = {{"DailyMissions", "BattleVictories:Easy:3:False-KillAnimals:Hard:0:False"},
                          {"DailyMissionsEndTime", "2030-01-01T11:00:00"}};

TEST_F(PrizeScreens, LeavingTheMissionsAtOncePaysTheStepsThatTheBarHadNotReached) {
    OpenMenu(twoMissions);
    Tap("Nav/Missions");
    const int units = ArmySize();
    phone->Tap("Missions/Claim");
    phone->Wait(0.3);
    phone->Tap("Nav/Home");
    Await("NewCard");
    // Ten tickets of thirty: the steps at 20% (five) and 40% (ten).
    EXPECT_EQ(Coins(), 2000 + 150 + 500);
    EXPECT_EQ(ArmySize(), units + 1);
    EXPECT_FALSE(CanTap("NewCard/BuyAnother"));
}

TEST_F(PrizeScreens, ANewDayWithMoreMissionsGetsATileForEach) {
    OpenMenu(twoMissions);
    Tap("Nav/Missions");
    const Node& list = *PanelManager::GetPanel(PanelID::Missions)->GetNode().FindDescendant("KillAnimals")->Parent();
    EXPECT_EQ(list.Children().size(), 2U);

    StayAway(7200.0);
    EXPECT_GT(list.Children().size(), 2U);
    EXPECT_EQ(list.Children().size(), MasterManager::MissionManager().GetCurrentMissions().size());
}

TEST_F(PrizeScreens, MissionToastsComeOneAtATimeAndTellOfACompletionOnce) {
    OpenMenu(twoMissions);
    MissionManager& missions = MasterManager::MissionManager();
    for (const int kills : {5, 100, 100}) missions.AddToMissionProgress(Missions::KillAnimals, kills);
    phone->Wait(1.0);
    EXPECT_THAT(Texts(), testing::AllOf(Contains("5/200"), Not(Contains("Mission complete!"))));
    phone->Wait(2.5);
    EXPECT_THAT(Texts(), IsSupersetOf({"Mission complete!", "Defeat 200 enemies"}));
    missions.AddToMissionProgress(Missions::KillAnimals, 1);
    phone->Wait(2.5);
    EXPECT_THAT(Texts(), Not(Contains("Mission complete!")));
}

// What the toast on show, where it is drawn at this moment, hides of everything else that a player reads, presses or
// watches: texts, controls, the prize that a screen shows and, on the set-up, the armies on the field. Nor does it
// come near the top of the picture, where a tall phone has its notch or camera.
std::vector<std::string> HiddenByTheToast() {
    const Node& notifier = PanelManager::GetPanel(PanelID::DailyQuestProgress)->GetNode();
    Ref<Node> toast = notifier.FindDescendant("Progress");
    if (!toast->IsActive()) toast = notifier.FindDescendant("Complete");
    if (!toast->IsActive()) return {"no toast"};
    const WidgetList widgets;
    const Ref<Node> sheet = toast->FindDescendant("Sheet");
    const auto drawn = std::ranges::find(widgets.Entries(), &Widget::Of(*sheet), &WidgetList::Entry::widget);
    if (drawn == widgets.Entries().end() || drawn->color.a < 0.1f) return {};  // Too faint to hide anything.
    const Rect place = drawn->toScreen.Bounds(drawn->rect);
    const Vec2 screen(Screen::Size());
    if (place.Intersection({{}, screen}) != place) return {"the edge of the screen"};
    if (place.max.y > 0.97f * screen.y + 0.5f) return {"the notch"};

    std::vector<std::string> hidden;
    const auto hides = [&place](const Rect& area) { return !area.Intersection(place).IsEmpty(); };
    for (const WidgetList::Entry& entry : widgets.Uncovered()) {
        const Node& node = entry.widget->GetNode();
        const std::string& layer = entry.canvas->GetNode().name;
        if (layer == "DailyQuestProgress" || layer == "TouchEffects" || entry.color.a < 0.02f) continue;
        const Label* label = PartOf<Label>(node);
        const bool read = label && !label->Text().empty();
        // A tap anywhere on the screen is no control that a toast could hide.
        const bool pressed =
            entry.touchable && PartOf<PressHandler>(node) && glm::round(entry.VisibleArea().Size()) != screen;
        // Named too, so that a screen that forgets to mark them is caught: the wheel with its pointer, and the trophy
        // or skull at the end of a round.
        const bool watched = node.FindAbove<Watched>() || node.name == "Emblem" ||
                             (layer == "SpinWheel" && (node.name == "Rim" || node.name == "Pointer"));
        if ((read || pressed || watched) && hides(entry.VisibleArea())) {
            hidden.push_back(layer + "/" + (read ? label->PlainText() : node.name));
        }
    }
    if (ScreenView::IsOpen("BattlefieldSetUp") && !widgets.ScreenCover()) {
        const Camera& camera = MasterManager::AreaManager().GetCamera(MenuAreas::GameArea);
        for (const bool player : {true, false}) {
            for (const Ref<Unit>& body : MasterManager::BattleManager().GetFriendlies(player)) {
                const std::string kind = EnumName(body->Kind().animal);
                if (hides(body->SeenArea(camera))) hidden.push_back((player ? "our " : "their ") + kind);
            }
        }
    }
    const EnvironmentAreaContainer* era = MasterManager::AreaManager().CurrentEnvironmentArea();
    if (ScreenView::IsOpen("MainMenu") && !widgets.ScreenCover() && era && era->diorama) {
        const Camera& camera = MasterManager::AreaManager().GetCamera(MenuAreas::Menu);
        for (const Ref<MenuToyContainer>& spot : era->diorama->menuToyContainers) {
            for (const Ref<Unit>& body : spot->Figures()) {
                if (hides(body->SeenArea(camera))) hidden.push_back("the menu's " + EnumName(body->Kind().animal));
            }
        }
        for (const Ref<ModelRenderer>& part : era->diorama->chestAnimator->GetNode().FindAllBelow<ModelRenderer>()) {
            if (hides(part->SeenArea(camera))) hidden.push_back("the menu's idle chest");
        }
    }
    return hidden;
}

TEST_F(PrizeScreens, MissionToastsHideNothingThatMattersAtAnyShape) {
    using testing::IsEmpty;
    const auto toast = [this] {
        MasterManager::MissionManager().AddToMissionProgress(Missions::KillAnimals, 1);
        phone->Wait(0.6);
    };
    // Where nothing is free, the toast that showed has left.
    const auto hidesNothing = testing::AnyOf(IsEmpty(), ElementsAre("no toast"));
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(450, 1050), Vec2i(1200, 900), Vec2i(1920, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        screenSize = size;
        // The buying lesson speaks of the enemy, the coins and the recruit button: the toast waits until it is over,
        // then drops in over the new card, clear of the card and its star.
        Json lesson = twoMissions;
        lesson.update({{"CurrentCampaignLevel", 1}, {"Coins", 60}});
        Start(lesson);
        Await("BattlefieldSetUp");
        ASSERT_TRUE(Shows("Recruit"));
        toast();
        EXPECT_THAT(HiddenByTheToast(), ElementsAre("no toast")) << "lesson";
        phone->Tap("BattlefieldSetUp/Buy");
        phone->Wait(1.0);
        EXPECT_THAT(HiddenByTheToast(), IsEmpty()) << "new card";
        // Back on the set-up, where the lesson has just shown the player the enemy.
        Tap("NewCard/Continue");
        toast();
        EXPECT_THAT(HiddenByTheToast(), IsEmpty()) << "set-up";

        // A chest, as it lands and as it opens and its card rises from it.
        OpenMenu(twoMissions);
        Rewards().OpenStoreChest(std::array{1, 0, 0}, ChestTypes::Beast, 1);
        PanelManager::EnablePanel(PanelID::Unlock);
        phone->Wait(1.0);
        toast();
        EXPECT_THAT(HiddenByTheToast(), IsEmpty()) << "chest";
        phone->Tap("Unlock/Continue");
        phone->Wait(1.2);
        EXPECT_THAT(HiddenByTheToast(), hidesNothing) << "opened chest";

        OpenMenu(twoMissions);
        toast();
        EXPECT_THAT(HiddenByTheToast(), IsEmpty()) << "menu";
        // The wheel opens over the menu while the toast shows. The wheel and its pointer, with the prize under it, are
        // what the screen is for: the toast keeps off them, or waits for the menu.
        phone->Tap("MainMenu/SpinWheel");
        for (const double wait : {0.6, 1.2}) {
            phone->Wait(wait);
            EXPECT_THAT(HiddenByTheToast(), hidesNothing) << "wheel";
        }
        Back();
        ASSERT_TRUE(phone->WaitUntil([] { return HiddenByTheToast() != std::vector<std::string>{"no toast"}; }, 3.0));
        EXPECT_THAT(HiddenByTheToast(), IsEmpty()) << "menu after the wheel";

        // On the menu it keeps off the figures of the scene behind it, as well as the menu's own buttons.
        Json wealthy = twoMissions;
        wealthy.update({{"Coins", 2000}, {"Gems", 1000}});
        MenuTest::OpenMenu(8, wealthy,
                           {{Animals::SabreToothTiger},
                            {Animals::WoollyMammoth},
                            {Animals::VikingRaiders},
                            {Animals::CavemanArcher},
                            {Animals::Caveman}});
        toast();
        EXPECT_THAT(HiddenByTheToast(), hidesNothing) << "menu with an army";

        // The kills of the battle tell of themselves at the end of the round, off the trophy or the skull.
        Arrive(0, {{Animals::Caveman, 10, Vec2i(1, 0)}}, twoMissions);
        Tap("Fight");
        Await("EOR_Win");
        EXPECT_THAT(HiddenByTheToast(), hidesNothing) << "victory";
        phone->Wait(0.6);
        EXPECT_THAT(HiddenByTheToast(), hidesNothing) << "victory";
        Arrive(3, {{Animals::Caveman, 1, Vec2i(1, 0)}}, twoMissions);
        Tap("Fight");
        MasterManager::MissionManager().AddToMissionProgress(Missions::KillAnimals, 1);
        Tap("HUD/Pause");
        Tap("GiveUp");
        Await("EOR_Lose");
        EXPECT_THAT(HiddenByTheToast(), hidesNothing) << "defeat";
        phone->Wait(0.6);
        EXPECT_THAT(HiddenByTheToast(), hidesNothing) << "defeat";
    }
}

// A toast that the next screen leaves no room for steps aside, and one that finds no room waits for the screen to
// change.
TEST_F(PrizeScreens, MissionToastsWaitForRoomRatherThanCoverAPrize) {
    const std::vector<std::string> noToast{"no toast"};
    const auto progress = [] { MasterManager::MissionManager().AddToMissionProgress(Missions::KillAnimals, 1); };
    OpenMenu(twoMissions);
    progress();
    phone->Wait(0.1);
    ASSERT_THAT(Texts(), Contains("1/200"));
    // The chest lands where the toast was: it goes, and comes back above the chest, since it had hardly been read.
    Rewards().OpenStoreChest(std::array{1, 0, 0}, ChestTypes::Beast, 1);
    PanelManager::EnablePanel(PanelID::Unlock);
    phone->Wait(0.6);
    EXPECT_EQ(HiddenByTheToast(), noToast);
    ASSERT_TRUE(phone->WaitUntil([&noToast] { return HiddenByTheToast() != noToast; }, 2.0));
    EXPECT_THAT(HiddenByTheToast(), testing::IsEmpty());

    // On this phone the open chest leaves no room between its title and its card.
    TapAndWatch("Unlock/Continue");
    ASSERT_TRUE(phone->WaitUntil([&noToast] { return HiddenByTheToast() == noToast; }, 2.0));
    progress();
    for (double waited = 0.0; waited < 3.0; waited += 0.1) {
        ASSERT_EQ(HiddenByTheToast(), noToast) << waited << " s after the progress";
        phone->Wait(0.1);
    }
    // The newer progress waits, as the toast that it replaced would have, for the menu to settle.
    Tap("Unlock/Claim");
    EXPECT_TRUE(phone->WaitUntil([] { return Includes(Texts(), "2/200"); }, 1.0));
}

// The tap that opens a chest on the menu also completes the mission to open one: its toast waits while the chest's
// screen opens rather than lie over the chest as it arrives, and then tells of the mission above it.
TEST_F(PrizeScreens, AMissionToastMakesWayForTheChestThatCompletedIt) {
    const Json chestToOpen = {{"DailyMissions", "OpenChests:Easy:0:False-KillAnimals:Hard:0:False"},
                              {"DailyMissionsEndTime", "2030-01-01T11:00:00"},
                              {"BasicChests", 2}};
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(450, 1050), Vec2i(1200, 900), Vec2i(1920, 1080)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        screenSize = size;
        OpenMenu(chestToOpen);
        phone->Tap("MainMenu/BasicChest");
        double hiding = 0.0;
        bool toldAboveTheChest = false;
        for (const double start = phone->Seconds(); phone->Seconds() - start < 1.5;) {
            phone->Frame();
            const std::vector<std::string> hidden = HiddenByTheToast();
            const bool arriving = phone->Seconds() - start < 0.8;
            if (!arriving && hidden.empty()) toldAboveTheChest = true;
            if (arriving && !hidden.empty() && hidden != std::vector<std::string>{"no toast"}) hiding += 1.0 / 60.0;
        }
        // What is left is its fading, which starts half way.
        EXPECT_LE(hiding, 0.1) << "the toast lay over the chest";
        EXPECT_TRUE(toldAboveTheChest);
    }
}

// Not only where it hangs: a toast neither sweeps over the counters nor leaves the screen as it comes and goes.
TEST_F(PrizeScreens, MissionToastsHideNothingAsTheyComeAndGo) {
    OpenMenu(twoMissions);
    MasterManager::MissionManager().AddToMissionProgress(Missions::KillAnimals, 1);
    phone->Wait(0.05);
    ASSERT_THAT(HiddenByTheToast(), Not(Contains("no toast")));
    for (double shown = 0.05; HiddenByTheToast() != std::vector<std::string>{"no toast"}; shown += 0.05) {
        ASSERT_LT(shown, 3.0) << "the toast does not go";
        EXPECT_THAT(HiddenByTheToast(), testing::IsEmpty()) << shown << " s after it came";
        phone->Wait(0.05);
    }
}

// Each time a toast dropped in, what it said and how long it stayed, and the toasts' sounds that were heard.
struct ToastLog {
    struct Telling {
        std::string said;
        double seconds = 0.0;
    };
    std::vector<Telling> tellings;
    std::shared_ptr<std::vector<std::string>> sounds = std::make_shared<std::vector<std::string>>();
    Ref<Node> before;

    ToastLog() {
        World::Get<AudioSystem>().requested.Subscribe([sounds = sounds](std::string_view name) {
            if (name.starts_with("UI_Mission")) sounds->emplace_back(name);
        });
    }

    static Ref<Node> Shown() {
        const Node& notifier = PanelManager::GetPanel(PanelID::DailyQuestProgress)->GetNode();
        for (const std::string_view name : {"Progress", "Complete"}) {
            if (Ref<Node> toast = notifier.FindDescendant(name); toast->IsActive()) return toast;
        }
        return {};
    }

    void Watch(TestPhone& phone, double seconds) {
        for (const double end = phone.Seconds() + seconds; phone.Seconds() < end;) {
            phone.Frame();
            const Ref<Node> now = Shown();
            if (now && now != before) {
                std::vector<std::string> texts;
                for (const auto& label : now->FindAllBelow<Label>()) texts.push_back(label->PlainText());
                tellings.push_back({fmt::format("{}", fmt::join(texts, " | ")), 0.0});
            }
            if (now) tellings.back().seconds += 1.0 / 60.0;
            before = now;
        }
    }
    int Heard(std::string_view sound) const { return static_cast<int>(std::ranges::count(*sounds, sound)); }
};

// The whole clip of a toast, less a frame or two.
constexpr double toldWhole = 2.3;

// The first kill's progress was told, and then the completion, whole, each with its own sound once.
void ExpectTheProgressThenTheCompletion(const ToastLog& log, const std::string& completion) {
    ASSERT_EQ(log.tellings.size(), 2U);
    EXPECT_THAT(log.tellings[0].said, testing::HasSubstr("1/200"));
    EXPECT_EQ(log.tellings[1].said, completion);
    EXPECT_GE(log.tellings[1].seconds, toldWhole);
    EXPECT_EQ(log.Heard("UI_MissionProgress"), 1);
    EXPECT_EQ(log.Heard("UI_MissionComplete"), 1);
}

// A completion that comes while the same mission's progress waits to come back, because a screen came under it, takes
// its place, and is heard.
TEST_F(PrizeScreens, ACompletionTakesThePlaceOfItsMissionsProgressThatWaits) {
    OpenMenu(twoMissions);
    ToastLog log;
    MissionManager& missions = MasterManager::MissionManager();
    missions.AddToMissionProgress(Missions::KillAnimals, 1);
    log.Watch(*phone, 0.2);
    Rewards().OpenStoreChest(std::array{1, 0, 0}, ChestTypes::Beast, 1);
    PanelManager::EnablePanel(PanelID::Unlock);
    log.Watch(*phone, 0.2);
    ASSERT_FALSE(ToastLog::Shown()) << "the chest did not send the toast away";
    missions.AddToMissionProgress(Missions::KillAnimals, 199);
    log.Watch(*phone, 6.0);

    ExpectTheProgressThenTheCompletion(log, "Mission complete! | Defeat 200 enemies");
}

// A toast tells what was so when it was raised: a completion that waits while the day's missions are replaced is still
// told, and no word of the new day's mission of that kind comes in its place.
TEST_F(PrizeScreens, AToastThatWaitsOverANewDayTellsWhatItWasRaisedFor) {
    OpenMenu({{"DailyMissions", "BattleVictories:Easy:0:False-KillAnimals:Hard:0:False"},
              {"DailyMissionsEndTime", "2030-01-01T11:00:00"}});
    ToastLog log;
    MissionManager& missions = MasterManager::MissionManager();
    missions.AddToMissionProgress(Missions::KillAnimals, 1);
    log.Watch(*phone, 0.3);
    missions.AddToMissionProgress(Missions::BattleVictories, 3);
    phone->JumpClock(7200.0);
    ASSERT_TRUE(missions.CheckForNewMissions());
    log.Watch(*phone, 6.0);

    ExpectTheProgressThenTheCompletion(log, "Mission complete! | Win 3 battles");
}

// A progress that takes the place of its mission's toast sent back by a screen waits as that toast would have, for the
// screen to settle, rather than drop in at the first look at it.
TEST_F(PrizeScreens, AProgressInThePlaceOfOneSentBackWaitsForTheScreenToSettle) {
    OpenMenu(twoMissions);
    ToastLog log;
    MissionManager& missions = MasterManager::MissionManager();
    missions.AddToMissionProgress(Missions::KillAnimals, 1);
    log.Watch(*phone, 0.2);
    Rewards().OpenStoreChest(std::array{1, 0, 0}, ChestTypes::Beast, 1);
    PanelManager::EnablePanel(PanelID::Unlock);
    log.Watch(*phone, 0.2);
    ASSERT_FALSE(ToastLog::Shown()) << "the chest did not send the toast away";
    missions.AddToMissionProgress(Missions::KillAnimals, 1);
    ASSERT_TRUE(phone->WaitUntil([] { return !PanelManager::IsPanelEnabling(PanelID::Unlock); }, 3.0));
    const double opened = phone->Seconds();
    ASSERT_TRUE(phone->WaitUntil([] { return static_cast<bool>(ToastLog::Shown()); }, 5.0));
    // Without the wait it drops in at the first still look, about 0.4 s after the chest opened; with it, about 0.8 s.
    EXPECT_GE(phone->Seconds() - opened, 0.6) << "the toast did not wait for the chest to settle";
    log.Watch(*phone, 4.0);
    ASSERT_EQ(log.tellings.size(), 2U);
    EXPECT_THAT(log.tellings[1].said, testing::HasSubstr("2/200"));
}

// A day's progress that waits is told even when the next day's mission of the same kind moves before it shows.
TEST_F(PrizeScreens, AProgressOfTheOldDayIsToldBesideTheNewDaysOfTheSameKind) {
    std::vector<std::string> day;
    for (const Missions kind : EnumValues<Missions>()) {
        if (kind != Missions::KillSpecificAnimals) day.push_back(fmt::format("{}:Easy:0:False", kind));
    }
    OpenMenu({{"DailyMissions", Join(day, "-")}, {"DailyMissionsEndTime", "2030-01-01T11:00:00"}});
    ToastLog log;
    MissionManager& missions = MasterManager::MissionManager();
    for (const Missions kind : EnumValues<Missions>()) missions.AddToMissionProgress(kind, 1);
    const int oldDay = static_cast<int>(day.size());
    phone->JumpClock(7200.0);
    ASSERT_TRUE(missions.CheckForNewMissions());
    // One whose word of the old day is a progress still waiting.
    const auto again = std::ranges::find_if(missions.GetCurrentMissions(), [](const Mission& mission) {
        return mission.missionID != Missions::KillSpecificAnimals && mission.goal > 1 &&
               MissionsStats::Get(mission.missionID).goals.at(0) > 1;
    });
    ASSERT_NE(again, missions.GetCurrentMissions().end());
    missions.AddToMissionProgress(again->missionID, 1);
    log.Watch(*phone, 3.0 * (oldDay + 1));

    EXPECT_EQ(log.tellings.size(), static_cast<std::size_t>(oldDay + 1));
    EXPECT_EQ(log.Heard("UI_MissionProgress") + log.Heard("UI_MissionComplete"), oldDay + 1);
}

// The tap that opens a chest completes the mission to open one; a player who taps on through its cards as they come
// hears of it once, after the last, rather than in pieces between the taps.
TEST_F(PrizeScreens, ACompletionWaitsForTheEndOfAChestTappedThrough) {
    for (const Vec2i& size : {Vec2i(540, 960), Vec2i(450, 1050), Vec2i(1200, 900), Vec2i(1920, 1080)}) {
        for (const double every : {0.2, 0.5}) {
            SCOPED_TRACE(fmt::format("{}x{}, a tap every {} s", size.x, size.y, every));
            screenSize = size;
            OpenMenu({{"DailyMissions", "OpenChests:Easy:0:False-KillAnimals:Hard:0:False"},
                      {"DailyMissionsEndTime", "2030-01-01T11:00:00"},
                      {"BasicChests", 2}});
            ToastLog log;
            phone->Tap("MainMenu/BasicChest");
            for (const double start = phone->Seconds(); !ScreenView::IsOpen("MainMenu");) {
                ASSERT_LT(phone->Seconds() - start, 20.0) << "the chest's screens do not end";
                log.Watch(*phone, every);
                for (const char* next : {"Unlock/Continue", "Unlock/Claim", "TotalPacks/Continue"}) {
                    if (!CanTap(next)) continue;
                    phone->Tap(next);
                    break;
                }
            }
            log.Watch(*phone, 4.0);
            ASSERT_EQ(log.tellings.size(), 1U);
            EXPECT_EQ(log.tellings[0].said, "Mission complete! | Open chests: 1");
            EXPECT_GE(log.tellings[0].seconds, toldWhole);
            EXPECT_EQ(log.Heard("UI_MissionComplete"), 1);
        }
    }
}

TEST_F(PrizeScreens, TheWheelPaysTheSlotUnderItsPointerAndCannotBeLeftMeanwhile) {
    OpenMenu();
    Tap("MainMenu/SpinWheel");
    const auto before = Wealth();
    Tap("SpinWheel/SpinFree");
    Back();
    Await("NewCard|popup:GenericReward");
    EXPECT_TRUE(ScreenView::IsOpen("SpinWheel"));

    const auto& wheel = *PanelManager::GetPanel(PanelID::SpinWheel)->GetNode().Get<UI_SpinWheel>();
    const auto height = [](const Ref<SpinWheelWedge>& wedge) {
        return Widget::Of(wedge->icon->GetNode()).ScreenCentre().y;
    };
    const auto slot = std::ranges::max_element(wheel.wedges, {}, height) - wheel.wedges.begin();
    const SpinWheelReward& prize = wheel.spinWheelData.currencyItems.at(slot);
    auto expected = before;
    if (prize.rewardType == SpinWheelRewardType::Animal) {
        ++expected[2];
    } else {
        expected.at(ToInt(prize.currencyType)) += prize.CurrencyAmount();
    }
    EXPECT_EQ(Wealth(), expected);
}

TEST_F(PrizeScreens, EachSpinSetsOffFromWhereTheLastStoppedAndPaysTheSlotUnderThePointer) {
    OpenMenu({{"Has_Seen_Spin_Wheel_FTUE", 1}});
    Tap("MainMenu/SpinWheel");
    const auto& wheel = *PanelManager::GetPanel(PanelID::SpinWheel)->GetNode().Get<UI_SpinWheel>();
    const auto iconAt = [&wheel](std::size_t slot) {
        return Widget::Of(wheel.wedges.at(slot)->icon->GetNode()).ScreenCentre();
    };
    const auto topSlot = [&wheel, &iconAt] {
        std::size_t top = 0;
        for (std::size_t slot = 1; slot < wheel.wedges.size(); ++slot)
            top = iconAt(slot).y > iconAt(top).y ? slot : top;
        return top;
    };
    // Of the first slot, around the wheel's middle.
    const auto turn = [&wheel, &iconAt] {
        const Vec2 arm = iconAt(0) - Widget::Of(*wheel.wheelTransform).ScreenCentre();
        return std::atan2(arm.y, arm.x) * 180.0f / std::numbers::pi_v<float>;
    };
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        Tap("SpinWheel/Spin");
        ASSERT_TRUE(phone->WaitUntil([] { return CanTap("Advert/Close"); }, 10));
        phone->Wait(4);
        const auto before = Wealth();
        // Frame by frame from the moment the advert is closed, when the wheel sets off.
        phone->Press(ScreenView::FindControl("Advert/Close")->point);
        phone->Frame();
        phone->Release();
        std::vector<float> steps;
        for (float last = turn(); !ScreenView::IsOpen("NewCard|popup:GenericReward") && steps.size() < 600;
             last = turn()) {
            phone->Frame();
            steps.push_back(std::remainder(turn() - last, 360.0f));
        }
        // Clockwise all the way, without a jump.
        EXPECT_THAT(steps, testing::Each(testing::AllOf(testing::Le(0.01f), testing::Gt(-35.0f))));

        const SpinWheelReward& prize = wheel.spinWheelData.currencyItems.at(topSlot());
        auto expected = before;
        prize.rewardType == SpinWheelRewardType::Animal
            ? ++expected[2]
            : expected.at(ToInt(prize.currencyType)) += prize.CurrencyAmount();
        EXPECT_EQ(Wealth(), expected);
        Back();
    }
}

TEST_F(PrizeScreens, APrizeCutOffInMidSpinArrivesOnceAfterTheRestart) {
    OpenMenu();
    Tap("MainMenu/SpinWheel");
    const auto before = Wealth();
    Tap("SpinWheel/SpinFree");
    ASSERT_EQ(Wealth(), before);

    CutThePowerAndRestart();
    Await("NewCard|popup:GenericReward");
    const auto paid = Wealth();
    EXPECT_NE(paid, before);
    EXPECT_EQ(Rewards().SpinWheelSpins(), 1);

    CutThePowerAndRestart();
    Await("MainMenu");
    EXPECT_EQ(Wealth(), paid);
}

TEST_F(PrizeScreens, TheLastSpinOfACycleCostsAnAdvertAndLeavesACountdown) {
    OpenMenu(
        {{"Has_Seen_Spin_Wheel_FTUE", 1}, {"SpinWheelSpinsToday", 2}, {"SpinWheelRefreshTime", "2030-01-01T12:00:00"}});
    Tap("MainMenu/SpinWheel");
    Tap("SpinWheel/Spin");
    WatchAdvert();
    Await("NewCard|popup:GenericReward");
    Back();
    EXPECT_FALSE(CanTap("SpinWheel/Spin"));
    EXPECT_THAT(Texts(), Contains(testing::StartsWith("More spins in 01:59")));

    phone->JumpClock(7200.0);
    phone->Wait(0.5);
    EXPECT_TRUE(CanTap("SpinWheel/Spin"));
}

TEST(SpinWheelData, ADrawLandsOnTheSlotWhoseWeightCoversIt) {
    const SpinWheelData wheel{.currencyItems = {{.chance = 50}, {.chance = 30}, {.chance = 20}}};
    const std::pair<float, int> cases[] = {{0.0f, 0}, {50.0f, 0}, {60.0f, 1}, {100.0f, 2}, {100.01f, 2}};
    for (const auto& [draw, slot] : cases) EXPECT_EQ(wheel.SlotAt(draw), slot) << draw;
    EXPECT_EQ(SpinWheelData().SlotAt(0.0f), -1);
}

}  // namespace
