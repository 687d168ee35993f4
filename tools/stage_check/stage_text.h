#pragma once

// A stage file as its lines show it: its routines, their calls and comments, and its unit, read from the
// tokens and comments of its text, whatever their layout, as the compiler reads them. A line that is none of
// the lines that a stage is written in is a finding of its own, and the file is read on past it as if it
// were mended, so that one slip makes one finding.

#include "finding.h"
#include "markers.h"
#include "source.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::stage_check {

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

/// A character of a comment that is none of ASCII's, where it stands, and its mend.
struct OddInComment {
    int line;
    std::string where;  ///< "a no-break space (U+00A0) at column 9"
    std::string mend;   ///< "write a plain space"
};

struct RoutineText {
    std::string name;
    int line;
    std::string comment;  ///< The comment lines right above it, joined, without the //.
    int comment_line = 0;
    std::vector<Statement> statements;
    int parting_line = 0;  ///< A blank line that parts it from a comment above, which is then not its own.
    std::optional<OddInComment> odd_in_comment = {};  ///< The first of its comment's, if any.
};

struct UnitText {
    int line;
    std::vector<std::string> listed;  ///< What `stage_unit` binds, init first.
    std::vector<int> listed_lines;    ///< The line of each.
};

struct StageText {
    int stage_id;
    std::vector<RoutineText> routines;
    std::vector<Comment> comments;
    std::optional<UnitText> unit;
    Findings unreadable;  ///< Lines that cannot be read, by the rule `form`.
    std::vector<Marker> markers = {};

    const RoutineText* routine(std::string_view name) const;
};

/// The stage's text read once, its markers with it, which the rules read as no comment.
StageText read_stage(int stage_id, std::string_view text);

/// "11621" and "10245" of "Ids 11621 and 10245 are deliberate: ...", as written, since a slip may make an id
/// that no int holds.
std::vector<std::string> marked_ids(std::string_view comment);

std::string handler_name(int k);

/// 3 for "trigger_handle_3"; 0 for a name that is no handler's.
int handler_number(std::string_view routine);

}  // namespace scenario::stage_check
