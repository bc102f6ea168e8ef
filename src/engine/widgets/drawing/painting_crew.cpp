#include "engine/widgets/drawing/painting_crew.h"

PaintingCrew::PaintingCrew(unsigned helperCount, const std::function<void()>& getReady) {
    for (unsigned helper = 0; helper < helperCount; ++helper) {
        helpers.emplace_back([this, getReady](const std::stop_token& stop) {
            if (getReady) getReady();
            Serve(stop);
        });
    }
}

void PaintingCrew::Run(std::size_t jobs, const std::function<void(std::size_t)>& task) {
    if (jobs == 0) return;
    std::unique_lock lock(mutex);
    job = &task;
    count = jobs;
    next = 0;
    finished = 0;
    if (jobs > 1) work.notify_all();
    while (next < count) {
        const std::size_t index = next++;
        lock.unlock();
        task(index);
        lock.lock();
        ++finished;
    }
    done.wait(lock, [this] { return finished == count; });
    job = nullptr;
    count = next = finished = 0;
}

void PaintingCrew::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (work.wait(lock, stop, [this] { return next < count; })) {
        const std::size_t index = next++;
        const auto* task = job;
        lock.unlock();
        (*task)(index);
        lock.lock();
        if (++finished == count) done.notify_one();
    }
}
