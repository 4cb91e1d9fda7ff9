/*
 * Lists the fields of a theme and of its skies for reflection; there is no behaviour here.
 */
#include "control/themes/level_theme_asset.h"

#include "platform/reflect/describe.h"
#include "platform/render/cubemap.h"
#include "platform/render/material.h"
#include "platform/scene/scene_object.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(LevelThemeAsset, skybox, auxSkyboxes, backgroundPrefab, materials);
VARKEL_FIELDS(LevelThemeAsset::Skybox, cube, light);

}  // namespace Varkel::Kolvark
