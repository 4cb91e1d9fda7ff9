/*
 * Collects the rest pose of each bone in the model's space, from a skeleton template or a table of
 * positions, and resolves points given relative to a bone. The constructor fills the map;
 * afterwards it is only read.
 */
#include "platform/render/modelling/rig.h"

#include "platform/base/text.h"
#include "platform/render/modelling/model_values.h"

namespace Varkel {

using namespace ModelValues;

Rig::Rig(const Json& model, const ModelLibrary& library) {
    const Json* rig = model.Find("rig");
    if (!rig) return;
    if (rig->IsString()) {
        const Json skeleton = library.describe(*rig);
        const Json* root = model.Find("root");
        // Starts below the chosen object with the identity, so that object's own placement does
        // not count and it is no bone itself.
        AddChildren(root ? skeleton.At("children").At(root->AsString()) : skeleton, Matrix4(1), library);
        return;
    }
    for (const auto& [name, position] : rig->Members()) _restPoses[name] = Trs(Numbers<3>(position), kIdentity, kOne);
}

void Rig::AddChildren(const Json& object, const Matrix4& pose, const ModelLibrary& library) {
    const Json* children = object.Find("children");
    if (!children) return;
    for (const auto& [path, written] : children->Members()) {
        // A key may be a path down to the child.
        const std::vector<std::string> names = Split(path, '/');
        // For "Hips/Spine" the parent is looked up as "Hips", which must have been added before.
        // The reference survives later insertions, as a map does not move its elements.
        const Matrix4& parent = names.size() > 1 ? RestPose(names[names.size() - 2], written) : pose;
        const Json child = library.describe(written);
        const Matrix4 childPose = parent * Trs(Vector(child, "position", kZero),
                                               Euler(Vector(child, "rotation", kZero)), Vector(child, "scale", kOne));
        // The first bone of a name stays; a later one does not replace it.
        _restPoses.emplace(names.back(), childPose);
        AddChildren(child, childPose, library);
    }
}

const Matrix4& Rig::RestPose(const std::string& bone, const Json& place) const {
    const auto found = _restPoses.find(bone);
    if (found == _restPoses.end()) place.Fail("the rig has no bone \"" + bone + "\"");
    return found->second;
}

Rig::Point Rig::ReadPoint(const Json& json) const {
    const std::vector<const Json*> items = OneOrMany(json);
    // Without a leading name these are plain numbers, and a single one fills all three axes.
    if (items.empty() || !items[0]->IsString()) return {Numbers<3>(json)};
    if (items.size() != 1 && items.size() != 4) json.Fail("expected a bone and three numbers");
    const Vector3 offset =
        items.size() == 4 ? Vector3(items[1]->AsFloat(), items[2]->AsFloat(), items[3]->AsFloat()) : kZero;
    // The offset counts in the bone's own axes: [0, 1, 0] on an unturned bone at [0, 2, 0] gives
    // [0, 3, 0].
    return {MultiplyPoint(RestPose(items[0]->AsString(), json), offset), items[0]->AsString()};
}

}  // namespace Varkel
