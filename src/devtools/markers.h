#pragma once

#include "engine/scene/component.h"

// Components that only mark a node, or hold a choice, for whoever is working on a scene.

class DrawHelper final : public Component {};
class DebugFastForward final : public Component {};

class DebugColorVariant final : public Component {
public:
    enum class BubbleColorTypes { Blue, Purple, Red, Orange, Yellow, Green };
    enum class RarityColorTypes { Common, Rare, Epic };

    BubbleColorTypes globalBubbleColor = BubbleColorTypes::Blue;
    RarityColorTypes globalRarityColor = RarityColorTypes::Common;
};
