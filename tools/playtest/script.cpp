/*
 * Carries out one line of text as a command on the phone and answers with one line of JSON. Run
 * splits the line into words, Execute takes them from the front and calls the phone, the monkey or
 * the automatic player, and commands that report something write into the same answer. Failures
 * travel as exceptions up to Run, which turns them into an answer with an error, so the next line
 * can still be run. Points are read and written in window coordinates and converted at the edges,
 * in Arguments::Point and At.
 */
#include "playtest/script.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>

#include "army/army_manager.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/scene/scenes.h"
#include "playtest/screen_view.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr double defaultPatienceSeconds = 60.0;

// Scripts speak of the window, which is the picture unless the window is no phone's shape.
Json At(Json entry, Vec2 point, Vec2 pictureCorner) {
    // The opposite of Arguments::Point, so a point copied from an answer can be tapped as it is,
    // give or take the rounding. With the picture's corner at (0, 40), the picture point (10.4,
    // 20) is given as (10, 60).
    entry["x"] = RoundToInt(point.x + pictureCorner.x);
    entry["y"] = RoundToInt(point.y + pictureCorner.y);
    return entry;
}

void Look(Json& answer, Vec2 pictureCorner) {
    const auto popup = ScreenView::Popup();
    answer["scene"] = World::Get<Scenes>().ActiveName();
    answer["panels"] = Json::array();
    answer["popup"] = popup ? Json(EnumName(*popup)) : Json();
    // Set up front, so that a list with nothing in it is an empty array and not a missing key.
    for (const char* list : {"controls", "texts", "groups"}) answer[list] = Json::array();

    for (const PanelID panel : ScreenView::Panels()) answer["panels"].push_back(EnumName(panel));
    for (const auto& control : ScreenView::Controls())
        answer["controls"].push_back(At({{"name", control.name}}, control.point, pictureCorner));
    for (const auto& text : ScreenView::Texts()) {
        answer["texts"].push_back(
            {{"text", text.text}, {"overflows", text.overflows}, {"lacksGlyphs", text.lacksGlyphs}});
    }
    for (const auto& group : ScreenView::Groups()) {
        answer["groups"].push_back(At({{"player", group.player}, {"kind", EnumName(group.kind)}, {"rank", group.rank}},
                                      group.point, pictureCorner));
    }
}

// The node itself counts as one, which is why State takes one off again for the root.
int CountNodes(const Node& node) {
    int count = 1;
    for (const Ref<Node>& child : node.Children()) count += CountNodes(*child);
    return count;
}

// What the save holds in play: the wallet, the level and every unit, for checks that nothing was lost or made.
void State(Json& answer) {
    answer["scene"] = World::Get<Scenes>().ActiveName();
    answer["nodes"] = CountNodes(World::Current().Root()) - 1;
    answer["exceptions"] = World::Current().ExceptionsCaught();
    long pages = 0, resident = 0;
    // The first two numbers in this file are the total and the resident pages. With pages of 4096
    // bytes, 1000 resident pages give 4000 KB. Where the file cannot be read, the key is left out.
    if (std::ifstream("/proc/self/statm") >> pages >> resident)
        answer["residentKB"] = resident * (sysconf(_SC_PAGESIZE) / 1024);
    // Before the managers are ready there is nothing to read from them, and the answer ends with
    // the keys above.
    if (!MasterManager::Initialized()) return;
    const InventoryManager& inventory = MasterManager::InventoryManager();
    for (const Currency currency : EnumValues<Currency>())
        answer[EnumName(currency)] = inventory.GetAmountOfCurrency(currency);
    answer["level"] = MasterManager::LevelManager().CurrentCampaignLevelIndex();
    // Each unit is written as kind, army ID and rank, and the formation below lists the army IDs
    // of those on the grid.
    answer["units"] = Json::array();
    for (const auto& [kind, units] : MasterManager::ArmyManager().Army()) {
        for (const UnitContainer& unit : units)
            answer["units"].push_back(fmt::format("{}:{}:{}", kind, unit.armyID, unit.unitRank));
    }
    answer["formation"] = Json::array();
    for (const auto& entry : MasterManager::ArmyManager().CurrentFormation())
        answer["formation"].push_back(entry.armyID);
}

}  // namespace

// The words of one line, taken from the front.
class Script::Arguments {
public:
    // Drops everything from the first '#' and treats tabs as spaces. Runs of spaces leave empty
    // words behind, which are erased so that Empty and Word can rely on real ones.
    explicit Arguments(std::string_view line)
        : words(Split(ReplaceAll(Trim(line.substr(0, line.find('#'))), "\t", " "), ' ')) {
        std::erase(words, "");
    }

    bool Empty() const { return words.empty(); }
    bool NumberIsNext() const { return !Empty() && ParseDouble(words.front()); }

    std::string Word() {
        if (Empty()) throw PlaytestError("an argument is missing");
        std::string word = std::move(words.front());
        words.erase(words.begin());
        return word;
    }

    // All that is left, for a name with spaces in it.
    std::string Rest() {
        // Throws if nothing is left, as Word does. The words are joined with single spaces, so a
        // name with two spaces in a row cannot be given.
        std::string rest = Word();
        while (!Empty()) rest += " " + Word();
        return rest;
    }

