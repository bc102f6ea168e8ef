/*
 * Takes the game from the splash to the title, through restarts and out again, checking when
 * services start, what covers the screen meanwhile and what reaches the save. One test builds bare
 * Loading and Game scenes around services that answer on command, while most start the shipped
 * game through the fixture. Failed starts are judged by the message in world->Failure and by a
 * save file that has not changed.
 */
#include "app/scenes/game_scenes.h"
#include "army/inventory_manager.h"
#include "core/main_scene_loader.h"
#include "core/manager.h"
#include "core/save/save_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget.h"
#include "support/data_overlay.h"
#include "support/game_test.h"
#include "ui/panels/panel.h"

using testing::HasSubstr;

namespace {

using StartUp = GameTest;

// A service that is ready when the test says so.
template <int which>
class SlowService final : public ManagerBase<SlowService<which>> {
public:
    // Registers the instance but does not report it as ready, so a loader that waits for this
    // service stays on it until Answer is called. Each value of the template argument is a type of
    // its own and so has its own instance.
    void Initialise() override {
        this->SetInstance();
        ++starts;
    }
    void Answer() { this->SetInitialised(); }

    // Counts the calls of Initialise, which reveals a service that is started twice.
    int starts = 0;
};

// The pictures under a node, each as its file and its size.
std::multiset<std::pair<std::string, std::pair<int, int>>> PicturesBelow(const Node& node) {
    // A multiset keeps count when one picture occurs twice at the same size. Sizes are cut to
    // whole numbers, so tiny differences in layout do not make two pictures unequal.
    std::multiset<std::pair<std::string, std::pair<int, int>>> pictures;
    for (const Ref<Image>& image : node.FindAllBelow<Image>(Search::IncludeHidden)) {
        // An image without a file has nothing to compare by.
        if (image->sprite.path.empty()) continue;
        const Vec2 size = Widget::Of(image->GetNode()).Size();
        pictures.insert({image->sprite.path, {static_cast<int>(size.x), static_cast<int>(size.y)}});
    }
    return pictures;
}

// Takes the last entry of Canvas::Layers as the top one and gives an empty name when there are no
// layers.
std::string TopLayer() {
    const std::vector<Canvas*> layers = Canvas::Layers();
    return layers.empty() ? "" : layers.back()->GetNode().name;
}

}  // namespace

TEST_F(StartUp, ServicesStartInTurnAfterTheSplashAndHoldTheGameSceneBack) {
    auto& scenes = World::Get<Scenes>();
    scenes.Add({"Loading", [](Node&) {}});
    scenes.Add({"Game", [](Node&) {}});
    Node& services = Root().AddChild("Services");
    // The node has to outlive the change to the Game scene, since first and second are references
    // into it.
    services.KeepAcrossScenes();
    auto& first = services.Add<SlowService<1>>();
    auto& second = services.Add<SlowService<2>>();
    // The null entry must be reported by its index and passed over, without ending the chain
    // before the second service.
    Root().AddChild("Loader").Add<MainSceneLoader>().managers = {first, nullptr, second};

    // Nothing has started at 2.9 seconds, and by 4.9 the first service has. The second stays at 0
    // because the first has not answered yet.
    RunFor(2.9);
    EXPECT_EQ(first.starts, 0);
    RunFor(2);
    EXPECT_EQ(first.starts, 1);
    EXPECT_EQ(second.starts, 0);

    first.Answer();
    RunFor(1);
    EXPECT_EQ(Logged("Manager at index: 1 is null"), 1);
    EXPECT_EQ(second.starts, 1);
    EXPECT_NE(scenes.ActiveName(), "Game");

    second.Answer();
    Frames(3);
    EXPECT_EQ(scenes.ActiveName(), "Game");
}

