/*
 * Provides a fixture for building small pieces of interface by hand, without booting the game. It
 * makes nodes that can play opening and closing transitions, adds localised labels, starts the
 * localisation service and sends touches. Labels need `StartLocalisation` for their texts. The
 * touch helpers run a frame after each report, so a test can check the outcome straight away.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "engine/widgets/raycaster.h"
#include "support/world_test.h"
#include "ui/localisation/loc_manager.h"

// A world in which to put bare pieces of the interface together.
class InterfaceTest : public WorldTest {
protected:
    static constexpr double transitionSeconds = 0.2;

    // A node with what a panel or a popup needs.
    static Node& AddEntityNode(Node& parent, std::string name, double seconds = transitionSeconds) {
        Node& node = Widget::Create(parent, std::move(name)).GetNode();
        node.Add<Canvas>();
        node.Add<Raycaster>();
        // Both clips last `seconds`. The trigger `On` leads from any state to On, and the clip's
        // end leads on to OnIdle; `Off` does the same towards OffIdle. A trigger can therefore cut
        // a running transition short.
        node.Add<Animator>(AnimatorDefinition::Parse(fmt::format(R"(
            clip On {0}
            clip Off {0}
            state OffIdle
            state On
            state OnIdle
            state Off
            any -> On on On
            any -> Off on Off
            On -> OnIdle end
            Off -> OffIdle end)",
                                                                 seconds)));
        return node;
    }

    template <class LocLabel>
    static LocLabel& AddLabel(Node& parent) {
        const BuildScope scope;
        Node& node = parent.AddChild("Label");
        node.Add<Label>();
        return node.Add<LocLabel>();
    }
    static std::string TextOf(const Component& label) { return label.GetNode().Get<Label>()->Text(); }

    LocManager& StartLocalisation() {
        auto& texts = Root().AddChild("Services").Add<LocManager>();
        texts.Initialise();
        Frame();
        return texts;
    }

    void Touch(TouchPhase phase, Vec2 point) {
        Input::Instance().ReportTouch(0, phase, point);
        Frame();
    }
    void Tap(const ToolkitComponent& control) {
        // The point is taken once, before the press, so the release lands on the same spot even if
        // the press moves the control.
        const Vec2 point = control.GetWidget().ScreenRect().Centre();
        Touch(TouchPhase::Began, point);
        Touch(TouchPhase::Ended, point);
    }
};
