/*
 * Hands out a round of jobs by index under one mutex, which is released around each call of the
 * task. Run and Start set up a round, Serve and Help draw from it, and Help clears it once every
 * job has returned.
 */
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
    Wait();
    if (jobs == 0) return;
    std::unique_lock lock(mutex);
    job = &task;
    count = jobs;
    next = 0;
    finished = 0;
    // With one job nobody is woken: the lock stays held until Help has claimed it.
    if (jobs > 1) work.notify_all();
    Help(lock);
}

void PaintingCrew::Start(std::size_t jobs, std::function<void(std::size_t)> task) {
    Wait();
    if (jobs == 0) return;
    const std::scoped_lock lock(mutex);
    started = std::move(task);
    // Points at the crew's own copy, which outlives this call.
    job = &started;
    count = jobs;
    next = 0;
    finished = 0;
    work.notify_all();
}

bool PaintingCrew::Finished() {
    const std::scoped_lock lock(mutex);
    return finished == count;
}

void PaintingCrew::Wait() {
    std::unique_lock lock(mutex);
    // Without a round, job is null and Help would dereference it.
    if (count > 0) Help(lock);
}

void PaintingCrew::Help(std::unique_lock<std::mutex>& lock) {
    const std::function<void(std::size_t)>& task = *job;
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
    started = nullptr;
}

void PaintingCrew::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // A stop is obeyed at once: the wait says only whether work is left.
    while (work.wait(lock, stop, [this] { return next < count; }) && !stop.stop_requested()) {
        const std::size_t index = next++;
        // Read under the lock; it stays valid until this call is counted, as Help clears it only
        // when finished equals count.
        const auto* task = job;
        lock.unlock();
        (*task)(index);
        lock.lock();
        if (++finished == count) done.notify_one();
    }
}
