// Renders the recipes and scores below data/sounds/ into WAV files and the index that the game reads. The build runs
// it.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/assets.h"
#include "layers.h"
#include "score.h"

namespace fs = std::filesystem;

namespace {

// Keeps the state that outlives a single recipe file: the loaded soundfont, the running random
// numbers, the finished sounds and the index. RenderFile has to run for every file before
// WriteIndex, which writes only what has been gathered by then.
class SoundRenderer {
public:
    SoundRenderer(const fs::path& soundfont, fs::path output) : orchestra(soundfont), output(std::move(output)) {}

    void RenderFile(const std::string& assetPath) {
        const std::vector<Words> lines = Words::ReadFile(assetPath);
        for (auto line = lines.begin(); line != lines.end();) {
            // The first line of a file is taken as a heading whatever it says; RenderSound rejects
            // it if it isn't a "sound". Stepping past it here also means that each turn of the
            // loop uses up at least one line.
            const Words& heading = *line++;
            const auto firstLayer = line;
            while (line != lines.end() && line->At(0) != "sound") ++line;
            RenderSound(heading, {firstLayer, line}, fs::path(assetPath).stem());
        }
    }

    void WriteIndex() const { Write("sounds/index.json", index.dump(1)); }

private:
    void RenderSound(const Words& heading, std::span<const Words> layers, const std::string& category) {
        const std::string& name = heading.At(1);
        // A name is both the WAV's file name and the key in the index, so it must be new across
        // all recipe files, not just this one.
        if (heading.At(0) != "sound" || index.contains(name)) heading.Fail("expected \"sound\" and a new name");

        const bool isScore = heading.Has("score");
        Waveform sound = isScore
                             ? RenderScore(fmt::format("sounds/music/{}.score", heading.Text("score", "")), orchestra)
                             : Waveform();
        for (const Words& layer : layers) AddLayer(sound, layer);
        // Wrapping comes before Level because the overlaid tail can raise the peaks. A score has
        // already been wrapped to its own length by RenderScore.
        if (heading.Has("loop")) sound.WrapInto(heading.Option("loop", 0));
        if (sound.values.empty()) heading.Fail("the sound is empty");
        sound.Level();

        const std::string file = fmt::format("sounds/{}.wav", name);
        Write(file, sound.ToSamples().ToWav());
        index[name] = {
            {"file", file},
            {"seconds", sound.Seconds()},
            {"bus", category == "Music" ? "Music" : "Effects"},
            {"category", category},
            {"volume", heading.Option("volume", 0.6f)},
            {"pitchSpread", heading.Option("vary", 0)},
            {"maxVoices", TruncToInt(heading.Option("voices", 3))},
            {"loops", isScore || heading.Has("loop")},
        };
        // Stored after levelling, for later "use" lines. Scores are left out, so "use" can't name
        // one, and a sound can't use itself because it is stored only once complete.
        if (!isScore) finished[name] = std::move(sound);
    }

    void AddLayer(Waveform& sound, const Words& line) {
        const Waveform layer = RenderLayer(line);
        const Vec2 repeat = line.Pair("repeat");
        // Without "repeat" the pair is 0,0, which still gives one turn. With at=0.5 and
        // repeat=3,0.1 the same rendered layer is laid down at 0.5, 0.6 and 0.7 s.
        for (int turn = 0; turn < std::max(TruncToInt(repeat.x), 1); ++turn) {
            sound.Add(layer, line.Option("at", 0) + static_cast<float>(turn) * repeat.y, line.Option("gain", 1));
        }
    }

    Waveform RenderLayer(const Words& line) {
        if (line.At(0) == "play") return PlayPhrase(line, orchestra);
        if (line.At(0) != "use") return Synthesise(line, random);
        if (!finished.contains(line.At(1))) line.Fail("no such sound has been made yet");
        return finished.at(line.At(1)).Shifted(line.Option("pitch", 0));
    }

    void Write(const std::string& file, std::string_view bytes) const {
        if (!WriteFile(output / file, bytes)) throw std::runtime_error("Cannot write " + (output / file).string());
    }

    Orchestra orchestra;
    RandomGenerator random;
    fs::path output;
    std::map<std::string, Waveform> finished;
    nlohmann::ordered_json index;
};

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: render-sounds SOUNDFONT OUTPUT_FOLDER");
        SoundRenderer renderer(argv[1], argv[2]);
        // The order of this list matters: a recipe can only use sounds from earlier files or from
        // further up its own. Any failure ends the run before the index is written, though WAV
        // files may already be there.
        for (const std::string& file : Assets::List("sounds", ".recipes")) renderer.RenderFile(file);
        renderer.WriteIndex();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
