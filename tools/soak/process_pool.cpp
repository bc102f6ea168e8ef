#include "process_pool.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

struct Running {
    PlaytestRun run;
    Clock::time_point started;
    PlaytestOutcome outcome;
    std::uintmax_t answerBytes = 0;  // As far as they have been looked at.
    std::string partLine;            // Of answer, not yet ended.
};

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// A line of answer that is not JSON, such as a word that something else wrote, is dropped with its time, so that each
// answer kept has the time when it was first seen.
void Keep(PlaytestOutcome& outcome, const std::string& line, double seconds) {
    auto answer = nlohmann::ordered_json::parse(line, nullptr, false);
    if (answer.is_discarded()) return;
    outcome.answers.push_back(std::move(answer));
    outcome.answerSeconds.push_back(seconds);
}

// The answers are timed by when their lines are first seen, so that a slow start is told from a long script. A last
// line that the run did not end is kept when it has ended.
void WatchAnswers(Running& running, bool ended = false) {
    const std::filesystem::path file = running.run.home / "soak-answers.jsonl";
    const double seconds = std::chrono::duration<double>(Clock::now() - running.started).count();
    if (SizeOf(file) > running.answerBytes) {
        std::ifstream answers(file, std::ios::binary);
        answers.seekg(static_cast<std::streamoff>(running.answerBytes));
        for (char byte = 0; answers.get(byte); ++running.answerBytes) {
            if (byte != '\n') {
                running.partLine += byte;
                continue;
            }
            Keep(running.outcome, running.partLine, seconds);
            running.partLine.clear();
        }
    }
    if (ended && !running.partLine.empty()) Keep(running.outcome, std::exchange(running.partLine, {}), seconds);
}

void WatchFiles(Running& running, bool ended = false) {
    running.outcome.logBytes = std::max(running.outcome.logBytes, SizeOf(running.run.home / "game.log"));
    running.outcome.journalBytes = std::max(running.outcome.journalBytes, SizeOf(running.run.home / "services.jsonl"));
    WatchAnswers(running, ended);
}

pid_t Start(const PlaytestRun& run) {
    std::filesystem::create_directories(run.home);
    const std::filesystem::path script = run.home / "soak-script.txt";
    std::ofstream(script) << run.script;
    const std::string home = run.home.string(), seed = std::to_string(run.seed), program = run.program.string();
    const std::string out = (run.home / "soak-answers.jsonl").string(), err = (run.home / "soak-errors.txt").string();

    // Emptied before the child starts, so that what a run before left in the same home is never read as this one's
    // answers while the child is still on its way to opening them.
    std::ofstream(out, std::ios::trunc).close();
    std::ofstream(err, std::ios::trunc).close();
    const pid_t child = fork();
    if (child != 0) return child;
    const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int input = open("/dev/null", O_RDONLY);
    dup2(input, 0);
    dup2(output, 1);
    dup2(errors, 2);
    const std::string scriptText = script.string();
    execl(program.c_str(), program.c_str(), "--home", home.c_str(), "--seed", seed.c_str(), scriptText.c_str(),
          nullptr);
    _exit(127);
}

void Collect(Running& running, int status, const rusage& usage) {
    PlaytestOutcome& outcome = running.outcome;
    outcome.seconds = std::chrono::duration<double>(Clock::now() - running.started).count();
    outcome.peakKilobytes = usage.ru_maxrss;
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    WatchFiles(running, true);
    std::stringstream errors;
    errors << std::ifstream(running.run.home / "soak-errors.txt").rdbuf();
    outcome.errors = errors.str();
}

}  // namespace

std::string PlaytestOutcome::Describe() const {
    std::string text = signal ? fmt::format("ended by signal {}", signal) : fmt::format("exit code {}", exitCode);
    for (const auto& answer : answers) {
        if (answer.value("ok", true)) continue;
        text += ", answered: " + answer.value("error", std::string("?"));
        break;
    }
    if (!errors.empty())
        text += ", said: " + errors.substr(0, errors.find('\n', 0) == std::string::npos
                                                  ? 300
                                                  : std::min<std::size_t>(errors.find('\n'), 300));
    return text;
}

void RunPlaytests(std::vector<PlaytestRun> runs, int jobs) {
    std::deque<PlaytestRun> waiting(std::make_move_iterator(runs.begin()), std::make_move_iterator(runs.end()));
    std::map<pid_t, Running> running;
    while (!waiting.empty() || !running.empty()) {
        while (!waiting.empty() && std::ssize(running) < jobs) {
            PlaytestRun run = std::move(waiting.front());
            waiting.pop_front();
            const pid_t child = Start(run);
            running.emplace(child, Running{std::move(run), Clock::now(), {}});
        }

        int status = 0;
        rusage usage{};
        const pid_t ended = wait4(-1, &status, WNOHANG, &usage);
        if (ended > 0 && running.contains(ended)) {
            Running finished = std::move(running.at(ended));
            running.erase(ended);
            Collect(finished, status, usage);
            if (finished.run.check) {
                if (auto next = finished.run.check(finished.outcome)) waiting.push_front(std::move(*next));
            }
            continue;
        }

        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (auto& [child, each] : running) {
            WatchFiles(each);
            const double seconds = std::chrono::duration<double>(Clock::now() - each.started).count();
            if (each.run.killAfterSeconds >= 0 && !each.outcome.killed && seconds >= each.run.killAfterSeconds) {
                kill(child, SIGKILL);
                each.outcome.killed = true;
            }
        }
    }
}
