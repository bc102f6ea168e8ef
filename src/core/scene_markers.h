#pragma once

#include "engine/scene/node.h"

// Components that only say something about their node.

// The node survives a change of scene.
class DontDestroy final : public Component {
    void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

// The node is a developer's aid, and hides itself whenever it is shown.
class DisableInFinal final : public Component {
    void OnEnable() override { GetNode().SetActive(false); }
};

// The node where a developer's frame counter goes.
class Framerate final : public Component {};

// Two places in the registry whose work is done elsewhere: by the screens, and by the store manager.
class MenuManager final : public Component {};
class IAPManager final : public Component {};
