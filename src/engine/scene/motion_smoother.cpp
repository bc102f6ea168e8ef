/*
 * Draws a node partway through its last physics step and puts it back afterwards. Callbacks around
 * physics record where the step began and how far it went; callbacks around drawing shift the node
 * and then restore it. A component joins the shared list when enabled, and Cleanup drops it once
 * it is gone or inactive.
 */
#include "engine/scene/motion_smoother.h"

#include "engine/scene/world.h"

namespace {

// Anything that goes further in one step has been put somewhere else, and must not be seen on the way.
constexpr float longestGlide = 2.0f;

}  // namespace

class MotionSmoother::System {
public:
    System() {
        Each(Phase::BeforePhysics, [](MotionSmoother& s, Node& node) { s.stepStart = node.LocalPosition(); });
        Each(Phase::AfterPhysics,
             [](MotionSmoother& s, Node& node) { s.stepMotion = node.LocalPosition() - s.stepStart; });
        Each(Phase::BeforeDraw, [](MotionSmoother& s, Node& node) {
            // A backlog of a quarter step gives 0.75, so the node is drawn three quarters of its
            // last motion behind.
            const float stillToCome =
                1.0f - static_cast<float>(World::Current().Time().physicsBacklog) / Time::physicsStep;
            s.truePosition = node.LocalPosition();
            if (Length(s.stepMotion) < longestGlide)
                node.SetLocalPosition(s.truePosition - s.stepMotion * Clamp01(stillToCome));
        });
        Each(Phase::AfterDraw, [](MotionSmoother& s, Node& node) { node.SetLocalPosition(s.truePosition); });
        World::Current().Schedule(Phase::Cleanup, [this] {
            // Clearing the flag on removal lets a later OnEnable list the component again.
            std::erase_if(smoothers, [](const auto& s) { return !s || !(s->listed = s->IsActiveAndEnabled()); });
        });
    }

    std::vector<Ref<MotionSmoother>> smoothers;

private:
    template <class Work>
    void Each(Phase phase, Work work) {
        World::Current().Schedule(phase, [this, work] {
            for (const auto& smoother : smoothers) {
                if (smoother) work(*smoother, smoother->GetNode());
            }
        });
    }
};

void MotionSmoother::OnEnable() {
    stepStart = GetNode().LocalPosition();
    stepMotion = {};
    if (!std::exchange(listed, true)) World::Get<System>().smoothers.emplace_back(this);
}
