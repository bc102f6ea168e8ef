#pragma once

#include "army/currency.h"
#include "engine/scene/component.h"

// The popup that offers coins or gems when the player has run short.
class UI_MiniStore final : public Component {
public:
    void SetInfo(Currency /*currency*/) {}
};
