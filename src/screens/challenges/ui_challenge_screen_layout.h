/*
 * Declares the function that builds the challenge screen's panel.
 */
#pragma once

class Node;

void BuildChallengeScreen(Node& panels);
