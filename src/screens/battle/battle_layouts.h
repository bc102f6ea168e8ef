#pragma once

class Node;

void BuildHud(Node& panels);
void BuildPauseScreen(Node& panels);
void BuildYearCounter(Node& panels);
// The three ends of a round, and the shortcuts over them.
void BuildEndOfRoundPanels(Node& panels);
