#pragma once

#include "engine/base/color.h"
#include "engine/widgets/toolkit_component.h"

class Painter;

// Something that is drawn in a widget's rectangle.
class Graphic : public ToolkitComponent {
public:
    virtual void Draw(Painter& painter, const Rect& rect) const = 0;
};
