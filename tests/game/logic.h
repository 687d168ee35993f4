#pragma once

#include <string_view>

namespace game {

/// Starts a stage, as in "stage11102": the number of triggers that it created, or -1 if there is none.
int start_stage(std::string_view unit);

/// The version that the layer linked into this library gives.
std::string_view layer_version();

}  // namespace game
