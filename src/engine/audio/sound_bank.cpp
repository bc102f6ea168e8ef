/*
 * Reads the index of sounds, finds them by event and loads their samples when asked. WAV files are
 * read and written through the same HeaderFor: reading builds the header that a file of that size
 * should have and compares the bytes, instead of parsing.
 */
#include "engine/audio/sound_bank.h"

#include <cstring>

#include "engine/base/data.h"

namespace {

constexpr std::string_view indexFile = "sounds/index.json";

// The plain form of a WAV file's header, which is the only one that the build writes.
struct WavHeader {
    // Compared and written as raw memory, so the order and sizes of the fields are the file's
    // layout: 44 bytes, without padding.
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t bytesAfterThis = 0;
    char waveFormat[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t pcm = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = audioSampleRate;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};

WavHeader HeaderFor(int channels, std::size_t dataBytes) {
    WavHeader header;
    header.channels = channels;
    header.bytesPerFrame = channels * sizeof(std::int16_t);
    header.bytesPerSecond = header.bytesPerFrame * audioSampleRate;
    header.dataBytes = dataBytes;
    // Leaves out the 8 bytes up to and including this field: 1000 bytes of data give 1036.
    header.bytesAfterThis = dataBytes + sizeof(WavHeader) - offsetof(WavHeader, waveFormat);
    return header;
}

}  // namespace

Samples Samples::FromWav(std::string_view bytes, std::string_view fileName) {
    for (const int channels : {1, 2}) {
        // A header with no data after it is refused too.
        if (bytes.size() <= sizeof(WavHeader)) break;
        const std::string_view data = bytes.substr(sizeof(WavHeader));
        // Everything after the header must be data, so a file with a further chunk at its end does
        // not match.
        const WavHeader expected = HeaderFor(channels, data.size());
        if (std::memcmp(&expected, bytes.data(), sizeof expected) != 0 || data.size() % expected.bytesPerFrame)
            continue;

        Samples samples{channels, std::vector<std::int16_t>(data.size() / sizeof(std::int16_t))};
        // Copied rather than cast, as the text need not be aligned for 16-bit numbers.
        std::memcpy(samples.values.data(), data.data(), data.size());
        return samples;
    }
    throw DataError(fmt::format("{}: not a plain 16-bit WAV file at {} Hz", fileName, audioSampleRate));
}

std::string Samples::ToWav() const {
    const WavHeader header = HeaderFor(channels, values.size() * sizeof(std::int16_t));
    return std::string(reinterpret_cast<const char*>(&header), sizeof header)
        .append(reinterpret_cast<const char*>(values.data()), header.dataBytes);
}

SoundBank::SoundBank() {
    // Without an index the bank stays empty, and Find returns null for every event.
    if (!Assets::Find(indexFile)) return;
    for (const auto& [name, entry] : Data::Load(indexFile).Members()) {
        Sound& sound = sounds[name];
        sound.name = name;
        sound.file = entry["file"].As<std::string>();
        sound.seconds = entry["seconds"].As<float>();
        // From here on the field's own default is the fallback, so the defaults are kept in one
        // place, in Sound.
        sound.bus = entry.Get("bus", sound.bus);
        sound.category = entry.Get("category", sound.category);
        sound.volume = entry.Get("volume", sound.volume);
        sound.pitchSpread = entry.Get("pitchSpread", sound.pitchSpread);
        sound.maxVoices = entry.Get("maxVoices", sound.maxVoices);
        sound.loops = entry.Get("loops", sound.loops);
    }
}

const Sound* SoundBank::Find(std::string_view event) const {
    const auto found = sounds.find(event);
    return found == sounds.end() ? nullptr : &found->second;
}

std::shared_ptr<const Samples> SoundBank::SamplesOf(const Sound& sound) {
    // The key is the file, so events that share one share its samples.
    if (const auto found = loaded.find(sound.file); found != loaded.end()) return found->second;
    auto samples = std::make_shared<const Samples>(Samples::FromWav(Assets::ReadText(sound.file), sound.file));
    // Music is not kept: it is read again at each start, and its memory is freed when the last
    // holder lets go.
    if (sound.bus == AudioBus::Effects) loaded[sound.file] = samples;
    return samples;
}
