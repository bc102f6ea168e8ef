#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace gl {

// Vertices on the graphics card, and the indices that make triangles of them.
class Geometry {
public:
    // Attributes take the shader's locations in the order given. Unsigned bytes arrive as floats from 0 to 1.
    struct Attribute {
        int components;
        GLenum type;
        std::size_t offset;
    };

    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices,
                GLenum usage = GL_STREAM_DRAW) {
        UploadBytes(std::as_bytes(std::span(vertices)), std::as_bytes(indices), usage);
    }
    void Bind() const { glBindVertexArray(layout); }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage);

    GLuint layout = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

}  // namespace gl
