#pragma once

#include "engine/base/ref.h"

class Camera;
class GridLayout;
class ScrollView;
class Widget;

namespace Tolvane {
enum class LayoutDimension { Horizontal, Vertical };
}

namespace BraskUtils {

// Scrolls the element to the viewport's pivot; with respectViewportArea, only as far as leaves no empty band at an
// edge.
void CenterScrollElement(ScrollView& scrollView, const Widget& element, bool respectViewportArea = true);
// How many whole cells fit, were there no gaps and no padding; -1 for a layout without a rectangle.
int GetFullDimensionElementCount(const GridLayout& gridLayout, Tolvane::LayoutDimension dimension);

}  // namespace BraskUtils

namespace CameraExtension {

// The camera tagged "UICamera", or else the scene's main one.
Ref<Camera> GetUICamera();

}  // namespace CameraExtension
