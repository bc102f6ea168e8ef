#pragma once

#include <vector>

#include "engine/scene/component.h"

class UnitPreview;

// Lends previews to the screens, and stands them in a row so that no camera sees another's unit.
class UnitPreviewManager final : public Component {
public:
    UnitPreview& GetUnitPreview();
    // Its texture goes with it. An empty one is ignored.
    void FreeUnitPreview(Ref<UnitPreview> preview);

private:
    void OnCreate() override;

    // By place in the row. A place that has been freed is empty, and is the next to be taken.
    std::vector<Ref<UnitPreview>> unitPreviews;
    Ref<UnitPreview> snapshotPreview;
};
