#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/model/mesh.h"
#include "engine/render/model/model_shape.h"

class Model;
using ModelPtr = std::shared_ptr<const Model>;

// A figure, a prop or a whole environment: painted shapes on a tree of rigid parts, read from a file below
// data/models/ (docs/models.md has the format). It is turned into triangles only when they are asked for.
class Model {
public:
    struct Part {
        std::string name;
        int parent;  // -1 for the first part, "Root".
        Vec3 pivot;
    };

    // A named point that moves with a part: a muzzle, the top of a head.
    struct Anchor {
        std::string name;
        int part;
        Vec3 position;
    };

    // A figure's crowd mesh is thinned until it fits a budget of triangles, however much gear it wears.
    enum class Detail { Crowd, Near, CloseUp };

    static constexpr int mostParts = 64;

    // "units/caveman" at a visual stage. Each is read once and shared, also when several threads ask at once; an
    // environment, being large, is let go with its last user. These throw DataError.
    static ModelPtr Load(std::string_view name, int stage = 1);
    static ModelPtr Parse(std::string_view text, std::string_view fileName, int stage = 1);
    static bool Exists(std::string_view name);
    static std::string PathOf(std::string_view name);

    const std::vector<Part>& Parts() const { return parts; }
    int FindPart(std::string_view name) const;  // -1 when there is none.
    const Anchor* FindAnchor(std::string_view name) const;
    // The animator that the file names for its parts, or nothing.
    const std::string& AnimatorName() const { return animator; }
    // An environment brings its own light and sky.
    const std::optional<Lighting>& OwnLighting() const { return lighting; }

    // Built on first use, once, whichever thread asks first; the others wait for it. Only drawing needs the GL.
    const Mesh& MeshAt(Detail detail) const;
    const Bounds& RestBounds() const { return MeshAt(Detail::Crowd).bounds; }

private:
    friend class ModelReader;

    Mesh CrowdMesh() const;

    std::vector<Part> parts;
    std::vector<Anchor> anchors;
    std::vector<ModelShape> shapes;
    std::string animator;
    std::optional<Lighting> lighting;
    struct BuiltMesh {
        std::once_flag built;
        std::optional<Mesh> mesh;
    };
    mutable std::array<BuiltMesh, 3> meshes;
};
