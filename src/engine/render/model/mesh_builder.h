#pragma once

#include <span>

#include "engine/render/model/mesh.h"
#include "engine/render/model/model_shape.h"

// Sculpts and paints the shapes, and joins them into one mesh.
Mesh BuildMesh(std::span<const ModelShape> shapes, float detail);
