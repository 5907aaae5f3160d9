#pragma once

#include <map>

#include "engine/render/gl/Mesh.h"

namespace tuskwatch {

class TextureStore;

/// Sends meshes to the GPU, one draw call for each batch.
class MeshPainter {
public:
    explicit MeshPainter(TextureStore& textures);
    ~MeshPainter();
    MeshPainter(const MeshPainter&) = delete;
    MeshPainter& operator=(const MeshPainter&) = delete;

    /// The part `view` of the world fills the bound framebuffer.
    void Paint(const Mesh& mesh, const Rect& view);
    static void Finish();

private:
    struct Program {
        unsigned name = 0;
        int view = 0;  ///< location of the uniform
    };

    /// Compiles it on first use.
    const Program& ProgramFor(uint8_t features);

    TextureStore& _textures;
    std::map<uint8_t, Program> _programs;
    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
};

}  // namespace tuskwatch
