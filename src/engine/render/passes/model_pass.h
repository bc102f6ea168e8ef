#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/passes/scene_view.h"

// Draws a view's models, one call for all the bodies of each. Their poses and materials travel in a texture.
class ModelPass {
public:
    // Compiles one of the programs not yet made, if any is left, and says whether it did.
    bool CompileAhead();
    // Puts the meshes that the view draws on the card, where they are not yet, and says whether there were any.
    bool Upload(const SceneView& view);
    void Prepare(const SceneView& view);
    void DrawOpaque(gl::Device& device, const SceneView& view);
    void DrawGroundMarks(gl::Device& device, const SceneView& view);
    void DrawTranslucent(gl::Device& device, const SceneView& view);

private:
    // A crowd is lit at its vertices and a close-up at every pixel; scenery adds patterns and a smooth haze.
    enum class Shading { Crowd, CloseUp, Scenery };

    struct Uploaded {
        std::weak_ptr<const Model> owner;
        std::unique_ptr<gl::Geometry> geometry;
    };

    void Draw(gl::Device& device, const SceneView& view, int batchIndex, bool marks);
    const gl::Program& UseProgram(Shading shading, const SceneView& view);
    gl::Program& ProgramOf(Shading shading);
    const gl::Geometry& GeometryOf(const ModelPtr& model, const Mesh& mesh);

    std::array<std::optional<gl::Program>, 3> programs;
    std::array<bool, 3> programKnowsView{};
    std::map<const Mesh*, Uploaded> meshes;
    std::optional<gl::Surface> instanceData;
    std::vector<Vec4> texels;
    std::vector<int> firstTexels;  // Of each batch.
};
