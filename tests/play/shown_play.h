#pragma once

// What a page or a transcript shows of a stage's play, held against what the stage plays now. Where the two
// part, the failure reads as a change to the game: the stage, the lines as shown and as played, and the
// command that prints the new text.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace scenario::play {

/// The lines of `before` and `now` as a person reads a change: those that only `before` has marked "-",
/// those that only `now` has marked "+", each change's "-" lines before its "+" lines, and up to two
/// unchanged lines around each change marked " ". A run of unchanged lines left out is a line "...". A
/// line without a line end, which only a text's last line can be, says so. Empty where the texts are equal.
/// Where `before` is quoted from a longer text, `now` is that whole text: the lines of `now` before and after
/// those that the quote stands for are left out.
std::string line_difference(std::string_view before, std::string_view now, bool quoted = false);

/// The line of `text` on which its character at `offset` stands, counted from 1.
int line_at(std::string_view text, std::ptrdiff_t offset);

/// Text that a file shows of a stage's play, from its line `first_line`.
struct Shown {
    std::filesystem::path file;
    int first_line = 1;
    std::string text;
    bool quoted = false;  ///< Only a part of what the stage plays, found anywhere in it.
    std::string where;    ///< Says what shows it, as in "README.md's console block shows".
    std::string renewal;  ///< Says how to print the text anew.
};

struct Played {
    int stage = 0;
    std::filesystem::path stage_file;  ///< As a person finds it from the project's root.
    std::string text;
};

/// A failure where it is mended if the change is meant: at the file's first line that no longer holds.
struct StalePlay {
    std::filesystem::path file;
    int line = 0;
    std::string message;
};

/// None where the text shown is what the stage plays.
std::optional<StalePlay> compare(const Shown& shown, const Played& played);

}  // namespace scenario::play
