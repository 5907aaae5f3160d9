/*
 * Uploads a mesh and draws its batches in order, with a shader program chosen by each batch's
 * features. The constructor records the vertex layout and sets the blending once; Paint relies on
 * both still holding. Programs are compiled on first use and kept until destruction. The
 * framebuffer and its viewport must be bound before Paint, which touches neither.
 */
#include "engine/render/gl/MeshPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureStore.h"

namespace tuskwatch {
namespace {

constexpr int kPictureUnit = 0;
constexpr int kGlyphUnit = 1;

struct Attribute {
    GLint count;
    GLenum type;
    GLboolean normalised;
    size_t offset;
};

// An entry's index is its shader location, so the order must match the vertex shader. `source` is
// the one byte group not normalised: a layer of 3 has to arrive as 3.0, not as 3/255.
constexpr Attribute kAttributes[] = {
    {2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, position)},
    {2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, uv)},
    {2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, place)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, color)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, overlay)},
    {4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(MeshVertex, source)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, effects)},
};

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
}

template <class T>
void Stream(GLenum kind, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

}  // namespace

MeshPainter::MeshPainter(TextureStore& textures) : _textures(textures) {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    for (GLuint i = 0; i < std::size(kAttributes); ++i) {
        const auto [count, type, normalised, offset] = kAttributes[i];
        glEnableVertexAttribArray(i);
        // The layout remembers the buffer bound at this moment, so `_vertices` must be bound
        // before the loop.
        glVertexAttribPointer(i, count, type, normalised, sizeof(MeshVertex), reinterpret_cast<const void*>(offset));
    }
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // The source factor is one because colours arrive already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

MeshPainter::~MeshPainter() {
    for (const auto& [features, program] : _programs) glDeleteProgram(program.name);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
    glDeleteVertexArrays(1, &_layout);
}

void MeshPainter::Paint(const Mesh& mesh, const Rect& view) {
    if (mesh.batches.empty()) return;
    // The index buffer binding belongs to the vertex array, so the layout is bound before the
    // indices are streamed.
    glBindVertexArray(_layout);
    Stream(GL_ARRAY_BUFFER, _vertices, mesh.vertices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.indices);

    // Maps the view to clip space, -1 to 1. For x from 0 to 20 the scale is 0.1 and the offset -1,
    // so 20 lands on 1.
    const Vec2 scale = 2.0f / view.Size();
    const Vec2 offset = -view.Center() * scale;
    size_t firstIndex = 0;
    for (const MeshBatch& batch : mesh.batches) {
        const Program& program = ProgramFor(batch.features);
        glUseProgram(program.name);
        glUniform4f(program.view, scale.x, scale.y, offset.x, offset.y);
        // A texture is bound to whichever unit is active, so the unit is selected before each
        // bind. Ending on the picture unit leaves that one active.
        glActiveTexture(GL_TEXTURE0 + kGlyphUnit);
        if (batch.glyphs) _textures.BindGlyphs(*batch.glyphs);
        glActiveTexture(GL_TEXTURE0 + kPictureUnit);
        if (batch.pictures) _textures.BindPictures(*batch.pictures);
        // Batches lie one after another in the index buffer, and the offset is in bytes: after a
        // first batch of 6 indices the second starts at 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
        firstIndex += batch.indexCount;
    }
}

void MeshPainter::Finish() {
    glFinish();
}

const MeshPainter::Program& MeshPainter::ProgramFor(uint8_t features) {
    if (const auto found = _programs.find(features); found != _programs.end()) return found->second;
    const GLuint name = glCreateProgram();
    AttachShader(name, GL_VERTEX_SHADER, VertexShaderSource());
    AttachShader(name, GL_FRAGMENT_SHADER, FragmentShaderSource(features));
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // Compile errors are not checked in AttachShader; they surface here as a failed link. The
    // program is deleted before the throw and never cached.
    if (!linked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        glDeleteProgram(name);
        throw std::runtime_error(fmt::format("The graphics driver refused the game's shader: {}", log.data()));
    }
    // Uniforms are set on the program in use and stay with it, so the units are assigned just
    // once. A sampler that the features left out has location -1, which GL ignores.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "pictures"), kPictureUnit);
    glUniform1i(glGetUniformLocation(name, "glyphs"), kGlyphUnit);
    return _programs[features] = {name, glGetUniformLocation(name, "view")};
}

}  // namespace tuskwatch
