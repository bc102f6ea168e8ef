/*
 * Carries the settings of a contact sheet from the command line to DrawSheet. Only the names have
 * to be filled in; the other defaults give one plain picture of each figure.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/picture.h"

struct SheetOptions {
    std::vector<std::string> names;
    int cellPixels = 300;
    int columns = 5;

    int stage = 1;
    bool stages = false;
    bool looks = false;
    bool turn = false;
    std::vector<std::string> clips;
    std::string animator;

    std::array<float, 3> eye{0.0f, 17.0f, -19.0f};
    std::array<float, 3> look{0.0f, 0.0f, -1.0f};
    float fieldOfView = 50.0f;
    std::string extra;
};

// Also prints how many triangles each model has.
Picture DrawSheet(const SheetOptions& options);
