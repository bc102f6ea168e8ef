/*
 * Sets up a vertex array with its two buffers once, so that binding the array is enough to draw.
 * Each upload replaces the whole contents of both buffers. The context must be current from
 * construction to destruction.
 */
#include "engine/render/gl/geometry.h"

namespace gl {

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so the array has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        const auto* offset = reinterpret_cast<const void*>(attribute.offset);
        // Types other than float are normalised: an unsigned byte of 255 arrives as 1.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(vertexSize), offset);
    }
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage) {
    // Without this the indices would go to the buffer of whichever array was bound last.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), usage);
}

}  // namespace gl
