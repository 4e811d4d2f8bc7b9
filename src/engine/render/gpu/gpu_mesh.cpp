/*
 * Keeps a mesh's vertex channels in one GL buffer and its indices in another, and draws one
 * sub-mesh from them. `Draw` compares revisions and uploads everything again when the mesh has
 * changed. The vertex array must be bound before the uploads, because it records the attribute
 * pointers and the index buffer.
 */
#include "engine/render/gpu/gpu_mesh.h"

#include "engine/render/mesh.h"

namespace orvenfold {
namespace {

// These match the places of normals and colours in the table of `UploadChannels`.
constexpr GLuint normalLocation = 1;
constexpr GLuint colorLocation = 3;

// Borrows a list's storage, so it is good only while the list is unchanged.
struct Channel {
    template <class T>
    Channel(const List<T>& values, int components, GLenum type = GL_FLOAT)
        : data(values.items().data()), bytes(values.size() * sizeof(T)), components(components), type(type) {}

    const void* data;
    size_t bytes;
    int components;
    GLenum type;
};

// GL takes an offset into the bound buffer in the place of a pointer.
const void* AsPointer(size_t bufferOffset) {
    return reinterpret_cast<const void*>(bufferOffset);  // NOLINT(performance-no-int-to-ptr): never followed
}

}  // namespace

void GpuMesh::Draw(const Mesh& mesh, int subMesh, GLenum primitive) {
    const int indexCount = mesh.GetTriangles(subMesh).size();
    // Also keeps a mesh without vertices from giving -1 as the highest index below.
    if (indexCount == 0) return;

    if (!mesh.gpu_.uploaded) mesh.gpu_.uploaded = std::make_shared<GpuMesh>();
    GpuMesh& buffers = *mesh.gpu_.uploaded;
    glBindVertexArray(buffers.layout_);
    // Takes over the new revision while comparing the old one, which starts at -1.
    if (std::exchange(buffers.revision_, mesh.revision()) != mesh.revision()) {
        buffers.UploadChannels(mesh);
        buffers.UploadIndices(mesh);
    }
    glDrawRangeElements(primitive, 0, mesh.vertexCount() - 1, indexCount, GL_UNSIGNED_INT,
                        AsPointer(buffers.subMeshOffsets_[subMesh]));
}

void GpuMesh::SetChannelDefaults() {
    // These values belong to the context, not to a vertex array, so setting them once serves every
    // mesh.
    glVertexAttrib3f(normalLocation, 0, 1, 0);
    glVertexAttrib4f(colorLocation, 1, 1, 1, 1);
}

void GpuMesh::Reserve(GLenum target, size_t bytes, size_t& capacity) {
    if (bytes <= capacity) return;
    // With some room to grow, so that a mesh that grows a little each time is not given new storage each time.
    capacity = bytes + bytes / 4;
    // Drops the old contents, so callers must fill the buffer again. A need of 1000 bytes reserves
    // 1250; 1200 then fits, and 1300 reserves 1625.
    glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);
}

void GpuMesh::UploadChannels(const Mesh& mesh) {
    // In the order of the locations in view.glsl.
    const Channel channels[] = {
        {mesh.vertices(), 3}, {mesh.normals(), 3}, {mesh.tangents(), 4}, {mesh.colors32(), 4, GL_UNSIGNED_BYTE},
        {mesh.uv(), 2},       {mesh.uv2(), 2},     {mesh.uv3(), 2},      {mesh.uv4(), 2},
    };
    size_t total = 0;
    for (const Channel& channel : channels) total += channel.bytes;
    glBindBuffer(GL_ARRAY_BUFFER, channels_);
    Reserve(GL_ARRAY_BUFFER, total, channelCapacity_);

    size_t offset = 0;
    for (GLuint location = 0; location < std::size(channels); ++location) {
        const Channel& channel = channels[location];
        // A missing channel takes no room, and its disabled attribute reads the context's default
        // value.
        if (channel.bytes == 0) {
            glDisableVertexAttribArray(location);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, channel.bytes, channel.data);
        glEnableVertexAttribArray(location);
        const bool normalised = channel.type != GL_FLOAT;
        // Stride 0 means tightly packed elements. Four vertices with only positions and uv put 48
        // bytes at offset 0 and uv at 48. Colour bytes are normalised, so 255 reads as 1.
        glVertexAttribPointer(location, channel.components, channel.type, normalised, 0, AsPointer(offset));
        offset += channel.bytes;
    }
}

void GpuMesh::UploadIndices(const Mesh& mesh) {
    // Holds one entry more than there are sub-meshes, the last being the total. Sub-meshes of 6
    // and 3 indices give 0, 24 and 36.
    subMeshOffsets_.assign(1, 0);
    for (const List<int>& indices : mesh.subMeshes_) {
        subMeshOffsets_.push_back(subMeshOffsets_.back() + indices.size() * sizeof(int));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    Reserve(GL_ELEMENT_ARRAY_BUFFER, subMeshOffsets_.back(), indexCapacity_);
    for (int i = 0; i < mesh.subMeshCount(); ++i) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, subMeshOffsets_[i], subMeshOffsets_[i + 1] - subMeshOffsets_[i],
                        mesh.GetTriangles(i).items().data());
    }
}

}  // namespace orvenfold
