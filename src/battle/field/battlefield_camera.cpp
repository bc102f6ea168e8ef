/*
 * Moves the rig once per late frame: a running transition is stepped first, and only without one
 * does it count down to automatic tracking or refit the set-up views to a changed screen. A move
 * of the container is a pair of stances, set by BeginTransition and blended by StepTransition,
 * while the flags in transitioning choose the curve. Tracking works on the node and the camera's
 * field of view instead, towards targets that Retarget renews. MoveCameraTo stands apart, as a
 * routine that carries the camera into another container.
 */
#include "battle/field/battlefield_camera.h"

#include <cmath>

#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "core/master_manager.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/random.h"
#include "ui/flyouts/flyout_manager.h"

namespace {

constexpr float autoTrackingUpdateTime = 0.2f;

struct Registered {
    Ref<BattlefieldCamera> rig;
};

// A length of zero counts as finished, which avoids dividing by it. The result is not clamped and
// passes 1 when the time overruns.
float Share(float elapsed, float length) { return length > 0.0f ? elapsed / length : 1.0f; }

// One frame of a critically damped spring.
float SmoothDamp(float from, float to, float& velocity, float smoothTime) {
    // Uses the exact solution of the spring, so a long frame does not make it unstable; smoothTime
    // must be above zero. With a smoothTime of 0.2 the stiffness is 10, and a frame of 0.1 s from
    // rest leaves (1 + 1) * exp(-1), about 0.74, of the distance.
    const float stiffness = 2.0f / smoothTime;
    const float decay = std::exp(-stiffness * Time::Delta());
    const float pull = (velocity + stiffness * (from - to)) * Time::Delta();
    velocity = (velocity - stiffness * pull) * decay;
    return to + (from - to + pull) * decay;
}

}  // namespace

Ref<BattlefieldCamera> BattlefieldCamera::Instance() { return World::Get<Registered>().rig; }

void BattlefieldCamera::OnCreate() {
    // The first rig stays registered; a later one removes itself before it touches any shared
    // state.
    if (Instance()) return GetNode().Destroy();
    World::Get<Registered>().rig = this;
    cam = GetNode().FindBelow<Camera>(Search::IncludeHidden);
    // Must come before the views are fitted, since Fit works out what the screen shows from
    // zoomLevel.
    zoomLevel = cam->fieldOfView;
    FitSetUpViews();
    Assume(sideView, topView, 0.0f);
}

// The areas are kept so that OnLateFrame can fit them again when the screen changes size. The step
// of 0 shows the new views at the present blend, unless the position is locked.
void BattlefieldCamera::FrameSetUp(Rect side, Rect top) {
    sideArea = side;
    topArea = top;
    FitSetUpViews();
    ChangePreroundPosition(0.0f);
}

void BattlefieldCamera::FitSetUpViews() {
    fittedScreen = Screen::Size();
    sideView = Fit(settings.sideView, sideArea);
    topView = Fit(settings.topView, topArea);
}

// The closest stance from which the area fits the screen's width and the view's band of its height.
BattlefieldCamera::Stance BattlefieldCamera::Fit(const CameraSettings::SetUpView& view, Rect area) const {
    const float pitch = view.pitch * degreesToRadians;
    const float halfView = std::tan(zoomLevel * degreesToRadians / 2);
    // How far ahead the ground is seen at a height of the screen, for each unit of the camera's height.
    const auto reachAt = [&](float height) { return 1.0f / std::tan(pitch - std::atan((height * 2 - 1) * halfView)); };
    // These are per unit of camera height. The nearest visible ground is the narrowest part of the
    // picture, so an area whose width fits there fits further off too.
    const float nearReach = reachAt(view.band.x);
    const float depthSeen = reachAt(view.band.y) - nearReach;
    const float widthSeen = 2 * halfView * Screen::Aspect() * (std::sin(pitch) + nearReach * std::cos(pitch));

    // Both needs must be met, so the greater height wins: 8 of depth at 2 seen per unit asks for
    // 4, 4 of width at 0.5 asks for 8, and the camera goes to 8.
    const float height = std::max(area.Size().y / depthSeen, area.Size().x / widthSeen);
    // Steps back from the area's centre by the distance to the middle of the visible strip, which
    // puts the area in the middle of the band.
    const Vec3 position{area.Centre().x, height, area.Centre().y - height * (nearReach + depthSeen / 2)};
    // The container's pose is local to this node, which SetToStartPos puts at startPosition, so
    // that part is taken off again.
    return {position - settings.startPosition, {view.pitch, 0.0f, 0.0f}};
}

