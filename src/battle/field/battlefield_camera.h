#pragma once

#include <optional>

#include "battle/field/camera_settings.h"
#include "engine/scene/component.h"

class Camera;

// The camera rig of the battlefield, in three levels: this node slides over the ground, its container holds a pose
// above it, and the camera in the container zooms. In the set-up it blends between a side view and a top view; in
// battle it follows the armies, unless the player has just moved it.
class BattlefieldCamera final : public Component {
public:
    static Ref<BattlefieldCamera> Instance();

    explicit BattlefieldCamera(CameraSettings settings) : settings(std::move(settings)) {}

    Ref<Node> fightCameraContainer;

    // Set-up

    // The ground, in x and z, that the side view and the top view must show.
    void FrameSetUp(Rect sideArea, Rect topArea);
    void SetToStartPos();
    void ResetZoom();
    void ChangePreroundPosition(float deltaLerp);
    void LerpToPreroundPosition(bool toSortie);  // To the top view, or back to the side view.
    void SetCameraLock(bool locked) { lockPosition = locked; }

    // Battle

    void LerpToBattlefieldPosition();
    void StartAutoTracking() { autoTrackingEnabled = true; }
    void StopAutoTracking() { autoTrackingEnabled = false; }
    void Pan(Vec2 screenDelta);
    void Zoom(float zoomDelta);
    // Glides to the army that opposes isPlayer.
    void SetEorPosition(bool isPlayer, float length);

    // Guidance

    void FocusOnPoint(Vec3 point, float distance, float time, float shake = 0.0f);
    void ReleaseFocus(float time) { FocusOnPoint(cachedFocusPosition, 0.0f, time); }
    void TransitionToContainer(Ref<Node> container, float time, Action onComplete, std::optional<float> fov = {});

private:
    // Of the container; the rotation is Euler angles, which blend one by one.
    struct Stance {
        Vec3 position;
        Vec3 rotation;
    };

    // When several are asked for at once, the first of these is the one that moves.
    struct Transitions {
        bool Any() const { return preround || toBattle || toEor || toFocus; }

        bool preround = false;
        bool toBattle = false;
        bool toEor = false;
        bool toFocus = false;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    bool IsZoomFree() const;
    Stance Fit(const CameraSettings::SetUpView& view, Rect area) const;
    void FitSetUpViews();
    void Assume(const Stance& from, const Stance& to, float t);

    void BeginTransition(const Stance& from, const Stance& to, float length);
    void StepTransition();
    void ChangeToPosition(float t, float shake);
    void TrackArmies();
    void Retarget();
    Routine MoveCameraTo(Ref<Node> container, float time, Action onComplete, float endFov);

    CameraSettings settings;
    Ref<Camera> cam;

    Rect sideArea{{-2, -4}, {2, 4}};
    Rect topArea = sideArea;
    Vec2i fittedScreen;
    Stance sideView;
    Stance topView;
    float startPositionLerpBetween = 0.0f;  // 0 is the side view, 1 the top view.
    bool lockPosition = false;

    Transitions transitioning;
    Stance currentStart;
    Stance currentEnd;
    float transitionLength = 0.0f;
    float transitionLifespan = 0.0f;
    float currentShake = 0.0f;
    Vec3 cachedFocusPosition;
    float eorLerpLength = 0.0f;
    Vec3 eorStartPos;
    Vec3 eorEndPos;

    float zoomLevel = 0.0f;
    float zoomVelocity = 0.0f;

    bool autoTrackingEnabled = false;
    float autoTrackingUpdateTimer = 0.0f;
    float autoTrackingResumeTimer = 0.0f;
    float targetFov = 20.0f;
    Vec3 targetPosition;
};
