#pragma once

#include "ui/kit/element.h"
#include "ui/kit/palette.h"
#include "ui/kit/texts.h"

// Things to tap. On a panel each carries a SuperButton, in a popup a plain Button. They sink under the finger, and
// turn grey while they are not interactable. The name is the node's, by which a playtest taps it.
namespace kit {

// 148 high and as wide as it may be; in a row, give it a Width or let it Grow.
Element Button(std::string name, Words words, Color color, Action action = {});
Element ButtonWith(std::string name, Elements row, Color color, Action action = {});
// With the sign of an advert before its words.
Element AdvertButton(std::string name, Words words, Color color, Action action = {});
Element IconButton(std::string name, std::string_view icon, Color color, Action action = {});
Element RoundButton(std::string name, std::string_view icon, Color color, Action action = {});
// These two place themselves: on the corner of a dialog, and at the bottom left of a screen.
Element CloseButton(Action action = {});
Element BackButton(Action action = {});

// Makes a button of any piece, and is as large as that.
Element Tappable(std::string name, Element look, Action action = {});
// Invisible, over the whole of its parent: "tap to continue".
Element TapArea(std::string name, Action action = {});

// The screen shows its part "On" or its part "Off".
Element Toggle(std::string name, Action action = {});
// For a row on a Shelf. Its Animator has the triggers "Pressed" and "UnSelected".
Element Tab(std::string name, std::string_view icon, Words words, Action action = {});

}  // namespace kit
