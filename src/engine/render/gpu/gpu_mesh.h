#pragma once

#include <vector>

#include "engine/render/gpu/gl_name.h"

namespace orvenfold {

class Mesh;

/// A mesh's buffers.
class GpuMesh {
public:
    /// Uploads the mesh if it has changed. Its indices must be sound.
    static void Draw(const Mesh& mesh, int subMesh, GLenum primitive = GL_TRIANGLES);
    /// Sets what shaders read from the channels that a mesh lacks.
    static void SetChannelDefaults();

private:
    void UploadChannels(const Mesh& mesh);
    void UploadIndices(const Mesh& mesh);

    /// Makes the bound buffer hold at least so many bytes. A mesh that is made again for every view keeps its storage,
    /// since making storage costs more than filling it.
    static void Reserve(GLenum target, size_t bytes, size_t& capacity);

    GlVertexArray layout_;
    GlBuffer channels_, indices_;
    size_t channelCapacity_ = 0, indexCapacity_ = 0;  // bytes
    std::vector<size_t> subMeshOffsets_;              // bytes
    int revision_ = -1;
};

}  // namespace orvenfold
