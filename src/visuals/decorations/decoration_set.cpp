/*
 * Resolves the small keys used by level components into tile drawers, polygon drawers and visual
 * sets. The drawer references hold plain assets, and the drawing interface is looked for by a cast
 * on each request, not at load. A lookup therefore has two places to fail, the key and the cast,
 * and both come out as null.
 */
#include "visuals/decorations/decoration_set.h"

#include "level/runtime/level.h"
#include "platform/assets/content_reader.h"
#include "platform/render/material.h"
#include "visuals/decorations/visual_set.h"
#include "visuals/interfaces/piece_visualizer.h"
#include "visuals/interfaces/polygon_visualizer.h"

namespace Varkel {

VARKEL_FIELDS(DecorationSet, _tileSets, _polygonVisualizers, _visualSets);
VARKEL_FIELDS(DecorationSet::PieceVisualizerReference, _reference);
VARKEL_FIELDS(DecorationSet::PolygonVisualizerReference, _reference);
VARKEL_FIELDS(DecorationSet::PieceVisualizerRefMap);
VARKEL_FIELDS(DecorationSet::PolygonVisualizerRefMap);
VARKEL_FIELDS(DecorationSet::VisualSetMap);
VARKEL_FIELDS(DecorationSet::MaterialMap);

namespace {

// Gives an empty reference a printable name, so both `ToString` methods work without an asset.
std::string NameOf(const Ref<Asset>& asset) {
    return asset ? asset->Name() : "null";
}

}  // namespace

IPieceVisualizer* DecorationSet::PieceVisualizerReference::Visualizer() const {
    // Casting a null pointer gives null, so an empty reference and an asset of another kind look
    // the same to the caller.
    return dynamic_cast<IPieceVisualizer*>(_reference.Get());
}

std::string DecorationSet::PieceVisualizerReference::ToString() const {
    return NameOf(_reference);
}

void DecorationSet::PieceVisualizerReference::ReadContent(const Json& json, ContentReader& reader) {
    // No check for a tile drawer is made here; an asset of the wrong kind shows itself later, as a
    // null from `Visualizer`.
    reader.Read(json, _reference);
}

IPolygonVisualizer* DecorationSet::PolygonVisualizerReference::Visualizer() const {
    return dynamic_cast<IPolygonVisualizer*>(_reference.Get());
}

std::string DecorationSet::PolygonVisualizerReference::ToString() const {
    return NameOf(_reference);
}

void DecorationSet::PolygonVisualizerReference::ReadContent(const Json& json, ContentReader& reader) {
    reader.Read(json, _reference);
}

IPieceVisualizer* DecorationSet::GetPieceVisualizer(int index) const {
    const PieceVisualizerReference* reference = _tileSets.Find(index);
    return reference ? reference->Visualizer() : nullptr;
}

IPolygonVisualizer* DecorationSet::GetPolygonVisualizer(int index) const {
    const PolygonVisualizerReference* reference = _polygonVisualizers.Find(index);
    return reference ? reference->Visualizer() : nullptr;
}

VisualSet* DecorationSet::GetVisualSet(int setId) const {
    const Ref<VisualSet>* set = _visualSets.Find(setId);
    // Null covers both an unknown key and a known key whose reference is empty.
    return set ? set->Get() : nullptr;
}

DecorationSet* DecorationSet::Of(const Level& level) {
    return level.decorationSet.GetAsset<DecorationSet>();
}

}  // namespace Varkel
