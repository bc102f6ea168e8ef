/*
 * Turns the camera's data into a CameraSettings in a single expression, with two small lambdas for
 * the kinds of value that recur.
 */
#include "battle/field/camera_settings.h"

#include "engine/base/data.h"

CameraSettings CameraSettings::Read(const Data& data) {
    const auto number = [&data](std::string_view key) { return data[key].As<float>(); };
    // A view is a nested object, with its pitch and band below the view's own key.
    const auto view = [&data](std::string_view key) {
        return SetUpView{data[key]["pitch"].As<float>(), data[key]["band"].As<Vec2>()};
    };
    // Designated initialisers must keep the order in which the struct declares its members. A
    // member left out here would still compile and quietly keep its default, so a new setting
    // needs a line here as well. panLimits is put together from four numbers, lower corner first,
    // and eorOffset from two, with no height.
    return {
        .startPosition = data["startPosition"].As<Vec3>(),
        .sideView = view("sideView"),
        .topView = view("topView"),
        .transitionCurve = data["transitionCurve"].As<Curve>(),
        .automaticTransitionLength = number("automaticTransitionLength"),
        .startingBattlePosition = data["startingBattlePosition"].As<Vec3>(),
        .startingBattleRotation = data["startingBattleRotation"].As<Vec3>(),
        .transitionToBattleCurve = data["transitionToBattleCurve"].As<Curve>(),
        .transitionToBattleLength = number("transitionToBattleLength"),
        .zoomSensitivity = number("zoomSensitivity"),
        .zoomSmoothTime = number("zoomSmoothTime"),
        .maxZoomIn = number("maxZoomIn"),
        .maxZoomOut = number("maxZoomOut"),
        .earlyGameFovLockLevel = data["earlyGameFovLockLevel"].As<int>(),
        .panSpeed = number("panSpeed"),
        .panLimits = {{number("xMin"), number("zMin")}, {number("xMax"), number("zMax")}},
        .moveLerpSpeed = number("moveLerpSpeed"),
        .zoomSpeed = number("zoomSpeed"),
        .padding = number("padding"),
        .zoomOutStepSize = number("zoomOutStepSize"),
        .zoomInStepSize = number("zoomInStepSize"),
        .moveStepSize = number("moveStepSize"),
        .secondsToResume = number("secondsToResume"),
        .minAutoFov = number("minAutoFov"),
        .maxAutoFov = number("maxAutoFov"),
        .eorOffset = {number("eorXOffset"), 0.0f, number("eorZOffset")},
    };
}
