/*
 * Copies a value by walking its type description. CopyStored takes the `assign` shortcut where a
 * type has one and otherwise picks a helper by kind; the helpers call it again for each part they
 * contain. The same twin map is handed down through every level, so references nested deep in
 * lists, maps and records are redirected too.
 */
#include "platform/reflect/copy.h"

#include "platform/reflect/type_info.h"

namespace Varkel {
namespace {

void CopyRecord(const TypeInfo& type, void* to, void* from, const TwinMap& twins) {
    // The hook may change the fields, so it runs before any is read. Its counterpart runs once the
    // copy's stored fields are filled.
    if (type.beforeWrite) type.beforeWrite(from);
    for (const FieldInfo& field : type.fields) {
        if (field.isStored) CopyStored(field.Of(to), field.Of(from).address, twins);
    }
    if (type.afterRead) type.afterRead(to);
}

void CopyList(const TypeInfo& type, void* to, void* from, const TwinMap& twins) {
    const size_t size = type.list.size(from);
    // Does nothing for a std::array, whose size is fixed by its type.
    type.list.resize(to, size);
    for (size_t i = 0; i < size; ++i) CopyStored({&type.element(), type.list.at(to, i)}, type.list.at(from, i), twins);
}

void CopyMap(const TypeInfo& type, void* to, void* from, const TwinMap& twins) {
    type.map.clear(to);
    for (size_t i = 0; i < type.map.size(from); ++i) {
        // The key is completed before it is added, because its place in the map depends on its
        // value.
        const std::shared_ptr<void> key = type.key().create();
        CopyStored({&type.key(), key.get()}, type.map.keyAt(from, i), twins);
        CopyStored({&type.element(), type.map.add(to, key.get())}, type.map.valueAt(from, i), twins);
    }
}

void CopyNullable(const TypeInfo& type, void* to, void* from, const TwinMap& twins) {
    const Instance held = type.nullable.get(from);
    if (!held.address) return type.reset(to);
    // `held.type` is the actual type of a Reflected object, so a derived record is not cut down to
    // the declared base.
    CopyStored(type.nullable.emplace(to, *held.type), held.address, twins);
}

void CopyReference(ObjectId& to, const ObjectId& from, const TwinMap& twins) {
    const auto twin = twins.find(from.Find());
    to = twin == twins.end() ? from : twin->second->Id();
}

}  // namespace

void CopyStored(Instance to, const void* from, const TwinMap& twins) {
    const TypeInfo& type = *to.type;
    // Plain records such as Vector3 leave here, although their kind is Record.
    if (type.assign) return type.assign(to.address, from);

    // Only a before-write hook changes the original.
    void* source = const_cast<void*>(from);
    switch (type.kind) {
        case TypeKind::Record: return CopyRecord(type, to.address, source, twins);
        case TypeKind::List: return CopyList(type, to.address, source, twins);
        case TypeKind::Map: return CopyMap(type, to.address, source, twins);
        case TypeKind::Nullable: return CopyNullable(type, to.address, source, twins);
        case TypeKind::ObjectRef:
            return CopyReference(*static_cast<ObjectId*>(to.address), *static_cast<ObjectId*>(source), twins);
        default: return;
    }
}

}  // namespace Varkel
