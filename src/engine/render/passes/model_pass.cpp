/*
 * Draws a view's batches out of one data texture that they all share. Prepare comes first for each
 * view: it packs the batches' texels into that texture and notes where each batch begins. The draw
 * methods look those notes up by batch number, so the view's batches must keep their order and
 * contents until the drawing is done. Programs and meshes are made at first use and then kept;
 * CompileAhead and Upload only bring that work forward.
 */
#include "engine/render/passes/model_pass.h"

#include <utility>

#include "engine/base/assets.h"
#include "engine/base/lists.h"

namespace {
// Width of the data texture. A batch's texels may run on from one row into the next.
constexpr int texelsInRow = 1024;
constexpr float sceneryGloss = 0.2f;  // A figure's rim and highlight would make whole hillsides glare.
}  // namespace

void ModelPass::Prepare(const SceneView& view) {
    // The weak pointers keep no model alive, so the geometry of models that have died since is let
    // go here.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.owner.expired(); });
    // The programs' uniforms still hold the last view's camera and light, so each must be told
    // again.
    programKnowsView = {};
    texels.clear();
    firstTexels.clear();
    for (const SceneView::Batch& batch : view.batches) {
        firstTexels.push_back(Count(texels));
        texels.insert(texels.end(), batch.texels.begin(), batch.texels.end());
    }
    // The extra row leaves an empty view something to write: 0 texels take 1 row, 1500 take 2, and
    // exactly 1024 also take 2.
    const int rows = Count(texels) / texelsInRow + 1;
    // Whole rows are written, so the last one is filled up to its end.
    texels.resize(static_cast<std::size_t>(rows) * texelsInRow);
    // Made twice as high as needed, so that a slowly growing crowd doesn't replace it each frame:
    // 3 rows make a texture of 6, which lasts until 7 are needed.
    if (!instanceData || instanceData->Size().y < rows) instanceData.emplace(Vec2i(texelsInRow, rows * 2), GL_RGBA32F);
    instanceData->Write({}, {texelsInRow, rows}, texels.data());
}

void ModelPass::DrawOpaque(gl::Device& device, const SceneView& view) {
    for (int i = 0; i < Count(view.batches); ++i) {
        if (!view.batches[i].translucent) Draw(device, view, i, false);
    }
}

void ModelPass::DrawGroundMarks(gl::Device& device, const SceneView& view) {
    // Backwards, so that the scenery's own marks lie beneath any others.
    for (int i = Count(view.batches) - 1; i >= 0; --i) Draw(device, view, i, true);
}

void ModelPass::DrawTranslucent(gl::Device& device, const SceneView& view) {
    // Depth alone first, so that a ghost shows its surface and not its insides.
    for (const GLboolean showsColor : {GL_FALSE, GL_TRUE}) {
        // The round that shows colour comes last, which also leaves colour writing on for whatever
        // is drawn next.
        glColorMask(showsColor, showsColor, showsColor, showsColor);
        for (int i = 0; i < Count(view.batches); ++i) {
            if (view.batches[i].translucent) Draw(device, view, i, false);
        }
    }
}

void ModelPass::Draw(gl::Device& device, const SceneView& view, int batchIndex, bool marks) {
    const SceneView::Batch& batch = view.batches[batchIndex];
    const Mesh& mesh = batch.model->MeshAt(batch.detail);
    // A mesh keeps its solid triangles first and its ground marks after them. With 900 indices,
    // 600 of them solid, the marks are the 300 that start at index 600.
    const int count = marks ? Count(mesh.indices) - mesh.solidIndices : mesh.solidIndices;
    if (count == 0) return;

    const bool isScenery = marks || mesh.hasPattern || batch.model->OwnLighting();
    const Shading figure = batch.detail == Model::Detail::CloseUp ? Shading::CloseUp : Shading::Crowd;
    const gl::Program& program = UseProgram(isScenery ? Shading::Scenery : figure, view);
    program.Set("firstTexel", firstTexels[batchIndex]);
    // Right only while all bodies of a batch have equally many parts: with 3 parts each takes 2 +
    // 3 * 4 = 14 texels.
    program.Set("texelsEach", Count(batch.texels) / batch.instances);
    program.Set("tileSize", batch.tileSize);
    instanceData->Bind();
    device.Draw(GeometryOf(batch.model, mesh), marks ? mesh.solidIndices : 0, count, batch.instances);
}

