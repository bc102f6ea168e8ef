/*
 * Declares the builder that adds the stage select screen to the panels' node.
 */
#pragma once

class Node;

void BuildStageSelect(Node& panels);
