#include "engine/render/model/mesh_preparer.h"

#include <algorithm>

namespace {

// Enough to keep ahead of the screens, while leaving the painters and the main thread their cores.
constexpr unsigned mostWorkers = 2;

}  // namespace

MeshPreparer::MeshPreparer() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 4, 1u, mostWorkers);
    for (unsigned i = 0; i < count; ++i) workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

MeshPreparer::~MeshPreparer() {
    for (std::jthread& worker : workers) worker.request_stop();
    changed.notify_all();
    workers.clear();
}

void MeshPreparer::Prepare(std::vector<Job> jobs) {
    {
        const std::scoped_lock guard(lock);
        std::ranges::move(jobs, std::back_inserter(waiting));
    }
    changed.notify_all();
}

void MeshPreparer::Hold() {
    const std::scoped_lock guard(lock);
    holding = true;
}

void MeshPreparer::Release() {
    std::vector<ModelPtr> letGo;
    const std::scoped_lock guard(lock);
    holding = false;
    letGo.swap(held);
}

void MeshPreparer::Wait() {
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return waiting.empty() && underWay == 0; });
}

void MeshPreparer::Work(const std::stop_token& stop) {
    std::unique_lock guard(lock);
    // A stop is obeyed at once: the wait says only whether work is left.
    while (changed.wait(guard, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        Job job = std::move(waiting.front());
        waiting.pop_front();
        ++underWay;
        guard.unlock();

        ModelPtr model;
        try {
            model = job.read ? job.read : Model::Load(job.model, job.stage);
            for (const Model::Detail detail : job.details) model->MeshAt(detail);
        } catch (const std::exception&) {
            model = nullptr;  // Its user reads it again, and reports it there.
        }

        guard.lock();
        if (model && holding) held.push_back(std::move(model));
        guard.unlock();
        // What nobody holds goes now, before Wait can answer.
        model.reset();
        job.read.reset();
        guard.lock();
        --underWay;
        changed.notify_all();
    }
}
