/*
 * Turns one recipe line into samples, either by calculation or by playing notes on the orchestra.
 * Synthesise makes one pass over time: a pitch sweep drives an oscillator or tunes a noise, a
 * filter shapes the result, and an envelope and tremolo scale it. PlayPhrase builds a single voice
 * and leaves the sound to the orchestra. Both return mono at whatever level comes out, since
 * Waveform::Add later scales a layer by its peak.
 */
#include "layers.h"

#include <cmath>

#include "engine/base/named_enum.h"
#include "engine/base/strings.h"

namespace {

// The noises must stay behind the oscillators, because Synthesise tells them apart with >= noise.
NAMED_ENUM(Source, sine, tri, saw, square, noise, hiss, rumble);

constexpr float sampleSeconds = 1.0f / audioSampleRate;

// "400>120" or "200>500>100": frequencies that are passed through at an even musical pace.
class Sweep {
public:
    Sweep(const Words& line, const std::string& text) {
        for (const std::string& stop : Split(text, '>')) stops.push_back(line.Number(stop));
        // The doubled last stop lets At read stops[stop + 1] even at progress 1, and makes a lone
        // frequency constant.
        stops.push_back(stops.back());
    }

    float At(float progress) const {
        const float place = progress * static_cast<float>(stops.size() - 2);
        const auto stop = static_cast<std::size_t>(place);
        // Moves by ratio, so no stop may be zero. In "200>500>100", progress 0.25 gives place 0.5
        // and 200 * 2.5^0.5, about 316.
        return stops[stop] * std::pow(stops[stop + 1] / stops[stop], place - std::floor(place));
    }

private:
    std::vector<float> stops;
};

// A state-variable filter that stays stable however fast it is swept.
struct Filter {
    void Feed(float input, float frequency, float resonance) {
        // The cap keeps tan away from its pole, which lies at half the sample rate.
        const float g = std::tan(pi * std::min(frequency * sampleSeconds, 0.45f));
        band = (bandState + g * (input - lowState)) / (1.0f + g * (g + 1.0f / resonance));
        low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
    }

    float low = 0.0f;
    float band = 0.0f;
    float lowState = 0.0f;
    float bandState = 0.0f;
};

float Oscillate(Source source, float phase) {
    switch (source) {
        case Source::sine: return std::sin(2 * pi * phase);
        case Source::tri: return 4 * std::abs(phase - 0.5f) - 1;
        case Source::saw: return 2 * phase - 1;
        default: return phase < 0.5f ? 1.0f : -1.0f;
    }
}

}  // namespace

Waveform Synthesise(const Words& line, RandomGenerator& random) {
    constexpr float mellowCutoff = 5000.0f;
    const auto source = ParseEnum<Source>(line.At(0));
    if (!source) line.Fail(fmt::format("\"{}\" is no kind of layer", line.At(0)));
    const Sweep pitch(line, line.At(1));
    const Sweep mouth(line, line.Text("mouth", "1"));
    const bool hasMouth = line.Has("mouth");
    const float seconds = line.Number(line.At(2));
    const float attack = line.Option("attack", 0.003f);
    const float decay = line.Option("decay", 2);
    const Vec2 vibrato = line.Pair("vibrato");
    const Vec2 tremolo = line.Pair("tremolo");

    Waveform sound{1, std::vector<float>(Waveform::FramesIn(seconds))};
    Filter filter;
    float phase = 0.0f;
    for (std::size_t i = 0; i < sound.values.size(); ++i) {
        const float time = static_cast<float>(i) * sampleSeconds;
        const float frequency =
            pitch.At(time / seconds) * std::exp2(vibrato.y / 12 * std::sin(2 * pi * vibrato.x * time));
        // The phase is summed step by step because the frequency keeps changing; frequency * time
        // would make it jump.
        phase = Repeat(phase + frequency * sampleSeconds, 1.0f);

        float value = 0.0f;
        if (*source >= Source::noise) {
            // For a noise the pitch is the filter's frequency, and "mouth" has no effect.
            filter.Feed(random.Range(-1.0f, 1.0f), frequency, *source == Source::hiss ? 5.0f : 0.8f);
            value = *source == Source::rumble ? filter.low : filter.band;
        } else {
            filter.Feed(Oscillate(*source, phase), hasMouth ? mouth.At(time / seconds) : mellowCutoff,
                        hasMouth ? 4.0f : 0.7f);
            value = filter.low;
        }
        // Rises linearly during the attack, then falls to 0 at the end. With decay 2, the level
        // halfway down the fall is 0.25.
        const float envelope =
            time < attack ? time / attack : std::pow(1.0f - InverseLerp(attack, seconds, time), decay);
        sound.values[i] = value * envelope * (1.0f - tremolo.y * (0.5f - 0.5f * std::cos(2 * pi * tremolo.x * time)));
    }
    return sound;
}

Waveform PlayPhrase(const Words& line, Orchestra& orchestra) {
    const float step = line.Option("step", 0.08f);
    Voice voice{TruncToInt(line.Number(line.At(1)))};
    for (std::size_t i = 2; i < line.Plain().size(); ++i) {
        if (line.At(i) == ".") continue;
        // With the default step, "play 11 C5 E5 G5" starts notes at 0, 0.08 and 0.16 s, lasting
        // 0.076, 0.076 and 0.3 s. A "." makes no note but still takes up its step.
        const float length = i + 1 == line.Plain().size() ? line.Option("last", 0.3f) : step * 0.95f;
        for (const std::string& note : Split(line.At(i), '+'))
            voice.notes.push_back({static_cast<float>(i - 2) * step, length, line.Pitch(note)});
    }
    Waveform phrase = orchestra.Play({&voice, 1}).Mono();
    phrase.TrimSilence();
    return phrase;
}
