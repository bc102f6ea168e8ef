#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;

// The lesson that shows a new player how two units merge.
class UI_FTUEMerge final : public Component {
public:
    std::vector<Ref<Image>> twins;
    Ref<Image> result;

    static void DismissFTUE();

private:
    void OnFirstFrame() override;
};
