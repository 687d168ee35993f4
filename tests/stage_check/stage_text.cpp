/*
 * Turns the text of one stage source into a StageText: the routines with the calls they hold, the
 * list in the unit's definition, and a finding for what cannot be read. Reader goes through the
 * text once, line by line, and where_ decides which method gets the next line, so a line's meaning
 * depends on those before it. A call inside a routine is stripped of blanks, matched against a few
 * fixed forms and stored as a Statement with the comment that applies to it. An unreadable line
 * adds a finding and the reading goes on, so one pass can report several. Whether a routine is a
 * trigger's handler is told from its name alone, by handler_number.
 */
#include "stage_text.h"

#include <standin/enumerators.h>
#include <standin/signatures.h>

#include <algorithm>
#include <charconv>
#include <regex>
#include <utility>

namespace scenario::stage_check {
namespace {

// The regular expressions below recurse once a character or so, and a line far longer than a stage's would
// exhaust the stack.
constexpr std::size_t longest_line = 4096;

// The result is a view into the text passed in, so it must not outlive it. Text of blanks alone
// gives an empty view.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// The text of a comment line, without its slashes.
std::string comment_text(std::string_view line) {
    // Takes off the whole leading run of slashes and spaces, so "//// a" gives "a". A line of
    // slashes alone gives an empty string, which callers treat as no comment text.
    const std::size_t text = line.find_first_not_of("/ ");
    return text == std::string_view::npos ? "" : std::string(line.substr(text));
}

// Where a trailing comment begins, outside any text in double quotes; npos if there is none.
std::size_t comment_start(std::string_view line) {
    // An odd number of quotes before a "//" means that it stands inside a text. In log("a//b"); //
    // c the first "//" has one quote before it and is passed over, and the second has two and is
    // returned.
    for (std::size_t at = line.find("//"); at != std::string_view::npos; at = line.find("//", at + 1)) {
        if (std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(at), '"') % 2 == 0) return at;
    }
    return std::string_view::npos;
}

// Where a comment in /* */ begins, outside any text and any // comment; npos if there is none.
std::size_t block_comment_start(std::string_view line) {
    const std::string_view code = line.substr(0, comment_start(line));
    for (std::size_t at = code.find("/*"); at != std::string_view::npos; at = code.find("/*", at + 1)) {
        if (std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '"') % 2 == 0) return at;
    }
    return std::string_view::npos;
}

// Whether more follows a ");" outside a text: "T::exec_action(...);T::exec_action(...);".
bool holds_more_than_one_call(std::string_view compact) {
    bool quoted = false;
    // The bound leaves out the last two characters, where the ");" of a single call stands. In
    // "f();g();", of 8 characters, the ");" at 2 counts and the one at 6 is not looked at. Blanks
    // must be gone already, as ") ;" would not be found.
    for (std::size_t at = 0; at + 2 < compact.size(); ++at) {
        if (compact[at] == '"') quoted = !quoted;
        if (!quoted && compact.substr(at, 2) == ");") return true;
    }
    return false;
}

// The codes of either kind run from 0 without a gap.
std::optional<int> code_named(std::string_view kind, std::string_view name) {
    // Any kind other than "event" is looked up among the actions. The null signature past the last
    // code ends the loop, and then the name is unknown.
    const auto signature_of = kind == "event" ? standin::event_signature : standin::action_signature;
    for (int code = 0; const standin::Signature* signature = signature_of(code); ++code) {
        if (signature->name == name) return code;
    }
    return std::nullopt;
}

// The keyword must begin the line and end at a word boundary, so a name such as "do_it" is not
// taken for "do".
bool is_control(std::string_view line) {
    static const std::regex control(R"((if|else|for|while|do|switch|case|return|goto|break|continue)\b.*)");
    return std::regex_match(line.begin(), line.end(), control);
}

// The layout is make format's concern, so blanks outside texts make no difference to a line's reading.
std::string without_blanks(std::string_view code) {
    std::string compact;
    bool quoted = false;
    for (const char c : code) {
        if (c == '"') quoted = !quoted;
        if (quoted || (c != ' ' && c != '\t')) compact += c;
    }
    return compact;
}

