#pragma once

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/widgets/widget.h"

// Marks the widget that covers the whole screen, for code that places things over the scene.
class UI_RectTransformAccessor final : public Component {
public:
    static Widget& Transform() { return Widget::Of(World::Get<Ref<UI_RectTransformAccessor>>()->GetNode()); }

private:
    void OnCreate() override { World::Get<Ref<UI_RectTransformAccessor>>() = this; }
};
