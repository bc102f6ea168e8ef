#pragma once

class Node;

void BuildNavBar(Node& panels);
// It leaves the top right corner to the screen beneath.
void BuildCurrencyBar(Node& panels);