    double Number() {
        const std::string word = Word();
        const auto number = ParseDouble(word);
        if (!number) throw PlaytestError(fmt::format("'{}' is not a number", word));
        return *number;
    }

    // In the window, as the answers give it.
    Vec2 Point(Vec2 pictureCorner) {
        // Read in a statement of its own, because the order in which constructor arguments are
        // evaluated is not fixed and y could otherwise be taken first.
        const double x = Number();
        return Vec2(x, Number()) - pictureCorner;
    }

private:
    std::vector<std::string> words;
};

// A blank line or a mere comment gives an empty answer and is no failure.
std::string Script::Run(std::string_view line) {
    Arguments arguments(line);
    if (arguments.Empty()) return "";

    Json answer{{"ok", true}};
    try {
        Execute(arguments.Word(), arguments, answer);
        // Checked after the command has run, so a line with a word too many reports an error
        // although its effect has taken place.
        if (!arguments.Empty()) throw PlaytestError(fmt::format("'{}' is too much", arguments.Rest()));
    } catch (const std::exception& error) {
        // A later line that succeeds does not clear this, so one failure marks the whole script.
        failed = true;
        answer["ok"] = false;
        // What the command had already written stays in the answer beside the error, which
        // Autoplay relies on.
        answer["error"] = error.what();
    }
    // An indent of -1 keeps the answer on one line. Text that is not valid UTF-8 gets replacement
    // characters, where the default handler would throw out of Run.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Script::Execute(const std::string& command, Arguments& arguments, Json& answer) {
    if (command == "wait") return phone.Wait(arguments.Number());
    if (command == "until") return Until(arguments);
    if (command == "tap") return Tap(arguments);
    if (command == "press") return phone.Press(arguments.Point(phone.PictureCorner()));
    if (command == "move") return phone.Move(arguments.Point(phone.PictureCorner()));
    if (command == "release") return phone.Release();
    if (command == "back") return phone.Back();
    if (command == "clock") return phone.JumpClock(arguments.Number());
    if (command == "autoplay") return Autoplay(TruncToInt(arguments.Number()), answer);
    if (command == "look") return Look(answer, phone.PictureCorner());
    if (command == "state") return State(answer);
    if (command == "shot") return phone.SavePicture(arguments.Rest());

    if (command == "drag") {
        // Taken before the second point for the same reason as x before y: the words must be used
        // up in order.
        const Vec2 from = arguments.Point(phone.PictureCorner());
        phone.Drag(from, arguments.Point(phone.PictureCorner()));
    } else if (command == "focus") {
        const std::string state = arguments.Word();
        if (state != "on" && state != "off") throw PlaytestError("focus is either on or off");
        phone.SetInForeground(state == "on");
    } else if (command == "monkey") {
        // The fraction is cut off, so 2.9 means two acts, and zero or less means none.
        for (int left = TruncToInt(arguments.Number()); left > 0; --left) monkey.Act();
    } else if (command == "kill") {
        // Just sets the flag, and Run still gives its normal answer.
        killed = true;
    } else {
        throw PlaytestError(fmt::format("there is no command '{}'", command));
    }
}

void Script::Until(Arguments& arguments) {
    const std::string names = arguments.Word();
    // The time is optional, but a word that is there must be a number.
    const double seconds = arguments.Empty() ? defaultPatienceSeconds : arguments.Number();
    if (!phone.WaitUntil([&names] { return ScreenView::IsOpen(names); }, seconds)) {
        throw PlaytestError(fmt::format("{} did not open within {} seconds", names, seconds));
    }
}

void Script::Tap(Arguments& arguments) {
    // Decided by the next word alone: "tap 100 200" is a point, and anything that does not start
    // with a number is a name, which may contain spaces.
    arguments.NumberIsNext() ? phone.Tap(arguments.Point(phone.PictureCorner())) : phone.Tap(arguments.Rest());
}

void Script::Autoplay(int levelIndex, Json& answer) {
    // The player's list grows over the whole script, so this marks where the battles of this
    // command begin.
    const std::size_t earlier = player.Battles().size();
    const double startedAt = phone.Seconds();
    std::exception_ptr stuck;
    try {
        player.PlayUntil(levelIndex);
    } catch (const PlaytestError&) {
        // Held back so that the battles fought before the player got stuck are still summed up.
        // Other exceptions pass straight through, without a summary.
        stuck = std::current_exception();
    }

    const auto battles = std::span(player.Battles()).subspan(earlier);
    answer["battles"] = battles.size();
    answer["losses"] = std::ranges::count(battles, false, &BattleRecord::won);
    // There is no longest among no battles, and taking the maximum of an empty range is undefined,
    // so that case gives 0.
    answer["longestBattle"] =
        battles.empty() ? 0 : RoundToInt(std::ranges::max(battles, {}, &BattleRecord::seconds).seconds);
    answer["seconds"] = RoundToInt(phone.Seconds() - startedAt);  // Of play, on the phone's clock.
    // Comes last, once the figures are in the answer. Run then adds the error to them.
    if (stuck) std::rethrow_exception(stuck);
}
