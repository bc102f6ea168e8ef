#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

class Camera;

// Takes the picture that the player shares: a square as wide as the screen, without the interface.
class ShareScreenSet final : public Component {
public:
    static Ref<ShareScreenSet> Inst();

    Ref<Camera> cam;  // When empty, the camera of the view that is on show.

    Picture TakeScreenShot() const;

private:
    void OnCreate() override;
};
