/*
 * Checks that models and meshes made on other threads are the same as those made on the spot, and
 * how long they are kept. Model::Load hands out shared models, MeshPreparer fills them in ahead of
 * use, and MadeOnDemand parses a separate copy to compare with. Wait has to come between Prepare
 * and the checks, so that the jobs are done by then.
 */
#include "engine/render/model/mesh_preparer.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

#include "engine/base/assets.h"

namespace {

constexpr std::string_view figure = "units/caveman";
constexpr std::string_view scenery = "environments/clearing";  // Brings its own light, so it is let go when unused.

// Vertices are compared byte by byte, so even a difference in rounding counts. The sizes are
// compared first, which keeps memcmp within both arrays.
bool Same(const Mesh& a, const Mesh& b) {
    return a.vertices.size() == b.vertices.size() &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(Mesh::Vertex)) == 0 &&
           a.indices == b.indices && a.solidIndices == b.solidIndices && a.bounds.min == b.bounds.min &&
           a.bounds.max == b.bounds.max && a.hasPattern == b.hasPattern;
}

ModelPtr MadeOnDemand(std::string_view name, int stage) {
    return Model::Parse(Assets::ReadText(Model::PathOf(name)), Model::PathOf(name), stage);
}

TEST(ModelCache, ThreadsAskingAtOnceShareOneModelAndOneMesh) {
    constexpr int threads = 6;
    std::vector<ModelPtr> models(threads);
    std::vector<const Mesh*> meshes(threads);
    {
        std::vector<std::jthread> askers;
        for (int i = 0; i < threads; ++i) {
            askers.emplace_back([&, i] {
                models[i] = Model::Load(figure, 4);
                meshes[i] = &models[i]->MeshAt(Model::Detail::Near);
            });
        }
    }
    for (int i = 1; i < threads; ++i) {
        EXPECT_EQ(models[i], models[0]);
        EXPECT_EQ(meshes[i], meshes[0]);
    }
    EXPECT_TRUE(Same(*meshes[0], MadeOnDemand(figure, 4)->MeshAt(Model::Detail::Near)));
}

TEST(MeshPreparer, PreparedMeshesEqualThoseMadeOnDemand) {
    MeshPreparer preparer;
    const std::vector details{Model::Detail::Crowd, Model::Detail::Near, Model::Detail::CloseUp};
    // The job that cannot succeed stands before the plinth's, so the plinth shows whether the work
    // went on after it.
    preparer.Prepare({{.model = std::string(figure), .stage = 2, .details = details},
                      {.model = "units/no_such_unit", .details = details},
                      {.model = "props/plinth", .details = {Model::Detail::Crowd}}});
    preparer.Wait();

    for (const Model::Detail detail : details) {
        EXPECT_TRUE(Same(Model::Load(figure, 2)->MeshAt(detail), MadeOnDemand(figure, 2)->MeshAt(detail)));
    }
    EXPECT_TRUE(Same(Model::Load("props/plinth")->MeshAt(Model::Detail::Crowd),
                     MadeOnDemand("props/plinth", 1)->MeshAt(Model::Detail::Crowd)))
        << "a job that fails leaves the next ones alone";
    EXPECT_THROW(Model::Load("units/no_such_unit"), DataError) << "its user still hears of the fault";
}

TEST(MeshPreparer, HoldsSceneryUntilReleased) {
    MeshPreparer preparer;
    // Held from before the work starts, the scenery stays alive with no other user.
    preparer.Hold();
    preparer.Prepare({{.model = std::string(scenery)}});
    preparer.Wait();
    // The pointer that Load returns dies at the end of this statement, so the weak one tells
    // whether somebody else still owns the model.
    const std::weak_ptr<const Model> held = Model::Load(scenery);
    EXPECT_FALSE(held.expired());

    preparer.Release();
    EXPECT_TRUE(held.expired());

    preparer.Prepare({{.model = std::string(scenery)}});
    preparer.Wait();
    std::weak_ptr<const Model> readAgain = Model::Load(scenery);
    EXPECT_TRUE(readAgain.expired()) << "nothing is held after the release";
}

}  // namespace
