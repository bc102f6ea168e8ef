#include "engine/render/model/model.h"

#include <map>
#include <set>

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

namespace {

// Each entry has its own lock, so that reading one file does not hold up those who want another.
struct Loaded {
    std::mutex reading;
    std::weak_ptr<const Model> model;
    ModelPtr kept;
};

struct Cache {
    std::mutex finding;
    std::map<std::pair<std::string, int>, Loaded, std::less<>> entries;
    std::set<std::string, std::less<>> found;  // The names that have been read, at any stage.
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

ModelPtr Model::Load(std::string_view name, int stage) {
    Cache& cache = TheCache();
    Loaded& loaded = [&]() -> Loaded& {
        const std::scoped_lock lock(cache.finding);
        return cache.entries[{std::string(name), stage}];
    }();

    const std::scoped_lock lock(loaded.reading);
    if (ModelPtr model = loaded.model.lock()) return model;
    ModelPtr model = Parse(Assets::ReadText(PathOf(name)), PathOf(name), stage);
    loaded.model = model;
    loaded.kept = model->lighting ? nullptr : model;
    const std::scoped_lock found(cache.finding);
    cache.found.emplace(name);
    return model;
}

ModelPtr Model::Parse(std::string_view text, std::string_view fileName, int stage) {
    auto model = std::make_shared<Model>();
    ModelReader(*model, stage).Read(text, fileName);
    return model;
}

bool Model::Exists(std::string_view name) {
    // Asked for every body that is made, where looking on the disc each time would cost more than the body.
    Cache& cache = TheCache();
    {
        const std::scoped_lock lock(cache.finding);
        if (cache.found.contains(name)) return true;
    }
    return Assets::Find(PathOf(name)).has_value();
}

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
    BuiltMesh& slot = meshes.at(ToInt(detail));
    std::call_once(slot.built, [&] {
        slot.mesh = detail == Detail::Crowd ? CrowdMesh()
                                            : BuildMesh(shapes, detail == Detail::Near ? nearDetail : closeUpDetail);
    });
    return *slot.mesh;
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
