#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "engine/audio/sound_bank.h"

// Adds up the voices into one stereo signal, and turns it down where it would clip. The game sets the voices while
// another thread, or a test that records, renders.
class Mixer {
public:
    void Start(int id, std::shared_ptr<const Samples> samples, float rate, bool loops, float gain);
    void Adjust(int id, float gain, bool held);
    void Stop(int id);

    void Render(std::span<std::int16_t> stereo);

private:
    struct Voice {
        void AddTo(std::span<float> stereo);

        std::shared_ptr<const Samples> samples;
        float rate = 1.0f;
        bool loops = false;
        float gain = 1.0f;
        float wantedGain = 1.0f;
        bool held = false;
        bool stopping = false;
        double position = 0.0;  // In frames.
    };

    std::mutex mutex;
    std::map<int, Voice> voices;
    std::vector<float> sum;
    float limiterGain = 1.0f;
};
