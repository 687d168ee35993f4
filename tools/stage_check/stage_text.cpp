#include "stage_text.h"

#include <standin/enumerators.h>
#include <standin/signatures.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <utility>

namespace scenario::stage_check {
namespace {

bool is_word(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

// The index of the quote that ends the text opened at `open`, past its escapes; npos if the line ends first.
std::size_t text_end(std::string_view code, std::size_t open) {
    for (std::size_t at = open + 1; at < code.size(); ++at) {
        if (code[at] == '\\') {
            ++at;
        } else if (code[at] == '"') {
            return at;
        }
    }
    return std::string_view::npos;
}

// Where `what` first stands in the code outside its texts; npos if nowhere.
std::size_t find_outside_texts(std::string_view code, std::string_view what) {
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '"') {
            at = text_end(code, at);
            if (at == std::string_view::npos) return at;
        } else if (code.substr(at, what.size()) == what) {
            return at;
        }
    }
    return std::string_view::npos;
}

bool closes_its_texts(std::string_view code) {
    for (std::size_t at = code.find('"'); at != std::string_view::npos; at = code.find('"', at + 1)) {
        at = text_end(code, at);
        if (at == std::string_view::npos) return false;
    }
    return true;
}

// The layout is make format's concern, so blanks outside texts make no difference to a line's reading, but
// for one that parts two words: "extern const StageUnit unit=stage_unit<init>;".
std::string normalized(std::string_view code) {
    std::string compact;
    bool blank = false;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (is_blank(c)) {
            blank = true;
            continue;
        }
        if (blank && !compact.empty() && is_word(compact.back()) && is_word(c)) compact += ' ';
        blank = false;
        if (c != '"') {
            compact += c;
            continue;
        }
        const std::size_t end = text_end(code, at);
        if (end == std::string_view::npos) return compact.append(code.substr(at));
        compact.append(code.substr(at, end + 1 - at));
        at = end;
    }
    return compact;
}

// How many more "(" than ")" the code opens, outside its texts.
int open_parentheses(std::string_view code) {
    int depth = 0;
    for (std::size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '"') {
            at = text_end(code, at);
            if (at == std::string_view::npos) break;
        } else if (code[at] == '(') {
            ++depth;
        } else if (code[at] == ')') {
            --depth;
        }
    }
    return depth;
}

// Whether more follows a ");" outside a text: "T::exec_action(...);T::exec_action(...);".
bool holds_more_than_one_call(std::string_view compact) {
    const std::size_t end = find_outside_texts(compact, ");");
    return end != std::string_view::npos && end + 2 != compact.size();
}

bool starts_with_word(std::string_view code, std::string_view word) {
    return code.starts_with(word) && (code.size() == word.size() || !is_word(code[word.size()]));
}

bool is_control(std::string_view code) {
    for (const std::string_view word : {"if", "else", "for", "while", "do", "switch", "case", "default",
                                        "return", "goto", "break", "continue"}) {
        if (starts_with_word(code, word)) return true;
    }
    return false;
}

// The name of "void NAME() {" or "void NAME() {}", as make format writes a routine's first line.
std::optional<std::string_view> opened_routine(std::string_view line) {
    constexpr std::string_view head = "void ";
    if (!line.starts_with(head)) return std::nullopt;
    std::string_view rest = line.substr(head.size());
    const auto name_end = static_cast<std::size_t>(std::ranges::find_if_not(rest, is_word) - rest.begin());
    const std::string_view name = rest.substr(0, name_end);
    rest.remove_prefix(name_end);
    if (name.empty() || (rest != "() {" && rest != "() {}")) return std::nullopt;
    return name;
}

// The NAME of a line that begins a routine otherwise: "inline void NAME(...", "void NAME()", or one with a
// comment after its brace.
std::optional<std::string_view> other_routine(std::string_view line) {
    for (std::size_t at = line.find("void"); at != std::string_view::npos; at = line.find("void", at + 1)) {
        if (at > 0 && !is_blank(line[at - 1])) continue;
        std::string_view rest = line.substr(at + 4);
        if (rest.empty() || !is_blank(rest.front())) continue;
        rest = trimmed(rest);
        const auto name_end =
            static_cast<std::size_t>(std::ranges::find_if_not(rest, is_word) - rest.begin());
        if (name_end == 0) continue;
        if (trimmed(rest.substr(name_end)).starts_with('(')) return rest.substr(0, name_end);
    }
    return std::nullopt;
}

