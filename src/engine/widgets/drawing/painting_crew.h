#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

// A few threads that paint a screen's pictures beside the main thread. They stay for as long as the crew does, since
// each keeps what it paints with for itself (the typesetter's fonts are one thread's own), and making that afresh for
// every screen would cost more than some of the painting.
class PaintingCrew {
public:
    // Each helper starts with `getReady`, to make what it paints with before the first screen waits for it.
    explicit PaintingCrew(unsigned helpers, const std::function<void()>& getReady = nullptr);
    PaintingCrew(const PaintingCrew&) = delete;
    PaintingCrew& operator=(const PaintingCrew&) = delete;

    unsigned Size() const { return static_cast<unsigned>(helpers.size()) + 1; }

    // Calls job(i) once for every i below count, on the helpers and on the calling thread, and returns when every call
    // has returned. A job must not throw.
    void Run(std::size_t count, const std::function<void(std::size_t)>& job);
    // The same on the helpers alone, returning at once; Finished tells when every call has returned, and Wait, or the
    // next round, finishes it with the calling thread's help. A crew without helpers does all of it in Wait.
    void Start(std::size_t count, std::function<void(std::size_t)> job);
    bool Finished();
    void Wait();

private:
    void Serve(const std::stop_token& stop);
    // Takes the round's jobs that are left, with the lock held between them, and waits for the helpers' to return.
    void Help(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable_any work;
    std::condition_variable done;
    // The round in hand.
    const std::function<void(std::size_t)>* job = nullptr;
    std::function<void(std::size_t)> started;  // The job of a round begun by Start.
    std::size_t count = 0;
    std::size_t next = 0;
    std::size_t finished = 0;

    std::vector<std::jthread> helpers;  // Last, so that they are stopped before the rest goes.
};
