#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/model/model.h"

// Reads models and builds their meshes on worker threads ahead of the frames that draw them, so that those frames at
// most upload; a world service. What a worker has not reached yet is built by whoever asks for it first, with the same
// result, so nothing the game does depends on how far the workers have come.
class MeshPreparer {
public:
    struct Job {
        std::string model;  // As for Model::Load, unless it has been read already.
        int stage = 1;
        ModelPtr read;
        std::vector<Model::Detail> details;  // None only reads the file.
    };

    MeshPreparer();
    MeshPreparer(const MeshPreparer&) = delete;
    // Stops after the jobs under way, leaving those still waiting.
    ~MeshPreparer();

    // After what was asked before, in this order. A job that fails is left for its user, who reports the fault.
    void Prepare(std::vector<Job> jobs);
    // Keeps the models made so far, and those of the jobs still waiting, until Release: an environment is otherwise
    // let go as soon as it has been read, before the scene that shows it takes it up.
    void Hold();
    void Release();
    // Until every job asked for so far is done.
    void Wait();

private:
    void Work(const std::stop_token& stop);

    std::mutex lock;
    std::condition_variable_any changed;
    std::deque<Job> waiting;
    int underWay = 0;
    bool holding = false;
    std::vector<ModelPtr> held;
    std::vector<std::jthread> workers;  // Last, so that they stop before the rest goes.
};
