#pragma once

#include "ui/kit/element.h"
#include "ui/kit/palette.h"

// Pictures, backgrounds and decoration.
namespace kit {

Sprite IconSprite(std::string_view name);  // From data/icons.
// From data/kit: the frames, which can be painted, and the white shapes, which are tinted.
Sprite Shape(std::string_view name);

Element Icon(std::string_view name, float size = 96.0f);  // An empty name leaves the picture to the screen.
Element Art(Sprite sprite = {});                          // As large as fits, keeping its shape.
Element Stretched(Sprite sprite);
Element Solid(Color color);

// These cover their parent and stop touches.
Element Backdrop(Color color = sky);  // Opaque, for a whole screen.
Element Shade(float strength = 0.72f);

// Darkness that thins out from an edge of the screen, for texts over the battlefield.
Element TopShadow(float height);
Element BottomShadow(float height);

// These float in the middle of their parent; put them first, so that they lie behind.
Element Sunburst(float size, Color color = sunlight);
Element Glow(float size, Color color = white);

// Each binds to Sparkles. The last two go off when they are shown, and on Play.
Element Twinkles(Color color = white);                    // Steadily, all over the parent.
Element Burst(float reach = 400.0f, Color color = gold);  // From the middle.
Element Confetti();                                       // From the top of the parent.

}  // namespace kit
