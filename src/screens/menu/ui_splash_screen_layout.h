#pragma once

#include "ui/kit/element.h"

class Node;

void BuildSplashScreen(Node& panels);

// The title's art where the title lays it out, without its words, its controls or its entrance: the loading screen
// keeps a hidden copy of it, so that the art is painted behind the splash, at the sizes the title draws it, and the
// title is whole in the first frame that shows it.
kit::Elements SplashScreenArt();
