#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Animator;
class Canvas;
class Raycaster;
class Sparkles;

// What panels and popups have in common: a canvas that is shown and hidden without ever hiding its node. Its children
// so keep their state between showings, while the behaviours on it stop working for as long as it is closed.
//
// The node needs a Canvas, a Raycaster and an Animator with the TransitionStates.
class UIEntity : public Component {
public:
    // Shown and hidden with the entity.
    std::vector<Ref<Node>> objectToggles;

    // From the start of an opening to the start of a closing.
    bool IsActive() const { return isActive; }
    // Says that it is to open in a moment, once what closes first has closed, so that its pictures are ready by then.
    void WillOpen() const;
    // Says whether it is one tap away from what is on show, so that its pictures are kept ready while it is closed.
    void SetNear(bool near) const;

    // Notes what there is to switch. A behaviour that is disabled or hidden now is never switched by the entity.
    void InitEntity();
    void ToggleEntityElements(bool on);

protected:
    // The animator has left a state, other than by PlayState.
    virtual void OnStateExit(std::string_view state) = 0;

    // Throws when one is missing.
    void CheckForRequiredComponents();
    void PlayState(std::string_view state, float played = 0.0f);

    Ref<Animator> entityAnimator;
    bool isActive = false;

private:
    using Components = std::vector<Ref<Component>>;

    void AssignAllEntityToggles();
    void AssignAllEntityBehaviours(const Node& node);

    Ref<Canvas> entityCanvas;
    Ref<Raycaster> entityRaycaster;
    Components allAnimators;
    std::vector<Ref<Sparkles>> allPFX;
    Components allLayouts;
    Components allSubCanvases;
    Components allGraphicRaycasters;
    Components allScrolls;
    Components allBehaviours;
    bool changingState = false;
};