void BattlefieldCamera::Assume(const Stance& from, const Stance& to, float t) {
    fightCameraContainer->SetLocalPosition(Lerp(from.position, to.position, t));
    fightCameraContainer->SetLocalRotation(FromEuler(Lerp(from.rotation, to.rotation, t)));
}

void BattlefieldCamera::SetToStartPos() {
    transitioning = {};
    startPositionLerpBetween = 0.0f;
    GetNode().SetPosition(settings.startPosition);
    Assume(sideView, topView, 0.0f);
}

// The views of the set-up are fitted to zoomLevel, so this belongs before FrameSetUp.
void BattlefieldCamera::ResetZoom() {
    zoomLevel = IsZoomFree() ? settings.maxZoomOut : settings.maxZoomIn;
    cam->fieldOfView = zoomLevel;
}

bool BattlefieldCamera::IsZoomFree() const {
    return MasterManager::LevelManager().CurrentCampaignLevelIndex() >= settings.earlyGameFovLockLevel;
}

void BattlefieldCamera::ChangePreroundPosition(float deltaLerp) {
    if (lockPosition) return;
    // The stored blend stays linear, and the curve is applied only when the pose is set. A step of
    // 0.3 from 0.9 stops at 1.
    startPositionLerpBetween = Clamp01(startPositionLerpBetween + deltaLerp);
    Assume(sideView, topView, settings.transitionCurve.Evaluate(startPositionLerpBetween));
}

void BattlefieldCamera::LerpToPreroundPosition(bool toSortie) {
    transitioning.preround = true;
    BeginTransition(toSortie ? sideView : topView, toSortie ? topView : sideView, settings.automaticTransitionLength);
    // Joins the move where the blend already stands, so the picture does not jump: with a length
    // of 2 s and a blend of 0.25 it starts at 0.5 s. This has to follow BeginTransition, which
    // resets the lifespan.
    if (toSortie) transitionLifespan = transitionLength * startPositionLerpBetween;
    if (!toSortie) startPositionLerpBetween = 0.0f;
}

void BattlefieldCamera::LerpToBattlefieldPosition() {
    Stance from{fightCameraContainer->LocalPosition(), ToEuler(fightCameraContainer->LocalRotation())};
    // The angles blend as plain numbers, so 350 is turned into -10 here; otherwise the camera
    // would swing almost a full circle.
    for (int axis = 0; axis < 3; ++axis)
        from.rotation[axis] = DeltaAngle(0.0f, from.rotation[axis]);  // The short way round.
    transitioning.toBattle = true;
    BeginTransition(from, {settings.startingBattlePosition, settings.startingBattleRotation},
                    settings.transitionToBattleLength);
}

void BattlefieldCamera::SetEorPosition(bool isPlayer, float length) {
    transitioning.toEor = true;
    eorStartPos = GetNode().Position();
    eorEndPos = MasterManager::BattleManager().GetMidPointOfEnemyArmy(isPlayer) + settings.eorOffset;
    eorLerpLength = length;
    transitionLifespan = 0.0f;
}

void BattlefieldCamera::FocusOnPoint(Vec3 point, float distance, float time, float shake) {
    const Stance from{fightCameraContainer->Position(), ToEuler(fightCameraContainer->Rotation())};
    // ReleaseFocus passes this very field as the point. That works because point is taken by
    // value, before the field is overwritten.
    cachedFocusPosition = from.position;
    currentShake = shake;
    transitioning.toFocus = true;
    // Stops short of the point by the distance along the present view direction, without turning.
    BeginTransition(from, {point - fightCameraContainer->Forward() * distance, from.rotation}, time);
}

