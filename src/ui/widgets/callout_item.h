#pragma once

#include "engine/scene/component.h"

// One entry of a strip that counts towards something: either earned or still to come.
class CalloutItem final : public Component {
public:
    Ref<Node> emptyContainer;
    Ref<Node> fullContainer;

    void Initialise(bool full) const;
};
