#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Mesh;
class MeshFilter;
class MeshRenderer;
struct BoxMeshData;

enum class BoxFace { Up, Down, Left, Right, Forward, Back };

/// Lays out the texture of a box so that it keeps its size however the object is scaled. An empty mesh first becomes a
/// unit cube. The fields show at the next rebuild; their setters rebuild at once.
class ScaledUvBoxMesh : public MonoBehaviour {
public:
    // Metres that one repeat of the texture covers
    bool uniformTileSize = false;  // every face takes the top's
    Vector2 upTileSize{1, 1}, downTileSize{1, 1}, leftTileSize{1, 1}, rightTileSize{1, 1};
    Vector2 forwardTileSize{1, 1}, backTileSize{1, 1};

    // Repeats, added after tiling
    bool uniformOffset = false;  // every face takes the top's
    Vector2 upOffset, downOffset, leftOffset, rightOffset, forwardOffset, backOffset;

    // Degrees, turned before tiling
    float upRotation = 0, downRotation = 0, leftRotation = 0, rightRotation = 0, forwardRotation = 0, backRotation = 0;

    // Material slots
    int upSubMesh = 0, downSubMesh = 0, leftSubMesh = 0, rightSubMesh = 0, forwardSubMesh = 0, backSubMesh = 0;

    Vector3 lastScale;
    Ref<MeshFilter> cachedMeshFilter;
    Ref<MeshRenderer> cachedMeshRenderer;

    void SetUpTileSize(Vector2 size) { Change(upTileSize, size); }
    void SetDownTileSize(Vector2 size) { Change(downTileSize, size); }
    void SetLeftTileSize(Vector2 size) { Change(leftTileSize, size); }
    void SetRightTileSize(Vector2 size) { Change(rightTileSize, size); }
    void SetForwardTileSize(Vector2 size) { Change(forwardTileSize, size); }
    void SetBackTileSize(Vector2 size) { Change(backTileSize, size); }

    void SetUpOffset(Vector2 offset) { Change(upOffset, offset); }
    void SetDownOffset(Vector2 offset) { Change(downOffset, offset); }
    void SetLeftOffset(Vector2 offset) { Change(leftOffset, offset); }
    void SetRightOffset(Vector2 offset) { Change(rightOffset, offset); }
    void SetForwardOffset(Vector2 offset) { Change(forwardOffset, offset); }
    void SetBackOffset(Vector2 offset) { Change(backOffset, offset); }

    void SetUpRotation(float degrees) { Change(upRotation, degrees); }
    void SetDownRotation(float degrees) { Change(downRotation, degrees); }
    void SetLeftRotation(float degrees) { Change(leftRotation, degrees); }
    void SetRightRotation(float degrees) { Change(rightRotation, degrees); }
    void SetForwardRotation(float degrees) { Change(forwardRotation, degrees); }
    void SetBackRotation(float degrees) { Change(backRotation, degrees); }

    void SetUpSubMesh(int index) { Change(upSubMesh, index); }
    void SetDownSubMesh(int index) { Change(downSubMesh, index); }
    void SetLeftSubMesh(int index) { Change(leftSubMesh, index); }
    void SetRightSubMesh(int index) { Change(rightSubMesh, index); }
    void SetForwardSubMesh(int index) { Change(forwardSubMesh, index); }
    void SetBackSubMesh(int index) { Change(backSubMesh, index); }

    // A missing one is a logged error.
    Ref<MeshFilter> meshFilterRef();
    Ref<MeshRenderer> meshRendererRef();

    void rebuildMesh();
    /// The face that looks most nearly that way; the earlier of two that are as near.
    static BoxFace faceOfDirection(Vector3 direction);

    REFLECT(ScaledUvBoxMesh, MonoBehaviour, uniformTileSize, upTileSize, downTileSize, leftTileSize, rightTileSize,
            forwardTileSize, backTileSize, uniformOffset, upOffset, downOffset, leftOffset, rightOffset, forwardOffset,
            backOffset, upRotation, downRotation, leftRotation, rightRotation, forwardRotation, backRotation, upSubMesh,
            downSubMesh, leftSubMesh, rightSubMesh, forwardSubMesh, backSubMesh, lastScale, cachedMeshFilter,
            cachedMeshRenderer, rebuildMesh, SetUpTileSize, SetDownTileSize, SetLeftTileSize, SetRightTileSize,
            SetForwardTileSize, SetBackTileSize, SetUpOffset, SetDownOffset, SetLeftOffset, SetRightOffset,
            SetForwardOffset, SetBackOffset, SetUpRotation, SetDownRotation, SetLeftRotation, SetRightRotation,
            SetForwardRotation, SetBackRotation, SetUpSubMesh, SetDownSubMesh, SetLeftSubMesh, SetRightSubMesh,
            SetForwardSubMesh, SetBackSubMesh)

protected:
    void Start();

private:
    struct FaceLayout;

    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        rebuildMesh();
    }
    template <class T>
    Ref<T> Fetch(Ref<T>& cached);

    FaceLayout LayoutOf(BoxFace face) const;
    BoxMeshData buildDefaultBox() const;
    BoxMeshData retextureMesh(const BoxMeshData& source) const;
    void AppendFace(BoxFace face, const List<int>& indices, const BoxMeshData& source, BoxMeshData& box) const;
    bool Retexture(Mesh& mesh) const;
};

/// Rebuilds by itself when its scale changes.
class ScaleWatchingBoxMesh : public ScaledUvBoxMesh {
    REFLECT(ScaleWatchingBoxMesh, ScaledUvBoxMesh)

private:
    void Update();
};

/// Stretches its x scale back and forth at one unit a second. It rests for good if it starts exactly at `maxScale`.
class ScaleOscillator : public MonoBehaviour {
public:
    float minScale = 1, maxScale = 2;
    float targetScale = 0;

    REFLECT(ScaleOscillator, MonoBehaviour, minScale, maxScale, targetScale)

private:
    void Start() { targetScale = maxScale; }
    void Update();
};

}  // namespace orvenfold