std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// Holds the state of a single reading. Nothing resets it and read() moves the result out, so each
// text needs a Reader of its own.
class Reader {
public:
    explicit Reader(int stage_id) { stage_.stage_id = stage_id; }

    StageText read(std::string_view text) {
        // Without a final newline, find gives npos and the minimum makes the end of the text the
        // end of the line. For "a\nb" the lines are 0 to 1 and 2 to 3, and start then becomes 4,
        // which ends the loop. A newline at the very end adds no further empty line.
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            ++line_;
            // Counted as an editor counts it, with its indentation.
            std::string_view line = text.substr(start, end - start);
            if (line.ends_with('\r')) line.remove_suffix(1);
            // A line that is too long still counts in line_, but no state changes: if it stands in
            // a routine, the next line is read as part of that routine.
            if (line.size() <= longest_line) {
                read_line(trimmed(line));
            } else {
                report("this line is " + std::to_string(line.size()) +
                       " characters long, and a stage's lines are at most " + std::to_string(longest_line));
            }
            start = end + 1;
        }
        // where_ has one value, so at most one of these checks for an unfinished construct
        // applies. The routine is reported at the last line; the unit and the split call are
        // reported where they began.
        if (where_ == Where::routine)
            report("the file ends inside " + stage_.routines.back().name +
                   ": end it with a \"}\" alone on its line");
        if (where_ == Where::unit)
            report_at(unit_line_, "the file ends inside the definition of its unit: end it with \";\"");
        if (where_ == Where::split_call) {
            report_at(split_line_, "keep each call on one line, so that it can be checked");
        }
        // Told only if there is no other finding, since an earlier one may be the very reason that
        // no unit was stored.
        if (where_ == Where::unit_level && !stage_.unit && stage_.unreadable.empty()) {
            report(
                "the file defines no unit: end it with "
                "extern const StageUnit unit = stage_unit<init, trigger_handle_1, ...>;");
        }
        return std::move(stage_);
    }

