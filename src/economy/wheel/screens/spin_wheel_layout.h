/*
 * Declares the function that builds the wheel's screen, given the panels node.
 */
#pragma once

class Node;

void BuildSpinWheelScreen(Node& panels);
