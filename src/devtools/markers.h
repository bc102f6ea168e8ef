#pragma once

#include <typeindex>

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

// Notes on a field for authoring tools: which enumeration its action offers, and that a hand-made inspector draws it.
// This engine has no editor, so nothing reads them.
struct EnumActionAttribute {
    std::type_index enumType;
};
struct HandledInCustomInspector {};
