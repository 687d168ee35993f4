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

/// The next line without its line end, LF or CR LF, and where it is the `first` without a byte order mark;
/// none once the script has ended or cannot be read. A line longer than `longest_line` is cut one character
/// past it, or two where that character is a CR that may begin a CR LF, so that an endless line is refused
/// rather than awaited; the rest of it and its line end stay unread.
std::optional<std::string> read_line(std::istream& script, bool first);

/// Plays one line of a script, or throws a `standin::Refusal` and changes nothing.
void play_line(std::string_view line, standin::Game& game, Transcript& transcript);

}  // namespace scenario::play
