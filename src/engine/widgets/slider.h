#pragma once

#include "engine/widgets/widget.h"

// A bar that shows a value by how far its fill reaches from the left.
class Slider final : public ToolkitComponent {
public:
    float Value() const { return value; }
    void SetValue(float newValue);  // Kept within 0 to 1.
    // The widget that is stretched across its parent. It is hidden while the bar is empty.
    void SetFill(Widget& widget);

private:
    Ref<Widget> fill;
    static constexpr float min = 0.0f;
    static constexpr float max = 1.0f;
    float value = 0.0f;
};
