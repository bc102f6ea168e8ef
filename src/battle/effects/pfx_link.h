#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

// Dresses the effect on its node in a material: its model takes all of it, its particles the tint.
class PFXLink final : public Component {
public:
    void SetMaterial(const MaterialPtr& material);
};
