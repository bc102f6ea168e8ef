#pragma once

#include "engine/render/model/mesh_patch.h"
#include "engine/render/model/model_shape.h"

// The surface of a shape in model space. Larger shapes get more triangles, and so does a higher detail.
MeshPatch Sculpt(const ModelShape& shape, float detail);

// Smooth noise from 0 to 1, with bumps about one unit apart.
float Noise(Vec3 position, std::uint32_t seed);
