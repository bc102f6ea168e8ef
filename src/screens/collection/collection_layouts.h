/*
 * Declares four panel builders over a forward-declared Node, so including it pulls in no scene
 * header.
 */
#pragma once

class Node;

void BuildCollectionScreen(Node& panels);
void BuildUnitDetails(Node& panels);
void BuildToyPreview(Node& panels);
void BuildNewUnitPanel(Node& panels);
