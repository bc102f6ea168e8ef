#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class RenderTexture;
class Turntable;

// A live picture of a unit, which a screen borrows from the UnitPreviewManager. It holds a list and shows one entry.
class UnitPreview final : public Component {
public:
    struct UnitPreviewInfo {
        int id = 0;
        int rank = 1;
        bool showSingle = false;  // Only the first body of the group.
    };

    void Initialise();
    const std::shared_ptr<RenderTexture>& Texture() const;

    // The first entry is shown at once.
    void AddAnimalToPreview(int animalID, int animalRank, bool showSingle);
    void ShowAnimalPreview(int animalIndex);
    void Next() { Step(1); }
    void Previous() { Step(-1); }
    void Reset();

    void TwistToyPreview(Vec3 inputDiff) const;
    void SetCameraEnabled(bool active) const;

    int Entries() const { return static_cast<int>(unitPreviewInfos.size()); }
    const UnitPreviewInfo* Shown() const;  // Null while no group is.

private:
    void Step(int direction);

    Ref<Turntable> turntable;
    std::vector<UnitPreviewInfo> unitPreviewInfos;
    int animalIndexBeingShown = 0;
};
