#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class AlphaGroup;
class Canvas;
class Image;

// A sheet of colour that fades in over the whole screen, and out again, in game time. A new fade replaces a running
// one, whose callback is then never called. Without such a sheet in the scene, the calls do nothing.
class FullscreenTransition final : public Component {
public:
    static constexpr float defaultTransitionTime = 0.1f;

    Ref<Canvas> canvas;
    Ref<AlphaGroup> canvasGroup;
    Ref<Image> transitionScreen;

    // The screen stays covered afterwards.
    static void TransitionIn(Color color, float delay = 0.0f, Action callback = nullptr,
                             float time = defaultTransitionTime);
    static void TransitionOut(float delay = 0.0f, Action callback = nullptr, float time = defaultTransitionTime);
    static void SetTransitionColor(Color color);
    static void Enable();
    static void Disable();
    static bool Enabled();

private:
    void OnCreate() override;

    void Start(Routine fade);
    Routine Fade(float from, float to, float delay, float time, Action callback);

    RoutineHandle transitionRoutine;
};