// Sets the path but no flag; the caller marks in transitioning which kind of move it is, or
// nothing would step it.
void BattlefieldCamera::BeginTransition(const Stance& from, const Stance& to, float length) {
    currentStart = from;
    currentEnd = to;
    transitionLength = length;
    transitionLifespan = 0.0f;
}

void BattlefieldCamera::OnLateFrame() {
    const bool inBattle = MasterManager::BattleManager().BattleInProgress();
    if (transitioning.Any()) {
        StepTransition();
    } else if (inBattle && !autoTrackingEnabled) {
        autoTrackingResumeTimer -= Time::Delta();
        // Pan sets this timer. Without a recent pan it has already run out, and tracking starts
        // with the first battle frame that has no transition.
        autoTrackingEnabled = autoTrackingResumeTimer < 0.0f;
    } else if (!autoTrackingEnabled && fittedScreen != Screen::Size()) {
        FrameSetUp(sideArea, topArea);
    }
    if (autoTrackingEnabled) TrackArmies();
}

void BattlefieldCamera::StepTransition() {
    // Tracking would otherwise run later in the same frame and pull the rig away. The move to
    // battle may overlap with it, since that one moves the container and tracking moves the node.
    if (transitioning.toEor || transitioning.preround || transitioning.toFocus) autoTrackingEnabled = false;
    transitionLifespan += Time::Delta();

    const float share = Share(transitionLifespan, transitionLength);
    if (transitioning.preround) {
        ChangeToPosition(settings.transitionCurve.Evaluate(share), 0.0f);
    } else if (transitioning.toBattle) {
        ChangeToPosition(settings.transitionToBattleCurve.Evaluate(share), 0.0f);
    } else if (transitioning.toEor) {
        GetNode().SetPosition(Lerp(eorStartPos, eorEndPos, Share(transitionLifespan, eorLerpLength)));
    } else {
        const float t = settings.transitionCurve.Evaluate(share);
        // The shake grows with the move: a currentShake of 0.2 allows jolts of up to 0.1 on each
        // axis at a t of 0.5.
        ChangeToPosition(t, t * currentShake);
    }

    if (transitionLifespan < transitionLength) return;
    // Settles on the exact end pose, whatever value the curve ends on, and without a jolt.
    // Clearing the flags also drops any other move that was asked for meanwhile.
    Assume(currentStart, currentEnd, 1.0f);
    transitioning = {};
}

void BattlefieldCamera::ChangeToPosition(float t, float shake) {
    if (!transitioning.preround && !transitioning.toFocus) startPositionLerpBetween = t;
    Assume(currentStart, currentEnd, t);
    if (t >= 1.0f || shake == 0.0f) return;
    // Assume has just set the pose afresh, so jolts do not add up from frame to frame.
    const Vec3 jolt{Random::Range(0.0f, shake), Random::Range(0.0f, shake), 0.0f};
    fightCameraContainer->SetLocalPosition(fightCameraContainer->LocalPosition() + jolt);
}

void BattlefieldCamera::TrackArmies() {
    autoTrackingUpdateTimer -= Time::Delta();
    if (autoTrackingUpdateTimer < 0.0f) {
        autoTrackingUpdateTimer = autoTrackingUpdateTime;
        Retarget();
    }
    // Covers a share of what is left each frame, so the motion slows as it nears the target: a
    // speed of 2 and a frame of 0.02 s close 4% of the gap.
    cam->fieldOfView = Lerp(cam->fieldOfView, targetFov, settings.zoomSpeed * Time::Delta());
    GetNode().SetPosition(Lerp(GetNode().Position(), targetPosition, settings.moveLerpSpeed * Time::Delta()));
}

