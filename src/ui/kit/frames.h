#pragma once

#include "ui/kit/element.h"
#include "ui/kit/palette.h"
#include "ui/kit/texts.h"

// Surfaces that hold other pieces. Each is a padded column unless it says otherwise.
namespace kit {

// A cream sheet in a coloured frame under a ribbon (part "Title"). It sits in the middle, is as tall as its content and
// pops in. It has a close button in a popup, and on a panel when it is told what closing does.
Element Dialog(Words title, Elements body, Color color = sky, Action onClose = {});
Element Ribbon(Words words, Color color = sky);

Element Plate(Color color, Elements children = {});  // Raised and coloured: takes outlined text.
Element Paper(Elements children = {});               // Raised and cream: takes ink.
Element Well(Elements children = {});                // Sunk into cream.
Element Glass(Elements children = {});               // Dark and see-through, over colour or the battlefield.
Element Bubble(Elements children);                   // Paper that points down (part "Pointer").
Element Pill(Elements row);                          // A row in a dark capsule, as large as its content.
Element Shelf(Elements row, Color color = navy);     // A row across the bottom of the screen.

// A heading between two rules, which starts a part of a list.
Element Section(Words words);
Element Rule();  // On cream.

}  // namespace kit
