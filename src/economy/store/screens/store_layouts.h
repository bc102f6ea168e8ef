#pragma once

class Node;

void BuildStoreScreen(Node& panels);
// The special offers, the sale and the mini store.
void BuildStorePopups(Node& popups);
