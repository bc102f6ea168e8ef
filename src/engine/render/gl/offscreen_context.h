#pragma once

namespace gl {

// An OpenGL ES 3 context that needs no window and no display. It is current on this thread while it lives.
class OffscreenContext {
public:
    OffscreenContext();  // Throws GraphicsError.
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace gl
