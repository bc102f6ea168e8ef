/*
 * Parses short model texts and checks the geometry, parts, colours and error messages that come
 * out, then builds the shipped models. Most tests go from Model::Parse to the close-up mesh and
 * look at its vertices, or at the model's rest bounds where the overall size is enough.
 */
#include "engine/render/model/model.h"

#include <gmock/gmock.h>

#include "engine/animation/animator_definition.h"
#include "engine/base/assets.h"

namespace {

// The mesh belongs to the model. A temporary model lives until the end of the full expression, so
// the result may be used within that expression but not kept beyond it.
const Mesh& Fine(const ModelPtr& model) { return model->MeshAt(Model::Detail::CloseUp); }

// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
    float volume = 0.0f;
    // Adds up signed tetrahedra, one from each triangle to the origin. Indices from solidIndices
    // onwards are left out.
    for (int i = 0; i < mesh.solidIndices; i += 3) {
        // Moving the mesh off the origin leaves the volume of a closed surface as it is, but
        // changes the sum when a face is missing or turned, so such a fault cannot hide by lying
        // in a plane through the origin.
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(1, 2, 3); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6.0f;
    }
    return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the shapes. The limb is a cylinder of length 2 and radius 1 with
    // half a ball at each end, 2 pi + 4 pi / 3. The four-sided cone has a square base of area 2
    // and a height of 3, hence 2. The last box has volume 1 and is repeated 4 * 2 times.
    const struct {
        const char* line;
        float volume;
    } cases[] = {
        {"ball red 0,1,0 1,2,1", 8 * pi / 3},
        {"dome red 0 1", 2 * pi / 3},
        {"box red 0 1,2,3 round=0 rot=20,30,40", 6},
        {"box red 0 2 round=1", 4 * pi / 3},
        {"limb red 0 0,0,2 1", 2 * pi + 4 * pi / 3},
        {"rod red 0,2,0 0 1", 2 * pi},
        {"cone red 0 0,3,0 1 sides=4", 2},
        {"lathe red 0 1,2 1,0", 2 * pi},
        {"torus red 0 2,1", 4 * pi * pi},
        {"tube red .1 0 0,20,0 20,40,0", 0.485f * pi},
        {"slab red 0 1 0,0 0,2 1,2 1,1 2,1 2,0", 3},
        {"fin red 3,0,0 1 0,0 2,0 0,2 m", 4},
        {"box red 0 1 round=0 at=3,0,0 ring=4 row=2,0,2,0", 8},
    };
    // Dividing by the expected volume makes the tolerance 4 percent for small and large shapes
    // alike; flat triangles never quite fill a round shape.
    for (const auto& c : cases) EXPECT_NEAR(Volume(Fine(Model::Parse(c.line, "test"))) / c.volume, 1, 0.04) << c.line;
}

TEST(Model, MirroringSwapsLeftAndRightParts) {
    const ModelPtr model = Model::Parse("part ArmR 1,0,0 m\npart HandR 2,0,0 in=ArmR m\nball red 2,0,0 .5 m", "test");
    const Model::Part& left = model->Parts().at(model->FindPart("HandL"));
    EXPECT_EQ(left.pivot, Vec3(-2, 0, 0));
    EXPECT_EQ(left.parent, model->FindPart("ArmL"));
    // The balls have radius .5 around x = 2 and x = -2, so the sign of x tells which hand a vertex
    // must belong to.
    for (const Mesh::Vertex& vertex : Fine(model).vertices) {
        ASSERT_EQ(vertex.part, model->FindPart(vertex.position.x < 0 ? "HandL" : "HandR"));
    }
}

TEST(Model, StagesChooseLinesAndBlocks) {
    // The prefix before a group governs the whole block, and lines inside may narrow it further.
    // Stage 4 gets the box of width 3; stage 5 gets that one and the box of width 4, and the wider
    // sets the bounds.
    const char* text = "1-2 box red 0 1\n3 box red 0 2\n4+ group\nbox red 0 3\n5 box red 0 4\nend";
    const float widths[] = {1, 1, 2, 3, 4};
    for (int stage = 1; stage <= 5; ++stage) {
        EXPECT_FLOAT_EQ(Model::Parse(text, "test", stage)->RestBounds().Size().x, widths[stage - 1]);
    }
}

TEST(Model, ASwappedColourLastsForOneProp) {
    const ModelPtr model =
        Model::Parse("def dot\ncolor spot=#FF0000\nball spot 0 1\nend\ndot -5,5,0 spot=#0000FF\ndot 5,5,0", "test");
    // Red has no blue in it, so the blue channel tells the swapped dot at x = -5 from the one
    // after it, which has the defined colour again.
    for (const Mesh::Vertex& vertex : Fine(model).vertices) ASSERT_EQ(vertex.color[2], vertex.position.x < 0 ? 255 : 0);
}

TEST(Model, ScatteringKeepsTheFieldClear) {
    const ModelPtr model = Model::Parse("box red 0 .01 round=0 scatter=200,20,20 clear=10,16", "test");
    for (const Mesh::Vertex& vertex : Fine(model).vertices) {
        // The clear field is 10 by 16, so it reaches 5 and 8 from the middle; the slack of 0.1
        // allows for the size of the boxes.
        ASSERT_TRUE(std::abs(vertex.position.x) > 4.9f || std::abs(vertex.position.z) > 7.9f);
    }
    EXPECT_GT(model->RestBounds().Size().z, 18);
}

TEST(Model, ErrorsNameFileAndLine) {
    // Lines count from 1, comments and blank ones included. A block without an end is reported at
    // the line that opens it, and a definition that includes itself at the line inside it that
    // does so.
    const struct {
        const char *text, *message;
    } cases[] = {
        {"# note\nbal red 0 1", "toy:2: unknown shape"},
        {"ball rouge 0 1", "toy:1: unknown colour"},
        {"ball red 0,1 1", "toy:1: too few numbers"},
        {"ball red 0", "toy:1: too few values"},
        {"ball red 0 1 mirror", "toy:1: unexpected \"mirror\""},
        {"ball red 0 1 ruff=1", "toy:1: \"ruff\" is no option"},
        {"ball red 0 0", "toy:1: a size"},
        {"ball red 0 1 on=Tail", "toy:1: there is no part"},
        {"use no/such", "toy:1: there is no file"},
        {"\ngroup\nball red 0 1", "toy:2: this block has no end"},
        {"def loop\nloop\nend\nloop", "toy:2: this includes itself"},
        {"part A 0\npart B 0 in=A\npart A in=B", "toy:3: a part cannot be inside itself"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Model::Parse(c.text, "toy"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(c.message)));
    }
}

TEST(Model, EveryShippedModelBuildsAtEveryStage) {
    const std::vector<std::string> files = Assets::List("models", ".model");
    // Without this an empty list would skip the loop and pass.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        for (int stage = 1; stage <= 5; ++stage) {
            const ModelPtr model = Model::Parse(Assets::ReadText(file), file, stage);
            if (!model->AnimatorName().empty()) AnimatorDefinition::Load(model->AnimatorName());
            const std::vector<Mesh::Vertex>& vertices = model->MeshAt(Model::Detail::Crowd).vertices;
            // A NaN or infinity in one coordinate carries through the sum into the length, so a
            // single check covers all six numbers.
            EXPECT_TRUE(std::all_of(vertices.begin(), vertices.end(), [](const Mesh::Vertex& vertex) {
                return std::isfinite(Length(vertex.position + vertex.normal));
            })) << file;
            // Models with lighting of their own are built at the first stage and no further.
            if (model->OwnLighting()) break;
        }
    }
}

}  // namespace
