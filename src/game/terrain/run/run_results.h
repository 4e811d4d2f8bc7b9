#pragma once

namespace orvenfold {

/// How the start of a run went. When a tile's prototypes do not fit, `currentTile` is that tile.
enum class StartResult {
    Started = 1,
    NoGround = -1,  ///< No selected tile, or no mesh source.
    NothingToGenerate = -2,
    NoSplatPrototype = -3,
    OneSplatPrototype = -5,
    FewerSplatPrototypes = -7,  ///< Than the first tile has, like the next.
    FewerDetailPrototypes = -8,
};

/// Why a step of a run has ended.
enum class StepResult {
    NoPixelStep = -1,
    RowBudgetUsed = 1,
    PassComplete = 2,
    EnteredSubGroup = 3,
    FrameTimeUsed = 4,
};

}  // namespace orvenfold
