#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/image.h"

// The frame that holds a kind's portrait on its details page. The page shows the turning figure instead, so nothing
// fills it yet.
class UI_AnimalInfoContainer final : public Component {
public:
    Ref<Image> portrait;

    void SetImage(const Sprite& sprite) {
        if (portrait) portrait->sprite = sprite;
    }
};
