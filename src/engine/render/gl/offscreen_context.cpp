/*
 * Opens the surfaceless EGL display and makes an OpenGL ES 3 context current without any surface,
 * so what is drawn has to go to a framebuffer object.
 */
#include "engine/render/gl/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/graphics_error.h"

namespace gl {

OffscreenContext::OffscreenContext() : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (display && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    // A failure at any earlier step leaves the context null, so this one test covers them all.
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw GraphicsError("No OpenGL ES 3 driver was found to draw the picture with.");
    }
}

OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace gl
