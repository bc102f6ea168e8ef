/*
 * Drives the game frame by frame on a simulated clock. Touches go through Report, which hands the
 * input to the engine and runs one frame, so the game meets a press, its moves and its release in
 * separate frames. Waits are counted in simulated time too. Frame also gathers the sound, which
 * Quit writes out.
 */
#include "playtest/test_phone.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/scenes/game_scenes.h"
#include "core/master_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/base/assets.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "platform/home.h"
#include "playtest/screen_view.h"

namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr double holdBeforeDragSeconds = 0.25;
constexpr int dragFrames = 14;
// A start-up that takes longer is waiting for a real server, which simulated time must not outrun.
constexpr double usualStartUpSeconds = 8.0;

}  // namespace

TestPhone::TestPhone(const Options& options)
    : clock(options.now), world(clock, options.seed), recordingFile(options.recording), window(options.size) {
    // The home folder, the recorder and the screen size are all in place before the game starts,
    // so that start-up already finds them.
    Home::Open(options.home);
    if (!recordingFile.empty()) {
        recorder = std::make_shared<Mixer>();
        World::Get<AudioSystem>().Connect(recorder);
    }
    Screen::Resize(Screen::FitWithin(window));
    Input::Instance();
    StartGame();
    world.Step();
}

void TestPhone::Quit() {
    // Later calls do nothing, which matters because Frame quits by itself when the game asks to,
    // and the caller may quit again.
    if (std::exchange(closed, true)) return;
    world.Shutdown();
    if (recorder && !WriteFile(recordingFile, Samples{.channels = 2, .values = std::move(recorded)}.ToWav()))
        throw PlaytestError("could not write the recording " + recordingFile.string());
}

void TestPhone::Frame() {
    if (world.Failure()) throw PlaytestError("the game could not start: " + *world.Failure());
    if (closed) throw PlaytestError("the game has quit");

    clock.Advance(frameSeconds);
    // The clock has already moved on, but neither the game nor the recorder runs, so time in the
    // background leaves no silence in the recording.
    if (world.IsPaused()) return;
    if (!MasterManager::Initialized() && Seconds() > usualStartUpSeconds) {
        // A quarter of a frame of real sleep for each frame holds simulated time to at most four
        // times real time until the game is up.
        std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds / 4));
    }
    world.Step();
    if (recorder) {
        const std::size_t start = recorded.size();
        // Two channels for a sixtieth of a second: at a rate of 48000, 1600 values.
        recorded.resize(start + 2 * audioSampleRate / 60);
        recorder->Render(std::span(recorded).subspan(start));
    }
    if (world.QuitRequested()) Quit();
}

void TestPhone::Wait(double seconds) {
    // Starting half a frame in rounds to the nearest whole frame despite floating-point error:
    // 0.25 seconds gives 15 frames, and zero gives none.
    for (double waited = frameSeconds / 2; waited < seconds; waited += frameSeconds) Frame();
}

bool TestPhone::WaitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first frame and ahead of the deadline, so one that comes
    // true on the last frame still counts.
    for (const double deadline = Seconds() + seconds; !done(); Frame()) {
        if (Seconds() >= deadline) return false;
    }
    return true;
}

void TestPhone::Report(TouchPhase phase, Vec2 point) {
    if (world.IsPaused()) throw PlaytestError("the game is in the background");
    // Kept so that Release can end the touch where it last was.
    finger = point;
    Input::Instance().ReportTouch(0, phase, FlipY(point));
    Frame();
}

void TestPhone::Press(Vec2 point) { Report(TouchPhase::Began, point); }
void TestPhone::Move(Vec2 point) { Report(TouchPhase::Moved, point); }
void TestPhone::Release() { Report(TouchPhase::Ended, finger); }

void TestPhone::Tap(Vec2 point) {
    Press(point);
    Wait(2 * frameSeconds);
    Release();
}

void TestPhone::Tap(std::string_view control) {
    const auto found = ScreenView::FindControl(control);
    if (!found) throw PlaytestError(fmt::format("there is no control '{}' that a finger can press", control));
    Tap(found->point);
}

void TestPhone::Drag(Vec2 from, Vec2 to) {
    Press(from);
    Wait(holdBeforeDragSeconds);
    for (int frame = 1; frame <= dragFrames; ++frame) Move(Lerp(from, to, static_cast<float>(frame) / dragFrames));

    // A real finger trembles as it comes to rest, and the game looks at what is beneath it only while it moves.
    for (int frame = 1; frame <= dragFrames / 2; ++frame) Move(to + Vec2(0.25f * static_cast<float>(frame % 2), 0.0f));
    // The trembling ends on an odd frame, the seventh, so the finger lifts a quarter of a pixel to
    // the right of the target.
    Release();
}

void TestPhone::Back() {
    if (world.IsPaused()) throw PlaytestError("the game is in the background");
    Input::Instance().ReportKey(Key::Back);
    Frame();
}

void TestPhone::SetInForeground(bool on) {
    if (on) {
        world.SetPaused(false);
        world.SetFocused(true);
    } else {
        // Touches are cancelled before the pause, after which Report refuses to send any more.
        Input::Instance().CancelTouches();
        world.SetFocused(false);
        world.SetPaused(true);
    }
}

void TestPhone::SavePicture(const std::filesystem::path& file) {
    Picture picture = World::Get<Renderer>().Capture();
    if (picture.size != window) {
        Picture framed(window, Renderer::barColor);
        framed.Paste(picture, Vec2i(PictureCorner()));
        picture = std::move(framed);
    }
    if (!picture.SavePng(file)) throw PlaytestError("cannot write " + file.string());
}

// A picture of 540x960 in a window of 800x960 starts at (130, 0).
Vec2 TestPhone::PictureCorner() const { return Vec2((window - Screen::Size()) / 2); }
