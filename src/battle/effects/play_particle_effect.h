#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class ParticleEmitter;

// Starts and stops a set of emitters by the names of their nodes, for animation events and buttons.
class PlayParticleEffect final : public Component {
public:
    void PlayEffect(std::string_view pfxName);
    void StopEffect(std::string_view pfxName);
    void PlayAll();
    void StopAll();

    std::vector<Ref<ParticleEmitter>> targets;
};
