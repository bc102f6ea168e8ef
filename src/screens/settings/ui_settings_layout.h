/*
 * Declares the builders of the settings dialog and the credits popup, each of which adds to the
 * node it is given.
 */
#pragma once

class Node;

void BuildSettings(Node& panels);
void BuildCreditsPopup(Node& popups);