bool begins_unit(std::string_view code) {
    for (const std::string_view word : {"extern ", "const "}) {
        if (code.starts_with(word)) code = trimmed(code.substr(word.size()));
    }
    if (!starts_with_word(code, "StageUnit")) return false;
    const std::string_view rest = trimmed(code.substr(9));  // The name may follow on the next line.
    return rest.empty() || starts_with_word(rest, "unit");
}

// The code's "T::" or "trigger::".
bool eat_trigger(std::string_view& code) {
    for (const std::string_view name : {"T::", "trigger::"}) {
        if (code.starts_with(name)) {
            code.remove_prefix(name.size());
            return true;
        }
    }
    return false;
}

bool eat(std::string_view& code, std::string_view what) {
    if (!code.starts_with(what)) return false;
    code.remove_prefix(what.size());
    return true;
}

// Whether the code begins one of the calls that a stage makes, "T::exec_action(" and the others.
bool begins_call(std::string_view compact) {
    if (compact.starts_with("tid[") || compact.starts_with("util::")) return true;
    return eat_trigger(compact) && (compact.starts_with("exec_action(") ||
                                    compact.starts_with("add_event(") || compact.starts_with("create("));
}

std::string_view eat_word(std::string_view& code) {
    const auto end = static_cast<std::size_t>(std::ranges::find_if_not(code, is_word) - code.begin());
    const std::string_view word = code.substr(0, end);
    code.remove_prefix(end);
    return word;
}

std::string_view eat_digits(std::string_view& code) {
    const auto end = static_cast<std::size_t>(std::ranges::find_if_not(code, is_digit) - code.begin());
    const std::string_view digits = code.substr(0, end);
    code.remove_prefix(end);
    return digits;
}

// The characters of a text written "...", its escapes read as C++ reads them; an escape that it does not
// read, such as \x62, as the error.
struct ReadText {
    std::string characters;
    std::string unread_escape;
};

ReadText read_text(std::string_view written) {
    ReadText read;
    constexpr std::string_view escaped = "'\"?\\abfnrtv";
    constexpr std::string_view meant = "'\"?\\\a\b\f\n\r\t\v";
    for (std::size_t at = 1; at + 1 < written.size(); ++at) {
        if (written[at] != '\\') {
            read.characters += written[at];
            continue;
        }
        const std::size_t which = escaped.find(written[++at]);
        if (which == std::string_view::npos) {
            read.unread_escape = std::string(written.substr(at - 1, 2));
            return read;
        }
        read.characters += meant[which];
    }
    return read;
}

// The codes of either kind run from 0 without a gap.
std::optional<int> code_named(bool event, std::string_view name) {
    const auto signature_of = event ? standin::event_signature : standin::action_signature;
    for (int code = 0; const standin::Signature* signature = signature_of(code); ++code) {
        if (signature->name == name) return code;
    }
    return std::nullopt;
}

std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

class Reader {
public:
    explicit Reader(int stage_id) { stage_.stage_id = stage_id; }

    StageText read(std::string_view text) {
        for (const std::string_view line : lines_of(text)) {
            ++line_;
            read_line(line);
        }
        finish();
        for (Comment& comment : stage_.comments) comment.marked_ids = marked_ids(comment.text);
        return std::move(stage_);
    }

private:
    enum class Where { unit_level, opening_brace, routine, unit, split_call };

    void read_line(std::string_view line) {
        if (in_block_comment_) {
            in_block_comment_ = line.find("*/") == std::string_view::npos;
            return;
        }
        const SplitLine split = split_line(line);
        if (const std::size_t start = find_outside_texts(split.code, "/*"); start != std::string_view::npos) {
            report("write comments with // at the start of each line, not " + quoted(trimmed(line)));
            in_block_comment_ = split.code.find("*/", start + 2) == std::string_view::npos;
            return;
        }
        if (line.find('\0') != std::string_view::npos) report("this line holds a NUL byte: remove it");
        if (trimmed(line).ends_with('\\')) {
            report(
                "this line ends in \"\\\", which joins the next line to it as C++ reads them: remove the "
                "backslash");
        }
        // An empty comment is no comment: the trace of a marker that the rules are not to read.
        if (split.comment && comment_words(*split.comment).empty()) line = split.code;
        switch (where_) {
            case Where::unit_level: return at_unit_level(trimmed(line), split);
            case Where::opening_brace:  // After "void NAME()" alone.
                where_ = trimmed(line) == "{" ? Where::routine : Where::unit_level;
                if (where_ == Where::unit_level) at_unit_level(trimmed(line), split);
                return;
            case Where::routine: return in_routine(trimmed(line), split);
            case Where::unit: return in_unit(split);
            case Where::split_call: return in_split_call(trimmed(line), split);
        }
    }

