/*
 * Turns a model written in JSON into one mesh. `ReadModel` picks the way: rebuilding the parts on
 * some bones, cutting a piece from a built mesh, or building the whole tree with `ModelBuilder`.
 * The builder walks the tree with a `Scope` passed by value, so a part's settings reach its inner
 * parts but not its siblings. Leaves end up in the shared `_mesh`, either directly through
 * `AddRigid` or as lumps that `AddBlend` meshes together. Blend shapes come last, because they are
 * differences from the finished vertices.
 */
#include "platform/render/modelling/model_reader.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/render/modelling/clay.h"
#include "platform/render/modelling/model_values.h"
#include "platform/render/modelling/shape_reader.h"

namespace Varkel {
namespace {

using namespace ModelValues;

// Accepted on each part, next to the keys of its own shape. `ExpectKeys` needs the blanks between
// the names.
constexpr std::string_view kPartKeys = "name position rotation scale color subMesh bone mirror repeat radial";
constexpr std::string_view kLumpKeys = "smooth apart subtract";
// Accepted on the outermost part alone.
constexpr std::string_view kModelKeys = "rig root blendShapes";
constexpr float kDefaultSmooth = 0.25f;

/// What a part takes over from the parts around it.
struct Scope {
    // Leads from the space of the enclosing part to that of the model.
    Matrix4 matrix{1};
    // While unset, a shape keeps the colours it came with.
    std::optional<Color> color;
    int subMesh = 0;
    std::string bone;
    /// In a mirror image, bones change sides.
    bool mirrored = false;
    /// Inside a blend: where its lumps go, and the settings of the next one.
    std::vector<Lump>* lumps = nullptr;
    Lump lump;
};

// Swaps the first side found, so "LeftArm" becomes "RightArm" and the reverse. A name without a
// side, such as "Spine", comes back unchanged.
std::string OtherSide(std::string bone) {
    if (const size_t at = bone.find("Left"); at != std::string::npos) return bone.replace(at, 4, "Right");
    if (const size_t at = bone.find("Right"); at != std::string::npos) return bone.replace(at, 5, "Left");
    return bone;
}

Color ReadColor(const Json& json) {
    const std::optional<Color> color = Color::FromHex(json.AsString());
    if (!color) json.Fail(R"(expected a colour such as "#FF4D5A")");
    return *color;
}

std::vector<std::string> ReadNames(const Json& json) {
    std::vector<std::string> names;
    for (const Json* name : OneOrMany(json)) names.push_back(name->AsString());
    // `ReadSegment` takes the first name without asking, and an empty filter would mean every bone
    // to `ModelBuilder`.
    if (names.empty()) json.Fail("expected at least one name");
    return names;
}

/// Replaces each of `scopes` by `count` copies of it, which `change` tells apart.
template <class Change>
void Multiply(std::vector<Scope>& scopes, int count, Change change) {
    // Collected apart, since growing `scopes` inside the loop would invalidate the reference being
    // copied.
    std::vector<Scope> copies;
    for (const Scope& scope : scopes) {
        // The first copy gets 0, which leaves it where the original was.
        for (int i = 0; i < count; ++i) change(copies.emplace_back(scope), static_cast<float>(i));
    }
    scopes = std::move(copies);
}

// Doubles the copies for each letter: "x" gives two and "xz" gives four.
void Mirror(std::vector<Scope>& scopes, const Json& axes) {
    for (const char name : axes.AsString()) {
        // Wrapped as a value of its own so that `Axis` can check a single letter, while an error
        // still points at the whole text.
        const int axis = Axis(Json(std::string(1, name)).PlaceAt(axes));
        Multiply(scopes, 2, [&](Scope& scope, float copy) {
            if (copy == 0) return;
            // Negating a column reflects in the space around the part, before its own placement is
            // applied. A part at x = 2 therefore gets its twin at x = -2.
            scope.matrix[axis] *= -1;
            // Sides lie along x, so the other axes keep the bones. Toggling makes a mirror inside
            // a mirror return to the original side.
            scope.mirrored ^= axis == 0;
        });
    }
}

void RepeatInRows(std::vector<Scope>& scopes, const Json& rows) {
    for (const Json* row : OneOrMany(rows)) {
        ExpectKeys(*row, "count step");
        const Vector3 step = Numbers<3>(row->At("step"));
        // With a count of 3 and a step of [2, 0, 0] the copies stand at 0, 2 and 4. A further row
        // multiplies the copies of the rows before it.
        Multiply(scopes, Count(row->At("count"), 1),
                 [&](Scope& scope, float copy) { scope.matrix *= Trs(step * copy, kIdentity, kOne); });
    }
}

// Takes a plain count or an object. The turn is about the origin of the space around the part, so
// the part's position sets the radius of the ring.
void RepeatRadially(std::vector<Scope>& scopes, const Json& ring) {
    if (ring.IsObject()) ExpectKeys(ring, "count axis angle");
    const int count = Count(ring.IsObject() ? ring.At("count") : ring, 1);
    Vector3 axis = kZero;
    // Without an axis the ring lies around y.
    axis[ring.Find("axis") ? Axis(ring.At("axis")) : 1] = 1;
    // The angle is the step between neighbours, not the whole sweep. By default 6 copies stand 60
    // degrees apart.
    const float angle = Number(ring, "angle", 360.f / static_cast<float>(count));
    Multiply(scopes, count,
             [&](Scope& scope, float copy) { scope.matrix *= Trs(kZero, AngleAxis(angle * copy, axis), kOne); });
}

/// Turns a tree of parts into one mesh.
class ModelBuilder {
public:
    /// With `onlyBones`, parts on other bones are left out.
    ModelBuilder(const Json& model, const ModelLibrary& library, std::vector<std::string> onlyBones = {})
        : _model(model), _library(library), _rig(model, library), _onlyBones(std::move(onlyBones)) {}

    const Rig& GetRig() const { return _rig; }

    // Serves once per builder, because the mesh is moved out at the end.
    MeshData Build() {
        AddPart(_model, {});
        // Without bone names there is nothing that a weight could refer to.
        if (_mesh.boneNames.empty()) _mesh.boneWeights.clear();
        // White is the neutral colour that `AddRigid` fills in, so an all-white list says nothing.
        if (std::ranges::all_of(_mesh.colors, [](Color color) { return color == kWhite; })) _mesh.colors.clear();
        // With a bone filter, a named part may have no vertices left, which `RangesOf` would
        // refuse.
        if (const Json* shapes = _model.Find("blendShapes"); shapes && _onlyBones.empty()) {
            for (const auto& [name, moves] : shapes->Members()) AddBlendShape(name, moves);
        }
        return std::move(_mesh);
    }

private:
    // Applies the part's own settings to its copy of the scope, makes the copies, and hands each
    // to `AddContent`, which calls back here for inner parts.
    void AddPart(const Json& part, Scope outer) {
        if (const Json* color = part.Find("color")) outer.color = ReadColor(*color);
        if (const Json* subMesh = part.Find("subMesh")) outer.subMesh = Count(*subMesh, 0);
        outer.lump.smooth = Number(part, "smooth", outer.lump.smooth);
        // Once an enclosing part sets these flags, an inner one cannot clear them.
        outer.lump.apart |= Flag(part, "apart");
        outer.lump.subtract |= Flag(part, "subtract");

        const Rig::Point origin = part.Find("position") ? _rig.ReadPoint(part.At("position")) : Rig::Point();
        // A position given by a bone also ties the part to that bone. An explicit "bone" is read
        // afterwards and wins.
        if (!origin.bone.empty()) outer.bone = origin.bone;
        if (const Json* bone = part.Find("bone")) outer.bone = bone->AsString();
        const Matrix4 placement =
            Trs(origin.position, Euler(Vector(part, "rotation", kZero)), Vector(part, "scale", kOne));
        // A single 0 among the scales flattens the part and makes the determinant 0. Negative
        // scales pass.
        if (glm::determinant(placement) == 0) part.Fail("a scale must not be 0");

        // Each step multiplies on the right, so a vertex meets them in reverse: placement, ring,
        // rows, mirror. Mirror "x", 3 rows and a ring of 4 give 2 * 3 * 4 = 24 copies.
        std::vector<Scope> copies{outer};
        if (const Json* axes = part.Find("mirror")) Mirror(copies, *axes);
        if (const Json* rows = part.Find("repeat")) RepeatInRows(copies, *rows);
        if (const Json* ring = part.Find("radial")) RepeatRadially(copies, *ring);

        // Vertices are only ever appended, so everything added from here on, by all copies and
        // inner parts, forms one unbroken range.
        const int firstVertex = _mesh.VertexCount();
        for (Scope& copy : copies) {
            copy.matrix *= placement;
            AddContent(part, copy);
        }
        // Inside a blend the range is empty, since the lumps become vertices only when the whole
        // blend is done.
        if (const Json* name = part.Find("name"))
            _named.push_back({name->AsString(), firstVertex, _mesh.VertexCount()});
    }

    // The order of the branches carries rules. Round solids come before the test for a blend, so
    // inside one they and "parts" pass, while other shapes, "use" and a nested "blend" fail.
    void AddContent(const Json& part, const Scope& scope) {
        // Names the one key that decided the branch, so a part with both "parts" and "box" is
        // refused for the "box". The outermost part is recognised by its address.
        const auto expect = [&](std::string_view key, std::string_view options) {
            ExpectKeys(part, fmt::format("{} {} {} {}", key, options, kPartKeys,
                                         scope.lumps        ? kLumpKeys
                                         : &part == &_model ? kModelKeys
                                                            : ""));
        };
        const ShapeKind* kind = ShapeKind::Of(part);
        if (const Json* parts = part.Find("parts")) {
            expect("parts", "");
            for (const Json& inner : parts->Items()) AddPart(inner, scope);
        } else if (kind && kind->readSolids) {
            expect(kind->key, kind->options);
            AddSolids(kind->readSolids(part.At(kind->key), part, _rig), part, scope);
        } else if (scope.lumps) {
            part.Fail("only a box, roundedBox, sphere, capsule or chain can be blended");
        } else if (kind) {
            expect(kind->key, kind->options);
            AddRigid(kind->readMesh(part.At(kind->key), part), part, scope);
        } else if (part.Find("blend")) {
            expect("blend", "smooth cell");
            AddBlend(part, scope);
        } else if (const Json* other = part.Find("use")) {
            expect("use", "");
            // `AddRigid` takes the mesh by value, so the library's own mesh stays unchanged.
            AddRigid(_library.build(*other), part, scope);
        } else {
            part.Fail(R"(expected a shape such as "roundedBox", or "parts", "blend" or "use")");
        }
    }

    void AddSolids(const std::vector<RoundSolid>& solids, const Json& part, Scope scope) {
        // The solids of one shape share a number: the three links of a four-point chain form one
        // strand. Each copy of the part comes through here separately and gets a new one.
        scope.lump.strand = ++_strands;
        for (const RoundSolid& solid : solids) {
            // A link without a bone keeps that of the link before it, as `scope` lives through the
            // loop. For the points "Hip", "Knee", [0, 0, 0], [0, -1, 0] the bones are Hip, Knee,
            // Knee.
            if (!solid.bone.empty() && !part.Find("bone")) scope.bone = solid.bone;
            if (!scope.lumps) {
                AddRigid(MeshOf(solid, part), part, scope);
            } else if (IsWanted(scope) || scope.lump.subtract) {
                Lump& lump = scope.lumps->emplace_back(scope.lump);
                lump.placement = scope.matrix * solid.placement;
                lump.core = solid.core;
                lump.bottomRadius = solid.radii.x;
                lump.topRadius = solid.radii.y;
                // A lump needs a definite colour, unlike a rigid shape, which may go without.
                lump.color = scope.color.value_or(kWhite);
                lump.bone = BoneIndex(scope, part);
                lump.subMesh = scope.subMesh;
            }
        }
    }

    void AddBlend(const Json& part, Scope scope) {
        // Filled through the pointer in `scope` by the parts below. The pointer must not outlive
        // this call.
        std::vector<Lump> lumps;
        scope.lumps = &lumps;
        // Starts afresh from the blend's own value; the inner parts inherit it until they name
        // another.
        scope.lump.smooth = Number(part, "smooth", kDefaultSmooth);
        for (const Json& inner : part.At("blend").Items()) AddPart(inner, scope);
        _mesh.Append(BlendLumps(lumps, Number(part, "cell", 0)));
    }

    void AddRigid(MeshData shape, const Json& part, const Scope& scope) {
        if (!IsWanted(scope)) return;
        shape.Apply(scope.matrix);
        if (scope.color) {
            // Shapes without colours get white first, so that the product below is the scope's
            // colour itself. Existing colours are tinted.
            shape.colors.resize(shape.vertices.size(), kWhite);
            for (Color& color : shape.colors) color = color * *scope.color;
        }
        const int bone = BoneIndex(scope, part);
        // The whole shape follows one bone at full weight. Without a bone the list stays empty.
        shape.boneWeights.assign(bone >= 0 ? shape.vertices.size() : 0, {{bone}, {1}});
        _mesh.Append(shape, scope.subMesh);
    }

    static std::string BoneOf(const Scope& scope) { return scope.mirrored ? OtherSide(scope.bone) : scope.bone; }

    // Compares the name after mirroring, so a filter for "RightArm" keeps the mirrored copy of a
    // part on "LeftArm". With a filter set, parts without a bone drop out.
    bool IsWanted(const Scope& scope) const {
        return _onlyBones.empty() || std::ranges::count(_onlyBones, BoneOf(scope)) > 0;
    }

    // Numbers bones in the order of their first use, and gives -1 for a part without one.
    int BoneIndex(const Scope& scope, const Json& part) {
        const std::string bone = BoneOf(scope);
        if (bone.empty()) return -1;
        const auto index = std::ranges::find(_mesh.boneNames, bone) - _mesh.boneNames.begin();
        // Not found means the index equals the current size, which is exactly where the new name
        // lands.
        if (index == std::ssize(_mesh.boneNames)) {
            // Looked up before the name is added, so an unknown bone throws while both lists still
            // have the same length. The inverse leads from the model's space to the bone's.
            _mesh.bindPoses.push_back(Inverse(_rig.RestPose(bone, part)));
            _mesh.boneNames.push_back(bone);
        }
        return static_cast<int>(index);
    }

    void AddBlendShape(const std::string& name, const Json& moves) {
        MeshData moved{.vertices = _mesh.vertices, .subMeshes = _mesh.subMeshes};
        // Moves build on one another: each one changes the vertices that the previous one left.
        for (const Json* move : OneOrMany(moves)) Deform(moved.vertices, *move);

        BlendShape shape{name, moved.vertices, moved.MeasureNormals()};
        // Measured in the same way as the moved normals rather than taken from the mesh, so a
        // vertex whose surroundings stay put gets a difference of 0.
        const std::vector<Vector3> restNormals = _mesh.MeasureNormals();
        for (size_t i = 0; i < restNormals.size(); ++i) {
            shape.deltaVertices[i] -= _mesh.vertices[i];
            shape.deltaNormals[i] -= restNormals[i];
        }
        _mesh.blendShapes.push_back(std::move(shape));
    }

    // Reads reach from `_mesh` at rest and writes to `vertices`, so an earlier move does not alter
    // who is in reach of a later one.
    void Deform(std::vector<Vector3>& vertices, const Json& move) const {
        ExpectKeys(move, "part pivot reach move rotate scale");
        const Vector3 pivot = move.Find("pivot") ? _rig.ReadPoint(move.At("pivot")).position : kZero;
        const float reach = Number(move, "reach", kInfinity);
        // Applied to a vertex relative to the pivot, this turns and scales about the pivot, then
        // puts the vertex back with the shift added.
        const Matrix4 matrix =
            Trs(pivot + Vector(move, "move", kZero), Euler(Vector(move, "rotate", kZero)), Vector(move, "scale", kOne));
        for (const NamedRange& range : RangesOf(move.Find("part"))) {
            for (int i = range.first; i < range.end; ++i) {
                // Falls from 1 at the pivot to 0 at `reach`, with one half at half the distance.
                // Without a reach the quotient is 0 and the whole part moves fully.
                const float share = SmoothStep(1, 0, Distance(_mesh.vertices[i], pivot) / reach);
                vertices[i] = Lerp(vertices[i], MultiplyPoint(matrix, vertices[i] - pivot), share);
            }
        }
    }

    // The vertices from `first` up to but not including `end`. Several parts may carry the same
    // name.
    struct NamedRange {
        std::string name;
        int first;
        int end;
    };

    /// The vertices of the parts with this name; all of them without one.
    std::vector<NamedRange> RangesOf(const Json* name) const {
        if (!name) return {{"", 0, _mesh.VertexCount()}};
        std::vector<NamedRange> ranges = _named;
        std::erase_if(ranges, [&](const NamedRange& range) {
            return range.name != name->AsString() || range.first == range.end;
        });
        if (ranges.empty()) name->Fail("no part outside a blend has this name");
        return ranges;
    }

    // Held by reference, so the caller keeps the model and the library alive as long as the
    // builder.
    const Json& _model;
    const ModelLibrary& _library;
    const Rig _rig;
    const std::vector<std::string> _onlyBones;
    MeshData _mesh;
    std::vector<NamedRange> _named;
    int _strands = 0;
};

// Rebuilds the described model with only the parts on the named bones.
MeshData ReadSegment(const Json& model, const ModelLibrary& library) {
    ExpectKeys(model, "name segment of");
    // Must stay alive until the build is over, since the builder refers to it.
    const Json whole = library.describe(model.At("of"));
    const std::vector<std::string> bones = ReadNames(model.At("segment"));
    ModelBuilder builder(whole, library, bones);
    // Called for the check alone: a misspelt bone fails here instead of silently matching no part.
    for (const std::string& bone : bones) builder.GetRig().RestPose(bone, model.At("segment"));

    MeshData segment;
    segment.Append(builder.Build());
    segment.boneWeights.clear();
    // Puts the origin at the first named bone. If that bone rests at [0, 2, 0] unturned, a vertex
    // at y = 2.5 ends at y = 0.5.
    segment.Apply(Inverse(builder.GetRig().RestPose(bones[0], model)));
    return segment;
}

// Works on the finished mesh, unlike `ReadSegment`. It therefore knows just the bones that the
// mesh itself lists, and turns their names into indexes for the cut.
MeshData ReadPiece(const Json& model, const ModelLibrary& library) {
    ExpectKeys(model, "name piece of");
    const MeshData& skin = library.build(model.At("of"));
    std::vector<int> bones;
    for (const std::string& name : ReadNames(model.At("piece"))) {
        const auto bone = std::ranges::find(skin.boneNames, name);
        if (bone == skin.boneNames.end()) model.At("piece").Fail("the mesh has no bone \"" + name + "\"");
        bones.push_back(static_cast<int>(bone - skin.boneNames.begin()));
    }
    return CutPiece(skin, bones);
}

}  // namespace

MeshData ReadModel(const Json& model, const ModelLibrary& library) {
    // Each of the two readers accepts its own few keys, so a model with both "segment" and "piece"
    // is refused.
    if (model.Find("segment")) return ReadSegment(model, library);
    if (model.Find("piece")) return ReadPiece(model, library);
    return ModelBuilder(model, library).Build();
}

}  // namespace Varkel
