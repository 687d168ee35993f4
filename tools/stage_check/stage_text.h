#pragma once

// A stage file as its lines show it, read once, by plain scanning whose cost and stack grow with nothing but
// the text's length. A line that is none of the lines that a stage is written in is a finding of its own,
// and the file is read on past it.

#include "finding.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::stage_check {

/// Without the blanks at either end that C++ reads as blanks.
std::string_view trimmed(std::string_view text);

/// A comment's words, without the slashes and blanks before them.
std::string_view comment_words(std::string_view comment);

/// The lines of a text as a compiler counts them: each ends at "\n", at "\r\n" or at a lone "\r", and a
/// byte-order mark before the first is no part of it.
std::vector<std::string_view> lines_of(std::string_view text);

/// A line as its code and the comment after it. A "//" in a text in double quotes begins no comment, and a
/// text runs to the first quote that no backslash escapes.
struct SplitLine {
    std::string_view code;                    ///< Up to the comment.
    std::optional<std::string_view> comment;  ///< After the "//".
};
SplitLine split_line(std::string_view line);

/// What a colour may be written as, in the words of the findings that tell a colour.
inline constexpr std::string_view colour_forms =
    "0, six lower-case hexadecimal digits as in \"aa460b\", or red, green and blue in three decimal digits "
    "each as "
    "in 170070011";

/// An argument as written: a plain integer literal, a text in double quotes, or a name of gamedefine.h.
struct Written {
    enum class Form { number, text, enumerator };

    Form form;
    std::string text;         ///< As it stands in the file: 4100, "aa460b", G::ai::RADICAL.
    int value = 0;            ///< The number, or the enumerator's number.
    std::string enumeration;  ///< "ai" for G::ai::RADICAL.
    std::string characters;   ///< A text's characters, its escapes read: aa460b.
};

/// A comment inside a routine, its lines joined, read once however many calls stand below it.
struct Comment {
    int line;
    int routine;                          ///< Its place in StageText::routines.
    std::string text;                     ///< Without the slashes.
    std::vector<std::string> marked_ids;  ///< "11621" of "Id 11621 is deliberate", as written.
};

struct Statement {
    enum class Kind { create, add_event, exec_action, log, messagebox };

    Kind kind;
    int line;
    std::string text;                ///< As written, without its comment.
    int tid_index = 0;               ///< The K of tid[K], for a create or an event.
    std::string name;                ///< The event or action code as named, or the text of the other calls.
    int code = 0;                    ///< That event or action code.
    std::vector<Written> arguments;  ///< Those after the code.
    int above = -1;                  ///< The last comment above it in its routine, in StageText::comments.
    int trailing = -1;               ///< The comment after it on its line, likewise.
};

struct RoutineText {
    std::string name;
    int line;
    std::string comment;  ///< The comment lines right above it, joined, without the //.
    int comment_line = 0;
    std::vector<Statement> statements;
    int parting_line = 0;  ///< A blank line that parts it from a comment above, which is then not its own.
};

struct UnitText {
    int line;
    std::vector<std::string> listed;  ///< What `stage_unit` binds, init first.
};

struct StageText {
    int stage_id;
    std::vector<RoutineText> routines;
    std::vector<Comment> comments;
    std::optional<UnitText> unit;
    Findings unreadable;  ///< Lines that cannot be read, by the rule `form`.

    const RoutineText* routine(std::string_view name) const;
};

StageText read_stage(int stage_id, std::string_view text);

/// "11621" and "10245" of "Ids 11621 and 10245 are deliberate: ...", as written, since a slip may make an id
/// that no int holds.
std::vector<std::string> marked_ids(std::string_view comment);

std::string handler_name(int k);

/// 3 for "trigger_handle_3"; 0 for a name that is no handler's.
int handler_number(std::string_view routine);

}  // namespace scenario::stage_check