    void finish() {
        if (in_block_comment_) return;  // What follows a comment that is never closed is that comment's.
        if (included_line_ == 0 && (stage_.unit || !stage_.routines.empty())) {
            report_at(1,
                      "the file does not include the stage's header: begin it with "
                      "#include <scenario/trigger/stage.h>");
        }
        if (where_ == Where::routine)
            report("the file ends inside " + stage_.routines.back().name +
                   ": end it with a \"}\" alone on its line");
        if (where_ == Where::unit)
            report_at(unit_line_, "the file ends inside the definition of its unit: end it with \";\"");
        if (where_ == Where::split_call) report_at(split_line_, keep_on_one_line);
        if (where_ == Where::unit_level && namespace_line_ != 0 && !namespace_closed_) {
            report("the namespace opened at line " + std::to_string(namespace_line_) +
                   " is not closed: end the file with \"}  // " + namespace_name_ + '"');
        }
        if (where_ == Where::unit_level && !stage_.unit && stage_.unreadable.empty()) {
            report(
                "the file defines no unit: end it with "
                "extern const StageUnit unit = stage_unit<init, trigger_handle_1, ...>;");
        }
    }

    static constexpr std::string_view keep_on_one_line =
        "keep each call on one line, so that it can be checked";

    void at_unit_level(std::string_view line, const SplitLine& split) {
        const std::string_view code = trimmed(split.code);
        if (code.empty() && split.comment) {
            const std::string text(comment_words(*split.comment));
            if (comment_.empty()) comment_line_ = line_;
            comment_ += (comment_.empty() || text.empty() ? "" : " ") + text;
            return;
        }
        const std::string comment = std::exchange(comment_, {});
        const int parting = std::exchange(parting_line_, 0);
        if (code.empty()) {
            parting_line_ = comment.empty() ? parting : line_;
            return;
        }
        const std::string compact = normalized(code);
        if (compact == "#include<scenario/trigger/stage.h>") {
            included_line_ = line_;
            return;
        }
        if (compact == "using T=trigger;" || compact == "using G=gamedefine;" ||
            compact == "TriggerIds tid;") {
            declared_.insert(compact);
            return;
        }
        if (compact == "}") return close_namespace(split);
        if (compact.starts_with("namespace ") && compact.ends_with("{")) return open_namespace(line, compact);
        if (const std::optional<std::string_view> name = opened_routine(line)) {
            if (stage_.unit) {
                report("define " + std::string(*name) + " above the unit's definition at line " +
                       std::to_string(stage_.unit->line) + ", which can bind only the routines above it");
            }
            begin_routine(std::string(*name), comment, parting);
            if (!line.ends_with('}')) where_ = Where::routine;
        } else if (const std::optional<std::string_view> other = other_routine(line)) {
            report("write a routine's first line as \"void " + std::string(*other) + "() {\", not " +
                   quoted(line));
            begin_routine(std::string(*other), comment, parting);
            if (code.ends_with('{')) where_ = Where::routine;
            if (!code.ends_with('{') && !code.ends_with('}')) where_ = Where::opening_brace;
        } else if (begins_unit(code)) {
            unit_line_ = line_;
            unit_text_.clear();
            where_ = Where::unit;
            in_unit(split);
        } else {
            report(quoted(line) +
                   " is none of the lines that a stage holds between its routines: // comments, "
                   "\"void NAME() {\" and the definition of its unit");
        }
    }

    // A namespace of no stage's name is read as the stage's own, once told, so that its "}" closes it.
    void open_namespace(std::string_view line, const std::string& compact) {
        const std::string name = compact.substr(10, compact.size() - 11);
        const std::string own = "namespace scenario::stage" + std::to_string(stage_.stage_id);
        const bool of_a_stage = name.starts_with("scenario::stage") && name.size() > 15 &&
                                std::ranges::all_of(name.substr(15), is_digit);
        if (!of_a_stage) {
            report(quoted(line) + " is none of the lines that a stage holds between its routines: write \"" +
                   own + " {\"");
        } else if (namespace_line_ != 0) {
            report("the file's lines are one namespace, opened at line " + std::to_string(namespace_line_) +
                   ", and not a second " + quoted(line));
        }
        if (namespace_line_ == 0) {
            namespace_line_ = line_;
            namespace_name_ = of_a_stage ? "namespace " + name : own;
        }
        namespace_closed_ = 0;
    }

