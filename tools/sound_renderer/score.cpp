/*
 * Reads a score and renders it as a loop. Score first takes in the whole file, collecting the
 * tempo, one chord per bar and the staves with their steps; only then does Voices turn the staves
 * into timed notes, because these depend on the chords and the tempo. Time is counted in steps
 * throughout, and TimeOf alone converts a step to seconds, including swing. RenderScore plays the
 * voices and folds the result into the exact length of the chords.
 */
#include "score.h"

#include <fmt/format.h>

#include "engine/base/lists.h"
#include "words.h"

namespace {

constexpr int stepsPerBar = 8;  // Eighth notes; drums have two strokes to a step.

struct Chord {
    // 1, 3 and 5 are its notes, 8 and 10 the first two an octave up, and -5 the fifth below.
    int Degree(int degree) const {
        // Degree 10 is degree 3 plus 12, so 16 above C for a C major chord; -5 is degree 5 minus
        // 12, so -5.
        if (degree >= 8) return Degree(degree - 7) + 12;
        if (degree < 0) return Degree(-degree) - 12;
        return root + (degree == 3 ? third : degree == 5 ? 7 : 0);
    }

    int root = 0;  // Semitones from C, folded so that neighbouring chords stay close.
    int third = 4;
};

// One instrument's line: its heading, and the steps written below that.
struct Staff {
    Words heading;
    std::vector<std::string> steps;
};

class Score {
public:
    explicit Score(const std::string& assetPath) {
        for (const Words& line : Words::ReadFile(assetPath)) Read(line);
    }

    // Depends on the chords alone, not on the notes. Four chords at the default step of 0.25 s
    // last 8 s.
    float Seconds() const { return static_cast<float>(Count(chords) * stepsPerBar) * stepSeconds; }

    std::vector<Voice> Voices() const {
        std::vector<Voice> voices;
        for (const Staff& staff : staves) {
            const Words& heading = staff.heading;
            const bool drums = heading.At(0) == "drum";
            const int number = TruncToInt(heading.Number(heading.At(1)));
            if (staff.steps.empty()) heading.Fail("nothing is written for this instrument");
            // The number in the heading is the program of a voice, but the key to strike for a
            // drum.
            voices.push_back({drums ? Voice::drumKit : number, TruncToInt(heading.Option("volume", 100)),
                              TruncToInt(heading.Option("pan", 0)), drums ? Strokes(staff, number) : Notes(staff)});
        }
        return voices;
    }

private:
    void Read(const Words& line) {
        const std::string& first = line.At(0);
        if (first == "tempo") {
            // A step is half a beat: tempo 120 gives 0.25 s.
            stepSeconds = 30.0f / line.Number(line.At(1));
            swing = line.Option("swing", 0);
        } else if (first == "chords") {
            for (std::size_t i = 1; i < line.Plain().size(); ++i) chords.push_back(ReadChord(line, line.At(i)));
        } else if (first == "voice") {
            staves.push_back({line});
        } else if (first == "drum") {
            staves.push_back({line});
            // A drum's pattern is a single word with one character to a stroke, unlike a voice's
            // steps, which are separate words on the lines below.
            for (const char stroke : line.At(2)) staves.back().steps.emplace_back(1, stroke);
        } else {
            ReadBars(line);
        }
    }

    static Chord ReadChord(const Words& line, const std::string& name) {
        const bool minor = name.ends_with('m');
        // Pitch needs an octave, hence the "0". "G" gives 19, then 7, which folds to -5; roots
        // thus lie between -5 and 6.
        const int root = line.Pitch(name.substr(0, name.size() - minor) + "0") % 12;
        return {root > 6 ? root - 12 : root, minor ? 3 : 4};
    }

    void ReadBars(const Words& line) {
        if (staves.empty()) line.Fail("notes belong below a voice");
        auto& steps = staves.back().steps;
        for (const std::string& word : line.Plain()) {
            if (word != "|") steps.push_back(word);
            // The end of a line closes a bar even without "|", so a bar can't run on into the next
            // line. The last word is recognised by its address, as equal words may come earlier.
            const bool endsBar = word == "|" || &word == &line.Plain().back();
            if (endsBar && steps.size() % stepsPerBar != 0)
                line.Fail(fmt::format("a bar must have {} steps", stepsPerBar));
        }
    }

