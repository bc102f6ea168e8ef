#pragma once

#include <string>
#include <vector>

#include "army/areas/areas.h"
#include "engine/scene/component.h"

class ParticleEmitter;
class UnitMeshContainer;

// The time warp: a moment in the vortex while the years run by, then a white flash behind which the caller changes the
// scenery.
class VortexController final : public Component {
public:
    float warpDuration = 0.5f;
    float warpFadeOutDuration = 0.1f;
    std::string warpLevelAudio;

    // A line of figures that can be shown one after another.
    std::vector<Ref<UnitMeshContainer>> units;
    Ref<Node> unitsParent;
    Ref<ParticleEmitter> flash;

    void SetAreas(Areas from, Areas to);
    void Init(Action endCallback = nullptr);
    void NextUnit();
    void End();
    void EndCallback();

private:
    Areas fromArea{};
    Areas toArea{};
    Action callback;
    int currentIndex = 0;
};