    void close_namespace(const SplitLine& split) {
        if (namespace_line_ == 0 || namespace_closed_) {
            report(namespace_line_ == 0
                       ? "this \"}\" closes nothing, since no namespace is open: remove it"
                       : "this \"}\" closes nothing, since the namespace is closed at line " +
                             std::to_string(namespace_closed_) + ": remove it");
            return;
        }
        namespace_closed_ = line_;
        if (split.comment && trimmed(*split.comment) != namespace_name_) {
            report("close the namespace as it is opened at line " + std::to_string(namespace_line_) +
                   ", with \"}  // " + namespace_name_ + "\", not \"}  //" + std::string(*split.comment) +
                   '"');
        }
    }

    void begin_routine(const std::string& name, const std::string& comment, int parting) {
        if (const auto [first, fresh] = routine_lines_.emplace(name, line_); !fresh) {
            report(name + " is defined a second time here, first at line " + std::to_string(first->second) +
                   ": a stage defines each routine once");
        }
        stage_.routines.push_back({name, line_, comment, comment_line_, {}, parting});
        above_ = -1;
        blocks_ = 0;
        in_comment_ = false;  // A comment that ends the routine before is not this one's.
        reported_control_ = false;
        last_code_line_ = line_;
    }

    int routine_index() const { return static_cast<int>(stage_.routines.size()) - 1; }

    std::string who() const {
        const std::string& name = stage_.routines.back().name;
        const int k = handler_number(name);
        return k > 0 ? "trigger " + std::to_string(k) + "'s handler" : name;
    }

    void in_routine(std::string_view line, const SplitLine& split) {
        const std::string_view code = trimmed(split.code);
        if (code.starts_with('}') && blocks_ == 0) {
            where_ = Where::unit_level;
            if (normalized(code) == "};") {
                report("end " + stage_.routines.back().name +
                       " with a \"}\" alone on its line, without a stray \";\"");
            } else if (line != "}") {
                report("end " + stage_.routines.back().name +
                       " with a \"}\" alone on its line, and put what follows it above the routine, not " +
                       quoted(line));
            }
            return;
        }
        if (code.empty() && split.comment) return comment_in_routine(*split.comment);
        in_comment_ = false;
        if (code.empty()) return;
        if (runs_on_into_the_next(line, code)) return;
        last_code_line_ = line_;
        if (blocks_ > 0 || is_control(code) || code == "{") return read_control(line, code);

        const std::string compact = normalized(code);
        if (!closes_its_texts(compact)) {
            report(quoted(code) + " holds a text that is not closed: end it with a double quote");
            return;
        }
        const bool is_call = begins_call(compact);
        if (is_call && open_parentheses(compact) > 0) {
            split_line_ = line_;
            split_code_ = code;
            split_depth_ = open_parentheses(compact);
            where_ = Where::split_call;
            return;
        }
        if (compact.ends_with(");}")) {
            report("end " + stage_.routines.back().name +
                   " with a \"}\" alone on the line below, not after " +
                   quoted(trimmed(code.substr(0, code.size() - 1))));
            where_ = Where::unit_level;
            return;
        }
        if (compact.ends_with(";;")) {
            report(quoted(code) + " ends in a stray \";\": drop it");
            return;
        }
        if (is_call && !compact.ends_with(';')) {
            report(quoted(code) + " does not end in \";\": end the call with one");
            return;
        }
        if (holds_more_than_one_call(compact)) {
            report(quoted(code) + " holds more than one call: write one call a line");
            return;
        }
        if (compact == "TriggerIds tid;" && handler_number(stage_.routines.back().name) == 0) {
            declared_.insert(compact);
            return;
        }
        Statement statement{};
        statement.line = line_;
        statement.text = code;
        statement.above = above_;
        if (split.comment) {
            statement.trailing = static_cast<int>(stage_.comments.size());
            stage_.comments.push_back(
                {line_, routine_index(), std::string(comment_words(*split.comment)), {}});
        }
        if (!read_statement(compact, code, statement)) return;
        stage_.routines.back().statements.push_back(std::move(statement));
    }

    // A line of a comment inside a routine. As between routines, a bare "//" begins no comment: a comment
    // stands at its first text.
    void comment_in_routine(std::string_view comment) {
        const std::string text(comment_words(comment));
        if (!in_comment_ || above_ < 0) {
            if (text.empty()) return;
            above_ = static_cast<int>(stage_.comments.size());
            stage_.comments.push_back({line_, routine_index(), text, {}});
        } else if (!text.empty()) {
            std::string& joined = stage_.comments[static_cast<std::size_t>(above_)].text;
            joined += (joined.empty() ? "" : " ") + text;
        }
        in_comment_ = true;
    }

