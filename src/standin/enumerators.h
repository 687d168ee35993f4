#pragma once

// The enumerators of gamedefine.h by name, for reading and writing them as text. The build writes the list
// from the header itself, so that the two cannot differ.

#include <span>
#include <string_view>

namespace scenario::standin {

struct Enumerator {
    std::string_view enumeration;  ///< "ai", as in gamedefine::ai.
    std::string_view name;         ///< "RADICAL".
    int value;
};

/// Every enumerator of gamedefine.h, in the order written there.
std::span<const Enumerator> gamedefine_enumerators();

}  // namespace scenario::standin
