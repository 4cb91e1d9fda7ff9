#include "core/geometry/line_3d.h"

#include <numeric>

#include "core/geometry/mesh_builder.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"

namespace Varkel {
namespace {

constexpr float kMinScale = 0.01f;
/// More than this comes only from a mesh that is next to flat or a path that is not finite.
constexpr float kMaxVertices = 4e6f;
/// A copy that overhangs the path by less than this is rounding, and is kept whole.
constexpr float kOverhang = 1e-3f;

/// Bends a mesh onto a path. All lines share one, so that a rebuild reuses the storage of the last.
class MeshTiler {
public:
    /// Null when the mesh has no length to tile.
    const MeshBuilder* Tile(const MeshData& mesh, Vector3 scale, const BezierPath3D& path) {
        if (mesh.vertices.empty() || !std::ranges::all_of(mesh.vertices, IsFinite)) return nullptr;
        _meshData.FillValues(mesh);
        InitializeVertexMap();

        _walker = path.GetEnumerator(1);
        const float copyLength = (X(_vertexOrder.back()) - X(_vertexOrder.front())) * scale.x;
        const float copies = _walker.CalculateTotalLength() / copyLength;
        if (!(copyLength > 0 && copies * static_cast<float>(mesh.VertexCount()) < kMaxVertices)) return nullptr;

        _walker.MoveForward(0);
        _meshBuilder.Clear();
        for (int i = 0; i <= FloorToInt(copies); ++i) {
            if (!LayCopy(scale)) break;
        }
        return &_meshBuilder;
    }

private:
    float X(int vertex) const { return _meshData.vertices[vertex].x; }

    void InitializeVertexMap() {
        _vertexOrder.resize(_meshData.vertices.size());
        std::iota(_vertexOrder.begin(), _vertexOrder.end(), 0);
        std::ranges::sort(_vertexOrder, {}, [this](int vertex) { return std::pair(X(vertex), vertex); });
        _vertexReverseMap.resize(_vertexOrder.size());
        for (int place = 0; int vertex : _vertexOrder) _vertexReverseMap[vertex] = place++;
    }

    /// Places the vertices in order of x for as far as the path goes, and says whether there is more path.
    bool LayCopy(Vector3 scale) {
        const int base = static_cast<int>(_meshBuilder.vertices.size());
        float lastX = X(_vertexOrder.front()) * scale.x;
        bool morePath = true;
        Vector3 origin = _walker.CurrentPoint();
        Axis frame(_walker.CurrentDirection(), _walker.CurrentNormal());

        for (const int vertex : _vertexOrder) {
            const Vector3 local = _meshData.vertices[vertex] * scale;
            if (local.x > lastX) {
                morePath = _walker.MoveForward(local.x - std::exchange(lastX, local.x));
                if (_walker.Leftover() > kOverhang) break;
                origin = _walker.CurrentPoint();
                frame = Axis(_walker.CurrentDirection(), _walker.CurrentNormal());
            }
            _meshBuilder.AddFrom(_meshData, vertex);
            _meshBuilder.vertices.back() = origin + Line3D::LocalToWorld(frame, WithX(local, 0));
            if (!_meshData.normals.empty()) {
                _meshBuilder.normals.back() = Line3D::LocalToWorld(frame, _meshBuilder.normals.back());
            }
        }
        FillTriangles(base);
        return morePath;
    }

    /// Adds those triangles of the copy that starts at vertex `base` whose corners were all placed.
    void FillTriangles(int base) {
        for (int subMesh = 0; subMesh < _meshData.subTriangles.Count(); ++subMesh) {
            _meshBuilder.MoveToSpecificSubMesh(subMesh);
            const std::vector<int>& indices = _meshData.subTriangles.array[subMesh];
            const auto corner = [&](size_t i) { return base + _vertexReverseMap.at(indices[i]); };
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const int a = corner(i), b = corner(i + 1), c = corner(i + 2);
                if (std::max({a, b, c}) < std::ssize(_meshBuilder.vertices)) _meshBuilder.AddTriangle(a, b, c);
            }
        }
    }

    MeshBuilder _meshData;
    MeshBuilder _meshBuilder;
    std::vector<int> _vertexOrder;
    std::vector<int> _vertexReverseMap;
    BezierPath3D::SegmentEnumerator _walker;
};

}  // namespace

VARKEL_FIELDS(Line3D, path, _mesh, _meshScale, _mode, reconstructOnAwake);

template <class T>
void Line3D::Change(T& field, T value) {
    if (field == value) return;
    field = value;
    _built.reset();
    SetDirty();
    SetEnabled(true);
}

Mesh* Line3D::GetMesh() const {
    return _mesh.Get();
}

void Line3D::SetMesh(Mesh* mesh) {
    Change(_mesh, Ref<Mesh>(mesh));
}

void Line3D::SetMeshScale(Vector3 scale) {
    Change(_meshScale, Max(scale, Vector3(kMinScale)));
}

void Line3D::SetTileMode(Mode mode) {
    Change(_mode, mode);
}

MeshRenderer& Line3D::GetRenderer() {
    EnsureInitialization();
    return *_mr;
}

void Line3D::EnsureInitialization() {
    if (!_mr) _mr = GetSceneObject().GetOrAddComponent<MeshRenderer>();
}

void Line3D::ReconstructImmediate() {
    if (std::exchange(_isDirty, false)) Reconstruct();
    SetEnabled(false);
}

void Line3D::AlignEndPoints() {
    for (BezierPath3D::Point* end : {&path.Points().Last(), &path.Points().First()}) {
        end->leftControl.y = end->rightControl.y = end->position.y;
    }
}

void Line3D::OnCreate() {
    EnsureInitialization();
    SetEnabled(false);
    if (reconstructOnAwake) Reconstruct();
}

void Line3D::Reconstruct() {
    MeshRenderer& renderer = GetRenderer();
    if (path.Points().Count() < 2) return renderer.SetEnabled(false);
    if (!_mesh) return;
    renderer.SetEnabled(true);

    // The arms of some stations are rebuilt in every physics step, mostly from the path they had in the last one.
    auto* collider = GetComponent<MeshCollider>();
    Sources sources = CurrentSources();
    if (_output && _builtVersion == _output->Version() && _built == sources) {
        if (collider) _output->MarkChanged();  // A collider starts afresh from each rebuild, as it always has.
    } else {
        const MeshBuilder* tiled = Engine::Get<MeshTiler>().Tile(*_mesh, _meshScale, path);
        if (!tiled) return;
        // Never the mesh that the renderer came with: an asset, or the line this one was copied from, shares that.
        if (!_output) _output = NewOwned<Mesh>(*this);
        tiled->BuildMesh(*_output);
        _built = std::move(sources);
    }
    _builtVersion = _output->Version();
    renderer.mesh = _output;
    if (collider) collider->SetMesh(_output.Get());
}

Line3D::Sources Line3D::CurrentSources() const {
    const std::span<const BezierPath3D::Point> points = path.Points().Span();
    return {{points.begin(), points.end()},
            path.closed,
            path.normalAlgorithm,
            path.flipNormals,
            path.constantVector,
            _mesh->Version(),
            _meshScale};
}

}  // namespace Varkel
