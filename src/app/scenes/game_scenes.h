#pragma once

class AreaManager;
class Node;

// Adds the game's two scenes to the running world and opens the first. The home must be open.
void StartGame();

// The splash and the service managers.
void BuildLoadingScene(Node& root);
// The managers, the battlefield, the menu and the interface.
void BuildGameScene(Node& root);
// Every panel and popup of the game scene, and the layers over them.
void BuildInterface(Node& root);
// The menu's diorama, the battlefield and the time warp, each with its camera, and the interface's camera.
void BuildViews(Node& root, AreaManager& areas);
