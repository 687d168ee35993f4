#pragma once

// A stage file as its lines show it, read once. A line that is none of the lines that a stage is written in
// is a finding of its own, and the file is read on past it.

#include "finding.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::stage_check {

/// An argument as written: a plain integer literal, a text in double quotes, or a name of gamedefine.h.
struct Written {
    enum class Form { number, text, enumerator };

    Form form;
    std::string text;         ///< As it stands in the file: 4100, "aa460b", G::ai::RADICAL.
    int value = 0;            ///< The number, or the enumerator's number.
    std::string enumeration;  ///< "ai" for G::ai::RADICAL.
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
    std::string comment;             ///< The last comment above it in its routine, without the //.
    int comment_line = 0;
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
    std::optional<UnitText> unit;
    Findings unreadable;  ///< Lines that cannot be read, by the rule `form`.

    const RoutineText* routine(std::string_view name) const;
};

StageText read_stage(int stage_id, std::string_view text);

std::string handler_name(int k);

/// 3 for "trigger_handle_3"; 0 for a name that is no handler's.
int handler_number(std::string_view routine);

}  // namespace scenario::stage_check