    // A routine whose closing brace is missing runs on into the next routine or the unit, as the compiler
    // reads it: the brace belongs after the routine's last line of code.
    bool runs_on_into_the_next(std::string_view line, std::string_view code) {
        const std::optional<std::string_view> next = opened_routine(line);
        if (!next && !begins_unit(code)) return false;
        report_at(last_code_line_, "end " + stage_.routines.back().name +
                                       " after this line with a \"}\" alone on its line: it runs on into " +
                                       (next ? std::string(*next) : "the definition of its unit"));
        at_unit_level(line, split_line(line));
        return true;
    }

    // A condition or a loop, with what it encloses: one finding for the routine, and its braces matched.
    void read_control(std::string_view line, std::string_view code) {
        if (!reported_control_) {
            report(who() + " holds no conditions, loops or returns, only calls, and so not " + quoted(line));
            reported_control_ = true;
        }
        if (code.starts_with('}')) --blocks_;
        if (code.ends_with('{')) ++blocks_;
    }

    // The lines of a call that make format split, up to its end.
    void in_split_call(std::string_view line, const SplitLine& split) {
        const std::string compact = normalized(trimmed(split.code));
        if (begins_call(compact) || compact.starts_with('}') || opened_routine(line)) {
            report_at(split_line_, quoted(split_code_) + " is not closed: end the call with \");\"");
            where_ = Where::routine;
            return in_routine(line, split);
        }
        split_depth_ += open_parentheses(compact);
        if (split_depth_ > 0) return;
        where_ = Where::routine;
        if (split.comment) {
            report_at(split_line_,
                      "make format splits this call to keep its trailing comment within 110 columns: put the "
                      "comment on a line of its own above the call");
        } else {
            report_at(split_line_, keep_on_one_line);
        }
    }

    bool read_statement(std::string_view compact, std::string_view code, Statement& statement) {
        const bool in_init = handler_number(stage_.routines.back().name) == 0;
        if (!declared_for(compact)) return false;
        using enum Statement::Kind;
        std::string_view rest = compact;
        if (eat(rest, "tid[")) {
            if (!read_tid_index(rest, statement) || !eat(rest, "]=") || !eat_trigger(rest) ||
                !eat(rest, "create(")) {
                return none_of_its_lines(in_init, code);
            }
            statement.kind = create;
            return read_call_text(rest, in_init, code, statement);
        }
        if (eat(rest, "util::")) {
            const bool log_line = eat(rest, "log(");
            if (!log_line && !eat(rest, "messagebox(")) return none_of_its_lines(in_init, code);
            statement.kind = log_line ? log : messagebox;
            return read_call_text(rest, in_init, code, statement);
        }
        if (!eat_trigger(rest)) return none_of_its_lines(in_init, code);
        if (eat(rest, "add_event(tid[")) {
            if (!read_tid_index(rest, statement) || !eat(rest, "],") || !eat_trigger(rest) ||
                !eat(rest, "event::")) {
                return none_of_its_lines(in_init, code);
            }
            statement.kind = add_event;
        } else if (eat(rest, "exec_action(") && eat_trigger(rest) && eat(rest, "action::")) {
            statement.kind = exec_action;
        } else {
            return none_of_its_lines(in_init, code);
        }
        statement.name = eat_word(rest);
        if (statement.name.empty() || !rest.ends_with(");") || (!rest.starts_with(',') && rest != ");")) {
            return none_of_its_lines(in_init, code);
        }
        rest.remove_suffix(2);
        return read_code(statement) && read_arguments(rest, statement);
    }

    // The text that ends a call, "...");, its escapes read, as the statement's name.
    bool read_call_text(std::string_view rest, bool in_init, std::string_view code, Statement& statement) {
        const std::size_t end = rest.starts_with('"') ? text_end(rest, 0) : std::string_view::npos;
        if (end == std::string_view::npos || rest.substr(end + 1) != ");")
            return none_of_its_lines(in_init, code);
        const ReadText text = read_text(rest.substr(0, end + 1));
        if (!text.unread_escape.empty()) return read_fails(unread_escape(text, rest.substr(0, end + 1)));
        statement.name = text.characters;
        return true;
    }

