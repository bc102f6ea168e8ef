/*
 * Records the draw framebuffer, program, viewport and five switches on construction and restores
 * them on destruction, so an instance has to outlive the drawing it surrounds.
 */
#pragma once

#include <GLES3/gl3.h>

#include <array>

namespace gl {

// Puts back what drawing into a texture disturbs, because that can happen in the middle of anyone's frame.
class SavedState {
public:
    SavedState() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        for (std::size_t i = 0; i < switches.size(); ++i) {
            wasOn[i] = glIsEnabled(switches[i]);
            // Recorded first, then turned off, so that the drawing starts with all five off
            // whatever the caller had on. It may turn any of them on without undoing that itself.
            glDisable(switches[i]);
        }
    }
    ~SavedState() {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glUseProgram(program);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        for (std::size_t i = 0; i < switches.size(); ++i) (wasOn[i] ? glEnable : glDisable)(switches[i]);
    }

private:
    static constexpr std::array<GLenum, 5> switches{GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST,
                                                    GL_STENCIL_TEST};

    GLint framebuffer = 0;
    GLint program = 0;
    std::array<GLint, 4> viewport{};
    // Runs parallel to the switches: entry i belongs to switch i.
    std::array<bool, switches.size()> wasOn{};
};

}  // namespace gl