// Small changes are ignored, or the picture would never be still.
void BattlefieldCamera::Retarget() {
    Vec2 bounds;
    const Vec3 centre =
        MasterManager::BattleManager().GetCenterPointAndBoundsOfBothArmies(bounds, *fightCameraContainer);
    const Vec3 wantedPosition = centre + settings.eorOffset;
    // Dividing by the aspect turns bounds.y into a vertical extent that can be compared with
    // bounds.x. With an aspect of 2, bounds of (5, 16) and a padding of 4, this gives 2 * max(8,
    // 5) + 4 = 20.
    const float wantedFov = 2 * std::max(bounds.y / Screen::Aspect(), bounds.x) + settings.padding;

    const float fovStep = wantedFov < targetFov ? settings.zoomInStepSize : settings.zoomOutStepSize;
    // Compares with the last target accepted, not with the camera, so a slow drift adds up until
    // it passes a step. Either change alone renews both targets.
    if (Distance(wantedPosition, targetPosition) <= settings.moveStepSize && std::abs(wantedFov - targetFov) <= fovStep)
        return;
    targetPosition = wantedPosition;
    targetFov = Clamp(wantedFov, settings.minAutoFov, settings.maxAutoFov);
}

void BattlefieldCamera::Pan(Vec2 screenDelta) {
    // Comes before the early return, so even a drag during the move to battle holds tracking off
    // for secondsToResume.
    autoTrackingEnabled = false;
    autoTrackingResumeTimer = settings.secondsToResume;
    if (transitioning.toBattle) return;

    const Vec2 move = screenDelta / Vec2(Screen::Size()) * settings.panSpeed * Clamp01(Time::Delta());
    // With a maxZoomOut of 40 and a field of 20, the limits are twice as wide.
    const float freedom = settings.maxZoomOut / cam->fieldOfView;  // A closer view may roam further.
    const Vec3 offset = GetNode().Position() - settings.startPosition;
    const Vec2 ground =
        glm::clamp(Vec2(offset.x, offset.z) + move, settings.panLimits.min * freedom, settings.panLimits.max * freedom);
    GetNode().SetPosition(settings.startPosition + Vec3(ground.x, offset.y, ground.y));
    FlyoutManager::Instance()->UpdateFlyoutPositions();
}

void BattlefieldCamera::Zoom(float zoomDelta) {
    // Also refuses while zoomLevel is outside its range, as it can be when taken from the camera
    // in OnCreate, until ResetZoom brings it in.
    if (!IsZoomFree() || transitioning.toBattle || zoomLevel < settings.maxZoomIn || zoomLevel > settings.maxZoomOut)
        return;
    const float smoothed =
        SmoothDamp(zoomLevel, zoomLevel - settings.zoomSensitivity * zoomDelta, zoomVelocity, settings.zoomSmoothTime);
    zoomLevel = Clamp(smoothed, settings.maxZoomIn, settings.maxZoomOut);
    cam->fieldOfView = zoomLevel;
    FlyoutManager::Instance()->UpdateFlyoutPositions();
}

void BattlefieldCamera::TransitionToContainer(Ref<Node> container, float time, Action onComplete,
                                              std::optional<float> fov) {
    StartRoutine(MoveCameraTo(container, time, std::move(onComplete), fov.value_or(cam->fieldOfView)));
}

Routine BattlefieldCamera::MoveCameraTo(Ref<Node> container, float time, Action onComplete, float endFov) {
    Node& eye = cam->GetNode();
    const Ref<Node> from = eye.Parent();
    const float startFov = cam->fieldOfView;
    // Detached, the camera is placed in world space between two containers that may themselves be
    // moving; both must outlive the routine.
    eye.SetParent(nullptr);
    // A time of zero skips the loop, and with it the division, and goes straight to the final
    // pose.
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta()) {
        co_await EndOfFrame();
        eye.SetPosition(Lerp(from->Position(), container->Position(), elapsed / time));
        eye.SetRotation(Slerp(from->Rotation(), container->Rotation(), elapsed / time));
        cam->fieldOfView = Lerp(startFov, endFov, elapsed / time);
    }
    // The last step of the loop falls short of 1, so the local pose is cleared to land exactly on
    // the container. The camera stays its child from here on.
    eye.SetParent(container);
    eye.SetLocalPosition({});
    eye.SetLocalRotation({});
    cam->fieldOfView = endFov;
    if (onComplete) onComplete();
}