    // The names that a call uses must be declared above it, as C++ reads them: each told once, where first
    // used.
    bool declared_for(std::string_view compact) {
        struct Needed {
            std::string_view used;
            std::string_view declaration;
            std::string_view where;
        };
        static constexpr std::array<Needed, 3> needed = {{
            {"T::", "using T=trigger;", "using T = trigger;\" below the namespace's opening line"},
            {"G::", "using G=gamedefine;", "using G = gamedefine;\" below the namespace's opening line"},
            {"tid[", "TriggerIds tid;", "TriggerIds tid;\" as init's first line"},
        }};
        for (const Needed& each : needed) {
            if (compact.find(each.used) == std::string_view::npos || declared_.contains(each.declaration) ||
                !missing_told_.emplace(each.declaration).second) {
                continue;
            }
            report(std::string(each.used) + " is used here, but nothing above declares it: write \"" +
                   std::string(each.where));
            return false;
        }
        return true;
    }

    // The K of tid[K], written as C++ reads it.
    bool read_tid_index(std::string_view& rest, Statement& statement) {
        const std::string_view digits = eat_digits(rest);
        if (digits.empty() || digits.size() > 9 || !rest.starts_with(']')) return false;
        statement.tid_index = std::stoi(std::string(digits));
        if (digits.size() > 1 && digits.front() == '0') {
            report(as_octal("tid[" + std::string(digits) + ']', digits));
        }
        return true;
    }

