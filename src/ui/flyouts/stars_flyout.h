#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class AlphaGroup;
class Animator;
class Image;
class StarsContainer;
class UILocLabelBase;
struct UnitData;

// A group's new rank, shown over it after a merge, with the name of its special if the merge has unlocked that.
class StarsFlyout final : public Component {
public:
    Ref<AlphaGroup> canvasGroup;
    Ref<StarsContainer> rankDisplay;
    Ref<Node> perkUnlockedText;
    Ref<UILocLabelBase> perkUnlockedTextElement;
    Ref<Image> perkImage;  // May be empty.
    Ref<Animator> anim;
    float yOffset = 0.0f;
    float lifespan = 1.0f;
    Curve fadeCurve;  // How far it has faded, over its life from 0 to 1.
    // How fast, and between which opacities, a preview's newest star pulses.
    float fadeSpeed = 5.0f;
    Vec2 fadeRange{0.3f, 1.0f};

    // A preview announces nothing, and stays until it is ended.
    void UpdateInfo(Vec2 position, int id, int rank, const UnitData& unit, bool isMergePreview);
    void UpdatePosition(Vec2 position) const;
    void EndPreview();

private:
    void OnPhysicsStep() override;

    void Celebrate(bool unlocksPerk, const UnitData& unit) const;
    Routine Pulse();
    void StopPulse();

    float timeAlive = 0.0f;
    bool isPreview = true;
    std::vector<Ref<Image>> fadeImages;
    RoutineHandle fadeRoutine;
};
