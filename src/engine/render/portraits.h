#pragma once

#include <map>

#include "engine/render/material.h"
#include "engine/render/model/model.h"
#include "engine/render/texture.h"

// Pictures of models on a transparent ground, for cards and tiles. Each is drawn once, when it is first shown.
class Portraits {
public:
    struct Request {
        ModelPtr model;
        Skin skin = Skin::Painted;
        bool enemy = false;
        int pixels = 256;
        float yaw = 24.0f;  // How far the figure turns from facing the viewer.
        float zoom = 1.0f;  // At 1 the whole figure just fits; closer in, the view rises towards its top.

        // clang-tidy 14 takes the 0 of a defaulted <=> for a null pointer.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        auto operator<=>(const Request&) const = default;
    };

    static TexturePtr Of(const Request& request);

private:
    std::map<Request, TexturePtr> made;
};
