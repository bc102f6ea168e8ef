#pragma once

#include <span>

#include "engine/render/model/mesh.h"
#include "engine/render/model/model_shape.h"

// Sculpts and paints the shapes, and joins them into one mesh. Those that measure less than `speck` every way
// are left out, but for eyes.
Mesh BuildMesh(std::span<const ModelShape> shapes, float detail, float speck = 0.0f);
