#include "engine/render/model/model.h"

#include <map>

#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/render/model/mesh_builder.h"
#include "engine/render/model/model_reader.h"

namespace {
constexpr float closeUpDetail = 2.4f;
}

ModelPtr Model::Load(std::string_view name, int stage) {
    static std::map<std::pair<std::string, int>, ModelPtr> loaded;
    ModelPtr& model = loaded[{std::string(name), stage}];
    if (!model) model = Parse(Assets::ReadText(PathOf(name)), PathOf(name), stage);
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
    if (!mesh) mesh = BuildMesh(shapes, detail == Detail::CloseUp ? closeUpDetail : 1.0f);
    return *mesh;
}
