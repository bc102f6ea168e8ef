#pragma once

class Camera;
class Data;
class EnvironmentAreaController;
class Node;

// The scene behind the main menu, from its scenery file: the era's landscape, the toys' spots and the idle chest.
EnvironmentAreaController& BuildMenuEnvironment(Node& node, const Data& scenery);
// Every era's diorama is made for this one view.
void AimAtDiorama(Camera& camera);
