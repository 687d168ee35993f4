#pragma once

// How a host reads the numbers and texts that stages pass. The layer itself never interprets them.

#include <scenario/host/bridge.h>

#include <cstdint>
#include <optional>
#include <string>

namespace scenario {

/// Stage 10105 is in series 1.
constexpr int series_of(int stage_id) {
    return stage_id / 10000;
}

/// Stage 10105 is in chapter 101.
constexpr int chapter_of(int stage_id) {
    return stage_id / 100;
}

/// Stage 10105 has number 5. In series 1, numbers from 11 are the chapter's second run.
constexpr int stage_number_of(int stage_id) {
    return stage_id % 100;
}

/// The name to load: "stage10105".
std::string unit_name(int stage_id);

/// The id of a stage's k-th dialogue, counted from 1; none outside series 1, 6 and 7, which alone show any.
/// A few stages show ids that break this rule, so look texts up by the id that `DIALOGUE` passes.
std::optional<int> dialogue_id(int stage_id, int k);

/// All stages share one map, whose areas are numbered row by row.
inline constexpr int areas_per_row = 159;

/// Area 8958 is in row 56, counted from 0.
constexpr int row_of(int area_id) {
    return area_id / areas_per_row;
}

/// Area 8958 is in column 54, counted from 0.
constexpr int column_of(int area_id) {
    return area_id % areas_per_row;
}

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const Colour&) const = default;
};

/// Reads the colour of a `CHANGE_ALLIANCE`: "aa460b" in lower-case hexadecimal, or 170070011 with three
/// decimal digits a component. None for 0, which means no new colour, and for anything malformed.
std::optional<Colour> read_colour(const Argument& colour);

/// The colour as stages write it: "aa460b".
std::string colour_text(Colour colour);

}  // namespace scenario
