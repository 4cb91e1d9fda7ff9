#pragma once

#include "playtest/session.h"

namespace Varkel::Playtest {

// Each prints its report on the standard output and says whether all went well.

/// Plays levels `first` to `last`, counted from 1, through the menus between them.
bool Play(const Options& options, int first, int last);

/// Taps, holds and drags at random, then checks that a level can still be started.
bool Monkey(const Options& options, float seconds);

/// Runs the pointer commands in a file.
bool RunScript(const Options& options, const std::filesystem::path& file);

}  // namespace Varkel::Playtest
