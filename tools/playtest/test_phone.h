#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/world.h"

// The game did not do what a script expected of it.
struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole game on a phone that exists only in memory: no window, and a clock of its own that gives sixty frames to
// the second. It can do what a player can and nothing else. Points are pixels from the picture's top left.
// Its window may have any shape: the picture is the largest phone shape within it, as in the game's window, with bars
// beside or above it.
class Mixer;

class TestPhone {
public:
    struct Options {
        std::filesystem::path home;
        std::uint64_t seed = 1;
        Vec2i size{540, 960};  // The window's.
        DateTime now{2030, 1, 1, 10};
        // If given, all that the game sounds goes into this WAV file, which is written when it quits.
        std::filesystem::path recording;
    };

    // Starts the game. Dropping the phone without Quit is a power cut.
    explicit TestPhone(const Options& options);
    void Quit();
    bool IsRunning() const { return !closed && !world.Failure(); }
    int ExceptionsCaught() const { return world.ExceptionsCaught(); }

    // These throw a PlaytestError once the game has quit, or if it could not start.
    void Frame();
    void Wait(double seconds);
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds);

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    // By "Canvas/Node", or by the node's name alone. Throws when no finger could press it.
    void Tap(std::string_view control);
    void Drag(Vec2 from, Vec2 to);
    void Back();

    // In the background no frame runs, and only the clock goes on.
    void SetInForeground(bool on);
    void JumpClock(double seconds) { clock.Jump(TimeSpan::FromSeconds(seconds)); }

    // The whole window, bars and all.
    void SavePicture(const std::filesystem::path& file);
    // Where the picture's top left lies in the window.
    Vec2 PictureCorner() const;

    double Seconds() const { return clock.MonotonicSeconds(); }
    DateTime Now() const { return clock.LocalNow(); }

private:
    void Report(TouchPhase phase, Vec2 point);

    SimulatedClock clock;
    World world;
    std::filesystem::path recordingFile;
    std::shared_ptr<Mixer> recorder;
    std::vector<std::int16_t> recorded;
    Vec2i window;
    Vec2 finger;
    bool closed = false;
};
