#pragma once

#include <array>
#include <limits>
#include <numeric>
#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Camera;

// A camera rig that one finger pans and two fingers zoom. It coasts after a flick, keeps within limits, and can glide
// to a point by itself. A scene holds at most one.
class PinchZoom final : public Component {
public:
    enum class PanPlanes { LocalXZRelative, LocalXYRelative };

    // Of the rig's world x (left, right) and z (top, bottom).
    struct CameraLimits {
        float left = std::numeric_limits<float>::lowest();
        float right = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
        float bottom = std::numeric_limits<float>::max();
    };

    static Ref<PinchZoom> Instance();

    Ref<Camera> childCamera;
    PanPlanes panPlane = PanPlanes::LocalXZRelative;
    Vec2 panSpeed{1.0f, 2.0f};
    float minZoom = 12.0f;  // The zoom is the field of view.
    float maxZoom = 30.0f;
    // These four count frames.
    float panDecelRate = 0.85f;
    float zoomDecelRate = 0.85f;
    float snapToPanSpeed = 10.0f;
    float snapToZoomSpeed = 1.0f;
    float snapToThreshold = 0.001f;  // A squared distance in the viewport.

    float CurrentZoom() const;
    void SetCurrentZoom(float zoom);
    void Pan(Vec2 inputDelta);
    void Reset();  // Stops coasting.

    void SetCameraLimits(const CameraLimits& newLimits) { limits = newLimits; }
    Vec3 LimitPos(Vec3 position) const;

    void BlockInput() { ++inputBlockers; }
    void UnblockInput() { inputBlockers = std::max(inputBlockers - 1, 0); }
    int InputBlockers() const { return inputBlockers; }

    // Brings the point to the middle of the screen. A zoom of 0 leaves the zoom alone.
    void StartSnappingTo(std::optional<Vec3> position, float zoom);
    void RestorePreSnapZoom(std::optional<Vec3> snapToPos);
    bool IsSnapping() const { return snapToDestination || snapToZoom != 0.0f; }

private:
    enum class TouchStates { None, Down, RecentlyUp };

    // A gesture's latest steps, whose mean it coasts on with.
    template <class Step>
    struct Momentum {
        void Record(Step step) {
            steps.at(saved) = step;
            saved = (saved + 1) % steps.size();
        }
        void Release() {
            velocity = saved == 0
                           ? Step()
                           : std::accumulate(steps.begin(), steps.begin() + saved, Step()) / static_cast<float>(saved);
            state = TouchStates::RecentlyUp;
        }

        TouchStates state = TouchStates::None;
        std::array<Step, 10> steps{};
        std::size_t saved = 0;
        Step velocity{};
    };

    void OnCreate() override;
    void OnFrame() override;
    void StepPinch();
    void StepPan();
    void StepSnap();
    void ZoomBy(float change);
    Vec3 InPanPlane(Vec2 step) const;

    CameraLimits limits;
    int inputBlockers = 0;

    Momentum<Vec3> pan;
    Momentum<float> zoom;
    std::optional<Vec2> oldFinger;
    std::array<Vec2, 2> oldPinch{};
    Vec2 oldTouchMidPos;

    std::optional<Vec3> snapToDestination;
    float snapToZoom = 0.0f;
    float zoomBeforeSnapping = 0.0f;
};

// Keeps fingers off the scene's PinchZoom for as long as it is enabled.
class PinchZoomLock final : public Component {
    void OnEnable() override { PinchZoom::Instance()->BlockInput(); }
    void OnDisable() override {
        if (const Ref<PinchZoom> rig = PinchZoom::Instance()) rig->UnblockInput();
    }
};