    // "C++ reads tid[010] as tid[8], since a number that begins with 0 is octal: write tid[10]", where
    // `written` holds the digits.
    static std::string as_octal(const std::string& written, std::string_view digits) {
        int read = 0;
        const char* const last = digits.data() + digits.size();
        const auto [end, error] = std::from_chars(digits.data(), last, read, 8);
        const bool octal = error == std::errc{} && end == last;
        const std::string meant(digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1)));
        const auto with = [&](const std::string& number) {
            std::string text = written;
            text.replace(text.find(digits), digits.size(), number);
            return text;
        };
        return (octal ? "C++ reads " + written + " as " + with(std::to_string(read))
                      : "C++ cannot read " + written) +
               ", since a number that begins with 0 is octal: write " + with(meant);
    }

    bool read_fails(const std::string& message) {
        report(message);
        return false;
    }

    bool none_of_its_lines(bool in_init, std::string_view code) {
        // A slip reported while reading the line, such as a leading zero, is the line's one finding.
        if (!stage_.unreadable.empty() && stage_.unreadable.back().line == line_) return false;
        report(
            who() + " may hold " +
            (in_init
                 ? "tid[k] = T::create(\"trigger_handle_k\") and T::add_event(tid[k], T::event::NAME, ...)"
                 : "T::exec_action(T::action::NAME, ...), util::log(\"...\") and util::messagebox(\"...\")") +
            ", one call a line, and not " + quoted(code));
        return false;
    }

    static std::string unread_escape(const ReadText& read, std::string_view text) {
        return "cannot read the escape " + read.unread_escape + " in the text " + std::string(text) +
               ": write the character itself, or one of \\\" \\\\ \\n \\t";
    }

    bool read_code(Statement& statement) {
        const bool event = statement.kind == Statement::Kind::add_event;
        const std::optional<int> code = code_named(event, statement.name);
        if (!code) {
            report(std::string("trigger.h names no ") + (event ? "event " : "action ") + statement.name);
            return false;
        }
        statement.code = *code;
        return true;
    }

    // ",4100,G::ai::RADICAL,"aa460b"", each argument a plain literal or a name of gamedefine.h.
    bool read_arguments(std::string_view rest, Statement& statement) {
        const standin::Signature* signature = statement.kind == Statement::Kind::add_event
                                                  ? standin::event_signature(statement.code)
                                                  : standin::action_signature(statement.code);
        while (!rest.empty()) {
            rest.remove_prefix(1);  // The comma.
            const std::size_t end = std::min(find_outside_texts_and_brackets(rest), rest.size());
            const std::string_view written = rest.substr(0, end);
            std::string problem;
            const std::optional<Written> argument = read_argument(written, problem);
            if (!argument) {
                const std::size_t place = statement.arguments.size();
                const bool colour = place < signature->parameters.size() &&
                                    signature->parameters[place].kind == standin::Kind::colour;
                if (!problem.empty()) return read_fails(problem);
                return read_fails(
                    "cannot read the argument " + quoted(written) + ": " +
                    (colour ? std::string(signature->name) + "'s colour takes " + std::string(colour_forms)
                            : "write a number in digits, a text in double quotes, and a name of "
                              "gamedefine.h as in G::ai::RADICAL"));
            }
            statement.arguments.push_back(*argument);
            rest.remove_prefix(end);
        }
        return true;
    }

    // The next comma that parts two arguments: none inside a text or a pair of brackets.
    static std::size_t find_outside_texts_and_brackets(std::string_view rest) {
        int depth = 0;
        for (std::size_t at = 0; at < rest.size(); ++at) {
            const char c = rest[at];
            if (c == '"') {
                at = text_end(rest, at);
                if (at == std::string_view::npos) return rest.size();
            } else if (c == '(' || c == '{' || c == '[') {
                ++depth;
            } else if (c == ')' || c == '}' || c == ']') {
                --depth;
            } else if (c == ',' && depth <= 0) {
                return at;
            }
        }
        return rest.size();
    }

    // Where it reads no argument, `problem` may say why in a sentence of its own.
    static std::optional<Written> read_argument(std::string_view text, std::string& problem) {
        const std::string written(text);
        if (text.size() >= 2 && text.front() == '"' && text_end(text, 0) == text.size() - 1) {
            ReadText read = read_text(text);
            if (!read.unread_escape.empty()) {
                problem = unread_escape(read, text);
                return std::nullopt;
            }
            return Written{Written::Form::text, written, 0, {}, std::move(read.characters)};
        }
        std::string_view digits = text;
        eat(digits, "-");
        if (!digits.empty() && std::ranges::all_of(digits, is_digit)) {
            if (digits.size() > 1 && digits.front() == '0') {
                problem = as_octal(written, digits);
                return std::nullopt;
            }
            // C++ reads -2147483648 as the negation of a long, which no argument takes.
            int value = 0;
            if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{}) {
                problem = "C++ reads " + written +
                          " as a long, but an argument is an int, from -2147483647 to "
                          "2147483647: write a number within them";
                return std::nullopt;
            }
            return Written{Written::Form::number, written, text.starts_with('-') ? -value : value, {}, {}};
        }
        std::string_view name = text;
        if (!eat(name, "G::") && !eat(name, "gamedefine::")) return std::nullopt;
        const std::string_view enumeration = eat_word(name);
        if (!eat(name, "::")) return std::nullopt;
        const std::string_view enumerator = eat_word(name);
        if (!name.empty()) return std::nullopt;
        std::vector<std::string> kinds;
        std::vector<std::string> names;  // Of the enumeration named.
        for (const standin::Enumerator& each : standin::gamedefine_enumerators()) {
            if (each.enumeration == enumeration && each.name == enumerator) {
                return Written{
                    Written::Form::enumerator, written, each.value, std::string(each.enumeration), {}};
            }
            const std::string kind = "G::" + std::string(each.enumeration);
            if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
            if (each.enumeration == enumeration) names.push_back(kind + "::" + std::string(each.name));
        }
        problem = names.empty() ? "gamedefine.h has no enumeration " + std::string(enumeration) + ": write " +
                                      one_of(kinds) + ", with a name of it"
                                : "gamedefine.h names no " + std::string(enumeration) + ' ' +
                                      std::string(enumerator) + ": write " + one_of(names);
        return std::nullopt;
    }

    // "one of A, B or C"
    static std::string one_of(const std::vector<std::string>& items) {
        std::string text = "one of ";
        for (std::size_t i = 0; i < items.size(); ++i) {
            text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
        }
        return text;
    }

    void in_unit(const SplitLine& split) {
        const std::string_view code = trimmed(split.code);
        if (code.empty()) return;  // A comment among its lines, or a blank line.
        unit_text_ += ' ';
        unit_text_ += code;
        if (!code.ends_with(';')) return;
        where_ = Where::unit_level;
        if (stage_.unit) {
            return report_at(unit_line_, "the unit is defined a second time here, first at line " +
                                             std::to_string(stage_.unit->line) + ": a stage defines it once");
        }
        const std::string compact = normalized(unit_text_);
        std::string_view rest = compact;
        const bool global = eat(rest, "extern const StageUnit unit=with_global_tid(tid,stage_unit<");
        if ((!global && !eat(rest, "extern const StageUnit unit=stage_unit<")) ||
            !eat_suffix(rest, global ? ">);" : ">;")) {
            return report_at(unit_line_, write_the_unit);
        }
        UnitText unit{unit_line_, {}};
        while (!rest.empty()) {
            const std::size_t comma = std::min(rest.find(','), rest.size());
            const std::string_view item = rest.substr(0, comma);
            const bool last = comma == rest.size();
            if (item.empty() || !std::ranges::all_of(item, [](char c) { return is_word(c) || c == ':'; })) {
                return report_at(unit_line_, write_the_unit);
            }
            unit.listed.emplace_back(item);
            rest.remove_prefix(last ? comma : comma + 1);
            if (!last && rest.empty()) return report_at(unit_line_, write_the_unit);
        }
        stage_.unit = std::move(unit);
    }

    static constexpr std::string_view write_the_unit =
        "write the unit as extern const StageUnit unit = stage_unit<init, trigger_handle_1, ...>;";

    static bool eat_suffix(std::string_view& code, std::string_view what) {
        if (!code.ends_with(what)) return false;
        code.remove_suffix(what.size());
        return true;
    }

    // An empty file has no line of its own, so it is told at its first.
    void report(const std::string& message) { report_at(std::max(line_, 1), message); }

    void report_at(int line, std::string_view message) {
        stage_.unreadable.push_back({Rule::form, line, std::string(message)});
    }

    StageText stage_;
    int line_ = 0;
    Where where_ = Where::unit_level;
    std::string comment_;  // Above the next routine.
    int comment_line_ = 0;
    int parting_line_ = 0;  // Of a blank line right after a comment between routines.
    int namespace_line_ = 0;
    std::map<std::string, int> routine_lines_;  // Where each routine is first defined.
    int included_line_ = 0;
    std::set<std::string, std::less<>> declared_;      // "using T=trigger;" and the others, as read so far.
    std::set<std::string, std::less<>> missing_told_;  // Of those, the ones whose lack is told.
    std::string namespace_name_;                       // "namespace scenario::stage11701"
    int namespace_closed_ = 0;
    bool in_block_comment_ = false;
    int above_ = -1;  // The last comment inside the routine, in stage_.comments.
    bool in_comment_ = false;
    int blocks_ = 0;  // Of conditions and loops, open inside the routine.
    bool reported_control_ = false;
    int last_code_line_ = 0;
    int split_line_ = 0;
    int split_depth_ = 0;
    std::string split_code_;
    std::string unit_text_;
    int unit_line_ = 0;
};

}  // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view comment_words(std::string_view comment) {
    const std::size_t words = comment.find_first_not_of("/ \t");
    return words == std::string_view::npos ? std::string_view{} : trimmed(comment.substr(words));
}

