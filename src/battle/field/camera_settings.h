#pragma once

#include "engine/base/curve.h"
#include "engine/base/math.h"

class Data;

// The tuning of the battlefield's camera, from data/battle.json. Angles and fields of view are degrees.
struct CameraSettings {
    // A view of the set-up. Its distance follows from the size of the grids.
    struct SetUpView {
        float pitch = 0.0f;
        Vec2 band;  // The part of the screen's height that the interface leaves free, from the bottom.
    };

    static CameraSettings Read(const Data& data);

    // Set-up
    Vec3 startPosition;
    SetUpView sideView;
    SetUpView topView;
    Curve transitionCurve;
    float automaticTransitionLength = 0.0f;

    // The move to battle
    Vec3 startingBattlePosition;
    Vec3 startingBattleRotation;
    Curve transitionToBattleCurve;
    float transitionToBattleLength = 0.0f;

    // By hand
    float zoomSensitivity = 0.0f;
    float zoomSmoothTime = 0.0f;
    float maxZoomIn = 0.0f;
    float maxZoomOut = 0.0f;
    int earlyGameFovLockLevel = 0;
    float panSpeed = 0.0f;
    Rect panLimits;  // x and z around the start position, at the widest zoom.

    // Following the armies
    float moveLerpSpeed = 0.0f;
    float zoomSpeed = 0.0f;
    float padding = 0.0f;
    float zoomOutStepSize = 0.0f;
    float zoomInStepSize = 0.0f;
    float moveStepSize = 0.0f;
    float secondsToResume = 0.0f;
    float minAutoFov = 0.0f;
    float maxAutoFov = 0.0f;
    Vec3 eorOffset;  // From the middle of what is framed.
};
