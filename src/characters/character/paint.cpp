/*
 * Writes colours straight into a renderer's materials, one slot with its own emission or the whole
 * set at once, and keeps no record of the old ones.
 */
#include "characters/character/paint.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Varkel::Kolvark {

void Paint(Renderer& renderer, int slot, Color color, Color emission) {
    Material& material = renderer.GetMaterial(slot);
    material.color = color;
    material.emission = emission;
}

void Paint(Renderer& renderer, Color color) {
    for (Material* material : renderer.GetMaterials()) material->color = material->emission = color;
}

}  // namespace Varkel::Kolvark
