#pragma once

#include <string>

#include "devtools/menu/ui_debug.h"

class DebugUI_ControlGroup;
class Node;

// The panel as the game has it: its menu removes itself, so nothing is laid out.
void BuildDebugPanel(Node& panels);
// Puts a working menu on that panel in a game that has started. Nothing in the game calls this.
UI_Debug& InstallDeveloperMenu();

void AddDebugAnimalButton(Node& list, const std::string& name, int animalId);
void AddDebugSaveButton(Node& list, const UI_Debug::TestSave& save);
DebugUI_ControlGroup& AddDebugTestRow(Node& list);