    // The steps in which a staff plays. One that is shorter repeats.
    Vec2i RangeOf(const Staff& staff) const {
        const Vec2i bars = staff.heading.Has("bars") ? Vec2i(staff.heading.Pair("bars")) : Vec2i(1, Count(chords));
        if (bars.x < 1 || bars.y > Count(chords)) staff.heading.Fail("there are no chords for these bars");
        // Bars count from 1 and include the last, while steps count from 0 and exclude the end:
        // bars=3,4 becomes steps 16 to 32.
        return Vec2i(bars.x - 1, bars.y) * stepsPerBar;
    }

    // Only odd steps are late: with swing 0.3 and 0.25 s steps, step 1 comes at 0.325 s and step 2
    // still at 0.5 s.
    float TimeOf(int step) const { return (static_cast<float>(step) + (step % 2 == 1 ? swing : 0.0f)) * stepSeconds; }

    std::vector<int> KeysOf(const Staff& staff, const std::string& word, const Chord& chord) const {
        const int base = 12 * (TruncToInt(staff.heading.Option("octave", 4)) + 1);
        if (word == "." || word == "-") return {};
        if (word == "c") return {base + chord.Degree(1), base + chord.Degree(3), base + chord.Degree(5)};
        // Digits and the minus sign sort before the letters, so this catches chord degrees. Rests
        // and holds must have been dealt with above, since they sort there too. In octave 4, "5"
        // over a G chord is 60 - 5 + 7 = 62.
        if (word[0] < 'A') return {base + chord.Degree(TruncToInt(staff.heading.Number(word)))};
        return {staff.heading.Pitch(word)};
    }

    std::vector<Note> Notes(const Staff& staff) const {
        const Vec2i range = RangeOf(staff);
        const auto wordAt = [&](int step) { return staff.steps[(step - range.x) % staff.steps.size()]; };
        std::vector<Note> notes;
        for (int step = range.x; step < range.y; ++step) {
            // Each "-" lengthens the note before it, even across a bar line, where the note keeps
            // the chord it began with. The "-" steps themselves yield no keys when the loop
            // reaches them.
            int end = step + 1;
            while (end < range.y && wordAt(end) == "-") ++end;
            const float length = (TimeOf(end) - TimeOf(step)) * staff.heading.Option("hold", 0.9f);
            const int velocity = step % 4 == 0 ? 104 : step % 2 == 0 ? 94 : 84;
            for (const int key : KeysOf(staff, wordAt(step), chords.at(step / stepsPerBar)))
                notes.push_back({TimeOf(step), length, key, velocity});
        }
        return notes;
    }

    std::vector<Note> Strokes(const Staff& staff, int key) const {
        const Vec2i range = RangeOf(staff) * 2;
        std::vector<Note> notes;
        for (int half = range.x; half < range.y; ++half) {
            const std::string& stroke = staff.steps[(half - range.x) % staff.steps.size()];
            // An even half falls on its step and an odd one midway between two steps, so strokes
            // follow the swing as well.
            const float start = (TimeOf(half / 2) + TimeOf((half + 1) / 2)) / 2;
            if (stroke != ".") notes.push_back({start, stepSeconds / 3, key, stroke == "X" ? 112 : 72});
        }
        return notes;
    }

    float stepSeconds = 0.25f;
    float swing = 0.0f;         // How late the off-beats come, in steps.
    std::vector<Chord> chords;  // One to a bar.
    std::vector<Staff> staves;
};

}  // namespace

Waveform RenderScore(const std::string& assetPath, Orchestra& orchestra) {
    const Score score(assetPath);
    Waveform music = orchestra.Play(score.Voices());
    // The orchestra's sound ends some time after the last note, not at the bar line. The wrap cuts
    // it to the chords' length, or pads it with silence if the notes stop early.
    music.WrapInto(score.Seconds());
    return music;
}
