/*
 * Turns each requested name into one or more captured pictures and pastes them all into one grid.
 * DrawSheet feeds the names to a Studio, which treats each as a folder, an effect, an environment
 * or a figure, tested in that order. All subjects share one world, one camera and one simulated
 * clock, so each is switched off after its pictures, or it would show up in the next ones.
 * Pictures gather in the order they are taken, and the grid is laid out only at the end, because
 * its cell size depends on the largest of them.
 */
#include "sheet.h"

#include "engine/animation/animator.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/input/screen.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace {

constexpr int stageCount = 5;
constexpr float studioFieldOfView = 24.0f;

// One picture of a figure.
struct Shot {
    int stage = 1;
    Material material;
    // Turns the figure, while the pitch tilts the camera. The camera keeps to yaw 0, so a figure
    // at 180 faces it and one near 0 shows its back.
    float yaw = 155.0f;
    float pitch = 14.0f;
    float room = 1.0f;  // How many times as much as the figure needs the picture takes in.
    std::string clip;
    float played = 0.0f;
};

class Studio {
public:
    explicit Studio(const SheetOptions& options)
        : options(options), camera(world.Root().AddChild("Eye").Add<Camera>()) {
        camera.background = Color::Hex(0xCFE6B8);
        camera.backgroundTop = Color::Hex(0xA9D8F5);
    }

    void Add(const std::string& name) {
        if (name.ends_with('/')) {
            for (const std::string& file : Assets::List("models/" + name.substr(0, name.size() - 1), ".model")) {
                // Turns a listed path back into a name that Add takes: for "units/",
                // "models/units/caveman.model" becomes "caveman" and then "units/caveman".
                Add(name +
                    std::filesystem::path(file).lexically_relative("models/" + name).replace_extension().string());
            }
        } else if (Includes(ParticleEffect::Names(), name)) {
            AddEffect(name);
        } else if (Model::Load(name)->OwnLighting()) {
            AddEnvironment(name);
        } else {
            AddFigure(name);
        }
    }

    Picture Sheet() const {
        Vec2i cell(1);
        // Pictures differ in size, so a cell takes the greatest width and the greatest height. At
        // 300 pixels, a square figure beside a 540 by 960 environment gets a 540 by 960 cell, with
        // white left around it.
        for (const Picture& picture : cells) cell = glm::max(cell, picture.size);
        const int columns = Clamp(Count(cells), 1, options.columns);
        // The rows are rounded up: 7 pictures in 5 columns need (7 + 4) / 5 = 2 rows. Fewer
        // pictures than columns narrow the sheet to one full row.
        Picture sheet(cell * Vec2i(columns, (Count(cells) + columns - 1) / columns), Colors::white);
        for (int i = 0; i < Count(cells); ++i) sheet.Paste(cells[i], cell * Vec2i(i % columns, i / columns));
        return sheet;
    }

private:
    // The switches add their shots one after another and are not combined: stages with looks gives
    // 5 + 5 = 10 shots, not 25. With no switch set there is a single plain shot.
    std::vector<Shot> Shots() const {
        const Shot plain{.stage = options.stage};
        std::vector<Shot> shots;
        // The reference points into the vector and may dangle after the next call, so each use
        // writes to it at once.
        const auto add = [&]() -> Shot& { return shots.emplace_back(plain); };
        for (int stage = 1; options.stages && stage <= stageCount; ++stage) add().stage = stage;
        if (options.looks) {
            add().material.enemy = 1.0f;
            for (const Skin skin : {Skin::Bronze, Skin::Silver, Skin::Gold, Skin::Galaxy}) add().material.skin = skin;
        }
        if (options.turn) {
            for (const float yaw : {180.0f, 90.0f, 20.0f}) add().yaw = yaw;
            // This replaces the whole shot, so the stage has to be named again, or it would fall
            // back to 1.
            add() = {.stage = options.stage, .yaw = 10.0f, .pitch = 42.0f, .room = 4.0f};
            add() = {.stage = options.stage, .material = {.enemy = 1.0f}, .yaw = 170.0f, .pitch = 42.0f, .room = 4.0f};
        }
        for (const std::string& clip : options.clips) {
            for (const float played : {0.15f, 0.36f, 0.5f, 0.62f, 0.8f}) {
                add() = {.stage = options.stage, .yaw = 115.0f, .room = 1.35f, .clip = clip, .played = played};
            }
        }
        if (shots.empty()) add();
        return shots;
    }

    void AddFigure(const std::string& name) {
        fmt::print("{}: {} to {} triangles in a crowd\n", name,
                   Model::Load(name, 1)->MeshAt(Model::Detail::Crowd).Triangles(),
                   Model::Load(name, stageCount)->MeshAt(Model::Detail::Crowd).Triangles());
        for (const Shot& shot : Shots()) {
            const ModelPtr model = Model::Load(name, shot.stage);
            Node& node = Stand(world.Root(), model, {}, shot.yaw, shot.material);
            if (!shot.clip.empty()) Pose(node, *model, shot);
            // With a cell for each stage, all are framed by the bounds of the last one. They share
            // one scale, and the growth from stage to stage can be seen.
            const Bounds& bounds = Model::Load(name, options.stages ? stageCount : shot.stage)->RestBounds();
            const Vec3 size = bounds.Size();
            // Half the height to take in, with a margin: a figure 2 high and 1 by 1 across gives
            // max(2, 1.41 * 0.9) * 0.56 = 1.12, where 1 would just fit. A room of 4 makes that
            // 4.48, so the figure looks a quarter as large.
            Aim(node.ToWorld(bounds.Centre()), std::max(size.y, Length(Flat(size)) * 0.9f) * 0.56f * shot.room,
                shot.pitch);
            Shoot(Vec2i(options.cellPixels));
            node.SetActive(false);
        }
    }

