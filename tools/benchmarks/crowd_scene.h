#pragma once

#include <vector>

#include "engine/scene/world.h"

class Animator;
class NavAgent;

// Two crowds of cavemen who march through each other and back, swinging their clubs, beneath an interface in every
// script that the game is translated into. It is heavier than any battle, and uses the engine alone.
class CrowdScene {
public:
    static constexpr float frameSeconds = 1.0f / 60;
    static constexpr float bodyRadius = 0.3f;
    static constexpr float walkingSpeed = 2.0f;
    static constexpr int framesEachWay = 720;
    static Rect Field() { return {{-7.5f, -13.0f}, {7.5f, 13.0f}}; }

    // Where a body stands in its own half. Half of the bodies are the player's.
    static Vec3 Home(int index, int bodyCount);
    static Vec3 Goal(int index, int bodyCount, int frame);

    explicit CrowdScene(int bodyCount);

    void Step();

private:
    struct Body {
        Ref<NavAgent> agent;
        Ref<Animator> animator;
    };

    void AddBody(int index, int bodyCount);
    void AddInterface();

    SimulatedClock clock;
    World world{clock, 1};
    std::vector<Body> bodies;
    int frame = 0;
};
