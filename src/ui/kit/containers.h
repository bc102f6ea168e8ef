#pragma once

#include "ui/kit/element.h"

// Pieces that arrange others and draw nothing.
namespace kit {

Element Box(Elements children = {});    // Children place themselves in it.
Element Stack(Elements children = {});  // The same, but it measures as its largest child.
Element Row(Elements children = {});
Element Column(Elements children = {});
Element Grid(Vec2 cell, int columns = 0, Elements children = {});  // With 0, as many columns as fit.

Element Space(float length);
Element Spacer(float weight = 1.0f);  // Takes the spare room of a row or column.

// These scroll a Column, Grid or Row, and take the spare room of a column that they are in.
Element Scroll(Element content);
Element ScrollAcross(Element content);

}  // namespace kit