std::vector<std::string_view> lines_of(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r') continue;
        lines.push_back(text.substr(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

SplitLine split_line(std::string_view line) {
    const std::size_t comment = find_outside_texts(line, "//");
    if (comment == std::string_view::npos) return {line, std::nullopt};
    return {line.substr(0, comment), line.substr(comment + 2)};
}

std::vector<std::string> marked_ids(std::string_view comment) {
    std::vector<std::string> ids;
    for (std::size_t at = comment.find("Id"); at != std::string_view::npos; at = comment.find("Id", at + 1)) {
        if (at > 0 && is_word(comment[at - 1])) continue;
        std::string_view rest = comment.substr(at + 2);
        if (!eat(rest, "s ") && !eat(rest, " ")) continue;
        std::vector<std::string> listed;
        for (std::string_view digits = eat_digits(rest); !digits.empty(); digits = eat_digits(rest)) {
            listed.emplace_back(digits);
            if (!eat(rest, ", ") && !eat(rest, " and ")) break;
        }
        if (listed.empty() || (!eat(rest, " is deliberate") && !eat(rest, " are deliberate"))) continue;
        if (!rest.empty() && is_word(rest.front())) continue;
        ids.insert(ids.end(), listed.begin(), listed.end());
    }
    return ids;
}

const RoutineText* StageText::routine(std::string_view name) const {
    const auto found = std::ranges::find(routines, name, &RoutineText::name);
    return found != routines.end() ? &*found : nullptr;
}

StageText read_stage(int stage_id, std::string_view text) {
    return Reader(stage_id).read(text);
}

std::string handler_name(int k) {
    return "trigger_handle_" + std::to_string(k);
}

int handler_number(std::string_view routine) {
    constexpr std::string_view prefix = "trigger_handle_";
    if (!routine.starts_with(prefix)) return 0;
    const std::string_view digits = routine.substr(prefix.size());
    if (digits.empty() || digits.size() > 9 || digits.front() == '0' ||
        !std::ranges::all_of(digits, is_digit)) {
        return 0;
    }
    return std::stoi(std::string(digits));
}

}  // namespace scenario::stage_check