// The loading screen lies over the game scene from its building until the title has had a frame to start in, and the
// hidden copy of the title's art that it painted behind the splash is the art the title shows, at the same sizes.
TEST_F(StartUp, TheLoadingScreenCoversTheGameSceneUntilTheTitleHasStarted) {
    // The first round is a fresh start and the second a restart within the same world, which has
    // to be covered just as well.
    for (int launch = 0; launch < 2; ++launch) {
        if (launch == 0) StartGame();
        if (launch == 1) MasterManager::RestartGame();
        ASSERT_TRUE(RunUntil([this] { return Root().FindChild("TitleArt") != nullptr; }));
        const auto standIn = PicturesBelow(*Root().FindChild("TitleArt"));
        ASSERT_TRUE(RunUntil([] { return World::Get<Scenes>().ActiveName() != "Loading"; }));

        EXPECT_FALSE(Root().FindChild("TitleArt"));
        EXPECT_TRUE(World::Get<Scenes>().StartsCovered());
        ASSERT_TRUE(RunUntil(MasterManager::Initialized));
        // Drawn once more over the started title, and gone before the title's own first picture.
        EXPECT_EQ(TopLayer(), "LoadingScreen");
        Frames(1);
        EXPECT_FALSE(Root().FindChild("LoadingScreen"));

        Ref<Panel> splash;
        for (const Ref<Panel>& panel : Root().FindAllBelow<Panel>(Search::IncludeHidden)) {
            if (panel->panelID == PanelID::Splash) splash = panel;
        }
        ASSERT_TRUE(splash);
        // An empty set would let the loop below pass without comparing anything.
        EXPECT_FALSE(standIn.empty());
        const auto shown = PicturesBelow(splash->GetNode());
        for (const auto& picture : standIn) EXPECT_TRUE(shown.contains(picture)) << picture.first;
    }
}

TEST_F(StartUp, AServiceThatIsAskedForEarlyStartsItself) {
    EXPECT_FALSE(SlowService<1>::Instance());
    EXPECT_EQ(Logged("does not exist in the scene"), 1);

    auto& service = Root().AddChild("Service").Add<SlowService<1>>();
    // Existing in the scene is not enough to count as an instance. Being asked starts the service
    // exactly once, with one "too early" in the log, and it becomes initialised only through
    // Answer.
    EXPECT_FALSE(SlowService<1>::HasInstance());
    EXPECT_FALSE(SlowService<1>::Initialised());
    service.Answer();
    EXPECT_TRUE(SlowService<1>::Initialised());
    EXPECT_EQ(service.starts, 1);
    EXPECT_EQ(Logged("too early"), 1);
}

TEST_F(StartUp, TheShippedGameStartsWithoutAskingForAServiceEarly) {
    Boot();
    EXPECT_EQ(Logged("You are trying to call upon"), 0);
    EXPECT_EQ(Logged("Loading the manager: "), 6);
}

TEST_F(StartUp, TheSwitchesStartOnAndSurviveARestart) {
    Boot();
    EXPECT_TRUE(MasterManager::CanPlayAudio() && MasterManager::CanPlayMusic() && MasterManager::CanPlayHaptics());
    // Music goes off while sound stays on, so the checks after the restart cover a switch in each
    // position, both in the save and on its audio bus.
    MasterManager::ToggleMusic();
    Restart();
    EXPECT_EQ(ReadSave()["MusicEnabled"], 0);
    EXPECT_EQ(ReadSave()["SoundEnabled"], 1);
    EXPECT_FALSE(Audio::IsBusOn(AudioBus::Music));
    EXPECT_TRUE(Audio::IsBusOn(AudioBus::Effects));
}

TEST_F(StartUp, QuittingSavesTheRewardsThatWereStillPending) {
    Boot({{"Coins", 10}});
    // The 90 coins are still pending when the game quits, so the saved total must be 10 + 90 =
    // 100.
    MasterManager::InventoryManager().AddToRewardsThisRound(90, Currency::Coins, false);
    Quit();
    EXPECT_EQ(ReadSave()["Coins"], 100);
}

TEST_F(StartUp, LosingFocusSavesAndAForcedQuitDoesNot) {
    Boot();
    MasterManager::SaveManager().SetInt(SavedInts::Food, 1);
    // Food was set without being copied at once, so finding it on disk shows that losing focus
    // makes a full save.
    world->SetFocused(false);
    EXPECT_EQ(ReadSave()["Food"], 1);

    // Even a slot that was copied at once does not reach the disk on a forced quit, so the file
    // still holds the 1 from before.
    MasterManager::SaveManager().SetInt(SavedInts::Food, 2, true);
    MasterManager::Quit(true);
    Quit();
    EXPECT_EQ(ReadSave()["Food"], 1);
}

