#pragma once

#include <string>

#include "engine/base/event.h"

class DebugUI_ControlGroup;
class Node;
class UI_Debug;

// The panel as the game has it: its menu removes itself, so nothing is laid out.
void BuildDebugPanel(Node& panels);
// Puts a working menu on that panel in a game that has started. Nothing in the game calls this.
UI_Debug& InstallDeveloperMenu();

void AddDebugButton(Node& list, const std::string& words, Action action);
DebugUI_ControlGroup& AddDebugTestRow(Node& list);
