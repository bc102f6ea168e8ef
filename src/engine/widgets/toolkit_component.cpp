/*
 * Gives the node of a toolkit component a Widget as soon as the component is created.
 */
#include "engine/widgets/toolkit_component.h"

#include "engine/widgets/widget.h"

Widget& ToolkitComponent::GetWidget() const { return Widget::Of(GetNode()); }

void ToolkitComponent::OnCreate() { GetWidget(); }
