#pragma once

#include "engine/scene/component.h"

class Animator;

enum class UIBackgroundIDs { MainMenu, Characters };

// A set that stands behind several screens, with a camera that travels to each one's part of it.
class UI3DBackground final : public Component {
public:
    static Ref<UI3DBackground> Instance();  // The one made first.

    bool disableOnAwake = false;
    Ref<Animator> cameraAnimator;  // Goes by its number "Location".
    Ref<Node> backgroundContainer;
    Event<> onBGEnabled;
    Event<> onBGDisabled;

    void ToggleVisibility(bool visible) const;
    void SetLocation(int id);
    int GetCurrentLocation() const { return location; }

private:
    void OnCreate() override;

    int location = 0;
};

namespace UI3DBackgroundNotifier {
inline void SetLocation(UIBackgroundIDs location) {
    UI3DBackground::Instance()->SetLocation(static_cast<int>(location));
}
}  // namespace UI3DBackgroundNotifier
