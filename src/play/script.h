#pragma once

#include <play/transcript.h>
#include <standin/game.h>

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace scenario::play {

inline constexpr std::size_t longest_line = 4096;

/// The next line without its line end, LF or CR LF, and the `first` without a byte order mark; none once the
/// script has ended or cannot be read. Stops one character past `longest_line`, or two where the first is a
/// CR, so that an endless line is refused rather than awaited, and leaves the line end of a line that long
/// unread.
std::optional<std::string> read_line(std::istream& script, bool first);

/// Plays one line of a script, or throws a `standin::Refusal` and changes nothing.
void play_line(std::string_view line, standin::Game& game, Transcript& transcript);

}  // namespace scenario::play
