#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/model/model.h"
#include "engine/render/posed_part.h"
#include "engine/render/sprite_batch.h"
#include "engine/render/texture.h"

class Camera;

// All that one camera sees at one moment, sorted into draw calls.
struct SceneView {
    // The bodies of one model. Each has two texels of material, then for every part a tint and three rows of a matrix.
    struct Batch {
        ModelPtr model;
        bool translucent;
        float tileSize;
        Model::Detail detail = Model::Detail::Crowd;
        float pixelsPerUnit = 0.0f;  // Of the body that looks largest.
        int instances = 0;
        std::vector<Vec4> texels;
    };

    static SceneView Of(const Camera& camera);

    Batch& Add(const ModelPtr& model, const Material& material, std::span<const PosedPart> parts);

    Vec2i size;
    Vec3 eye;
    Quat rotation;
    Mat4 projection;
    Mat4 viewProjection;

    Lighting lighting;
    bool hasSky = false;
    Color backgroundBottom = Colors::clear;
    Color backgroundTop = Colors::clear;

    std::shared_ptr<const DepthTexture> depths;  // Where the depths go after drawing, if anywhere.

    std::vector<Batch> batches;
    SpriteBatch sprites;
};
