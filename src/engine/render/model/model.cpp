#include "engine/render/model/model.h"

#include <map>

#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/render/model/mesh_builder.h"
#include "engine/render/model/model_reader.h"

namespace {

constexpr float nearDetail = 1.35f;
constexpr float closeUpDetail = 2.6f;

constexpr float crowdTriangles = 900.0f;  // For a common body; a larger one gets more.
constexpr float commonRadius = 1.5f;
constexpr float thinningStep = 0.05f;
constexpr int mostThinnings = 7;
constexpr float speckPerThinning = 0.04f;  // Shapes smaller than this, times the thinnings so far, are left out.

}  // namespace

ModelPtr Model::Load(std::string_view name, int stage) {
    struct Loaded {
        std::weak_ptr<const Model> model;
        ModelPtr kept;
    };
    static std::map<std::pair<std::string, int>, Loaded> cache;
    Loaded& loaded = cache[{std::string(name), stage}];
    if (ModelPtr model = loaded.model.lock()) return model;

    ModelPtr model = Parse(Assets::ReadText(PathOf(name)), PathOf(name), stage);
    loaded = {model, model->lighting ? nullptr : model};
    return model;
}

ModelPtr Model::Parse(std::string_view text, std::string_view fileName, int stage) {
    auto model = std::make_shared<Model>();
    ModelReader(*model, stage).Read(text, fileName);
    return model;
}

bool Model::Exists(std::string_view name) { return Assets::Find(PathOf(name)).has_value(); }

std::string Model::PathOf(std::string_view name) { return fmt::format("models/{}.model", name); }

int Model::FindPart(std::string_view name) const {
    for (int i = 0; i < Count(parts); ++i) {
        if (parts[i].name == name) return i;
    }
    return -1;
}

const Model::Anchor* Model::FindAnchor(std::string_view name) const {
    for (const Anchor& anchor : anchors) {
        if (anchor.name == name) return &anchor;
    }
    return nullptr;
}

const Mesh& Model::MeshAt(Detail detail) const {
    std::optional<Mesh>& mesh = meshes.at(ToInt(detail));
    if (!mesh && detail == Detail::Crowd) mesh = CrowdMesh();
    if (!mesh) mesh = BuildMesh(shapes, detail == Detail::Near ? nearDetail : closeUpDetail);
    return *mesh;
}

Mesh Model::CrowdMesh() const {
    Mesh mesh = BuildMesh(shapes, 1.0f);
    if (lighting || mesh.solidIndices < Count(mesh.indices)) return mesh;  // Scenery sets its own detail.
    const Bounds whole = mesh.bounds;
    const int budget = TruncToInt(crowdTriangles * std::max(1.0f, whole.Radius() / commonRadius));
    for (int i = 1; i <= mostThinnings && mesh.Triangles() > budget; ++i) {
        const auto thinnings = static_cast<float>(i);
        mesh = BuildMesh(shapes, 1.0f - thinningStep * thinnings, speckPerThinning * thinnings);
    }
    mesh.bounds = whole;
    return mesh;
}
