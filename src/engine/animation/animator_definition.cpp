/*
 * Parses the line-based text that describes an animator. Parser splits the text into lines, and
 * the first word of each, or an arrow after it, picks the method that reads the rest through Line.
 * Order matters: tracks and events go to the clip opened last, states and transitions to the
 * newest layer, and a transition can name only states already written there. Names become indexes
 * into the result's lists, which only grow during reading, so an index stays valid. Any mistake
 * throws a DataError that tells the text's name and line.
 */
#include "engine/animation/animator_definition.h"

#include <algorithm>
#include <map>

#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace {

using Channel = Track::Channel;
using Definition = AnimatorDefinition;

struct ChannelName {
    std::string_view name;
    Channel first;
    int count;
};

// A name with a count of 3 covers its first channel and the two that follow it in the enum, so
// "move" needs X, Y and Z to be neighbours there.
constexpr ChannelName channelNames[] = {
    {"x", Channel::X, 1},       {"y", Channel::Y, 1},         {"z", Channel::Z, 1},       {"move", Channel::X, 3},
    {"rx", Channel::TurnX, 1},  {"ry", Channel::TurnY, 1},    {"rz", Channel::TurnZ, 1},  {"turn", Channel::TurnX, 3},
    {"sx", Channel::ScaleX, 1}, {"sy", Channel::ScaleY, 1},   {"sz", Channel::ScaleZ, 1}, {"scale", Channel::ScaleX, 3},
    {"tint", Channel::Red, 3},  {"alpha", Channel::Alpha, 1}, {"show", Channel::Show, 1},
};

// Eight includes may nest below the first text. A ninth is refused, which is what ends a circle.
constexpr int deepestInclude = 8;

