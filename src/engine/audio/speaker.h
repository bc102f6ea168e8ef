#pragma once

#include <memory>

class Mixer;

// Plays the running world's sound on the sound device, for as long as it lives. Without a device it does nothing.
class Speaker {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    ~Speaker();

    // For while the game is in the background.
    void SetSuspended(bool suspended);

private:
    std::shared_ptr<Mixer> mixer;
};
