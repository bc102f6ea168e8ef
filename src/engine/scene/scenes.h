#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/routine.h"

class Component;
class Node;

struct SceneDefinition {
    std::string name;
    // Adds the scene's top-level nodes to the root. If it throws, the game cannot start.
    std::function<void(Node& root)> build;
    // Optional: reads the scene's assets ahead, a little in each frame, while the scene before it still runs.
    std::function<Routine()> preload;
};

// The game's scenes and the change from one to the next; a world service. A change happens at the end of a frame: the
// old scene's nodes are destroyed, but for those kept across scenes, and the new scene is built.
class Scenes {
public:
    Scenes();

    // Scenes are numbered in the order they are added.
    void Add(SceneDefinition scene);

    void Load(std::string_view name);
    // Starts to load a scene, which takes over once it is ready and AllowActivation has been called.
    void LoadInBackground(int index);
    void AllowActivation() { activationAllowed = true; }
    bool IsLoading() const { return loading.has_value(); }

    // The scene to come starts beneath a picture kept from this one, which covers the whole screen until the new scene
    // can show itself: the frame that starts it may be drawn, since nothing of the new scene is seen in it.
    void CoverNextStart() { coverNextStart = true; }
    bool StartsCovered() const { return startsCovered; }

    const std::string& ActiveName() const { return activeName; }
    // How many scenes have been built so far; a change shows that one was built at the end of the last frame.
    int Builds() const { return builds; }

private:
    Routine Preload(int index);
    void ActivateIfReady();

    std::vector<SceneDefinition> scenes;
    std::string activeName;
    std::optional<int> loading;
    bool activationAllowed = false;
    bool coverNextStart = false;
    bool startsCovered = false;
    int builds = 0;
    Ref<Component> loader;
    RoutineHandle preloading;
};
