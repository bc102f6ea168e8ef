/*
 * Builders for the missions screen and its toasts, under a given node.
 */
#pragma once

class Node;

void BuildMissionsScreen(Node& panels);
void BuildMissionNotifier(Node& panels);
