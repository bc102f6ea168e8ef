/*
 * Plays small particle effects written as text and checks the sprites they would draw. Emit turns
 * the fields of one layer into an emitter, the world's frames age its particles, and Centres reads
 * back where they are from the vertices of a batch.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "support/world_test.h"

namespace {

class Particles : public WorldTest {
protected:
    ParticleEmitter& Emit(std::string_view layer) {
        // Doubled braces are literal ones in fmt, so the layer's fields end up as "[{...}]", a
        // list holding one layer.
        const Data recipe = Data::Parse(fmt::format("[{{{}}}]", layer), "test.json");
        return Root().AddChild("Effect").Add<ParticleEmitter>(ParticleEffect::Read(recipe));
    }

    static std::vector<Vec3> Centres(const ParticleEmitter& emitter) {
        SpriteBatch batch;
        emitter.AddSprites(batch);
        std::vector<Vec3> centres;
        // A sprite is four vertices of which 0 and 3 are opposite corners, so their mean is its
        // centre.
        for (int i = 0; i < Count(batch.Vertices()); i += 4) {
            centres.push_back((batch.Vertices()[i].position + batch.Vertices()[i + 3].position) * 0.5f);
        }
        return centres;
    }
};

TEST_F(Particles, ABurstFliesEndsUndrawnAndStartsAgainWhenShown) {
    ParticleEmitter& emitter = Emit(R"("burst": 5, "life": 1.5, "spread": 0, "speed": 4, "gravity": 2)");
    emitter.hideWhenDone = true;
    RunFor(1);
    ASSERT_EQ(Count(Centres(emitter)), 5);
    // After one second the height is 4 * 1 - 2 * 1 * 1 / 2 = 3.
    EXPECT_NEAR(Centres(emitter)[0].y, 3, 0.05);
    RunFor(0.6);
    EXPECT_FALSE(emitter.GetNode().IsActive());
    emitter.GetNode().SetActive(true);
    // No frame has passed since the node was shown, so the new burst is still at its origin.
    EXPECT_THAT(Centres(emitter), testing::AllOf(testing::SizeIs(5), testing::Each(Vec3())));
}

TEST_F(Particles, AStreamStaysWhereItWasBornAndRunsOutOnceStopped) {
    ParticleEmitter& emitter = Emit(R"("rate": 10, "life": 1)");
    // 183 frames are 3.05 seconds. With a life of 1, the ten alive were born from 2.1 to 3.0, and
    // the node moves one unit a second, so the oldest sits at x = 2.1.
    for (int frame = 1; frame <= 183; ++frame) {
        emitter.GetNode().SetPosition({frame / 60.0f, 0, 0});
        Frame();
    }
    ASSERT_EQ(Count(Centres(emitter)), 10);
    EXPECT_NEAR(Centres(emitter).front().x, 2.1, 0.05);
    emitter.Stop();
    // At 3.55 seconds those born from 2.6 to 3.0 are left, which is five; 0.6 later the last has
    // gone too.
    RunFor(0.5);
    EXPECT_EQ(Count(Centres(emitter)), 5);
    RunFor(0.6);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(Particles, ANearerParticleKeepsItsPlaceAndSizeOnTheScreen) {
    SpriteBatch batch;  // Its eye is at the origin, looking along z.
    // The offset is 10 from the eye. Coming 5 nearer halves that to (0, 3, 4), and the size must
    // halve from 2 to 1 to look the same.
    Emit(R"("facing": "Upright", "offset": [0, 6, 8], "size": 2, "grow": 1, "nearer": 5)").AddSprites(batch);
    const Vec3 corner = batch.Vertices().at(0).position, opposite = batch.Vertices().at(3).position;
    EXPECT_NEAR(Distance((corner + opposite) / 2.0f, Vec3(0, 3, 4)), 0, 0.001);
    EXPECT_NEAR(std::abs(corner.x - opposite.x), 1, 0.001);
}

TEST_F(Particles, EffectsLeaveTheGamesRandomNumbersAlone) {
    // The first number of an untouched world is the yardstick; the fresh world must still give it
    // after a burst with a random speed.
    const std::uint32_t expected = world->Generator().NextBits();
    NewWorld();
    Centres(Emit(R"("burst": 5, "speed": [1, 2])"));
    EXPECT_EQ(world->Generator().NextBits(), expected);
}

TEST_F(Particles, EveryShippedEffectLoadsAndFaultsAreNamed) {
    for (const std::string& name : ParticleEffect::Names()) EXPECT_FALSE(ParticleEffect::Load(name)->layers.empty());
    EXPECT_THROW(ParticleEffect::Load("NoSuchEffect"), DataError);
    EXPECT_THAT([&] { Emit(R"("life": 0)"); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("life")));
}

}  // namespace
