#pragma once

class Camera;
class Node;
class VortexController;

// The tunnel of the time warp, and the camera's place in it.
VortexController& BuildVortex(Node& view, Camera& camera);
