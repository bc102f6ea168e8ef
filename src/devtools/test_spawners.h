#pragma once

#include <vector>

#include "engine/scene/node.h"

// Sends copies of a template along a line, one for each press of the space bar, to see how they look in flight.
class TestSpawner : public Component {
public:
    using Template = std::function<void(Node&)>;

    Ref<Node> spawnPoint;
    Vec3 movement = Axis::forward;  // In the copy's own space.
    float speed = 1.0f;
    float duration = 3.0f;

    void Spawn();

protected:
    void OnFrame() override;

private:
    virtual const Template& GetObjectToSpawn() = 0;
    Routine Move(Ref<Node> copy) const;
};

class TESTINGPREFABS final : public TestSpawner {
public:
    Template spawnPrefab;

private:
    const Template& GetObjectToSpawn() override { return spawnPrefab; }
};

// Also fires by itself, and can take the templates of a list in turn.
class ProjectileSpawner final : public TestSpawner {
public:
    Template prefab;
    std::vector<Template> prefabs;
    bool doIntervalSpawning = false;  // Chooses the list, which must not be empty then.
    float spawnIntervalSeconds = 1.0f;

private:
    void OnFirstFrame() override { StartRoutine(KeepSpawning()); }
    const Template& GetObjectToSpawn() override;
    Routine KeepSpawning();

    std::size_t index = 0;
};
