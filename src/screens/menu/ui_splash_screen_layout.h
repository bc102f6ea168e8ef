#pragma once

class Node;

void BuildSplashScreen(Node& panels);
