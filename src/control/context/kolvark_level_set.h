#pragma once

#include "flow/levels/level_set.h"

namespace Varkel::Kolvark {

class FatalityLevelData;

/// The game's catalogue of levels, with the table of the stations in each.
class KolvarkLevelSet : public LevelSet {
    VARKEL_TYPE(KolvarkLevelSet, LevelSet);

    Ref<FatalityLevelData> fatalityLevelData;

    /// A copy that plays the levels whose numbers `order` lists, as in "3,1,2"; it lives as long as `owner`. A number
    /// past the last level leaves a gap. Throws for any other fault, and when nothing is left to play.
    KolvarkLevelSet& Reordered(Object& owner, std::string_view order, bool shuffleBySeed) const;
};

}  // namespace Varkel::Kolvark
