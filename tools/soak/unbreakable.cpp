/*
 * Runs the playtest program as child processes on homes in a temporary folder, and judges each run
 * by how it ended and by what it answered. SoakUnbreakable first has MakeSaves play the saves that
 * the checks copy, then runs the monkeys, the power cuts, the damaged files and the long session
 * one after another. Each check builds its runs with scripts and hands them to RunPlaytests; a
 * run's check function reads the outcome, adds to the faults and may return a follow-up run on the
 * same home. Those functions refer to tallies on the stack of the check that started them, which
 * stays there until RunPlaytests returns. Homes with faults are meant for a later look, so a home
 * is deleted only when its run went well.
 */
#include "unbreakable.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "core/global.h"
#include "playtest/campaign_shape.h"
#include "process_pool.h"

using Json = nlohmann::ordered_json;

namespace {

using Random = std::mt19937_64;
// The index of the campaign's last level, counted from 0; autoplay says so when it is asked to go past it.
int lastLevelIndex = campaign_shape::levels - 1;

// The checks print their faults here and count them.
struct Faults {
    int count = 0;
    void Add(const std::string& what) {
        ++count;
        fmt::print("FAULT {}\n", what);
        // A fault is seen at once, even when the output goes to a file and the check runs on for a
        // long time.
        std::fflush(stdout);
    }
};

// The steady clock does not jump when the system's time is set, so a long check is timed rightly.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Gives 0 to count - 1, as both bounds of the distribution are included; count must be at least 1.
int Pick(Random& random, int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
double Between(Random& random, double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
}

// A file that cannot be opened gives an empty text, not an error. Callers that parse it without
// exceptions then see a discarded value, just as for a damaged file.
std::string ReadFile(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // Makes the home too, since the mutations write their files before any game has run there.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The saves to start from

// The saves that the checks start from, made by playing: none for a new game.
std::map<std::string, Json>& Saves() {
    static std::map<std::string, Json> saves;
    return saves;
}

// A copy, so that a check can damage it without changing the save for the others. A name that
// MakeSaves did not fill throws.
Json Saved(std::string_view name) { return Saves().at(std::string(name)); }

// Undoes PreferencesFile: the outer JSON holds the saved game as a string, which is JSON again and
// so is parsed a second time. A played save must be whole, so anything else throws.
Json ReadSave(const std::filesystem::path& home) {
    const Json file = Json::parse(ReadFile(home / "preferences.json"), nullptr, false);
    if (!file.is_object() || !file.contains("SavedValues"))
        throw std::runtime_error("the played save is not whole in " + home.string());
    return Json::parse(file["SavedValues"].get<std::string>());
}

// Early and late are played; rich has a huge wallet, and the stable of the full one holds as many units as it can.
void MakeSaves(const std::filesystem::path& program, const std::filesystem::path& work, std::uint64_t seed,
               int lateLevel) {
    if (!Saves().empty()) return;
    // Both plays use this home, one after the other, so the late one starts on the files that the
    // early one left.
    const std::filesystem::path home = work / "played";
    for (const auto& [name, level] : {std::pair{"early", 5}, std::pair{"late", lateLevel}}) {
        RunPlaytests({{program, home, fmt::format("autoplay {}\n", level), seed, -1,
                       [&, name = name](const PlaytestOutcome& outcome) -> std::optional<PlaytestRun> {
                           // A run may end without any answer, and back() on an empty list is
                           // undefined.
                           const std::string error =
                               outcome.answers.empty() ? "" : outcome.answers.back().value("error", std::string());
                           std::smatch end;
                           // An end of the campaign before lateLevel is not a failure: the save is
                           // still taken, and the index in the message becomes the limit for later
                           // autoplay scripts. It is tested before Succeeded, so that this run is
                           // not thrown out for its exit code.
                           if (std::regex_search(error, end, std::regex(R"(campaign ends at level index (\d+))"))) {
                               lastLevelIndex = std::stoi(end[1]);
                           } else if (!outcome.Succeeded()) {
                               throw std::runtime_error("cannot play the saves: " + outcome.Describe());
                           }
                           // Read when the run has ended, so the game is no longer writing the
                           // file.
                           Saves()[name] = ReadSave(home);
                           return std::nullopt;
                       }}},
                     1);
    }
    Json rich = Saves()["late"];
    // The wallets stand 483,647 below the largest 32-bit integer, so that a large enough gain
    // would carry them over it.
    rich.update({{"Coins", 2147000000}, {"Gems", 2147000000}, {"BasicChests", 50}, {"EpicChests", 50}});
    Saves()["rich"] = rich;

    Json full = Saves()["late"];
    constexpr int stableUnits = 120;
    std::string units = full["ArmyInventory"].get<std::string>();
    const std::string firstKind = units.substr(0, units.find(':'));
    // Units are written as kind:armyId:rank with an underscore between them. If the list starts
    // with 3:0:2, the first unit added is _3:1000:1 and the last _3:1119:1. Each needs an army id
    // of its own, because StateFault reports a repeated one.
    for (int unit = 0; unit < stableUnits; ++unit) units += fmt::format("_{}:{}:1", firstKind, 1000 + unit);
    full.update({{"ArmyInventory", units}, {"StableExpansion", 40}});
    Saves()["full"] = full;
    // From here on the saves live only in memory, and each check writes them into its own homes.
    std::filesystem::remove_all(home);
}

// Damaged texts may not be UTF-8; they are written with replacement characters.
std::string Text(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The saved game goes in as a string, not as an object: {"Coins":3} becomes
// {"SavedValues":"{\"Coins\":3}"}.
std::string PreferencesFile(const Json& saved) { return Text(Json{{"SavedValues", Text(saved)}}); }

void WriteSave(const std::filesystem::path& home, std::string_view name) {
    // A new game gets no file at all, so that the start without a save is tried as well.
    if (name != "new") WriteFile(home / "preferences.json", PreferencesFile(Saved(name)));
}

// What the game answered

std::vector<const Json*> States(const PlaytestOutcome& outcome) {
    // Pointers into outcome.answers, good only as long as the outcome is. An answer to `state` is
    // known by its Coins.
    std::vector<const Json*> states;
    for (const Json& answer : outcome.answers) {
        if (answer.contains("Coins")) states.push_back(&answer);
    }
    return states;
}

// What is wrong with one answer of `state`, or nothing.
std::string StateFault(const Json& state) {
    for (const char* wallet : {"Coins", "Gems", "StableExpansion"}) {
        if (state.value(wallet, 0) < 0) return fmt::format("{} is {}", wallet, state.value(wallet, 0));
    }
    if (state.value("exceptions", 0) != 0) return fmt::format("{} exceptions caught", state.value("exceptions", 0));
    std::set<std::string> ids;
    for (const Json& unit : state["units"]) {
        const std::string text = unit.get<std::string>();
        // The text between the first and the last colon: in 7:1003:2 these are at 1 and 6, so four
        // characters from 2 give 1003.
        const std::string id = text.substr(text.find(':') + 1, text.rfind(':') - text.find(':') - 1);
        // insert reports false when the id is already there.
        if (!ids.insert(id).second) return fmt::format("two units have the army id {}", id);
    }
    // Comes after the loop over the units, since ids must hold every owned unit first. The entries
    // are numbers and the ids texts, so they are compared as decimal text.
    for (const Json& entry : state["formation"]) {
        if (!ids.contains(std::to_string(entry.get<int>())))
            return fmt::format("the formation holds unit {}, which is not owned", entry.get<int>());
    }
    return "";
}

// How the process ended comes first, because a crash explains more than a strange answer does. The
// first fault found is the only one returned. An empty result also promises at least one state, on
// which KillRound relies when it takes the last.
std::string OutcomeFault(const PlaytestOutcome& outcome) {
    if (!outcome.Succeeded()) return outcome.Describe();
    const auto states = States(outcome);
    if (states.empty()) return "the game never started";
    for (const Json* state : states) {
        if (std::string fault = StateFault(*state); !fault.empty()) return fault;
    }
    return "";
}

// Autoplay may lose over and over at a level that is too hard for the army; a battle fought is what counts.
std::string AutoplayFault(const PlaytestOutcome& outcome) {
    // The first answer with a battles count decides; the answers before it, such as that to
    // `wait`, are passed over.
    for (const Json& answer : outcome.answers) {
        if (!answer.contains("battles")) continue;
        if (answer.value("battles", 0) < 1) return "autoplay fought no battle: " + answer.value("error", std::string());
        const std::string error = answer.value("error", std::string());
        // Two ends of autoplay are accepted: losing too many times in a row, and having no level
        // left.
        if (!error.empty() && error.find("times in a row") == std::string::npos &&
            error.find("campaign ends") == std::string::npos) {
            return "autoplay: " + error;
        }
        for (const Json* state : States(outcome)) {
            if (std::string fault = StateFault(*state); !fault.empty()) return fault;
        }
        // Only a signal is a fault at this point; the exit code is not looked at, since the errors
        // accepted above may come with one.
        return outcome.signal ? outcome.Describe() : "";
    }
    return "autoplay did not answer: " + outcome.Describe();
}

// Several levels, so that a screen left in a state that autoplay cannot find its way out of is seen: one level may be
// won before the way back to the menu is needed.
std::string AutoplayScript(const PlaytestOutcome& before) {
    constexpr int levelsAfter = 3;
    const auto states = States(before);
    // The last state tells where the earlier run left the campaign: at level 12 the script plays
    // to 15. Without a state it starts from 0, and the target never passes the campaign's end.
    const int level = states.empty() ? 0 : states.back()->value("level", 0);
    return fmt::format("wait 1\nautoplay {}\nstate\n", std::min(level + levelsAfter, lastLevelIndex + 1));
}

// A line of how far a long check has come, about twenty times in all.
void PrintProgress(std::string_view check, int done, int total, const Faults& faults,
                   std::chrono::steady_clock::time_point start) {
    constexpr int lines = 20;
    // A total of 100 prints at every fifth, one of 7 at every one, since the step is at least 1.
    // The last is always printed, even when the step does not divide the total.
    if (done % std::max(1, total / lines) != 0 && done != total) return;
    fmt::print("  {}: {} of {}, {} faults, {:.0f} s\n", check, done, total, faults.count, SecondsSince(start));
    std::fflush(stdout);
}

// Monkeys

struct MonkeyTally {
    // Shared by all the runs of one check without a lock, because RunPlaytests calls the check
    // functions one at a time on its own thread.
    long actions = 0;
    int runs = 0, battles = 0;
    long peakKilobytes = 0;
};

std::vector<PlaytestRun> MonkeyRuns(const std::filesystem::path& program, const std::filesystem::path& work,
                                    long actions, long perRun, std::uint64_t seed, MonkeyTally& tally, Faults& faults) {
    static constexpr std::string_view saves[] = {"new", "early", "late", "rich", "full"};
    constexpr long actionsPerState = 500;
    std::vector<PlaytestRun> runs;
    // Splits the actions into runs: 1200 with 500 for each run make 500, 500 and 200. perRun must
    // be above 0, or the loop would not end.
    for (int index = 0; actions > 0; ++index, actions -= perRun) {
        const long count = std::min(actions, perRun);
        // The saves take turns, so five runs in a row cover them all.
        const std::string save(saves[index % std::size(saves)]);
        // Each run has its own seed, which the fault names: seed 2 gives 2000, 2001 and so on,
        // apart from those of seed 3 for up to 1000 runs.
        const std::uint64_t runSeed = seed * 1000 + index;
        const std::filesystem::path home = work / fmt::format("monkey-{}", index);
        // Emptied before the save is written, so that nothing from an earlier run in a home of
        // this name is loaded.
        std::filesystem::remove_all(home);
        WriteSave(home, save);

        std::string script;
        // A state is asked for after every 500 actions, so that a broken army is caught near the
        // actions that broke it and not only at the end.
        for (long done = 0; done < count; done += actionsPerState) {
            script += fmt::format("monkey {}\nstate\n", std::min(actionsPerState, count - done));
        }
        const std::string name = fmt::format("monkey seed {} from the {} save", runSeed, save);
        // The function is called long after this loop, so it copies the name, the home and the
        // count; only the tally and the faults are shared.
        runs.push_back({program, home, script, runSeed, -1,
                        [=, &tally, &faults](const PlaytestOutcome& outcome) -> std::optional<PlaytestRun> {
                            tally.actions += count;
                            tally.peakKilobytes = std::max(tally.peakKilobytes, outcome.peakKilobytes);
                            if (std::string fault = OutcomeFault(outcome); !fault.empty()) {
                                faults.Add(fmt::format("{}: {} (home {})", name, fault, home.string()));
                                // No follow-up: the home stays as the fault left it.
                                return std::nullopt;
                            }
                            // Runs on the same home, to see whether the game can still be played
                            // from wherever the monkey left it.
                            return PlaytestRun{
                                program,
                                home,
                                AutoplayScript(outcome),
                                runSeed,
                                -1,
                                [=, &tally, &faults](const PlaytestOutcome& after) -> std::optional<PlaytestRun> {
                                    constexpr int runsPerProgressLine = 20;
                                    if (++tally.runs % runsPerProgressLine == 0) {
                                        fmt::print("  {} actions, {} runs\n", tally.actions, tally.runs);
                                        std::fflush(stdout);
                                    }
                                    if (std::string fault = AutoplayFault(after); !fault.empty()) {
                                        faults.Add(fmt::format("{}, then: {} (home {})", name, fault, home.string()));
                                    } else {
                                        std::filesystem::remove_all(home);
                                    }
                                    // Counted also when the follow-up had a fault, so the total is
                                    // of all battles fought.
                                    for (const Json& answer : after.answers)
                                        tally.battles += answer.value("battles", 0);
                                    return std::nullopt;
                                }};
                        }});
    }
    return runs;
}

int SoakMonkeys(std::string_view title, const std::filesystem::path& program, const std::filesystem::path& work,
                long actions, const UnbreakableOptions& options) {
    if (actions <= 0) return 0;
    const auto start = std::chrono::steady_clock::now();
    Faults faults;
    MonkeyTally tally;
    RunPlaytests(MonkeyRuns(program, work, actions, options.actionsPerRun, options.seed, tally, faults), options.jobs);
    fmt::print(
        "{}: {} actions in {} runs from 5 saves, seeds {}000 on, in {:.0f} s; {} battles after them; "
        "largest process {} MB; {} faults\n",
        title, tally.actions, tally.runs, options.seed, SecondsSince(start), tally.battles, tally.peakKilobytes / 1024,
        faults.count);
    return faults.count;
}

// Power cuts

// The units that a save holds, as kind:armyId:rank, or nothing when there is no whole save.
std::optional<std::multiset<std::string>> SavedUnits(const std::filesystem::path& home) {
    // Parsed without exceptions, since a file cut off by a kill is an expected case here and not a
    // reason to stop the check.
    const Json file = Json::parse(ReadFile(home / "preferences.json"), nullptr, false);
    if (!file.is_object() || !file.contains("SavedValues") || !file["SavedValues"].is_string()) return std::nullopt;
    const Json saved = Json::parse(file["SavedValues"].get<std::string>(), nullptr, false);
    if (!saved.is_object() || !saved.contains("ArmyInventory") || !saved["ArmyInventory"].is_string())
        return std::nullopt;
    // A multiset, so that a unit written twice is not taken for one, and the comparison after the
    // restart sees it.
    std::multiset<std::string> units;
    std::stringstream list(saved["ArmyInventory"].get<std::string>());
    for (std::string unit; std::getline(list, unit, '_');) {
        // Units whose army id is -1 are left out: 3:1000:1_4:-1:2 gives only 3:1000:1.
        if (!unit.empty() && unit.find(":-1:") == std::string::npos) units.insert(unit);
    }
    return units;
}

struct KillTally {
    int kills = 0, endedFirst = 0, restarts = 0;
    long unitsChecked = 0;
    // The kills asked for and the time of the start, which each progress line needs.
    int wanted = 0;
    std::chrono::steady_clock::time_point start;
};

// Each of the three scripts is equally likely. The second one's target lies between 5 and 34, so
// some runs may finish before the cut and count as endedFirst.
std::string KillScript(Random& random) {
    switch (Pick(random, 3)) {
        case 0: return "monkey 100000\n";
        case 1: return fmt::format("autoplay {}\n", 5 + Pick(random, 30));
        default: return "autoplay 200\n";
    }
}

// A run that ends before its power cut is no kill: each home carries on until it has had its `rounds` kills, or has
// tried three times as often.
PlaytestRun KillRound(const std::filesystem::path& program, const std::filesystem::path& home, int round, int rounds,
                      int attempt, std::shared_ptr<Random> random, KillTally& tally, Faults& faults) {
    // The generator is shared along the whole chain of one home, so each round carries on the same
    // sequence. The draws are made in a fixed order: the seed, the delay, then the script, as a
    // braced list is evaluated from left to right.
    const std::uint64_t seed = (*random)();
    const double killAfter = Between(*random, 0.05, 2.5);
    return {program,
            home,
            KillScript(*random),
            seed % 100000,
            killAfter,
            [=, &tally, &faults](const PlaytestOutcome& played) -> std::optional<PlaytestRun> {
                // The signal is asked, not `killed`: a run can end by itself just before the
                // pool's kill reaches it, and then it was no power cut.
                if (played.signal == SIGKILL) {
                    PrintProgress("kills", ++tally.kills, tally.wanted, faults, tally.start);
                } else {
                    ++tally.endedFirst;
                }
                const int kills = round + (played.signal == SIGKILL ? 1 : 0);
                // A run that the pool did not kill must end well by itself.
                if (!played.killed && !played.Succeeded())
                    faults.Add(fmt::format("before kill {} in {}: {}", round, home.string(), played.Describe()));
                // Read between the cut and the restart, because the restarted game may write the
                // file anew.
                const auto written = SavedUnits(home);
                return PlaytestRun{
                    program,
                    home,
                    "until Splash 30\nstate\n",
                    seed % 100000,
                    -1,
                    [=, &tally, &faults](const PlaytestOutcome& restarted) -> std::optional<PlaytestRun> {
                        ++tally.restarts;
                        if (std::string fault = OutcomeFault(restarted); !fault.empty()) {
                            faults.Add(fmt::format("start after kill {} in {}: {}", round, home.string(), fault));
                            return std::nullopt;
                        }
                        // There is at least one, or OutcomeFault would have reported that the game
                        // never started.
                        const Json& state = *States(restarted).back();
                        // When no whole save was found, there is nothing to compare the army with.
                        if (written) {
                            std::multiset<std::string> loaded;
                            // The game answers with units in the same kind:armyId:rank form as the
                            // save, so the two sets can be compared as text. A lost, added or
                            // changed unit makes them differ.
                            for (const Json& unit : state["units"]) loaded.insert(unit.get<std::string>());
                            tally.unitsChecked += std::ssize(*written);
                            if (loaded != *written) {
                                faults.Add(fmt::format("after kill {} in {}: the save holds {} units, the game {}",
                                                       round, home.string(), written->size(), loaded.size()));
                            }
                        }
                        if (!std::filesystem::exists(home / "preferences.json") && tally.restarts > 1) {
                            faults.Add(fmt::format("after kill {} in {}: there is no save", round, home.string()));
                        }
                        // With 4 rounds, the home stops after its fourth kill or its twelfth
                        // attempt, so runs that keep ending early cannot go on for ever.
                        if (kills >= rounds || attempt + 1 >= 3 * rounds) return std::nullopt;
                        // This does not nest: the next round is only returned to the pool, which
                        // starts it after this function has ended.
                        return KillRound(program, home, kills, rounds, attempt + 1, random, tally, faults);
                    }};
            }};
}

int SoakKills(const UnbreakableOptions& options, const std::filesystem::path& work) {
    if (options.kills <= 0) return 0;
    const auto start = std::chrono::steady_clock::now();
    Faults faults;
    KillTally tally{.wanted = options.kills, .start = start};
    std::vector<PlaytestRun> chains;
    // One chain of runs for each job, as the rounds of one home must follow each other while
    // different homes may run side by side.
    const int homes = std::min(options.kills, options.jobs);
    for (int chain = 0; chain < homes; ++chain) {
        const std::filesystem::path home = work / fmt::format("kills-{}", chain);
        std::filesystem::remove_all(home);
        // The remainder goes to the first homes: 10 kills in 4 homes make 3, 3, 2 and 2.
        const int rounds = options.kills / homes + (chain < options.kills % homes ? 1 : 0);
        chains.push_back(KillRound(options.playtest, home, 0, rounds, 0,
                                   std::make_shared<Random>(options.seed * 31 + chain), tally, faults));
    }
    RunPlaytests(std::move(chains), options.jobs);
    // Looked for when all the chains have ended, by file names with "damaged" in them. However
    // many there are, they count as one fault.
    int damaged = 0;
    for (int chain = 0; chain < homes; ++chain) {
        for (const auto& entry : std::filesystem::directory_iterator(work / fmt::format("kills-{}", chain))) {
            if (entry.path().filename().string().find("damaged") != std::string::npos) ++damaged;
        }
    }
    if (damaged) faults.Add(fmt::format("{} saves were found damaged after the kills", damaged));
    fmt::print(
        "kills: {} kills at 0.05-2.5 s into monkeys and autoplay ({} runs ended first), {} restarts in {} homes, "
        "{} saved units compared, in {:.0f} s; {} faults\n",
        tally.kills, tally.endedFirst, tally.restarts, homes, tally.unitsChecked, SecondsSince(start), faults.count);
    return faults.count;
}

// Damaged files

// Level tables served to the game, one for each run, over plain HTTP on this machine.
class LevelDataServer {
public:
    // The port is bound before the thread starts, so Address can give a full address at once. The
    // server listens on the loopback interface only, on a free port that the system picks.
    LevelDataServer() {
        server.Get(R"(/run(\d+)/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on the server's threads while the check may still be adding tables,
            // so both sides take the lock.
            std::lock_guard lock(mutex);
            const auto body = bodies.find(std::stoi(request.matches[1]));
            if (body == bodies.end()) {
                response.status = 404;
                return;
            }
            response.set_content(body->second, "text/csv");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~LevelDataServer() {
        // Must come before the join: the thread stays in its listening loop until the server is
        // stopped, and the join would wait for ever.
        server.stop();
        thread.join();
    }
    // Stores the table and returns the address under which this run's game finds it. The run
    // number in the path keeps games that run at the same time apart.
    std::string Address(int run, std::string body) {
        std::lock_guard lock(mutex);
        bodies[run] = std::move(body);
        return fmt::format("http://127.0.0.1:{}/run{}", port, run);
    }

private:
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    std::map<int, std::string> bodies;
    int port = 0;
};

std::string RandomBytes(Random& random, int count) {
    std::string bytes(count, ' ');
    for (char& byte : bytes) byte = static_cast<char>(Pick(random, 256));
    return bytes;
}

// Something that does not belong where it is put: too big, below zero, of the wrong type, or damaged.
Json DamagedValue(Random& random, const Json& value) {
    // A string is used without its quotes and anything else as its JSON text, so that the cases
    // below that change or cut a text work for every type.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    switch (Pick(random, 16)) {
        // The first six are numbers at or past the limits: the ends of the 32-bit range, the top
        // of the 64-bit one, a huge fraction and values below zero.
        case 0: return 2147483647;
        case 1: return std::int64_t{9223372036854775807};
        case 2: return 1e300;
        case 3: return -1;
        case 4: return -2147483648LL;
        case 5: return -1e9;
        case 6: return Json::array({1, "two"});
        case 7: return Json::object({{"a", 1}});
        case 8: return nullptr;
        case 9: return true;
        case 10: return 0.5;
        case 11: return "";
        // Repeats the value's own text until it passes 200,000 characters, so that the start still
        // looks right to a parser.
        case 12: {
            std::string huge;
            while (huge.size() < 200000) huge += text.empty() ? "9" : text + "_";
            return huge;
        }
        case 13: return RandomBytes(random, 1 + Pick(random, 40));
        case 14: {
            std::string changed = text;
            for (int flips = 1 + Pick(random, 4); flips > 0 && !changed.empty(); --flips) {
                // The literal has nine characters before its end, one of them a zero byte that is
                // meant to be put in, so the index goes from 0 to 8.
                changed[Pick(random, std::ssize(changed))] = "-:_,9x.\0e"[Pick(random, 9)];
            }
            return changed;
        }
        // The first half only, as if the writing had stopped there.
        default: return text.substr(0, text.size() / 2);
    }
}

std::string DamagedPreferences(Random& random, const Json& saved) {
    const std::string whole = PreferencesFile(saved);
    switch (Pick(random, 8)) {
        // Cut at any point, from nothing at all to one byte short of the whole.
        case 0: return whole.substr(0, Pick(random, std::ssize(whole)));
        case 1: return RandomBytes(random, Pick(random, 2000));
        case 2: return "[]";
        // This and the next two are valid JSON outside, and go wrong one step further in:
        // SavedValues is no string, is a string that is not JSON, or holds an array instead of an
        // object.
        case 3: return R"({"SavedValues":5})";
        case 4: return R"({"SavedValues":"not a saved game"})";
        case 5: return R"({"SavedValues":"[1,2,3]"})";
        // Here the save itself stays whole; only the keys beside it are strange.
        case 6: return Text(Json{{"SavedValues", Text(saved)}, {"Extra", Json::array()}, {"AdjustAdid", 7}});
        default: return std::string(Pick(random, 2) ? "" : "{}");
    }
}

std::vector<std::string> RemoteKeys(const std::filesystem::path& list) {
    const std::string text = ReadFile(list);
    // Takes the names whose value does not open an object, so names of groups are left out. The
    // blank in the last class matters: without it, the pattern could give back the space before a
    // brace and match the group's name after all.
    const std::regex key(R"re("(\w+)"\s*:\s*[^{\s])re");
    std::vector<std::string> keys;
    // The iterator points into text, which therefore has to stay alive through the loop.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), key); match != std::sregex_iterator(); ++match) {
        keys.push_back((*match)[1]);
    }
    return keys;
}

Json DamagedSettings(Random& random, const std::vector<std::string>& remoteKeys) {
    static const std::vector<std::pair<std::string, std::string>> fields = {
        {"device", "country"},
        {"device", "language"},
        {"device", "screenWidth"},
        {"device", "screenHeight"},
        {"device", "dpi"},
        {"device", "platform"},
        {"device", "model"},
        {"device", "systemDescription"},
        {"device", "advertisingId"},
        {"engagement", "InterstitialDelivery"},
        {"servers", "timeoutSeconds"},
        {"simulate", "rewardedNoFill"},
        {"simulate", "interstitialNoFill"},
        {"simulate", "advertDisplayFails"},
        {"simulate", "closedWithoutReward"},
        {"simulate", "purchaseFails"},
        {"simulate", "storeDoesNotStart"},
        {"simulate", "offerwallUnavailable"},
        {"simulate", "signInFails"},
        {"keys", "leaderboard"},
        {"keys", "mediation"},
    };
    // Begins with sound settings, so that only the parts damaged below are wrong.
    Json settings{{"device", {{"country", "US"}, {"language", "en"}}}};
    for (int damage = 1 + Pick(random, 3); damage > 0; --damage) {
        // One time in ten a whole group is replaced by something that is seldom an object.
        // Otherwise a single value is damaged, about half the time under remote when there are
        // keys for it.
        if (Pick(random, 10) == 0) {
            settings[std::string(Pick(random, 2) ? "remote" : "device")] = DamagedValue(random, "x");
        } else if (!remoteKeys.empty() && Pick(random, 2)) {
            if (!settings["remote"].is_object()) settings["remote"] = Json::object();
            settings["remote"][remoteKeys[Pick(random, std::ssize(remoteKeys))]] = DamagedValue(random, "60,-1,-1");
        } else {
            const auto& [group, key] = fields[Pick(random, std::ssize(fields))];
            // The group may be missing, or an earlier turn of this loop may have made it a number
            // or a text. Indexing such a value by name would throw, so it is made an object again.
            if (!settings[group].is_object()) settings[group] = Json::object();
            settings[group][key] = DamagedValue(random, key == "language" ? Json("de") : Json(1));
        }
    }
    return settings;
}

std::string DamagedLevelTable(Random& random) {
    // A sound table of 40 levels on which several cases build; level 10 has the multipliers 1.1
    // and 0.95.
    std::string table = "Level ID,Health Multiplier,Damage Multiplier\n";
    for (int level = 1; level <= 40; ++level)
        table += fmt::format("{},{},{}\n", level, 1 + level * 0.01, 1 - level * 0.005);
    switch (Pick(random, 12)) {
        case 0: return "";
        case 1: return RandomBytes(random, Pick(random, 3000));
        case 2: return "Level ID\n";
        case 3: return "Health Multiplier,Damage Multiplier\n1,2\n";
        // The sound rows are followed by numbers beyond a 32-bit float, by nan and inf, and by
        // negative multipliers.
        case 4: return table + "41,1e39,-1e39\n42,nan,inf\n43,-5,-5\n";
        // A level id one past the 32-bit range, one below zero, a row of empty fields and a quote
        // that is never closed.
        case 5: return table + "2147483648,1,1\n-1,1,1\n,,\n\"4,1,1\n";
        // The same figures with the other kind of line end, which a reader that splits only at \n
        // would leave in the last column.
        case 6: return std::regex_replace(table, std::regex("\n"), "\r\n");
        case 7: {
            std::string huge = table;
            while (huge.size() < 3'000'000) huge += "7,2,2\n";
            return huge;
        }
        // Level 1 appears three times now, and the repeats have multipliers of zero.
        case 8: return table + "1,0,0\n1,0,0\n";
        case 9: return table.substr(0, Pick(random, std::ssize(table)));
        case 10: return "Level ID,Health Multiplier,Damage Multiplier,Extra\n1,,,\n2,a,b,c\n3,1,1,1,1,1\n";
        default: {
            std::string changed = table;
            for (int flips = 1 + Pick(random, 6); flips > 0; --flips)
                changed[Pick(random, std::ssize(changed))] = ",\n-x\"\0"[Pick(random, 6)];
            return changed;
        }
    }
}

// A damaged save may ask for repairs, but none that takes long or gives more units back than a grid has cells.
std::string StartFault(const PlaytestOutcome& outcome, std::size_t unitsSaved) {
    constexpr double longestStart = 10.0;
    for (std::size_t answer = 0; answer < outcome.answers.size(); ++answer) {
        // Only the first answer with units is judged: it shows the army as loaded, while later
        // ones come after the monkey has played.
        const Json& state = outcome.answers[answer];
        if (!state.contains("units")) continue;
        // A start that was not timed may have been as slow as any.
        if (answer >= outcome.answerSeconds.size()) return "the start was not timed";
        if (outcome.answerSeconds[answer] > longestStart)
            return fmt::format("the start took {:.0f} s", outcome.answerSeconds[answer]);
        // unitsSaved is 0 for a save that cannot be read, and then the army may have as many units
        // as the largest grid has cells.
        if (state["units"].size() > unitsSaved + Global::largestGridCells)
            return fmt::format("the army grew from the {} units saved to {}", unitsSaved, state["units"].size());
        return "";
    }
    // A run without such an answer is not passed over by this: OutcomeFault is asked first and
    // reports it.
    return "";
}

int SoakMutations(const UnbreakableOptions& options, const std::filesystem::path& work) {
    if (options.mutations <= 0) return 0;
    static constexpr std::string_view saves[] = {"early", "late", "rich", "full"};
    constexpr int autoplayEvery = 50;
    const auto start = std::chrono::steady_clock::now();
    Faults faults;
    // Lives until the end of the function, as the games fetch their tables while RunPlaytests is
    // running.
    LevelDataServer server;
    const std::vector<std::string> remoteKeys = RemoteKeys(options.remoteSettings);
    std::map<std::string, int> tried;
    int runs = 0, battles = 0;
    // Used only in the loop that prepares the runs, never in their check functions, so the damage
    // does not depend on which game ends first.
    Random random(options.seed * 7919);

    std::vector<PlaytestRun> all;
    for (int index = 0; index < options.mutations; ++index) {
        const std::filesystem::path home = work / fmt::format("mutation-{}", index);
        Json saved = Saved(saves[index % std::size(saves)]);
        Json settings{{"device", {{"country", "US"}, {"language", "en"}}}};
        std::string preferences, what;
        // Of every ten runs, five have damaged save slots, one a damaged whole save, two damaged
        // settings and two a damaged level table. Each damages one kind of file, so that a fault
        // points to its cause.
        switch (index % 10) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: {
                // Built once and kept for all the runs.
                static const std::vector<std::string> slots = [] {
                    std::vector<std::string> names = {"Coins",
                                                      "Gems",
                                                      "BasicChests",
                                                      "EpicChests",
                                                      "CurrentCampaignLevel",
                                                      "CurrentCampaignLevelContainer",
                                                      "TotalCardPurchases",
                                                      "AnimalUnlockFrontingID",
                                                      "CurrentCoinCoffiers",
                                                      "CurrentGemCoffiers",
                                                      "CurrentDamageNerf",
                                                      "StoreAdsWatched",
                                                      "FeaturedAnimalID",
                                                      "NewAnimalID",
                                                      "LuckyBoostProgress",
                                                      "LuckyBoostNormal",
                                                      "Food",
                                                      "OfferwallRewardsQueue",
                                                      "StableExpansion",
                                                      "SpinWheelSpinsToday",
                                                      "CurrentFppBundle",
                                                      "MissionRewardsClaimed",
                                                      "PlayerName",
                                                      "CurrentFormation",
                                                      "BasicChestEndTime",
                                                      "EpicChestEndTime",
                                                      "ArmyInventory",
                                                      "UnlockedAnimals",
                                                      "UnlockQueue",
                                                      "DailyMissions",
                                                      "DailyMissionsEndTime",
                                                      "PreviousIdleTimer",
                                                      "StoreAdStartTime",
                                                      "NewAnimalQueue",
                                                      "NextVIPRewardTime",
                                                      "LastStoreRefreshDate",
                                                      "SpinWheelRefreshTime",
                                                      "FppBundleEndTime",
                                                      "SeenFppBundles",
                                                      "Locale",
                                                      "firstPlayDateTime",
                                                      "Has_Seen_Cutscene_FTUE"};
                    return names;
                }();
                for (int damage = 1 + Pick(random, 2); damage > 0; --damage) {
                    const std::string& slot = slots[Pick(random, std::ssize(slots))];
                    // A slot that the save lacks is damaged from a stand-by value, a time for
                    // names that end in Time and "3" for the rest, so that cutting or changing its
                    // text still gives something close to what is expected.
                    saved[slot] = DamagedValue(
                        random, saved.value(slot, Json(slot.ends_with("Time") ? "2030-01-01T10:00:00" : "3")));
                    // Goes into the fault's name, cut to 60 characters because one kind of damage
                    // is 200,000 long.
                    what += (what.empty() ? "" : ", ") + slot + " = " + Text(saved[slot]).substr(0, 60);
                }
                preferences = PreferencesFile(saved);
                ++tried["save slots"];
                break;
            }
            case 5:
                preferences = DamagedPreferences(random, saved);
                what = "the whole save: " + preferences.substr(0, 60);
                ++tried["whole saves"];
                break;
            case 6:
            case 7:
                preferences = PreferencesFile(saved);
                // One time in twelve the file is not JSON at all. The raw bytes are carried in a
                // JSON string, which is written below as it is, without quotes or escapes.
                settings = Pick(random, 12) ? DamagedSettings(random, remoteKeys) : Json(RandomBytes(random, 100));
                what = "settings " + Text(settings).substr(0, 120);
                ++tried["settings files"];
                break;
            default: {
                preferences = PreferencesFile(saved);
                const std::string body = DamagedLevelTable(random);
                // The table is not written into the home; the settings only tell the game where to
                // fetch it.
                settings["servers"] = {{"levelData", server.Address(index, body)}, {"timeoutSeconds", 4}};
                what = "a level table of " + std::to_string(body.size()) + " bytes: " + body.substr(0, 60);
                ++tried["level tables"];
                break;
            }
        }
        const bool autoplay = index % autoplayEvery == 0;
        WriteFile(home / "preferences.json", preferences);
        WriteFile(home / "settings.json", settings.is_string() ? settings.get<std::string>() : Text(settings));
        // Counted from the file just written, so after the damage: units that the damage destroyed
        // are not expected back.
        const std::size_t unitsSaved = SavedUnits(home).value_or(std::multiset<std::string>()).size();
        const std::string name = fmt::format("mutation {} ({})", index, what);
        // Closes a run: without a fault its home is deleted, otherwise the fault is added and the
        // home is kept. It copies name and home, because it is called when this turn of the loop
        // is long over.
        const auto failed = [=, &faults](const std::string& fault) {
            if (fault.empty()) {
                std::filesystem::remove_all(home);
                return false;
            }
            faults.Add(fmt::format("{}: {} (home {})", name, fault, home.string()));
            return true;
        };
        // The first state shows what was made of the damaged files, and the second whether the
        // game still stands after a few taps.
        all.push_back({options.playtest, home, "until Splash 30\nstate\nmonkey 15\nstate\n", options.seed + index, -1,
                       [=, &runs, &battles, &faults](const PlaytestOutcome& outcome) -> std::optional<PlaytestRun> {
                           PrintProgress("mutations", ++runs, options.mutations, faults, start);
                           std::string fault = OutcomeFault(outcome);
                           // Asked only when the run itself ended well, so the first reason found
                           // is the one reported.
                           if (fault.empty()) fault = StartFault(outcome, unitsSaved);
                           // Most runs end here. Only every fiftieth goes on to autoplay, and only
                           // from a start without a fault, so its home must not be deleted yet.
                           if (!autoplay || !fault.empty()) {
                               failed(fault);
                               return std::nullopt;
                           }
                           return PlaytestRun{
                               options.playtest,
                               home,
                               AutoplayScript(outcome),
                               options.seed + index,
                               -1,
                               [=, &battles](const PlaytestOutcome& after) -> std::optional<PlaytestRun> {
                                   for (const Json& answer : after.answers) battles += answer.value("battles", 0);
                                   failed(AutoplayFault(after));
                                   return std::nullopt;
                               }};
                       }});
    }
    RunPlaytests(std::move(all), options.jobs);
    std::string kinds;
    for (const auto& [kind, count] : tried) kinds += fmt::format("{}{} {}", kinds.empty() ? "" : ", ", count, kind);
    fmt::print(
        "mutations: {} starts with damaged files ({}), each followed by 15 monkey actions, {} battles by autoplay "
        "after one in {}, in {:.0f} s; {} faults\n",
        runs, kinds, battles, autoplayEvery, SecondsSince(start), faults.count);
    return faults.count;
}

// A long session

int SoakBattles(const UnbreakableOptions& options, const std::filesystem::path& work) {
    if (options.battles <= 0) return 0;
    const auto start = std::chrono::steady_clock::now();
    Faults faults;
    const std::filesystem::path home = work / "battles";
    std::filesystem::remove_all(home);
    // Every autoplay fights at least one battle; once the campaign is over, it fights its last level again.
    constexpr int levelsPerStep = 5;
    std::string script;
    // One script in one process, so that whatever is not given back adds up. The targets are 5,
    // 10, 15 and so on up to the campaign's end, with a state after each to measure nodes and
    // memory.
    for (int step = 1; step <= options.battles; ++step) {
        script += fmt::format("autoplay {}\nstate\n", std::min(step * levelsPerStep, lastLevelIndex + 1));
    }

    RunPlaytests(
        {{options.playtest, home, script, options.seed, -1,
          [&](const PlaytestOutcome& outcome) -> std::optional<PlaytestRun> {
              int battles = 0;
              // One measurement: the battles fought so far and what the process held at that time.
              struct Point {
                  int battles;
                  long nodes, kilobytes;
              };
              std::vector<Point> curve;
              for (const Json& answer : outcome.answers) {
                  battles += answer.value("battles", 0);
                  if (answer.contains("nodes"))
                      curve.push_back({battles, answer.value("nodes", 0L), answer.value("residentKB", 0L)});
                  // The first failed answer ends the reading: its battles are counted, but what
                  // comes after it is not.
                  if (!answer.value("ok", true)) {
                      faults.Add(fmt::format("after {} battles: {}", battles, answer.value("error", std::string())));
                      break;
                  }
              }
              // A signal is always a fault of its own. A nonzero exit code is added only when no
              // answer has explained it already.
              if (outcome.signal || (outcome.exitCode && faults.count == 0)) faults.Add(outcome.Describe());
              std::string line;
              // Prints about ten points of the curve: 50 points are taken in steps of 5, while
              // fewer than 20 are all printed.
              for (std::size_t point = 0; point < curve.size(); point += std::max<std::size_t>(1, curve.size() / 10)) {
                  line += fmt::format(" {}:{}n/{}MB", curve[point].battles, curve[point].nodes,
                                      curve[point].kilobytes / 1024);
              }
              fmt::print(
                  "battles: {} battles in one run, in {:.0f} s; battles:nodes/memory{}; game.log at most {} kB, "
                  "services.jsonl at most {} kB\n",
                  battles, SecondsSince(start), line, outcome.logBytes / 1024, outcome.journalBytes / 1024);
              if (battles < options.battles)
                  faults.Add(fmt::format("only {} of {} battles were fought", battles, options.battles));
              // From the middle of the run to its end, nothing that is alive should keep growing.
              if (curve.size() >= 4) {
                  const Point& middle = curve[curve.size() / 2];
                  const Point& last = curve.back();
                  // A tenth more, and 50 on top for small counts: from 1000 nodes in the middle,
                  // up to 1150 at the end are accepted.
                  if (last.nodes > middle.nodes * 11 / 10 + 50) {
                      faults.Add(fmt::format("nodes grew from {} to {} in the second half", middle.nodes, last.nodes));
                  }
                  // A quarter more and 20,000 kB: from 200,000 kB in the middle, up to 270,000 kB
                  // are accepted. Memory gets more room than the nodes do.
                  if (last.kilobytes > middle.kilobytes * 5 / 4 + 20000) {
                      faults.Add(fmt::format("memory grew from {} to {} MB in the second half", middle.kilobytes / 1024,
                                             last.kilobytes / 1024));
                  }
              }
              // 3 and 9 MiB, compared with the largest size seen during the run, so a file that is
              // cut back later is still judged by its peak.
              constexpr std::uintmax_t mostLogBytes = 3 << 20, mostJournalBytes = 9 << 20;
              if (outcome.logBytes > mostLogBytes)
                  faults.Add(fmt::format("game.log grew to {} kB", outcome.logBytes / 1024));
              if (outcome.journalBytes > mostJournalBytes)
                  faults.Add(fmt::format("services.jsonl grew to {} kB", outcome.journalBytes / 1024));
              return std::nullopt;
          }}},
        1);
    if (faults.count == 0) std::filesystem::remove_all(home);
    return faults.count;
}

}  // namespace

int SoakUnbreakable(const UnbreakableOptions& options) {
    const auto wanted = [&options](const char* check) { return options.only.empty() || options.only.contains(check); };
    std::string folder = std::filesystem::temp_directory_path() / "marrowfield-soak-XXXXXX";
    // mkdtemp writes the name that it chose over the X's, which is why the template is a string
    // that can be changed, and why the path is taken from it only afterwards.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
    const std::filesystem::path work = folder;

    // Must come before the checks: they copy these saves, and their autoplay targets use the last
    // level that it may have corrected.
    MakeSaves(options.playtest, work, options.seed, options.lateLevel);
    int faults = 0;
    if (wanted("monkey")) faults += SoakMonkeys("monkey", options.playtest, work, options.monkeyActions, options);
    if (wanted("sanitized")) {
        // A program that was not built is said to be skipped and is not counted as a fault.
        if (std::filesystem::exists(options.sanitizedPlaytest)) {
            UnbreakableOptions sanitized = options;
            // A copy of the options, so that the shorter runs, at most 2000 actions each, apply to
            // this check alone.
            sanitized.actionsPerRun = std::min(options.actionsPerRun, 2000L);
            faults += SoakMonkeys("monkey under the sanitizers", options.sanitizedPlaytest, work,
                                  options.sanitizedActions, sanitized);
        } else {
            fmt::print(
                "monkey under the sanitizers: skipped, {} is not built (cmake --preset sanitize && cmake --build "
                "build-sanitize --target playtest)\n",
                options.sanitizedPlaytest.string());
        }
    }
    if (wanted("kills")) faults += SoakKills(options, work);
    if (wanted("mutations")) faults += SoakMutations(options, work);
    if (wanted("battles")) faults += SoakBattles(options, work);
    // One fault in any check keeps the whole folder, as the messages above name homes inside it.
    if (faults == 0)
        std::filesystem::remove_all(work);
    else
        fmt::print("The homes of the faults are kept in {}\n", work.string());
    return faults;
}
