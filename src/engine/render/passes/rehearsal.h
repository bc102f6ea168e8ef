#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/render/gl/device.h"

// A software driver turns each new way of drawing (a program with its blending, depth test and kinds of texture) into
// machine code the first time that it is drawn, which takes it ten to fifty milliseconds. The rehearsal draws one of
// each way that the frames to come will use, one a frame, into a picture of a few pixels that nobody sees, so that the
// cost is met while the splash stands still and not in the frame that first opens a screen. On a graphics card it
// costs next to nothing.
class Rehearsal {
public:
    // A way of drawing: draw it into the target, which is deep, and leave the state as drawing found it.
    using Scene = std::function<void(gl::Device& device, const gl::RenderTarget& target)>;

    Rehearsal();

    // Ways that lie outside the renderer, such as the interface's, join the queue.
    void Add(Scene scene) { scenes.push_back(std::move(scene)); }
    // Draws the next way, if any is left, and says whether one was.
    bool Step(gl::Device& device);

private:
    std::deque<Scene> scenes;
    std::optional<gl::RenderTarget> target;
};
