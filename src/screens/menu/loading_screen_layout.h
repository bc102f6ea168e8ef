#pragma once

class MainSceneLoader;
class Node;

// The splash that the game opens on, and the fade over it.
void BuildLoadingScreen(Node& root, MainSceneLoader& loader);
