/*
 * Puts a copy of a template at the spawn point and gives it a routine that moves it until its
 * duration is over and then destroys it. GetObjectToSpawn lets each subclass choose the template.
 */
#include "devtools/test_spawners.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"

void TestSpawner::OnFrame() {
    if (Input::Instance().KeyWentDown(Key::Space)) Spawn();
}

void TestSpawner::Spawn() {
    Node& copy = Instantiate(*spawnPoint, "Copy", GetObjectToSpawn());
    copy.SetLocalPosition({});
    StartRoutine(Move(copy));
}

Routine TestSpawner::Move(Ref<Node> copy) const {
    // The copy may be destroyed elsewhere between frames, so the reference is tested again after
    // each wait.
    for (float elapsed = 0.0f; copy && elapsed < duration;) {
        copy->SetPosition(copy->Position() + copy->Rotation() * movement * speed * Time::Delta());
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    if (copy) copy->Destroy();
}

const TestSpawner::Template& ProjectileSpawner::GetObjectToSpawn() {
    if (!doIntervalSpawning) return prefab;
    // The index moves before it is used: three templates come in the order 1, 2, 0.
    if (++index >= prefabs.size()) index = 0;
    return prefabs.at(index);
}

Routine ProjectileSpawner::KeepSpawning() {
    while (true) {
        Spawn();
        co_await Seconds(spawnIntervalSeconds);
    }
}