bool ModelPass::CompileAhead() {
    for (const Shading shading : {Shading::Scenery, Shading::Crowd, Shading::CloseUp}) {
        // At most one program is compiled in a call, so that a caller can spread them over several
        // frames.
        if (!programs.at(ToInt(shading))) return ProgramOf(shading), true;
    }
    return false;
}

bool ModelPass::Upload(const SceneView& view) {
    bool uploaded = false;
    for (const SceneView::Batch& batch : view.batches) {
        const Mesh& mesh = batch.model->MeshAt(batch.detail);
        const auto found = meshes.find(&mesh);
        if (mesh.indices.empty() || (found != meshes.end() && !found->second.owner.expired())) continue;
        // Without this, GeometryOf would find geometry under that address and hand out the dead
        // model's.
        if (found != meshes.end()) meshes.erase(found);  // Left by a dead model at the same address.
        GeometryOf(batch.model, mesh);
        uploaded = true;
    }
    return uploaded;
}

gl::Program& ModelPass::ProgramOf(Shading shading) {
    std::optional<gl::Program>& program = programs.at(ToInt(shading));
    if (!program) {
        // In the order of Shading, whose value picks the name. The define goes ahead of the shared
        // lighting source and so chooses the variant.
        constexpr std::array names{"CROWD", "CLOSE_UP", "SCENERY"};
        program.emplace(
            Assets::ReadText("shaders/model.vert"), Assets::ReadText("shaders/model.frag"),
            fmt::format("#define {}\n{}", names.at(ToInt(shading)), Assets::ReadText("shaders/light.glsl")));
    }
    return *program;
}

const gl::Program& ModelPass::UseProgram(Shading shading, const SceneView& view) {
    gl::Program* const program = &ProgramOf(shading);
    program->Use();
    // Marks the program as told and returns what the mark was, so the uniforms below are set once
    // for each program and view.
    if (std::exchange(programKnowsView.at(ToInt(shading)), true)) return *program;

    const Lighting& light = view.lighting;
    program->Set("viewProjection", view.viewProjection);
    program->Set("eye", view.eye);
    program->Set("toSun", FromEuler({-light.sunAngles.x, light.sunAngles.y, 0.0f}) * Axis::forward);
    program->Set("sun", light.sun.Rgb());
    program->Set("skyFill", light.skyFill.Rgb());
    program->Set("groundFill", light.groundFill.Rgb());
    program->Set("rim", light.rim.Rgb());
    program->Set("gloss", shading == Shading::Scenery ? sceneryGloss : 1.0f);
    program->Set("haze", light.horizon.Rgb());
    program->Set("hazeRange", light.hazeRange);
    return *program;
}

const gl::Geometry& ModelPass::GeometryOf(const ModelPtr& model, const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    // Makes an empty entry for a mesh not met before, which the test below then fills. The address
    // stays a valid key for as long as the owning model lives.
    Uploaded& uploaded = meshes[&mesh];
    if (!uploaded.geometry) {
        const std::initializer_list<gl::Geometry::Attribute> layout{{3, GL_FLOAT, offsetof(Vertex, position)},
                                                                    {3, GL_FLOAT, offsetof(Vertex, normal)},
                                                                    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                                                    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, part)}};
        uploaded = {model, std::make_unique<gl::Geometry>(sizeof(Vertex), layout)};
        uploaded.geometry->Upload(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
    }
    return *uploaded.geometry;
}
