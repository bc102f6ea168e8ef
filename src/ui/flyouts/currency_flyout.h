#pragma once

#include "army/currency.h"
#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class AlphaGroup;
class Image;
class Label;

// An amount of money that rises from a beaten enemy and fades.
class CurrencyFlyout final : public Component {
public:
    Ref<Image> icon;
    Ref<Label> amountField;
    Ref<AlphaGroup> group;
    float lifespan = 1.0f;
    // Height and opacity over its life, from 0 to 1.
    Curve riseSpeed;
    Curve fadeSpeed;

    void Initialise(Vec2 position, Currency type, int amount);
    void UpdatePosition(Vec2 position);

private:
    void OnFrame() override;

    Vec2 startingPosition;
    float timeAlive = 0.0f;
};
