#pragma once

// A stage file's text as a compiler reads it: its lines, the comments on them and the tokens of its code,
// read once, by plain scanning whose cost grows with nothing but the text's length. A line ends at "\n", at
// "\r\n" or at a lone "\r", and a byte-order mark before the first is no part of it. A slip in the text
// itself, such as a NUL byte, a backslash that would join two lines or a character that C++ does not read in
// code, is a finding at its line, and the text is read on as if it were mended.

#include "finding.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::stage_check {

/// Without the blanks at either end that C++ reads as blanks.
std::string_view trimmed(std::string_view text);

/// A comment's words, without the slashes and blanks before them.
std::string_view comment_words(std::string_view comment);

/// The lines of a text as a compiler counts them.
std::vector<std::string_view> lines_of(std::string_view text);

/// A token of the code, as C++ splits it.
struct Token {
    enum class Kind { word, number, text, punctuator, directive };

    Kind kind;
    std::string text;  ///< As C++ reads it: a digraph as the punctuator that it stands for.
    int line;
};

struct SourceLine {
    std::string_view text;                    ///< As written, without its end.
    std::string_view code;                    ///< Up to its "//" comment, without blanks at either end.
    std::optional<std::string_view> comment;  ///< After the "//".
    std::size_t comment_at = 0;               ///< Where the comment begins in the text, past its "//".
    bool has_tokens = false;
    bool in_block_comment = false;  ///< Wholly or partly inside a comment in /* */, which is a slip.
};

struct Source {
    std::vector<SourceLine> lines;  ///< Line 1 first.
    std::vector<Token> tokens;
    Findings findings;  ///< Of the rule form, by line.
    bool ends_in_block_comment = false;

    const SourceLine& line(int number) const { return lines[static_cast<std::size_t>(number) - 1]; }
};

Source read_source(std::string_view text);

/// A character that is none of ASCII's, which prints like a plain one or not at all, or not as C++ reads it.
struct OddCharacter {
    std::size_t offset;  ///< Its first byte in the text that holds it.
    std::string named;   ///< "a no-break space (U+00A0)", "a Cyrillic "е" (U+0435)".
    std::string plain;   ///< The ASCII that it looks like, " " or "e"; empty where it looks like none.
};

/// The first such character of the text, if any.
std::optional<OddCharacter> first_odd_character(std::string_view text);

/// The text with each character that prints like a plain one written as that one, and each that prints as
/// nothing left out.
std::string plain_text(std::string_view text);

/// "a no-break space (U+00A0) at column 9", the column counted in characters from 1, as editors show it.
std::string where_it_stands(const OddCharacter& odd, std::string_view line);

/// "write a plain space", "write a plain "e"", "remove it".
std::string plain_mend(const OddCharacter& odd);

}  // namespace scenario::stage_check
