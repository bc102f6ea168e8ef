/*
 * Builds a repeatable crowd and moves it one fixed frame at a time. The constructor sets the
 * screen, camera and ground, then adds the bodies in index order and the interface. That index
 * ties everything together: Home and Goal turn it into places, and Step uses it to find the body
 * and to time its blows.
 */
#include "crowd_scene.h"

#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/input/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace {

constexpr int bodiesInRank = 10;
constexpr float spacing = 1.15f;
constexpr int framesBetweenBlows = 150;
// Thirteen entries against ten bodies in a rank, so the pattern shifts from one rank to the next.
constexpr int stages[] = {1, 2, 1, 3, 1, 2, 4, 1, 2, 3, 1, 2, 5};

bool IsEnemy(int index, int bodyCount) { return index >= bodyCount / 2; }

}  // namespace

// Needs an even count of at least 2, as both sides share the places from 0 to half the count. Of
// 200 bodies, index 137 has place 37, so rank 3 and column 7: x = 7 * 1.15 - 5.175 = 2.875 and z =
// 3 * 1.15 + 2 = 5.45. Player 37 stands at the opposite point. With 200 the last rank is at z =
// 12.35; another would leave the field, which ends at 13.
Vec3 CrowdScene::Home(int index, int bodyCount) {
    const int place = index % (bodyCount / 2), rank = place / bodiesInRank;
    const Vec3 spot = Vec3(place % bodiesInRank, 0.0f, rank) * spacing + Vec3(-4.5f * spacing, 0.0f, 2.0f);
    return IsEnemy(index, bodyCount) ? spot : -spot;
}

Vec3 CrowdScene::Goal(int index, int bodyCount, int frame) {
    // Frames 0 to 719 aim at the mirrored z, 720 to 1439 at home again. x is kept, so files march
    // straight at each other.
    return Home(index, bodyCount) * Vec3(1.0f, 1.0f, frame / framesEachWay % 2 == 0 ? -1.0f : 1.0f);
}

CrowdScene::CrowdScene(int bodyCount) {
    Screen::Resize({540, 960});
    Node& eye = world.Root().AddChild("Camera");
    eye.Add<Camera>().fieldOfView = 50.0f;
    eye.SetPosition({0.0f, 20.5f, -22.0f});
    eye.LookAt({0.0f, 0.0f, -1.5f});

    Node& ground = world.Root().AddChild("Ground");
    ground.Add<ModelRenderer>("environments/clearing");
    ground.Add<NavSurface>(Field());

    for (int index = 0; index < bodyCount; ++index) AddBody(index, bodyCount);
    AddInterface();
}

void CrowdScene::AddBody(int index, int bodyCount) {
    Node& node = world.Root().AddChild("Caveman");
    node.SetPosition(Home(index, bodyCount));
    node.SetRotation(FromYaw(IsEnemy(index, bodyCount) ? 180.0f : 0.0f));
    node.Add<BlobShadow>();

    auto& renderer = node.Add<ModelRenderer>("units/caveman", stages[index % Count(stages)]);
    renderer.OwnMaterial().enemy = IsEnemy(index, bodyCount) ? 1.0f : 0.0f;
    auto& animator = node.Add<Animator>(AnimatorDefinition::Load(renderer.GetModel()->AnimatorName()));
    animator.Play("Walk", 0, world.Generator().Value());

    Node& blow = node.AddChild("Blow");
    blow.SetLocalPosition({0.3f, 0.6f, 1.0f});
    auto& sparks = blow.Add<ParticleEmitter>("Hit");
    // The lambda holds a bare reference to the emitter, which sits on a child of the animator's
    // node.
    animator.OnEvent("RelayEvent", &sparks, [&sparks] { sparks.Play(); });

    auto& agent = node.Add<NavAgent>();
    agent.radius = bodyRadius;
    agent.speed = walkingSpeed;
    bodies.push_back({agent, animator});
}

void CrowdScene::AddInterface() {
    const struct {
        const char *text, *font;
        std::uint32_t color;
    } buttons[] = {
        {"Fight!", "", 0xFFC531},
        {"В бой!", "", 0x5FCB3C},
        {"开始战斗", "Noto Sans CJK SC", 0x3FA7F5},
        {"バトル開始", "", 0xF2503F},
        {"전투 시작", "Noto Sans CJK KR", 0xB45CFF},
        {"เริ่มต่อสู้", "Noto Sans Thai", 0x5FCB3C},
    };
    Node& canvas = Widget::Create(world.Root(), "Interface").GetNode();
    canvas.Add<Canvas>();
    for (int i = 0; i < Count(buttons); ++i) {
        // Columns are 344 apart for buttons 320 wide, leaving gaps of 24. The first three go to
        // the top and the rest to the bottom.
        const Vec2 offset((i % 3 - 1) * 344, i < 3 ? -48 : 48);
        Node& button = Widget::Create(canvas, "Button")
                           .SetSize({320, 140})
                           .Pin(i < 3 ? Anchor::top : Anchor::bottom, offset)
                           .GetNode();
        button.Add<Image>().sprite = Sprite("kit/button.svg").Painted(Color::Hex(buttons[i].color));
        button.Add<Button>();
        auto& label = Widget::Create(button, "Label").SetPosition({0, 8}).GetNode().Add<Label>();
        label.SetStyle({.size = 52, .outline = 0.11f, .outlineColor = Color::Hex(0x2B2140), .font = buttons[i].font});
        label.SetText(buttons[i].text);
    }
}

void CrowdScene::Step() {
    for (int index = 0; index < Count(bodies); ++index) {
        const Body& body = bodies[index];
        if (frame % framesEachWay == 0) body.agent->SetDestination(Goal(index, Count(bodies), frame));
        // Spreads the blows: body 0 strikes at frame 0, body 1 at frame 143. As 7 and 150 share no
        // factor, at most two of 200 bodies start in one frame.
        if ((frame + index * 7) % framesBetweenBlows == 0) body.animator->SetTrigger("Attack");
        body.animator->SetFloat("Speed", Length(body.agent->Velocity()) / walkingSpeed);
    }
    ++frame;
    // The clock moves before the world steps, so the step sees the new time.
    clock.Advance(frameSeconds);
    world.Step();
}
