#pragma once

#include "engine/scene/component.h"

class SpriteBatch;

// A component that is drawn as sprites.
class SpriteSource : public Component {
public:
    virtual void AddSprites(SpriteBatch& batch) const = 0;
    // Such sprites go beneath all the others.
    virtual bool LiesOnGround() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