// The fixture fails on any exception that the engine catches, such as a screen refreshing before the game is set up.
TEST_F(StartUp, ComingBackToTheGameAtAnyMomentOfStartUpIsHarmless) {
    WriteSave({{"Has_Seen_Cutscene_FTUE", 1}});
    StartGame();
    // The condition does the work here: each time it is asked, the focus goes and comes back
    // before it looks whether the start is complete.
    ASSERT_TRUE(RunUntil([this] {
        world->SetFocused(false);
        world->SetFocused(true);
        return MasterManager::Initialized();
    }));
}

TEST_F(StartUp, RestartingRunsBothScenesAgain) {
    Boot({{"Coins", 10}});
    MasterManager::InventoryManager().AddToRewardsThisRound(5, Currency::Coins, false);
    MasterManager::RestartGame();
    // After two frames the game must count as not initialised, otherwise the wait below would end
    // at once on the state from before the restart.
    Frames(2);
    EXPECT_FALSE(MasterManager::Initialized());
    ASSERT_TRUE(RunUntil(MasterManager::Initialized));
    // The pending 5 are banked across the restart, 10 + 5 = 15. Finding twelve managers instead of
    // six would mean that the earlier set had survived.
    EXPECT_EQ(MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Coins), 15);
    EXPECT_EQ(Root().FindAllBelow<Manager>(Search::IncludeHidden).size(), 6);
}

TEST_F(StartUp, AServiceWithABrokenFileStopsTheGameInsteadOfHoldingTheSplash) {
    expectedExceptions = 1;  // The remote settings are first read when their manager is created.
    WriteSave({{"Coins", 250}});
    const auto save = ReadFile(home / "preferences.json");
    for (const char* file : {"services/milestones.json", "services/remote_settings.json"}) {
        const DataOverlay data;
        // The text opens a list and an object and closes neither, so it cannot be parsed. The
        // failure has to name the file that caused it.
        data.Write(file, "[{");
        EXPECT_FALSE(TryBoot());
        EXPECT_THAT(world->Failure().value_or(""), HasSubstr(file));
        Quit();
        // The whole file is compared, so neither the failed start nor the quit after it may
        // rewrite anything.
        EXPECT_EQ(ReadFile(home / "preferences.json"), save);
    }
}

TEST_F(StartUp, BrokenTunablesStopTheGameAndLeaveTheSaveAlone) {
    const std::string table = Assets::ReadText("CSVs/Variables.tsv");
    // Added rows go straight onto the end of this text, so the table has to end with a line break
    // for them to stand alone. Taking out "-0.08," still leaves the value after the comma, so the
    // missing element 1 is counted from zero.
    const struct {
        std::string text, message;
    } cases[] = {
        {table + "StunTimes\t1\n", "Duplicate Entry found for variable StunTimes"},
        {table + "Luck\t\n", "No value found for variable Luck"},
        {table + "Luck\t1,,2\n", "not a number in variable Luck"},
        {ReplaceAll(table, "-0.08,", ""), "There is no element 1 in variable AttackSpeedVariance"},
        {"", "There is no variable StunTimes"},
        {ReplaceAll(table, "WaitTimeForEpicChest\t8", "WaitTimeForEpicChest\t0.5"),
         "at least 1, in variable WaitTimeForEpicChest"},
    };
    const DataOverlay data;
    WriteSave({{"Coins", 250}});
    const auto save = ReadFile(home / "preferences.json");
    for (const auto& c : cases) {
        // Each case replaces the table that the previous one wrote to the same path.
        data.Write("CSVs/Variables.tsv", c.text);
        EXPECT_FALSE(TryBoot());
        EXPECT_THAT(world->Failure().value_or(""), HasSubstr(c.message));
        Quit();
        EXPECT_EQ(ReadFile(home / "preferences.json"), save);
    }
}