private:
    // What the next line belongs to. Reading starts and should end at unit_level; opening_brace
    // leads into a routine or back, and split_call returns to its routine.
    enum class Where { unit_level, opening_brace, routine, unit, split_call };

    void read_line(std::string_view line) {
        if (in_block_comment_) {
            in_block_comment_ = line.find("*/") == std::string_view::npos;
            return;
        }
        if (const std::size_t start = block_comment_start(line); start != std::string_view::npos) {
            report("write comments with // at the start of each line, not " + quoted(line));
            in_block_comment_ = line.find("*/", start + 2) == std::string_view::npos;
            return;
        }
        switch (where_) {
            case Where::unit_level: return at_unit_level(line);
            case Where::opening_brace:  // After "void NAME()" alone.
                // The routine was recorded at its "void" line. Without a "{" it stays there with
                // no statements, and this line is read afresh. where_ is set first because
                // at_unit_level may itself move it on to a routine or a unit.
                where_ = line == "{" ? Where::routine : Where::unit_level;
                if (where_ == Where::unit_level) at_unit_level(line);
                return;
            case Where::routine: return in_routine(line);
            case Where::unit: return in_unit(line);
            case Where::split_call: return in_split_call(line);
        }
    }

    void at_unit_level(std::string_view line) {
        static const std::regex opening(R"(void (\w+)\(\) \{(\})?)");
        static const std::regex other_opening(R"((?:.*\s)?void\s+(\w+)\s*\(.*)");
        static const std::regex fixed(
            R"(#include <scenario/trigger/stage\.h>|using T = trigger;|using G = gamedefine;|TriggerIds tid;)"
            R"(|\}(?:  // namespace scenario::stage\d+)?)");
        static const std::regex opening_namespace(R"(namespace scenario::stage\d+ \{)");
        static const std::regex unit(R"((?:extern )?(?:const )?StageUnit unit\b.*)");
        std::match_results<std::string_view::const_iterator> found;
        if (line.starts_with("//")) {
            // The line number moves along while the comment has no text yet, so a leading bare
            // "//" does not count as its start.
            if (comment_.empty()) comment_line_ = line_;
            comment_ += (comment_.empty() ? "" : " ") + comment_text(line);
            return;
        }
        // Both are taken and cleared at every line that is not a comment, so a comment reaches
        // just the line directly beneath it.
        const std::string comment = std::exchange(comment_, {});
        const int parting = std::exchange(parting_line_, 0);
        if (line.empty()) {
            parting_line_ = comment.empty() ? parting : line_;
            return;
        }
        // These lines are accepted anywhere between routines and leave nothing in the result, but
        // they do use up a comment above them.
        if (std::regex_match(line.begin(), line.end(), fixed)) return;
        if (std::regex_match(line.begin(), line.end(), opening_namespace)) {
            if (namespace_line_ == 0) {
                namespace_line_ = line_;
            } else {
                report("the file's lines are one namespace, opened at line " +
                       std::to_string(namespace_line_) + ", and not a second " + quoted(line));
            }
            return;
        }
        if (std::regex_match(line.begin(), line.end(), found, opening)) {
            // A comment directly above the routine outweighs an earlier one cut off by a blank
            // line. The second group matches for "void NAME() {}", whose body is already closed,
            // so reading stays at unit level.
            begin_routine(found[1], comment, comment.empty() ? parting : 0);
            if (!found[2].matched) where_ = Where::routine;
        } else if (std::regex_match(line.begin(), line.end(), found, other_opening)) {
            report("write a routine's first line as \"void " + found[1].str() + "() {\", not " +
                   quoted(line));
            // The routine is recorded in spite of the finding, so its body is read as a body and
            // not reported line by line as stray text.
            begin_routine(found[1], comment, 0);  // The finding above stops the check before its cue.
            if (line.ends_with('{')) where_ = Where::routine;
            // The last character tells the layouts apart: "{" opens the body, "}" means that it
            // was all on this line, and anything else leaves the brace for the next line.
            if (!line.ends_with('{') && !line.ends_with('}')) where_ = Where::opening_brace;
        } else if (std::regex_match(line.begin(), line.end(), unit)) {
            unit_line_ = line_;
            // Set before the call, because in_unit puts where_ back to unit_level when the
            // definition ends on this same line.
            where_ = Where::unit;
            in_unit(line);
        } else {
            report(quoted(line) +
                   " is none of the lines that a stage holds between its routines: // comments, "
                   "\"void NAME() {\" and the definition of its unit");
        }
    }

    void begin_routine(const std::string& name, const std::string& comment, int parting) {
        // Must come before the push_back, or the lookup would find the new routine itself. A
        // repeated routine is stored too, but a lookup by name gives the first.
        if (const RoutineText* first = stage_.routine(name); first != nullptr) {
            report(name + " is defined a second time here, first at line " + std::to_string(first->line) +
                   ": a stage defines each routine once");
        }
        // comment_line_ is that of the last comment read, so it means something only where the
        // comment is not empty.
        stage_.routines.push_back({name, line_, comment, comment_line_, {}, parting});
        block_comment_.clear();
        in_comment_ = false;  // A comment that ends the routine before is not this one's.
        reported_control_ = false;
    }

    // Needs at least one routine stored. For trigger_handle_3 it gives "trigger 3's handler", for
    // other routines their name.
    std::string who() const {
        const std::string& name = stage_.routines.back().name;
        const int k = handler_number(name);
        return k > 0 ? "trigger " + std::to_string(k) + "'s handler" : name;
    }

    void in_routine(std::string_view line) {
        // With a block open, a "}" belongs to that block and goes to read_control instead. So a
        // routine can end only with blocks_ at 0, and the next one needs no reset of it.
        if (line.starts_with('}') && blocks_ == 0) {
            where_ = Where::unit_level;
            if (line != "}") {
                report("end " + stage_.routines.back().name +
                       " with a \"}\" alone on its line, and put what follows it above the routine, not " +
                       quoted(line));
            }
            return;
        }
        if (line.starts_with("//")) {
            // As between routines, a bare "//" begins no comment: a comment stands at its first text.
            if (!in_comment_) block_comment_.clear();
            if (block_comment_.empty()) block_comment_line_ = line_;
            block_comment_ += (block_comment_.empty() ? "" : " ") + comment_text(line);
            in_comment_ = true;
            return;
        }
        in_comment_ = false;
        if (line.empty()) return;
        // Comes before any reading of calls, so that calls inside a condition or loop are not
        // stored as if they always ran.
        if (blocks_ > 0 || is_control(line) || line == "{") return read_control(line);

        const std::size_t comment = comment_start(line);
        const std::string_view code = trimmed(line.substr(0, comment));
        const bool is_call = code.starts_with("T::") || code.starts_with("trigger::") ||
                             code.starts_with("tid[") || code.starts_with("util::");
        // A call that does not end on its line is not stored. in_split_call drops its further
        // lines and reports it once, at split_line_.
        if (is_call && !code.ends_with(");")) {
            split_line_ = line_;
            where_ = Where::split_call;
            return;
        }
        // Must precede read_statement: the ".*" in its patterns would take
        // "1);T::exec_action(...,2" as the arguments of a single call.
        if (holds_more_than_one_call(without_blanks(code))) {
            report(quoted(code) + " holds more than one call: write one call a line");
            return;
        }
        Statement statement{};
        statement.line = line_;
        statement.text = code;
        // A trailing comment replaces the one above for this call alone. It is not kept in
        // block_comment_, so the next call has the comment above again.
        statement.comment =
            comment != std::string_view::npos ? comment_text(line.substr(comment)) : block_comment_;
        statement.comment_line = comment != std::string_view::npos ? line_ : block_comment_line_;
        // Accepted without a statement in a routine that is no handler. In a handler it goes on to
        // read_statement, which reports it.
        if (code == "TriggerIds tid;" && handler_number(stage_.routines.back().name) == 0) return;
        if (!read_statement(code, statement)) return;
        stage_.routines.back().statements.push_back(std::move(statement));
    }

    // A condition or a loop, with what it encloses: one finding for the routine, and its braces matched.
    void read_control(std::string_view line) {
        if (!reported_control_) {
            report(who() + " holds no conditions, loops or returns, only calls, and so not " + quoted(line));
            reported_control_ = true;
        }
        // Closing before opening keeps the depth over "} else {": 1 becomes 0 and then 1 again. It
        // cannot fall below 0, since in_routine takes a "}" at depth 0 as the routine's end.
        if (line.starts_with('}')) --blocks_;
        if (line.ends_with('{')) ++blocks_;
    }

    // The lines of a call that make format split, up to its end.
    void in_split_call(std::string_view line) {
        const std::size_t comment = comment_start(line);
        // Blank lines, comment lines and those in the middle of the call fail this test and are
        // dropped.
        if (!trimmed(line.substr(0, comment)).ends_with(");")) return;
        where_ = Where::routine;
        if (comment != std::string_view::npos) {
            report_at(split_line_,
                      "make format splits this call to keep its trailing comment within 110 columns: put the "
                      "comment on a line of its own above the call");
        } else {
            report_at(split_line_, "keep each call on one line, so that it can be checked");
        }
    }

    // Fills in the statement and returns true, or adds one finding and returns false; the caller
    // then drops the statement, which may be half filled. Any of the forms is read in any routine,
    // and the kind of routine changes only the wording of the finding.
    bool read_statement(std::string_view code, Statement& statement) {
        // The delimiter re is needed because the pattern contains )" itself, which would end a
        // plain raw string. At most six digits are taken, so std::stoi below cannot overflow.
        static const std::regex creating(R"re(tid\[(\d{1,6})\]=(?:T|trigger)::create\("([^"\\]*)"\);)re");
        static const std::regex attaching(
            R"re((?:T|trigger)::add_event\(tid\[(\d{1,6})\],(?:T|trigger)::event::(\w+)((?:,.*)?)\);)re");
        static const std::regex acting(
            R"re((?:T|trigger)::exec_action\((?:T|trigger)::action::(\w+)((?:,.*)?)\);)re");
        static const std::regex writing(R"re(util::(log|messagebox)\("([^"\\]*)"\);)re");
        const std::string compact = without_blanks(code);
        std::smatch found;
        const bool in_init = handler_number(stage_.routines.back().name) == 0;
        using enum Statement::Kind;
        if (std::regex_match(compact, found, creating)) {
            statement.kind = create;
            statement.tid_index = std::stoi(found[1]);
            statement.name = found[2];
            return true;
        }
        if (std::regex_match(compact, found, attaching)) {
            statement.kind = add_event;
            statement.tid_index = std::stoi(found[1]);
            statement.name = found[2];
            // The arguments come with their leading comma, as in ",4100", or empty when there are
            // none. They are read only once the name is known, so a call with both wrong gets one
            // finding.
            return read_code("event", statement) && read_arguments(found[3].str(), statement.arguments);
        }
        if (std::regex_match(compact, found, acting)) {
            statement.kind = exec_action;
            statement.name = found[1];
            return read_code("action", statement) && read_arguments(found[2].str(), statement.arguments);
        }
        if (std::regex_match(compact, found, writing)) {
            statement.kind = found[1] == "log" ? log : messagebox;
            statement.name = found[2];
            return true;
        }
        report(
            who() + " may hold " +
            (in_init
                 ? "tid[k] = T::create(\"trigger_handle_k\") and T::add_event(tid[k], T::event::NAME, ...)"
                 : "T::exec_action(T::action::NAME, ...), util::log(\"...\") and util::messagebox(\"...\")") +
            ", one call a line, and not " + quoted(code));
        return false;
    }

    bool read_code(std::string_view kind, Statement& statement) {
        const std::optional<int> code = code_named(kind, statement.name);
        if (!code) {
            report("trigger.h names no " + std::string(kind) + ' ' + statement.name);
            return false;
        }
        statement.code = *code;
        return true;
    }

    // ",4100,G::ai::RADICAL,"aa460b"", each argument a plain literal or a name of gamedefine.h.
    bool read_arguments(std::string_view rest, std::vector<Written>& arguments) {
        // rest is empty or begins with a comma. For ,4100,"a,b" the first argument ends at the
        // comma after 4100. The second starts with a quote, so the search for its end begins at
        // the closing quote and passes over the comma inside. Nothing after a comma, as in ",1,",
        // gives an empty argument, which is unreadable.
        while (!rest.empty()) {
            rest.remove_prefix(1);  // The comma.
            const std::size_t end =
                std::min(rest.find(',', rest.starts_with('"') ? rest.find('"', 1) : 0), rest.size());
            const std::optional<Written> argument = read_argument(rest.substr(0, end));
            if (!argument) return unreadable_argument(rest.substr(0, end));
            arguments.push_back(*argument);
            rest.remove_prefix(end);
        }
        return true;
    }

    static std::optional<Written> read_argument(std::string_view text) {
        static const std::regex number(R"(-?(?:0|[1-9]\d*))");  // Not 010, which C++ reads as 8.
        static const std::regex name(R"((?:G|gamedefine)::(\w+)::(\w+))");
        static const std::regex quoted_text(R"re("[^"\\]*")re");  // Without escapes, which would change it.
        std::match_results<std::string_view::const_iterator> found;
        const std::string written(text);
        if (std::regex_match(text.begin(), text.end(), quoted_text))
            return Written{Written::Form::text, written, 0, {}};
        if (std::regex_match(text.begin(), text.end(), number)) {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // A number with too many digits for an int has the right form but is refused here,
            // rather than stored with a wrong value.
            if (error != std::errc{}) return std::nullopt;
            return Written{Written::Form::number, written, value, {}};
        }
        if (std::regex_match(text.begin(), text.end(), found, name)) {
            // Both parts must match one enumerator: G::ai::RADICAL needs the name RADICAL in the
            // enumeration ai. An unknown name falls through to nullopt, like an argument of no
            // known form.
            for (const standin::Enumerator& each : standin::gamedefine_enumerators()) {
                if (each.enumeration == found[1].str() && each.name == found[2].str()) {
                    return Written{Written::Form::enumerator, written, each.value,
                                   std::string(each.enumeration)};
                }
            }
        }
        return std::nullopt;
    }

    // Returns false so that read_arguments can report and fail in one step.
    bool unreadable_argument(std::string_view argument) {
        report("cannot read the argument " + quoted(trimmed(argument)) +
               ": write a number in digits, a text in double quotes, and a name of gamedefine.h as in "
               "G::ai::RADICAL");
        return false;
    }

    void in_unit(std::string_view line) {
        static const std::regex plain(R"(extern const StageUnit unit = stage_unit<([\w:, ]+)>;)");
        static const std::regex global(
            R"(extern const StageUnit unit = with_global_tid\(tid, stage_unit<([\w:, ]+)>\);)");
        // The patterns below allow just one space in fixed places, so lines are joined with one,
        // except after "(" or "<": "stage_unit<" and "init, trigger_handle_1>;" become
        // "stage_unit<init, trigger_handle_1>;".
        const bool joins = unit_text_.empty() || unit_text_.ends_with('(') || unit_text_.ends_with('<');
        // A unit longer than the longest line is not matched, which keeps the match below within the stack,
        // and is kept no further once it is.
        if (unit_text_.size() <= longest_line) unit_text_ += (joins ? "" : " ") + std::string(line);
        if (!line.ends_with(';')) return;
        where_ = Where::unit_level;
        std::smatch found;
        // The length is tested again because the last line added may have carried the text past
        // the limit. unit_text_ is not cleared, so a second definition is joined to the first,
        // matches neither pattern and is reported.
        if (unit_text_.size() > longest_line ||
            (!std::regex_match(unit_text_, found, plain) && !std::regex_match(unit_text_, found, global))) {
            report_at(unit_line_,
                      "write the unit as extern const StageUnit unit = "
                      "stage_unit<init, trigger_handle_1, ...>;");
            return;
        }
        UnitText unit{unit_line_, {}};
        // A named string, because the iterators below point into it and a temporary would be gone
        // before the loop ran.
        const std::string listed = found[1];
        static const std::regex item(R"([\w:]+)");
        for (std::sregex_iterator each(listed.begin(), listed.end(), item), end; each != end; ++each) {
            unit.listed.push_back(each->str());
        }
        stage_.unit = std::move(unit);
    }

    // An empty file has no line of its own, so it is told at its first.
    void report(const std::string& message) { report_at(std::max(line_, 1), message); }

    // For findings that become clear only lines later, such as an unclosed unit, which are told at
    // the line where the construct began.
    void report_at(int line, const std::string& message) {
        stage_.unreadable.push_back({Rule::form, line, message});
    }

    StageText stage_;
    // Counts from 1 once reading begins; it is raised before a line is read, so it is that of the
    // line in hand.
    int line_ = 0;
    Where where_ = Where::unit_level;
    std::string comment_;  // Above the next routine.
    int comment_line_ = 0;
    int parting_line_ = 0;  // Of a blank line right after a comment between routines.
    // 0 until a namespace is opened.
    int namespace_line_ = 0;
    bool in_block_comment_ = false;
    std::string block_comment_;  // The last comment inside the routine.
    int block_comment_line_ = 0;
    bool in_comment_ = false;
    int blocks_ = 0;  // Of conditions and loops, open inside the routine.
    bool reported_control_ = false;
    int split_line_ = 0;
    std::string unit_text_;
    int unit_line_ = 0;
};

}  // namespace

// The pointer is to an element of routines, so it lasts no longer than this StageText. Of two
// routines with the same name, the first is found.
const RoutineText* StageText::routine(std::string_view name) const {
    const auto found = std::ranges::find(routines, name, &RoutineText::name);
    return found != routines.end() ? &*found : nullptr;
}

StageText read_stage(int stage_id, std::string_view text) {
    return Reader(stage_id).read(text);
}

// The inverse of handler_number for k from 1 to 999999999.
std::string handler_name(int k) {
    return "trigger_handle_" + std::to_string(k);
}

// 0 stands for every name that is not a handler's, such as "init", "trigger_handle_0" or
// "trigger_handle_01". At most nine digits are matched, so the number fits a 32-bit int and
// std::stoi does not throw.
int handler_number(std::string_view routine) {
    static const std::regex handler(R"(trigger_handle_([1-9]\d{0,8}))");
    std::match_results<std::string_view::const_iterator> number;
    return std::regex_match(routine.begin(), routine.end(), number, handler) ? std::stoi(number[1]) : 0;
}

}  // namespace scenario::stage_check
