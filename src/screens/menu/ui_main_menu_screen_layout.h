/*
 * Declares the builder that adds the main menu to the panels' node.
 */
#pragma once

class Node;

void BuildMainMenu(Node& panels);
