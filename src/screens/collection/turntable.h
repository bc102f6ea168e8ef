#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Camera;
class RenderTexture;
class UnitPrefabContainer;

// A plinth out of sight of the game's cameras, on which one group stands to be admired. Its own camera draws it into
// a texture for a screen to show, and the player can give it a spin.
class Turntable final : public Component {
public:
    static constexpr int defaultTextureSize = 1024;

    // Builds the plinth and the camera below the node. A group is scaled to the box, given as half its height and its
    // radius.
    static Turntable& Create(Node& node, float maxHeight, float maxRadius);

    // Replaces the group by a fresh one and switches the camera on. False when the kind has none.
    bool Show(int animalID, int rank, bool showSingle = false);
    void Clear();
    void SetCameraEnabled(bool on) const;
    // By the finger's last position less its present one, in pixels.
    void Twist(Vec3 inputDiff);

    Ref<UnitPrefabContainer> AnimalBeingShown() const { return animalBeingShown; }
    const std::shared_ptr<RenderTexture>& Texture() const;
    float SpinVelocity() const { return spinVelocity; }

private:
    void OnFrame() override;

    void Fit(UnitPrefabContainer& group) const;
    void Frame(float height, float radius) const;

    Ref<Node> previewAnimalOrigin;
    Ref<Node> plinth;
    Ref<Camera> previewCamera;
    float maxHeight = 1.0f;
    float maxRadius = 1.0f;

    Ref<UnitPrefabContainer> animalBeingShown;
    float spinVelocity = 0.0f;  // Degrees a second.
    float curFrictionDelay = 0.0f;
};
