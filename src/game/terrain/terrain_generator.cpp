#include "game/terrain/terrain_generator.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/terrain/terrain.h"
#include "game/terrain/model/data_copy_holder.h"
#include "game/terrain/model/tiles/stored_vegetation.h"
#include "game/terrain/model/tool_records.h"

namespace orvenfold {

// Together, because describing the records that they hold is slow to compile and would otherwise be done twice.
REGISTER(TerrainGenerator, DataCopyHolder, StoredTreeData, StoredDetailData)

GeneratorTools::GeneratorTools()
    : colourPreview(MakeShared<ColourRangePreview>()),
      noisePreview(MakeShared<NoisePreview>()),
      stampPainter(MakeShared<StampPainter>()) {}

}  // namespace orvenfold