template <class List>
std::optional<int> FindNamed(const List& list, std::string_view name) {
    // Gives an index rather than a pointer, because the lists searched here are still growing.
    const auto found = std::ranges::find_if(list, [name](const auto& item) { return item.name == name; });
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

// One line's words, taken from the front.
class Line {
public:
    Line(std::string_view text, std::string where) : where(std::move(where)) {
        // Everything from "//" on is dropped, even in the middle of a word. Runs of spaces leave
        // empty words, which are removed.
        words = Split(text.substr(0, text.find("//")), ' ');
        std::erase(words, "");
    }

    bool AtEnd() const { return next == words.size(); }
    std::string Word() { return AtEnd() ? Fail("the line ends too early") : words[next++]; }
    // Moves on only when the word matches. The increment comes last and its result is at least 1,
    // so it also counts as true.
    bool Take(std::string_view word) { return !AtEnd() && words[next] == word && ++next; }
    float Number() { return ToNumber(Word()); }
    float NumberOr(float fallback) { return AtEnd() ? fallback : Number(); }

    float ToNumber(std::string_view word) const {
        const auto number = ParseFloat(word);
        if (!number) Fail(fmt::format("\"{}\" is not a number", word));
        return *number;
    }

    // It never returns; the std::string result only lets Word use it as one branch of a
    // conditional.
    [[noreturn]] std::string Fail(std::string_view problem) const {
        throw DataError(fmt::format("{}: {}", where, problem));
    }

private:
    std::string where;
    std::vector<std::string> words;
    std::size_t next = 0;
};

class Parser {
public:
    // An included text shares the open clip and the layers with the text around it, and what it
    // opens stays open afterwards. Only the line numbers start again.
    void ReadText(std::string_view text, std::string_view name, int depth = 0) {
        int number = 0;
        for (const std::string& lineText : Split(text, '\n')) {
            Line line(lineText, fmt::format("{}: line {}", name, ++number));
            if (line.AtEnd()) continue;
            ReadLine(line, depth);
            // The readers take just the words they know, so a misplaced option is left over and
            // caught here.
            if (!line.AtEnd()) line.Fail(fmt::format("\"{}\" is not understood", line.Word()));
        }
    }

    Definition Finish() {
        // A stable sort keeps events of equal time in the order they were written, which is the
        // order they fire in.
        for (Clip& clip : result.clips) std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
        // Every layer left has a state 0, where an animator starts. This also removes the initial
        // layer if the text opened its own before naming a state, so that one becomes layer 0.
        std::erase_if(result.layers, [](const auto& layer) { return layer.states.empty(); });
        // A lone clip needs no state machine.
        if (result.layers.empty() && !result.clips.empty()) result.layers.push_back({{{result.clips.front().name}}});
        return std::move(result);
    }

private:
    void ReadLine(Line& line, int depth) {
        // Keywords are tested before the arrow, so a state called "clip" or "event" cannot stand
        // first in a transition.
        const std::string first = line.Word();
        if (first == "include") {
            if (depth == deepestInclude) line.Fail("the includes go round in a circle");
            const std::string path = line.Word();
            ReadText(Assets::ReadText(path), path, depth + 1);
        } else if (first == "figure") {
            result.posesFigure = true;
        } else if (first == "parameter") {
            const int parameter = ParameterNamed(line.Word());
            result.parameters[parameter].value = line.Number();
        } else if (first == "clip") {
            ReadClip(line);
        } else if (first == "extend") {
            // Later tracks are added to the finished clip, and replace those with the same target
            // and channel.
            openClip = ExistingClip(line);
        } else if (first == "event") {
            ReadEvent(line);
        } else if (first == "layer") {
            result.layers.emplace_back();
        } else if (first == "state") {
            ReadState(line);
        } else if (line.Take("->")) {
            ReadTransition(first, line);
        } else {
            ReadTrack(first, line);
        }
    }

    // A state may name a clip that is written later, or never: it then does nothing and takes no time.
    int ClipNamed(const std::string& name) {
        if (!result.FindClip(name)) result.clips.push_back({name});
        return *result.FindClip(name);
    }

    int ExistingClip(Line& line) const {
        const std::string name = line.Word();
        if (!result.FindClip(name)) line.Fail(fmt::format("there is no clip \"{}\"", name));
        return *result.FindClip(name);
    }

    // The reference is good only until another clip is added.
    Clip& OpenClip(const Line& line) {
        if (!openClip) line.Fail("this belongs below a clip");
        return result.clips[*openClip];
    }

    // An unknown name quietly becomes a new parameter, so a misspelt one raises no error.
    int ParameterNamed(const std::string& name) {
        if (!FindNamed(result.parameters, name)) result.parameters.push_back({name});
        return *FindNamed(result.parameters, name);
    }

    void ReadClip(Line& line) {
        const std::string name = line.Word();
        const float seconds = line.Number();
        const bool loops = line.Take("loop");
        // A still clip of 0 seconds is allowed, but a loop needs some length.
        if (seconds < 0.0f || (loops && seconds == 0.0f)) line.Fail("the clip is too short");
        // "clip run 0.5 loop from walk" copies walk's tracks and events, then gives them its own
        // name, length and looping. The copy is made before ClipNamed can move the list.
        Clip clip = line.Take("from") ? result.clips[ExistingClip(line)] : Clip{};
        clip.name = name;
        clip.seconds = seconds;
        clip.loops = loops;
        openClip = ClipNamed(name);
        // A clip written twice is replaced in its old place, so states that already refer to it
        // play the new one.
        OpenClip(line) = std::move(clip);
    }

    void ReadEvent(Line& line) {
        // Braces evaluate from left to right, so the words are taken in order: time, name and two
        // optional numbers. Parentheses would not promise this.
        AnimationEvent event{line.Number(), line.Word(), TruncToInt(line.NumberOr(0)), line.NumberOr(0)};
        if (event.time != Clamp01(event.time)) line.Fail("an event's time runs from 0 to 1");
        OpenClip(line).events.push_back(std::move(event));
    }

    void ReadTrack(std::string_view address, Line& line) {
        // The last dot separates the channel, so a target may contain dots: "Arm.L.rx" is channel
        // rx of "Arm.L".
        const auto dot = address.rfind('.');
        const auto channel = std::ranges::find(channelNames, address.substr(dot + 1), &ChannelName::name);
        if (dot == std::string_view::npos || channel == std::end(channelNames)) {
            line.Fail(fmt::format("\"{}\" is neither a keyword nor Target.channel", address));
        }

        std::vector<Track> tracks(channel->count);
        for (int i = 0; i < channel->count; ++i) tracks[i].channel = static_cast<Channel>(ToInt(channel->first) + i);
        while (!line.AtEnd()) {
            if (line.Take("wave")) {
                // A wave takes up to three numbers, so a key may follow it only when all three are
                // given.
                const Track::Wave wave{line.Number(), line.NumberOr(0), line.NumberOr(1)};
                for (Track& track : tracks) track.wave = wave;
            } else {
                ReadKey(line, tracks);
            }
        }
        // "LegL,LegR.rx" gives each of the two targets its own copy of the track.
        for (const std::string& target : Split(address.substr(0, dot), ',')) {
            for (const Track& track : tracks) AddTrack(OpenClip(line), target, track);
        }
    }

    // "0.5:10", "0.5:1,2,3~out", "1:#FF0000", or a value alone, which holds from the start.
    static void ReadKey(Line& line, std::vector<Track>& tracks) {
        const auto keyAndEase = Split(line.Word(), '~');
        // "0.5:1,2,3~out" splits into time 0.5, the values 1, 2 and 3, and the ease "out".
        const auto timeAndValue = Split(keyAndEase[0], ':');
        const float time = timeAndValue.size() > 1 ? line.ToNumber(timeAndValue[0]) : 0.0f;
        // A shown flag has nothing between its two values, so it steps unless told otherwise.
        const auto plainEase = tracks[0].channel == Channel::Show ? Ease::step : Ease::smooth;
        const auto ease = keyAndEase.size() > 1 ? ParseEnum<Ease>(keyAndEase[1]) : plainEase;
        if (!ease) line.Fail(fmt::format("there is no ease \"{}\"", keyAndEase[1]));
        // Equal times pass, which allows a sudden jump. The first track can speak for all, since
        // they receive their keys together.
        if (!tracks[0].keys.empty() && time < tracks[0].keys.back().time) line.Fail("the keys are out of order");

        std::vector<float> values;
        if (const auto color = Color::Parse(timeAndValue.back())) {
            values = {color->r, color->g, color->b};
        } else {
            for (const std::string& word : Split(timeAndValue.back(), ',')) values.push_back(line.ToNumber(word));
        }
        // One value serves all the channels: "scale 1:2" sets 2 on each axis. A colour has three
        // values, so it fits only a name that covers three channels.
        if (values.size() != 1 && values.size() != tracks.size()) line.Fail("a key has the wrong number of values");
        for (std::size_t i = 0; i < tracks.size(); ++i)
            tracks[i].keys.push_back({time, values[i % values.size()], *ease});
    }

    void AddTrack(Clip& clip, const std::string& target, Track track) {
        if (!Includes(result.targets, target)) result.targets.push_back(target);
        track.target = IndexOf(result.targets, target);
        // A track with only a wave gets one resting key: 1 for the channels from ScaleX on, 0 for
        // those before it. The order of the enum decides this.
        if (track.keys.empty()) track.keys.push_back({0.0f, track.channel >= Channel::ScaleX ? 1.0f : 0.0f});
        // The last track written for a target and channel wins, which is how a clip made with
        // "from" changes what it copied.
        std::erase_if(clip.tracks,
                      [&](const Track& old) { return old.target == track.target && old.channel == track.channel; });
        clip.tracks.push_back(std::move(track));
    }

    void ReadState(Line& line) {
        // The options are read in one order only: plays, speed, locked. Without "plays" the state
        // uses the clip of its own name.
        Definition::State state{line.Word()};
        state.clip = ClipNamed(line.Take("plays") ? line.Word() : state.name);
        if (line.Take("speed")) state.speedParameter = ParameterNamed(line.Word());
        state.locked = line.Take("locked");

        auto& states = result.layers.back().states;
        // A state written again keeps its index, so earlier transitions still lead to it.
        const auto existing = FindNamed(states, state.name);
        (existing ? states[*existing] : states.emplace_back()) = state;
    }

    int ExistingState(const std::string& name, const Line& line) const {
        const auto state = FindNamed(result.layers.back().states, name);
        if (!state) line.Fail(fmt::format("there is no state \"{}\"", name));
        return *state;
    }

    void ReadTransition(const std::string& sources, Line& line) {
        Definition::Transition transition;
        // The order is fixed here too: target, "end", "on", each "if", then "blend". "walk,run ->
        // idle if not moving blend 0.2" adds two transitions with the same condition.
        transition.to = ExistingState(line.Word(), line);
        transition.atEnd = line.Take("end");
        if (line.Take("on")) transition.conditions.push_back({ParameterNamed(line.Word())});
        while (line.Take("if")) transition.conditions.push_back(ReadCondition(line));
        if (line.Take("blend")) transition.blendSeconds = line.Number();
        if (!transition.atEnd && transition.conditions.empty())
            line.Fail("a transition needs \"end\", \"on\" or \"if\"");

        for (const std::string& source : Split(sources, ',')) {
            if (source != "any") transition.from = ExistingState(source, line);
            result.layers.back().transitions.push_back(transition);
        }
    }

    Definition::Condition ReadCondition(Line& line) {
        using Test = Definition::Condition::Test;
        if (line.Take("not")) return {ParameterNamed(line.Word()), Test::IsFalse};
        // The sign must stand apart. "speed > 0.5" compares, while "speed>0.5" is taken whole as
        // the name of a parameter.
        const int parameter = ParameterNamed(line.Word());
        if (line.Take(">")) return {parameter, Test::Above, line.Number()};
        if (line.Take("<")) return {parameter, Test::Below, line.Number()};
        if (line.Take("=")) return {parameter, Test::Equals, line.Number()};
        return {parameter, Test::IsTrue};
    }

    // Begins with one layer, so that states can be written without a "layer" line.
    Definition result{.layers = {{}}};
    std::optional<int> openClip;
};

}  // namespace

std::shared_ptr<const Definition> AnimatorDefinition::Load(std::string_view assetPath) {
    // Animators with the same path share one definition for as long as the program runs, so later
    // changes to the asset are not seen. If parsing throws, nothing is stored and the next call
    // tries again.
    static std::map<std::string, std::shared_ptr<const Definition>, std::less<>> loaded;
    if (const auto found = loaded.find(assetPath); found != loaded.end()) return found->second;
    return loaded.emplace(assetPath, Parse(Assets::ReadText(assetPath), assetPath)).first->second;
}

// Nothing is cached here; the name serves only the error messages.
std::shared_ptr<const Definition> AnimatorDefinition::Parse(std::string_view text, std::string_view name) {
    Parser parser;
    parser.ReadText(text, name);
    return std::make_shared<const Definition>(parser.Finish());
}

std::optional<int> AnimatorDefinition::FindClip(std::string_view name) const { return FindNamed(clips, name); }