    void Pose(Node& node, const Model& model, const Shot& shot) const {
        auto& animator = node.Add<Animator>(
            AnimatorDefinition::Load(options.animator.empty() ? model.AnimatorName() : options.animator));
        // The first state of the top layer can show any clip, over everything else.
        const AnimatorDefinition& definition = *animator.Definition();
        // Checked before the override. Nothing in this file catches the error, so one wrong clip
        // name ends the run without a sheet.
        if (!definition.FindClip(shot.clip)) throw DataError(fmt::format("There is no clip \"{}\"", shot.clip));
        const AnimatorDefinition::State& state = definition.layers.back().states.front();
        animator.OverrideClip(definition.clips[state.clip].name, shot.clip);
        // The layer's index has to match the layer that the state was taken from, which is the
        // last one.
        animator.Play(state.name, Count(definition.layers) - 1, shot.played);
    }

    void AddEnvironment(const std::string& name) {
        Node& place = world.Root().AddChild(name);
        const ModelPtr& model = place.Add<ModelRenderer>(name).GetModel();
        fmt::print("{}: {} triangles\n", name, model->MeshAt(Model::Detail::Crowd).Triangles());
        for (int i = 0; !options.extra.empty() && i < 20; ++i) {
            const bool enemy = i >= 10;
            // Ten figures a side, in two rows of five that face each other across z = 0. The first
            // stands at (-2.8, 0, -2.8), and the last, an enemy, at (2.8, 0, 4.2). They are
            // children of the place, so switching that off hides them too.
            const Vec3 spot = Vec3(i % 5 - 2, 0, (2 + i / 5 % 2) * (enemy ? 1 : -1)) * 1.4f;
            Stand(place, Model::Load(options.extra, options.stage), spot, enemy ? 180.0f : 0.0f,
                  {.enemy = enemy ? 1.0f : 0.0f});
        }
        // Set for each environment, since Aim leaves the studio's own field of view on the shared
        // camera.
        camera.fieldOfView = options.fieldOfView;
        camera.GetNode().SetPosition({options.eye[0], options.eye[1], options.eye[2]});
        camera.GetNode().LookAt({options.look[0], options.look[1], options.look[2]});
        // A portrait picture, 1.8 cells wide and 3.2 high. Multiplying before the division keeps
        // the rounding small: 300 gives 540 by 960.
        Shoot(Vec2i(9, 16) * options.cellPixels / 5);
        place.SetActive(false);
    }

    void AddEffect(const std::string& name) {
        Node& node = world.Root().AddChild(name);
        node.Add<ParticleEmitter>(name);
        Aim(Axis::up, 2.2f, 30.0f);
        // Frames to run before each picture, not totals: the five are taken after 4, 9, 17, 29 and
        // 47 frames, or about 0.07 to 0.78 seconds in.
        for (const int frames : {4, 5, 8, 12, 18}) {
            for (int i = 0; i < frames; ++i) {
                clock.Advance(1.0 / 60);
                world.Step();
            }
            Shoot(Vec2i(options.cellPixels));
        }
        node.SetActive(false);
    }

    static Node& Stand(Node& parent, const ModelPtr& model, Vec3 position, float yaw, const Material& material) {
        Node& node = parent.AddChild("Figure");
        node.SetPosition(position);
        node.SetRotation(FromYaw(yaw));
        node.Add<ModelRenderer>(model).OwnMaterial() = material;
        node.Add<BlobShadow>().radii = Vec2(model->RestBounds().Size().x, model->RestBounds().Size().z) * 0.5f;
        return node;
    }

    void Aim(Vec3 centre, float halfHeight, float pitch) {
        // The distance at which the half height just fills half the field of view, about 4.7 times
        // the half height. The floor of 0.1 keeps the camera away from the centre of a model with
        // hardly any size.
        const float distance = std::max(halfHeight, 0.1f) / std::tan(studioFieldOfView * 0.5f * degreesToRadians);
        camera.fieldOfView = studioFieldOfView;
        // The rotation comes first, because the position is found by backing away along the new
        // forward direction.
        camera.GetNode().SetRotation(FromEuler({pitch, 0.0f, 0.0f}));
        camera.GetNode().SetPosition(centre - camera.GetNode().Forward() * distance);
    }

    void Shoot(Vec2i size) {
        // The capture has the size of the screen, so the resize must precede it.
        Screen::Resize(size);
        cells.push_back(World::Get<Renderer>().Capture());
    }

    const SheetOptions& options;
    // The order of these members matters: the world is built on the clock, and the camera is a
    // component inside the world.
    SimulatedClock clock;
    World world{clock, 1};
    Camera& camera;
    std::vector<Picture> cells;
};

}  // namespace

Picture DrawSheet(const SheetOptions& options) {
    Studio studio(options);
    for (const std::string& name : options.names) studio.Add(name);
    return studio.Sheet();
}
