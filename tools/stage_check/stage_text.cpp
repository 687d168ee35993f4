/*
 * Reads a stage file's tokens in one forward pass into a StageText: its routines with their
 * statements, its comments, its unit and the slips of form met on the way. read_stage makes a
 * Source and gives it to a Reader, whose constructor first gathers facts that need the whole file,
 * such as marker lines and unmatched braces. The pass then moves one cursor, at_, from construct
 * to construct, and CallReading takes each call apart from its compact text. After a slip the
 * reading goes on as if it were mended, so that it draws no further findings, and finish() last
 * judges what shows at the file's end.
 */
#include "stage_text.h"

#include <standin/enumerators.h>
#include <standin/signatures.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <set>
#include <span>
#include <utility>

namespace scenario::stage_check {
namespace {

// As the reading of the text takes a name's characters: any that is none of ASCII's is one, and told.
bool is_word(char c) {
    // The cast matters because plain char may be signed: a byte of a UTF-8 character would then be
    // negative and fail the test against 0x80.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Compares with ASCII's digits itself, so it depends on no locale and takes a negative char, which
// std::isdigit does not.
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Escapes no quote inside the text, so the result suits a message and is not meant to be read
// back.
std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// The index of the quote that ends the text opened at `open`, past its escapes; npos if the code ends first.
std::size_t text_end(std::string_view code, std::size_t open) {
    // Starts one past the opening quote, which would otherwise be taken for the closing one.
    for (std::size_t at = open + 1; at < code.size(); ++at) {
        if (code[at] == '\\') {
            // Steps over the character after the backslash, so an escaped quote ends nothing: for
            // the six characters "a\"b" opened at 0, index 3 is passed over and 5 is returned.
            ++at;
        } else if (code[at] == '"') {
            return at;
        }
    }
    return std::string_view::npos;
}

// Tokens as one piece of code, "T::exec_action(T::action::DIALOGUE,11711);": the layout is make format's
// concern, so a blank stands only where it parts two words.
std::string joined(std::span<const Token> tokens) {
    // The comparisons with fixed strings, such as "TriggerIds tid;" and "using T=trigger;", rest
    // on this exact form, so a change of spacing here must be carried into each of them.
    std::string compact;
    for (const Token& token : tokens) {
        // front() needs a token of at least one character. A text begins with its quote, which is
        // no word character, so no blank is put before it.
        if (!compact.empty() && is_word(compact.back()) && is_word(token.text.front())) compact += ' ';
        compact += token.text;
    }
    return compact;
}

// A directive's code in the same form: "#include<scenario/trigger/stage.h>".
std::string compact_directive(std::string_view code) {
    // Blanks are held back until the next character shows whether they part two words. "#  include
    // <a.h>" becomes "#include<a.h>", while "#define A B" keeps both of its blanks.
    std::string compact;
    bool blank = false;
    for (const char c : code) {
        if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
            blank = true;
            continue;
        }
        // Looks at the character on each side of the blanks, so a run of them yields one blank at
        // most, and leading or trailing blanks yield none.
        if (blank && !compact.empty() && is_word(compact.back()) && is_word(c)) compact += ' ';
        blank = false;
        compact += c;
    }
    return compact;
}

// Leaves the code untouched where it does not begin with `what`, so callers can try one spelling
// after another in an || chain.
bool eat(std::string_view& code, std::string_view what) {
    if (!code.starts_with(what)) return false;
    code.remove_prefix(what.size());
    return true;
}

// The code's "T::" or "trigger::".
bool eat_trigger(std::string_view& code) {
    return eat(code, "T::") || eat(code, "trigger::");
}

// Whether the code begins one of the calls that a stage makes, "T::exec_action(" and the others.
bool begins_call(std::string_view compact) {
    // These two prefixes are tested before eat_trigger, while the view is still whole.
    if (compact.starts_with("tid[") || compact.starts_with("util::")) return true;
    // Eats from this function's own copy of the view, so the caller's text stays complete. A bare
    // "T::create(" counts as a call here, though CallReading accepts create only after "tid[k]=".
    return eat_trigger(compact) && (compact.starts_with("exec_action(") ||
                                    compact.starts_with("add_event(") || compact.starts_with("create("));
}

// Takes the longest run of word characters, which may be empty and may begin with a digit. Callers
// test for the empty result where a name is required.
std::string_view eat_word(std::string_view& code) {
    const auto end = static_cast<std::size_t>(std::ranges::find_if_not(code, is_word) - code.begin());
    const std::string_view word = code.substr(0, end);
    code.remove_prefix(end);
    return word;
}

// An empty result means that no digit stands next; marked_ids ends its list on it, and
// read_tid_index refuses the call on it.
std::string_view eat_digits(std::string_view& code) {
    const auto end = static_cast<std::size_t>(std::ranges::find_if_not(code, is_digit) - code.begin());
    const std::string_view digits = code.substr(0, end);
    code.remove_prefix(end);
    return digits;
}

// "one of A, B or C"
std::string one_of(const std::vector<std::string>& items) {
    std::string text = "one of ";
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The test for the first item comes before the test for the last, so a list of one reads
        // "one of A" without an " or ".
        text += (i == 0 ? "" : i + 1 == items.size() ? " or " : ", ") + items[i];
    }
    return text;
}

// The characters of a text written "...", its escapes read as C++ reads them; an escape that it does not
// read, such as \x62, as the error.
struct ReadText {
    // Where unread_escape is set, this holds just the part before that escape.
    std::string characters;
    // The backslash and the character after it; empty where the whole text was read.
    std::string unread_escape;
};

// Expects the text with both of its quotes, as text_end has delimited it.
ReadText read_text(std::string_view written) {
    ReadText read;
    // The two strings run in parallel: the place of an escape's letter in the first is the place
    // of its meaning in the second. The n stands at index 7, and so does the newline. An escape
    // added to one must be added to the other at the same index.
    constexpr std::string_view escaped = "'\"?\\abfnrtv";
    constexpr std::string_view meant = "'\"?\\\a\b\f\n\r\t\v";
    // Runs from after the opening quote to before the closing one, so neither becomes part of the
    // characters.
    for (std::size_t at = 1; at + 1 < written.size(); ++at) {
        if (written[at] != '\\') {
            read.characters += written[at];
            continue;
        }
        // The step forward stays inside the text, because the callers have made sure through
        // text_end that the closing quote is not itself escaped.
        const std::size_t which = escaped.find(written[++at]);
        if (which == std::string_view::npos) {
            // `at` already stands on the letter, so the escape begins one before it: for \x62 this
            // gives \x.
            read.unread_escape = std::string(written.substr(at - 1, 2));
            return read;
        }
        read.characters += meant[which];
    }
    return read;
}

std::string unread_escape(const ReadText& read, std::string_view text) {
    return "cannot read the escape " + read.unread_escape + " in the text " + std::string(text) +
           ": write the character itself, or one of \\\" \\\\ \\n \\t";
}

// "C++ reads tid[010] as tid[8], since a number that begins with 0 is octal: write tid[10]", where `written`
// holds the digits.
std::string as_octal(const std::string& written, std::string_view digits) {
    // Works out both numbers that the message needs: what C++ makes of the digits, and what they
    // say in decimal. For tid[010] these are 8 and 10.
    int read = 0;
    const char* const last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, read, 8);
    // Parsing in base 8 stops at an 8 or a 9. For "09" it ends after the 0, short of `last`, so
    // the message says that C++ cannot read the number instead of giving it a value.
    const bool octal = error == std::errc{} && end == last;
    // Drops the leading zeros but keeps the last digit: "010" gives "10", and "00", where no other
    // digit is found, gives "0" through the min.
    const std::string meant(digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1)));
    const auto with = [&](const std::string& number) {
        std::string text = written;
        // Replaces the digits alone, so what stands around them survives: "-010" becomes "-8" or
        // "-10", and "tid[010]" keeps its brackets.
        text.replace(text.find(digits), digits.size(), number);
        return text;
    };
    return (octal ? "C++ reads " + written + " as " + with(std::to_string(read))
                  : "C++ cannot read " + written) +
           ", since a number that begins with 0 is octal: write " + with(meant);
}

// The codes of either kind run from 0 without a gap.
std::optional<int> code_named(bool event, std::string_view name) {
    const auto signature_of = event ? standin::event_signature : standin::action_signature;
    // The first code without a signature ends the search, which is why a gap in the codes would
    // hide every name after it.
    for (int code = 0; const standin::Signature* signature = signature_of(code); ++code) {
        if (signature->name == name) return code;
    }
    return std::nullopt;
}

// The next comma that parts two arguments: none inside a text or a pair of brackets.
std::size_t find_outside_texts_and_brackets(std::string_view rest) {
    // Counts the three kinds of bracket together, without matching one kind to another. In {1,2},3
    // the comma at index 2 is passed at depth 1, and 5 is returned.
    int depth = 0;
    for (std::size_t at = 0; at < rest.size(); ++at) {
        const char c = rest[at];
        if (c == '"') {
            // Jumps to the closing quote, which the loop then steps past. In "a,b",3 the inner
            // comma is thus not seen, and the one at index 5 is returned.
            at = text_end(rest, at);
            // A text that is not closed takes the whole rest as its argument, which read_argument
            // then cannot read.
            if (at == std::string_view::npos) return rest.size();
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth <= 0) {
            // Accepts a depth below 0 too, so that after a stray closing bracket the commas still
            // part the arguments.
            return at;
        }
    }
    // No comma left: the last argument reaches to the end.
    return rest.size();
}

// An argument as a plain literal or a name of gamedefine.h; where it is none, `problem` may say why in a
// sentence of its own.
std::optional<Written> read_argument(std::string_view text, std::string& problem) {
    const std::string written(text);
    // The quote that ends the text must be its last character. Two texts side by side, "a""b", end
    // their first at index 2 of 5, and so are not taken as one.
    if (text.size() >= 2 && text.front() == '"' && text_end(text, 0) == text.size() - 1) {
        ReadText read = read_text(text);
        if (!read.unread_escape.empty()) {
            problem = unread_escape(read, text);
            return std::nullopt;
        }
        // The spelling is kept beside the characters that it means, since the two differ wherever
        // the text holds an escape.
        return Written{Written::Form::text, written, 0, {}, std::move(read.characters)};
    }
    std::string_view digits = text;
    // The result is not needed: a minus sign is optional, and a "-" alone leaves no digits and
    // falls through to the names.
    eat(digits, "-");
    if (!digits.empty() && std::ranges::all_of(digits, is_digit)) {
        // A single 0 is an ordinary number; a 0 before further digits makes C++ read octal, so the
        // argument would not have the value that it shows.
        if (digits.size() > 1 && digits.front() == '0') {
            problem = as_octal(written, digits);
            return std::nullopt;
        }
        // C++ reads -2147483648 as the negation of a long, which no argument takes.
        int value = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc{}) {
            problem = "C++ reads " + written +
                      " as a long, but an argument is an int, from -2147483647 to 2147483647: write a number "
                      "within them";
            return std::nullopt;
        }
        // The digits were read without their sign and are at most 2147483647, so the negation
        // cannot overflow.
        return Written{Written::Form::number, written, text.starts_with('-') ? -value : value, {}, {}};
    }
    std::string_view name = text;
    // Returns without a `problem`, which leaves it to read_arguments to say what an argument may
    // look like.
    if (!eat(name, "G::") && !eat(name, "gamedefine::")) return std::nullopt;
    const std::string_view enumeration = eat_word(name);
    if (!eat(name, "::")) return std::nullopt;
    const std::string_view enumerator = eat_word(name);
    // Something follows the enumerator, as in G::ai::RADICAL+1: an expression, not a plain name.
    if (!name.empty()) return std::nullopt;
    // Both lists are filled during the search, so that a miss can be told with the choices that
    // there are, without a second pass.
    std::vector<std::string> kinds;
    std::vector<std::string> names;  // Of the enumeration named.
    for (const standin::Enumerator& each : standin::gamedefine_enumerators()) {
        // Both parts must match, since two enumerations may hold the same name.
        if (each.enumeration == enumeration && each.name == enumerator) {
            return Written{Written::Form::enumerator, written, each.value, std::string(each.enumeration), {}};
        }
        const std::string kind = "G::" + std::string(each.enumeration);
        // The enumerators come one by one with their enumeration's name repeated, so each kind is
        // added the first time it is met, in the order of the table.
        if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
        if (each.enumeration == enumeration) names.push_back(kind + "::" + std::string(each.name));
    }
    // No names gathered means that the enumeration itself is unknown, so the message lists the
    // enumerations; otherwise it lists the names of the one that was written.
    problem = names.empty() ? "gamedefine.h has no enumeration " + std::string(enumeration) + ": write " +
                                  one_of(kinds) + ", with a name of it"
                            : "gamedefine.h names no " + std::string(enumeration) + ' ' +
                                  std::string(enumerator) + ": write " + one_of(names);
    return std::nullopt;
}

// What a routine may hold, told of a line that is none of it.
std::string none_of_its_lines(const std::string& who, bool in_init, std::string_view code) {
    // The text must be kept in step with the forms that CallReading::read accepts and with
    // declare_tid, since it tells the reader which lines to write.
    return who + " may hold " +
           (in_init
                ? "\"TriggerIds tid;\" first, then tid[k] = T::create(\"trigger_handle_k\") and "
                  "T::add_event(tid[k], T::event::NAME, ...)"
                : "T::exec_action(T::action::NAME, ...), util::log(\"...\") and util::messagebox(\"...\")") +
           ", one call a line, and not " + quoted(code);
}

// One call of a routine, read from its compact text: the statement, or the finding that says why it cannot
// be read.
class CallReading {
public:
    // `who` and `in_init` serve the messages alone: read() accepts the same calls in each routine.
    // `code` is kept as a view and must outlive the reading.
    CallReading(std::string who, bool in_init, std::string_view code)
        : who_(std::move(who)), in_init_(in_init), code_(code) {}

    // Returns nothing where the call was read and the statement is complete. On a message the
    // statement may be half filled and is to be dropped. The caller sets statement.text
    // beforehand, because read_arguments quotes it.
    std::optional<std::string> read(std::string_view compact, Statement& statement) {
        using enum Statement::Kind;
        // Eats the compact text from its front. For tid[1]=T::create("trigger_handle_1"); it takes
        // "tid[", the 1, "]=", "T::" and "create(", which leaves the quoted name with its ");" to
        // read_call_text.
        std::string_view rest = compact;
        if (eat(rest, "tid[")) {
            if (!read_tid_index(rest, statement)) return none_of_its_lines();
            // Told before the rest of the call is looked at, so that an index such as 010 gets its
            // own message even where more is wrong behind it.
            if (problem_) return problem_;
            if (!eat(rest, "]=") || !eat_trigger(rest) || !eat(rest, "create(")) return none_of_its_lines();
            statement.kind = create;
            return read_call_text(rest, statement);
        }
        if (eat(rest, "util::")) {
            // Keeps which of the two calls it is, since after eating the name the text no longer
            // shows it.
            const bool log_line = eat(rest, "log(");
            if (!log_line && !eat(rest, "messagebox(")) return none_of_its_lines();
            statement.kind = log_line ? log : messagebox;
            return read_call_text(rest, statement);
        }
        if (!eat_trigger(rest)) return none_of_its_lines();
        // The index is part of the call's first argument, so it is read here, and read_arguments
        // sees only what follows the event's name.
        if (eat(rest, "add_event(tid[")) {
            if (!read_tid_index(rest, statement)) return none_of_its_lines();
            if (problem_) return problem_;
            if (!eat(rest, "],") || !eat_trigger(rest) || !eat(rest, "event::")) return none_of_its_lines();
            statement.kind = add_event;
        } else if (eat(rest, "exec_action(") && eat_trigger(rest) && eat(rest, "action::")) {
            statement.kind = exec_action;
        } else {
            return none_of_its_lines();
        }
        statement.name = eat_word(rest);
        // After the name comes a comma with arguments, or the closing ");" at once. Anything else,
        // such as a second pair of brackets, is no call of this form.
        if (statement.name.empty() || !rest.ends_with(");") || (!rest.starts_with(',') && rest != ");")) {
            return none_of_its_lines();
        }
        // Leaves the arguments each led by its comma, as in ,4100,"aa460b", or nothing: the form
        // on which read_arguments relies.
        rest.remove_suffix(2);
        // Has to come before read_arguments, which finds the signature by the code that is set
        // here.
        if (std::optional<std::string> unknown = read_code(statement)) return unknown;
        return read_arguments(rest, statement);
    }

private:
    std::string none_of_its_lines() const { return stage_check::none_of_its_lines(who_, in_init_, code_); }

    // The K of tid[K], written as C++ reads it: a leading zero is the call's finding, whatever follows.
    bool read_tid_index(std::string_view& rest, Statement& statement) {
        const std::string_view digits = eat_digits(rest);
        // Nine digits at most keep std::stoi within an int: 999999999 fits, while ten digits may
        // not. False means that the shape is wrong; an octal index returns true and leaves its
        // message in problem_.
        if (digits.empty() || digits.size() > 9 || !rest.starts_with(']')) return false;
        statement.tid_index = std::stoi(std::string(digits));
        if (digits.size() > 1 && digits.front() == '0')
            problem_ = as_octal("tid[" + std::string(digits) + ']', digits);
        return true;
    }

    // The text that ends a call, "...");, its escapes read, as the statement's name.
    std::optional<std::string> read_call_text(std::string_view rest, Statement& statement) const {
        // A rest that does not begin with a quote is treated like a text that never ends, so the
        // one test below refuses both.
        const std::size_t end = rest.starts_with('"') ? text_end(rest, 0) : std::string_view::npos;
        // The closing quote must be followed by exactly ");", which refuses a second argument or
        // an expression after the text.
        if (end == std::string_view::npos || rest.substr(end + 1) != ");") return none_of_its_lines();
        const ReadText text = read_text(rest.substr(0, end + 1));
        if (!text.unread_escape.empty()) return unread_escape(text, rest.substr(0, end + 1));
        // For create this is the name of the handler; for log and messagebox it is the text
        // itself, with its escapes resolved.
        statement.name = text.characters;
        return std::nullopt;
    }

    // Events and actions have separate codes, so the statement's kind must be set before this is
    // called.
    static std::optional<std::string> read_code(Statement& statement) {
        const bool event = statement.kind == Statement::Kind::add_event;
        const std::optional<int> code = code_named(event, statement.name);
        if (!code)
            return std::string("trigger.h names no ") + (event ? "event " : "action ") + statement.name;
        statement.code = *code;
        return std::nullopt;
    }

    // ",4100,G::ai::RADICAL,"aa460b"", each argument a plain literal or a name of gamedefine.h.
    static std::optional<std::string> read_arguments(std::string_view rest, Statement& statement) {
        // Not null here, because read_code has just found the code by walking the same signatures.
        const standin::Signature* signature = statement.kind == Statement::Kind::add_event
                                                  ? standin::event_signature(statement.code)
                                                  : standin::action_signature(statement.code);
        // At the start of each turn `rest` begins with a comma: read() has checked the first, and
        // each argument ends at the next comma or at the end.
        while (!rest.empty()) {
            rest.remove_prefix(1);  // The comma.
            const std::size_t end = std::min(find_outside_texts_and_brackets(rest), rest.size());
            const std::string_view written = rest.substr(0, end);
            std::string problem;
            const std::optional<Written> argument = read_argument(written, problem);
            if (!argument) {
                if (!problem.empty()) return problem;
                // Nothing after the last comma. In ,4100, the first turn takes 4100 and leaves one
                // comma; the second finds an empty argument at the end. An empty argument between
                // two commas gets the general message instead.
                if (written.empty() && end == rest.size())
                    return quoted(statement.text) + " ends its arguments with a stray \",\": drop it";
                // The arguments read so far give the index of this one among the parameters. The
                // call may hold more arguments than the signature has parameters, hence the bound
                // in the test below.
                const std::size_t place = statement.arguments.size();
                const bool colour = place < signature->parameters.size() &&
                                    signature->parameters[place].kind == standin::Kind::colour;
                return "cannot read the argument " + quoted(written) + ": " +
                       (colour
                            ? std::string(signature->name) + "'s colour takes " + std::string(colour_forms)
                            : "write a number in digits, a text in double quotes, and a name of gamedefine.h "
                              "as in G::ai::RADICAL");
            }
            // Neither the number of arguments nor their kinds are compared with the signature
            // here; it serves to word the message for a colour.
            statement.arguments.push_back(*argument);
            rest.remove_prefix(end);
        }
        return std::nullopt;
    }

    std::string who_;
    // Picks which list of permitted lines a message shows.
    bool in_init_;
    std::string_view code_;
    std::optional<std::string> problem_;  // A slip found on the way, which is the call's finding.
};

bool is_control(std::string_view word) {
    static constexpr std::array<std::string_view, 12> words = {"if",     "else",   "for",   "while",
                                                               "do",     "switch", "case",  "default",
                                                               "return", "goto",   "break", "continue"};
    return std::ranges::find(words, word) != words.end();
}

constexpr std::string_view keep_on_one_line = "keep each call on one line, so that it can be checked";
constexpr std::string_view write_the_unit =
    "write the unit as extern const StageUnit unit = stage_unit<init, trigger_handle_1, ...>;";

// The reading of a stage's structure from its tokens, each construct whatever its layout, and then its layout
// against the form in which stages are written.
class Reader {
public:
    // Keeps references to the source and its tokens, not copies, so the Source must live as long
    // as the Reader is used.
    Reader(int stage_id, const Source& source) : source_(source), tokens_(source.tokens) {
        stage_.stage_id = stage_id;
        own_ = "scenario::stage" + std::to_string(stage_id);
        // The markers are found before any line is read, because comment_of and pass_lines_before
        // must know which comments to leave out.
        stage_.markers = markers_in(source);
        for (const Marker& marker : stage_.markers) {
            // A marker alone on its line covers the lines of its reason as well, down to
            // reason_last; one behind code covers its own line and no other.
            for (int line = marker.line; line <= (marker.alone ? marker.reason_last : marker.line); ++line) {
                marker_lines_.insert(line);
            }
        }
        // Slips found while the text was split into tokens come first. Their lines go into told_,
        // so report_at adds no second finding there.
        stage_.unreadable = source.findings;
        for (const Finding& finding : source.findings) told_.insert(finding.line);
        // Takes the word where it begins its line, or follows an "inline" that does, so that a
        // "using namespace" does not pass for the opening line. place() needs to know of an
        // opening that stands further down.
        for (std::size_t i = 0; i < tokens_.size() && first_namespace_line_ == 0; ++i) {
            const bool inline_first = i > 0 && tokens_[i - 1].text == "inline" && first_on_its_line(i - 1);
            if (tokens_[i].text == "namespace" && (first_on_its_line(i) || inline_first))
                first_namespace_line_ = tokens_[i].line;
        }
        find_unmatched_closes();
        // Asked of the whole file in advance, so that read_directive can tell a wrong header
        // written in place of the stage's from one written beside it.
        includes_header_ = std::ranges::any_of(tokens_, [](const Token& token) {
            const std::string compact =
                token.kind == Token::Kind::directive ? compact_directive(token.text) : "";
            return compact == "#include<scenario/trigger/stage.h>" ||
                   compact == "#include\"scenario/trigger/stage.h\"";
        });
    }

    // Each read_item takes at least one token, which is what ends the loop; a new branch there
    // must keep to that. finish() needs all the lines recorded.
    StageText read() {
        while (at_ < tokens_.size()) read_item();
        finish();
        // Waits until the end because a comment inside a routine grows line by line, and the ids
        // that it marks may be split over two lines.
        for (Comment& comment : stage_.comments) comment.marked_ids = marked_ids(comment.text);
        // Moves the result out of the member, so a Reader can be read once.
        return std::move(stage_);
    }

private:
    // Tells place() on which side of the namespace a construct stands, and so in which direction
    // it must be moved.
    enum class Level { above_namespace, in_namespace, below_namespace };
    enum class Ends { semicolon, brace, line, file };

    // A construct's tokens, [begin, end), and what ended it.
    struct Item {
        std::size_t begin;
        // Past the ";" where one ended the construct, but on the brace itself where a brace ended
        // scan_item's search, so that the caller can look at it.
        std::size_t end;
        Ends ends;
        int depth;  // Of brackets left open.
    };

    // --- Tokens

    bool is(std::string_view text, std::size_t ahead = 0) const {
        // False past the last token, so callers may ask about tokens ahead without a check of
        // their own. A text is ruled out by its kind, whatever it holds.
        return at_ + ahead < tokens_.size() && tokens_[at_ + ahead].text == text &&
               tokens_[at_ + ahead].kind != Token::Kind::text;
    }

    bool first_on_its_line(std::size_t i) const { return i == 0 || tokens_[i - 1].line != tokens_[i].line; }

    // At least 1, so that a finding about an empty file still has a line to stand at.
    int last_line() const { return std::max(1, static_cast<int>(source_.lines.size())); }

    // Takes the tokens up to `end`, and the lines that they stand on.
    void consume(std::size_t end) {
        at_ = end;
        // Moves forward only. The lines between a construct's first and last token are skipped
        // with it, so a comment in the middle of a call split over lines is not collected.
        if (end > 0) next_line_ = std::max(next_line_, tokens_[end - 1].line + 1);
    }

    // For each token, whether some "}" after it closes more than opens after it: then that one closes the
    // namespace, and one before it that would do so is a stray.
    void find_unmatched_closes() {
        // Walks backwards, so that one pass gives for each token the lowest depth reached by the
        // tokens behind it. One element more than there are tokens, false throughout at the end.
        closes_after_.assign(tokens_.size() + 1, false);
        int lowest = 0;  // The lowest depth that the tokens after reach, counted from 0.
        for (std::size_t i = tokens_.size(); i-- > 0;) {
            // Stored before the token's own step is counted, since the question is about what
            // comes after it. With two closing braces left, the last stores false, and the one
            // before it stores true.
            closes_after_[i] = lowest < 0;
            const int step = tokens_[i].kind != Token::Kind::punctuator ? 0
                             : tokens_[i].text == "{"                   ? 1
                             : tokens_[i].text == "}"                   ? -1
                                                                        : 0;
            // Puts the token's step in front of what follows. A "{" followed by a "}" gives 1 - 1
            // = 0, so a matched pair leaves no trace; the cap at 0 stands for the point before the
            // token.
            lowest = std::min(0, step + lowest);
        }
    }

    // --- Lines

    // The comment on the line as the rules read it: none where it is a marker's, or holds no words.
    std::optional<std::string_view> comment_of(int line) const {
        const std::optional<std::string_view>& comment = source_.line(line).comment;
        if (!comment || marker_lines_.contains(line) || comment_words(*comment).empty()) return std::nullopt;
        return comment;
    }

    // The line as findings quote it, without a comment that the rules do not read.
    std::string_view shown(int line) const {
        const SourceLine& read = source_.line(line);
        // A marker's comment or an empty one is left out of the quotation, since the line would be
        // told for its code and not for that.
        return read.comment && !comment_of(line) ? read.code : trimmed(read.text);
    }

    // The lines above the token's that hold no token: comments, markers and blank lines.
    void pass_lines_before(int line) {
        // next_line_ only grows, so each line is handed on once at most. Lines with tokens are
        // passed over: the comment behind a call is taken by read_call.
        for (; next_line_ < line; ++next_line_) {
            if (source_.line(next_line_).has_tokens || marker_lines_.contains(next_line_)) continue;
            if (in_routine_) {
                line_in_routine(next_line_);
            } else {
                line_between_routines(next_line_);
            }
        }
    }

    void line_between_routines(int line) {
        const SourceLine& read = source_.line(line);
        // A line within a block comment changes nothing: it neither joins the comment gathered so
        // far nor parts it from the routine below.
        if (read.in_block_comment) return;
        if (read.comment) {
            const std::string_view words = comment_words(*read.comment);
            if (words.empty()) return;
            // The comment's line is that of its first words, so a bare "//" above them does not
            // count as its beginning.
            if (comment_.empty()) comment_line_ = line;
            comment_ += (comment_.empty() ? "" : " ") + std::string(words);
            if (std::optional<OddCharacter> odd = first_odd_character(*read.comment);
                odd && !odd_in_comment_) {
                // The offset was counted within the comment; adding the comment's place makes it
                // an offset in the whole line, which is what where_it_stands is given.
                odd->offset += read.comment_at;
                odd_in_comment_ = OddInComment{line, where_it_stands(*odd, read.text), plain_mend(*odd)};
            }
            return;
        }
        if (!comment_.empty()) parting_line_ = line;
        comment_.clear();
        odd_in_comment_.reset();
    }

    // A comment line inside a routine, whose lines join until a line of code or a blank line. As between
    // routines, a bare "//" begins no comment.
    void line_in_routine(int line) {
        // The lines "// Ids 7 and", "//" and "// 8 are deliberate" become the one comment "Ids 7
        // and 8 are deliberate", kept at the line of the first.
        const SourceLine& read = source_.line(line);
        if (!read.comment || read.in_block_comment) {
            in_comment_ = false;
            return;
        }
        const std::string text(comment_words(*read.comment));
        if (!in_comment_ || above_ < 0) {
            if (text.empty()) return;
            // The index that the new comment is about to have; the statements below keep it as
            // their `above`.
            above_ = static_cast<int>(stage_.comments.size());
            stage_.comments.push_back({line, routine_index(), text, {}});
        } else if (!text.empty()) {
            // The reference is used at once, before another comment can be added and move the
            // vector's elements.
            std::string& joined_text = stage_.comments[static_cast<std::size_t>(above_)].text;
            joined_text += (joined_text.empty() ? "" : " ") + text;
        }
        in_comment_ = true;
    }

    // --- Findings

    // One finding a line: a second slip on it shows once the first is mended.
    void report_at(int line, std::string message) {
        // insert() says whether the line is new, so the first message for a line wins. The order
        // in which the checks run therefore decides which slip a reader sees.
        if (!told_.insert(line).second) return;
        stage_.unreadable.push_back({Rule::form, line, std::move(message)});
    }

    // Of the file as a whole, told whatever else stands at its line.
    void report_of_the_file(int line, std::string message) {
        // Marks the line as told but does not ask whether it was, so such a finding can stand
        // beside another at the same line.
        told_.insert(line);
        stage_.unreadable.push_back({Rule::form, line, std::move(message)});
    }

    std::string who() const {
        // Needs a routine to have begun, since back() of an empty vector is undefined.
        const std::string& name = stage_.routines.back().name;
        const int k = handler_number(name);
        return k > 0 ? "trigger " + std::to_string(k) + "'s handler" : name;
    }

    // -1 before the first routine.
    int routine_index() const { return static_cast<int>(stage_.routines.size()) - 1; }

    // --- Between routines

    // Up to its ";", to the "{" that begins a block, or to the line break before another construct.
    Item scan_item(bool in_routine) const {
        // Looks ahead from at_ without moving it; the caller consumes the item once it knows what
        // it is.
        int depth = 0;
        for (std::size_t i = at_; i < tokens_.size(); ++i) {
            const Token& token = tokens_[i];
            // The line break is judged before the token itself, and not for the first token, so a
            // construct holds that token even if it could begin another.
            if (i > at_ && token.line != tokens_[i - 1].line &&
                (in_routine ? ends_at_break(i, depth) : begins_construct(i))) {
                return {at_, i, Ends::line, depth};
            }
            if (token.kind != Token::Kind::punctuator) continue;
            // Ends the item at any depth, so that a bracket left open reaches no further than its
            // own ";". The depth returned tells the caller of it.
            if (token.text == ";") return {at_, i + 1, Ends::semicolon, depth};
            if (token.text == "(" || token.text == "[") {
                ++depth;
            } else if ((token.text == ")" || token.text == "]") && depth > 0) {
                // A stray closing bracket is not counted. Below 0 the test for depth 0 would fail,
                // and the "{" of a routine would no longer end the item.
                --depth;
            } else if (depth == 0 && (token.text == "{" || token.text == "}")) {
                // The brace is left out, since the caller must see which of the two it is.
                return {at_, i, Ends::brace, depth};
            }
        }
        return {at_, tokens_.size(), Ends::file, depth};
    }

    // Whether the token, first on its line, begins a construct between routines.
    bool begins_construct(std::size_t i) const {
        // A construct whose ";" is missing ends before a line that begins with one of these, so
        // that it does not swallow the next construct.
        static constexpr std::array<std::string_view, 10> words = {
            "}", "namespace", "using", "typedef", "void", "extern", "TriggerIds", "inline", "static", "auto"};
        const Token& token = tokens_[i];
        return token.kind == Token::Kind::directive ||
               (token.kind != Token::Kind::text && std::ranges::find(words, token.text) != words.end());
    }

    // Whether a call, or what stands in its place, ends at the line break before the token.
    bool ends_at_break(std::size_t i, int depth) const {
        // Outside brackets a call ends with its line, unless its last token shows that more must
        // come: "tid[1] =" goes on to the "T::create(...)" below it.
        if (depth == 0) {
            const std::string& last = tokens_[i - 1].text;
            return last != "=" && last != "," && last != "::" && last != "." && last != "->";
        }
        // Inside an open bracket the call goes on over line breaks, but not into another call, a
        // closing brace, a routine or the unit: an unclosed call must not take the lines below
        // with it.
        return begins_call_at(i) || tokens_[i].text == "}" || begins_routine_at(i) || begins_unit_at(i);
    }

    // Decides by the first tokens, and does not ask for the "(", so that a call with a slip
    // further on still counts as the beginning of one.
    bool begins_call_at(std::size_t i) const {
        const auto text = [&](std::size_t ahead) {
            // Past the end this gives an empty text, which equals none of the words compared.
            return i + ahead < tokens_.size() ? std::string_view(tokens_[i + ahead].text)
                                              : std::string_view();
        };
        if (text(0) == "tid") return text(1) == "[";
        if (text(0) == "util") return text(1) == "::";
        return (text(0) == "T" || text(0) == "trigger") && text(1) == "::" &&
               (text(2) == "exec_action" || text(2) == "add_event" || text(2) == "create");
    }

    bool begins_routine_at(std::size_t i) const {
        if (!first_on_its_line(i)) return false;
        const std::string& word = tokens_[i].text;
        // "auto" counts only where the token after the next is "(", as in "auto init() -> void";
        // "auto x = 1;" begins no routine.
        return word == "void" || word == "inline" || word == "static" ||
               (word == "auto" && i + 2 < tokens_.size() && tokens_[i + 2].text == "(");
    }

    bool begins_unit_at(std::size_t i) const { return first_on_its_line(i) && is_unit_start(i); }

    bool is_unit_start(std::size_t i) const {
        // Any "extern" is taken for the unit's line. unit_of later asks for the exact form.
        if (tokens_[i].text == "extern") return true;
        // "const StageUnit", "static const StageUnit", "constexpr StageUnit" and the like.
        static const std::set<std::string, std::less<>> specifiers = {"const", "constexpr", "inline",
                                                                      "static"};
        while (i < tokens_.size() && specifiers.contains(tokens_[i].text)) ++i;
        // Reached after any number of specifiers, including none, so a plain "StageUnit unit" is
        // recognised as well.
        return i < tokens_.size() && tokens_[i].text == "StageUnit";
    }

    // The NAME of "void NAME(", "inline void NAME(", "auto NAME() -> void" among the item's tokens.
    std::optional<std::string> routine_name(const Item& item) const {
        // The word right after its type, where "(" or "{" follows it: "void (*hook)();" names no routine.
        for (std::size_t i = item.begin; i + 1 < item.end; ++i) {
            if (tokens_[i].text != "void" && tokens_[i].text != "auto") continue;
            const Token& name = tokens_[i + 1];
            // Looked up in all the tokens and not within the item, because the item ends before
            // its "{": for "void init {" the brace stands just past the item.
            const std::string_view next = i + 2 < tokens_.size() ? std::string_view(tokens_[i + 2].text) : "";
            if (name.kind == Token::Kind::word && name.text != "void" && (next == "(" || next == "{")) {
                return name.text;
            }
            // The first "void" or "auto" decides. A later one, such as a parameter list's, must
            // not lend its neighbour's name to the item.
            return std::nullopt;
        }
        return std::nullopt;
    }

    void read_item() {
        const Token& first = tokens_[at_];
        // Has to come first: it gathers the comment above this construct, which the next statement
        // hands over.
        pass_lines_before(first.line);
        // Taken and emptied for each construct, whatever it is, so that a comment above a "using"
        // line is not carried on to the routine below it.
        above_routine_ = {std::exchange(comment_, {}), comment_line_, std::exchange(parting_line_, 0),
                          std::exchange(odd_in_comment_, std::nullopt)};
        // True just for the construct right after a routine's closing brace, since the exchange
        // clears the mark. close_namespace words its message by it.
        const bool after_a_routine = std::exchange(closed_routine_, {}).has_value();
        if (first.kind == Token::Kind::directive) return read_directive();
        if (first.text == "}") return close_namespace(after_a_routine);
        if (first.text == "namespace") return read_namespace();
        if (first.text == "inline" && at_ + 1 < tokens_.size() && tokens_[at_ + 1].text == "namespace") {
            report_at(first.line, "write \"namespace " + own_ + " {\", not " + quoted(shown(first.line)));
            consume(at_ + 1);
            return read_namespace();
        }
        // In an open namespace a call between routines points to a missing first line. Elsewhere
        // the token goes on to be read as a declaration.
        if (level_ == Level::in_namespace && begins_call_at(at_)) return read_routine_without_head();
        if (first.text == ";") {
            // Asked before consume() moves at_ away from the ";".
            const bool after_another = !first_on_its_line(at_);
            consume(at_ + 1);
            if (!after_another) return none_between_routines(first.line);
            return report_at(first.line,
                             quoted(source_.line(first.line).code) + " ends in a stray \";\": drop it");
        }
        Item item = scan_item(false);
        if (item.ends == Ends::brace && tokens_[item.end].text == "{") {
            // A "{" behind a routine's name opens its body. Behind anything else it belongs to an
            // initialiser or a block, which is read as part of the declaration.
            if (const std::optional<std::string> name = routine_name(item)) return read_routine(item, *name);
            item = through_block(item);
        }
        read_declaration(item);
    }

    // An item whose "{" begins a brace initialiser or another block, read through it to its ";".
    Item through_block(Item item) {
        // item.end stands on the "{", so the count is 1 after the first turn and returns to 0 at
        // the matching brace.
        int depth = 0;
        std::size_t i = item.end;
        for (; i < tokens_.size(); ++i) {
            if (tokens_[i].kind != Token::Kind::punctuator) continue;
            if (tokens_[i].text == "{") ++depth;
            if (tokens_[i].text == "}" && --depth == 0) break;
        }
        // The brace is never closed, so the item takes all that is left.
        if (i >= tokens_.size()) return {item.begin, tokens_.size(), Ends::file, 0};
        ++i;
        // The ";" belongs to the item where it follows; without one the item ends after the brace.
        if (i < tokens_.size() && tokens_[i].text == ";") return {item.begin, i + 1, Ends::semicolon, 0};
        return {item.begin, i, Ends::line, 0};
    }

    // Where a construct stands that belongs inside the namespace: told once, and read as if it stood there.
    void place(int line, const std::string& what) {
        if (level_ == Level::above_namespace) {
            // The file has no opening line at all. The namespace is taken to open at this line,
            // which lets the rest be read normally; finish() tells of it once for the whole file.
            if (first_namespace_line_ == 0) {
                level_ = Level::in_namespace;
                depth_ = 1;
                namespace_line_ = line;
                implied_namespace_ = true;
            } else {
                // The opening line stands further down. The level stays as it is, so each
                // construct above the opening is told at its own line.
                report_at(line, "move " + what + " below the namespace's opening line at line " +
                                    std::to_string(first_namespace_line_));
            }
        } else if (level_ == Level::below_namespace) {
            report_at(line, "move " + what + " above the namespace's closing line at line " +
                                std::to_string(namespace_closed_));
        }
    }

    void read_directive() {
        const Token& directive = tokens_[at_];
        consume(at_ + 1);
        const std::string compact = compact_directive(directive.text);
        if (compact == "#include\"scenario/trigger/stage.h\"") {
            // The quoted form names the same header, so the file counts as including it, and the
            // spelling is the sole slip.
            report_at(directive.line,
                      "write \"#include <scenario/trigger/stage.h>\", not " + quoted(shown(directive.line)));
        } else if (compact != "#include<scenario/trigger/stage.h>") {
            // Another header in place of the stage's, where the file includes the stage's nowhere.
            if (!compact.starts_with("#include") || includes_header_ || included_line_ != 0)
                return none_between_routines(directive.line);
            report_at(directive.line,
                      "write \"#include <scenario/trigger/stage.h>\", not " + quoted(shown(directive.line)));
        }
        if (level_ != Level::above_namespace && !implied_namespace_) {
            report_at(directive.line, "move the #include above the namespace's opening line at line " +
                                          std::to_string(namespace_line_));
        }
        // Set for the forms just told as well, so that finish() does not also report the header as
        // missing.
        included_line_ = directive.line;
    }

    void none_between_routines(int line) {
        // What may stand here depends on whether a routine has been read, so the message lists the
        // lines for the one place or the other.
        if (stage_.routines.empty()) {
            return report_at(line, quoted(shown(line)) +
                                       " is none of the lines that a stage holds above init: // comments, "
                                       "#include <scenario/trigger/stage.h>, the namespace's opening line, "
                                       "\"using T = trigger;\", \"using G "
                                       "= gamedefine;\" and \"TriggerIds tid;\"");
        }
        report_at(line, quoted(shown(line)) +
                            " is none of the lines that a stage holds between its routines: // comments, "
                            "\"void NAME() {\" and the definition of its unit");
    }

    // "namespace scenario::stage11701 {", or the same as two namespaces, one inside the other.
    void read_namespace() {
        const int line = tokens_[at_].line;
        // Collects words and "::" on the same line, so the name stops at the "{", at an "=" or at
        // the line's end.
        std::size_t i = at_ + 1;
        while (i < tokens_.size() && tokens_[i].line == line &&
               (tokens_[i].kind == Token::Kind::word || tokens_[i].text == "::"))
            ++i;
        const std::string name = joined(std::span(tokens_).subspan(at_ + 1, i - at_ - 1));
        const std::string opening = "\"namespace " + own_ + " {\"";
        const bool braced = i < tokens_.size() && tokens_[i].text == "{";
        // Neither a brace nor a name that begins with "scenario", as in "namespace fs =
        // std::filesystem;": this opens nothing, so the level is left alone.
        if (!braced && !name.starts_with("scenario")) {
            report_at(line, quoted(shown(line)) +
                                " is none of the lines that a stage holds between its routines: write " +
                                opening);
            return consume(
                std::min(i + (i < tokens_.size() && tokens_[i].text == ";" ? 1 : 0), tokens_.size()));
        }
        if (braced) {
            consume(i + 1);
        } else {
            // A stage's namespace line written otherwise is read as its opening, through a "{" on its line,
            // so that the lines below stand in it.
            while (i < tokens_.size() && tokens_[i].line == line && tokens_[i].text != "{") ++i;
            consume(i < tokens_.size() && tokens_[i].line == line ? i + 1 : i);
            report_at(line, "write " + opening + ", not " + quoted(shown(line)));
        }
        // Asked after the outer brace has been consumed, so at_ stands on what would be the inner
        // "namespace".
        const bool inner_follows = name == "scenario" && is("namespace") && at_ + 3 < tokens_.size() &&
                                   tokens_[at_ + 1].text.starts_with("stage") && tokens_[at_ + 2].text == "{";
        // A second opening is told, but the lines below it are read as standing in the namespace.
        // Otherwise each of them would be told as standing below its close.
        if (level_ == Level::in_namespace || namespace_line_ != 0) {
            report_at(line, "the file's lines are one namespace, opened at line " +
                                std::to_string(namespace_line_) + ", and not a second " +
                                quoted(shown(line)));
            level_ = Level::in_namespace;
            depth_ = std::max(depth_, 1);
            return;
        }
        namespace_line_ = line;
        level_ = Level::in_namespace;
        depth_ = 1;
        // False for a namespace of another stage; close_namespace then refers to the file's name
        // and not to the opening line.
        opened_own_ = name == own_;
        if (inner_follows) {
            // The inner "namespace", its name and its "{".
            consume(at_ + 3);
            // Two braces must now close before the level changes.
            depth_ = 2;
            nested_namespaces_ = true;
            report_at(line, "write the two namespaces as one, " + opening +
                                ", and close it with one \"}  // namespace " + own_ + '"');
        } else if (name.starts_with("scenario::stage") && name.size() > 15 &&
                   std::ranges::all_of(name.substr(15), is_digit)) {
            // The prefix "scenario::stage" is 15 characters long and the rest is all digits, so
            // this is some stage's namespace: "scenario::stage11701" leaves "11701". It remains to
            // see whether it is this file's.
            if (!opened_own_) {
                report_at(line, "the file is stage" + std::to_string(stage_.stage_id) + ".cpp, so write " +
                                    opening + ", not " + quoted(shown(line)));
            }
        } else {
            report_at(line, quoted(shown(line)) +
                                " is none of the lines that a stage holds between its routines: write " +
                                opening);
        }
    }

    // A "}" between routines closes the namespace, unless a "}" below closes it: then this one closes nothing
    // that the stage means to close, and the file is read on as if it were gone.
    void close_namespace(bool after_a_routine) {
        const int line = tokens_[at_].line;
        // consume() moves at_, while closes_after_ and first_on_its_line are asked about this
        // brace.
        const std::size_t brace = at_;
        consume(at_ + 1);
        // No namespace is open, either because none has been or because it is closed already; the
        // message says which.
        if (depth_ == 0) {
            return report_at(line, namespace_line_ == 0 || implied_namespace_
                                       ? "this \"}\" closes nothing, since no namespace is open: remove it"
                                       : "this \"}\" closes nothing, since the namespace is closed at line " +
                                             std::to_string(namespace_closed_) + ": remove it");
        }
        // One written after the unit on its line, or on a line of its own, where the namespace's own closing
        // line, with its comment, follows.
        const auto names_namespace = [&](int at) {
            // A comment that begins with "namespace" is the sign of the intended closing line.
            const std::optional<std::string_view> comment = comment_of(at);
            return comment && trimmed(*comment).starts_with("namespace");
        };
        // Two braces follow each other, and the later one closes the namespace as well. This one
        // is the extra if it stands behind other code, or if the next carries the namespace's
        // comment and this one does not.
        if (depth_ == 1 && closes_after_[brace] && is("}") &&
            (!first_on_its_line(brace) || (!names_namespace(line) && names_namespace(tokens_[at_].line)))) {
            return report_at(line, "remove this \"}\": the namespace is closed at line " +
                                       std::to_string(tokens_[at_].line));
        }
        // Code goes on below and a later brace is there to close the namespace, so this one is
        // passed over with the depth left at 1. Treating it as the close would have each construct
        // below told as misplaced.
        if (depth_ == 1 && closes_after_[brace] && !is("}")) {
            return report_at(
                line, after_a_routine
                          ? stage_.routines.back().name + " is closed at line " +
                                std::to_string(routine_closed_line_) + " already: remove this \"}\""
                          : "this \"}\" would close the namespace opened at line " +
                                std::to_string(namespace_line_) + ", whose lines go on below it: remove it");
        }
        if (is(";") && tokens_[at_].line == line) {
            report_at(line, "end the namespace with a \"}\" alone on its line, without a stray \";\"");
            consume(at_ + 1);
        }
        // With two nested namespaces the first brace leaves depth 1, and the level changes at the
        // second.
        if (--depth_ > 0) return;
        level_ = Level::below_namespace;
        namespace_closed_ = line;
        const std::optional<std::string_view> comment = comment_of(line);
        const std::string closing = "namespace " + own_;
        // The comment on the closing line may be missing, but where it is there it must name this
        // namespace. Nested ones are exempt, since their closing form was already told at the
        // opening.
        if (!comment || trimmed(*comment) == closing || nested_namespaces_) return;
        report_at(line, (opened_own_ ? "close the namespace as it is opened at line " +
                                           std::to_string(namespace_line_)
                                     : std::string("close the namespace as the file's name says")) +
                            ", with \"}  // " + closing + "\", not \"}  //" + std::string(*comment) + '"');
    }

    void read_declaration(const Item& item) {
        // Tried first, because such an item may have taken the routine's first call along with its
        // head.
        if (read_routine_without_brace(item)) return;
        const Token& first = tokens_[item.begin];
        // Consumed before it is judged, so each return below leaves the cursor past the item.
        // `first` stays valid, as the tokens do not change.
        consume(item.end);
        const std::string compact = joined(std::span(tokens_).subspan(item.begin, item.end - item.begin));
        if (first.text == "using" || first.text == "typedef") return read_alias(item, compact);
        if (compact == "TriggerIds tid;") {
            place(first.line, "this line");
            if (global_tid_line_ != 0) {
                return report_at(first.line, "tid is declared a second time here, first at line " +
                                                 std::to_string(global_tid_line_) + ": drop this line");
            }
            // Kept from the first declaration; a second one is told against this line and does not
            // replace it.
            global_tid_line_ = first.line;
            return;
        }
        if (is_unit_start(item.begin)) return read_unit(item, compact);
        // A routine's name without a body, such as "void init();".
        if (const std::optional<std::string> name = routine_name(item)) {
            place(first.line, *name);
            return report_at(first.line, "write a routine's first line as \"void " + *name + "() {\", not " +
                                             quoted(shown(first.line)));
        }
        // Where place() has told of this line, the finding below it is dropped by report_at, so
        // the misplaced line gets the message about its place.
        place(first.line, "this line");
        none_between_routines(first.line);
    }

    // "using T = trigger;" and "using G = gamedefine;", whose other forms are told and read as these.
    void read_alias(const Item& item, const std::string& compact) {
        const int line = tokens_[item.begin].line;
        place(line, "this line");
        const auto names = [&](std::string_view word) {
            return std::ranges::any_of(std::span(tokens_).subspan(item.begin, item.end - item.begin),
                                       [&](const Token& token) { return token.text == word; });
        };
        // What it names first, and what it declares where it names neither: "using T = triger;".
        const bool of_trigger = names("trigger") || (!names("gamedefine") && names("T"));
        if (!of_trigger && !names("gamedefine") && !names("G")) return none_between_routines(line);
        // The line is then recorded as the declaration even where its form is wrong, so that
        // resolve_names does not also report T:: or G:: as undeclared.
        const std::string alias = of_trigger ? "using T = trigger;" : "using G = gamedefine;";
        (of_trigger ? t_declared_ : g_declared_).push_back(line);
        if (compact == (of_trigger ? "using T=trigger;" : "using G=gamedefine;")) return;
        // Adding the ";" makes it right, so that is all that the message asks for.
        if (item.ends != Ends::semicolon &&
            compact + ';' == (of_trigger ? "using T=trigger;" : "using G=gamedefine;")) {
            return report_at(line, quoted(shown(line)) + " does not end in \";\": end it with one");
        }
        report_at(line, "write " + quoted(alias) + ", not " + quoted(shown(line)));
    }

    void read_unit(const Item& item, const std::string& compact) {
        const int line = tokens_[item.begin].line;
        place(line, "the unit's definition");
        // A declaration without a definition is put aside, since only the end of the file shows
        // whether a definition follows.
        if (compact == "extern const StageUnit unit;") {
            unit_declarations_.push_back(line);
            return;
        }
        if (item.ends == Ends::file) {
            report_at(line, "the file ends inside the definition of its unit: end it with \";\"");
            // Keeps finish() from adding that the namespace is not closed, which follows from the
            // same slip.
            ended_inside_ = true;
        } else if (item.ends != Ends::semicolon) {
            report_at(line, "the unit's definition does not end in \";\": end it with one");
        }
        // The first definition is kept, and the second is not read.
        if (stage_.unit) {
            return report_at(line, "the unit is defined a second time here, first at line " +
                                       std::to_string(stage_.unit->line) + ": a stage defines it once");
        }
        std::optional<UnitText> unit = unit_of(item);
        if (!unit) return report_at(line, std::string(write_the_unit));
        stage_.unit = std::move(unit);
        // The unit binds a tid that no line above declares. The line is kept for resolve_names,
        // which decides together with init's uses of tid what to advise.
        if (compact.find("with_global_tid(tid,") != std::string::npos && global_tid_line_ == 0) {
            unit_binds_tid_line_ = line;
        }
    }

    // extern const StageUnit unit = stage_unit<init, ...>; or with_global_tid(tid, stage_unit<init, ...>);
    std::optional<UnitText> unit_of(const Item& item) const {
        std::size_t i = item.begin;
        // Moves on where the token matches and stays put otherwise, so it serves for both required
        // and optional tokens.
        const auto take = [&](std::string_view text) {
            if (i >= item.end || tokens_[i].text != text || tokens_[i].kind == Token::Kind::text)
                return false;
            ++i;
            return true;
        };
        if (!take("extern") || !take("const") || !take("StageUnit") || !take("unit") || !take("="))
            return std::nullopt;
        const bool global = take("with_global_tid");
        // After "with_global_tid" the bracket, tid and the comma are required; `global` is kept so
        // that the closing ")" is asked for at the end.
        if (global && (!take("(") || !take("tid") || !take(","))) return std::nullopt;
        if (!take("stage_unit") || !take("<")) return std::nullopt;
        UnitText unit{tokens_[item.begin].line, {}, {}};
        while (i < item.end && tokens_[i].text != ">") {
            // A comma is required before each name but the first. In "<init,>" the comma is taken,
            // but no word follows it, so the form is refused. "<>" gives a unit that lists
            // nothing.
            if (!unit.listed.empty() && !take(",")) return std::nullopt;
            const std::size_t name = i;  // A name, or one qualified by others: NAME::NAME.
            do {
                if (i >= item.end || tokens_[i].kind != Token::Kind::word) return std::nullopt;
                ++i;
            } while (take("::"));
            // The two lists grow together: the line at an index belongs to the name at the same
            // index.
            unit.listed.push_back(joined(std::span(tokens_).subspan(name, i - name)));
            unit.listed_lines.push_back(tokens_[name].line);
        }
        if (!take(">") || (global && !take(")"))) return std::nullopt;
        // A missing ";" has been told by read_unit already, so the rest of the unit is still
        // accepted here.
        if (item.ends == Ends::semicolon && !take(";")) return std::nullopt;
        // Tokens left over mean that the line holds more than the unit's form.
        if (i != item.end) return std::nullopt;
        return unit;
    }

    // --- Routines

    void read_routine(const Item& head, const std::string& name) {
        const int line = tokens_[head.begin].line;
        // The item ended at a brace, so head.end is the index of the "{".
        const std::size_t brace = head.end;
        const bool one_line = tokens_[brace].line == line &&
                              std::all_of(tokens_.begin() + static_cast<std::ptrdiff_t>(head.begin),
                                          tokens_.begin() + static_cast<std::ptrdiff_t>(brace),
                                          [&](const Token& token) { return token.line == line; });
        // "void init() {}" is accepted on one line, provided that nothing stands behind it.
        const bool empty_on_its_line =
            brace + 1 < tokens_.size() && tokens_[brace + 1].text == "}" && tokens_[brace + 1].line == line;
        const bool alone =
            (brace + 1 >= tokens_.size() || tokens_[brace + 1].line != line ||
             (empty_on_its_line && (brace + 2 >= tokens_.size() || tokens_[brace + 2].line != line)));
        // Exactly four tokens before the brace: void, the name and an empty pair of brackets.
        // "inline", a parameter or "-> void" makes more.
        const bool plain = head.end - head.begin == 4 && tokens_[head.begin].text == "void" &&
                           tokens_[head.begin + 2].text == "(" && tokens_[head.begin + 3].text == ")";
        place(line, name);
        if (!plain || !one_line || !alone || !first_on_its_line(head.begin) || comment_of(line)) {
            // All slips of the first line share this one message, since the line to write is the
            // same for each.
            report_at(line, "write a routine's first line as \"void " + name + "() {\", not " +
                                quoted(shown(line)));
        }
        begin_routine(name, line);
        consume(brace + 1);
        // at_ stands on the "}" right after the "{", which close_routine expects.
        if (empty_on_its_line) return close_routine();
        read_body();
    }

    // "void NAME()" whose calls follow on the lines below it without its "{": told at its first line, and
    // read as the routine that it begins, so that its "}" is not taken to close the namespace.
    bool read_routine_without_brace(const Item& item) {
        // The item needs at least the four tokens of "void NAME()", and the next token must stand
        // on a later line. "void init();" fails that, because its ";" stands on the same line.
        const std::size_t at = item.begin;
        if (item.end - at < 4 || at + 4 >= tokens_.size() || tokens_[at].text != "void" ||
            tokens_[at + 1].kind != Token::Kind::word || tokens_[at + 2].text != "(" ||
            tokens_[at + 3].text != ")" || tokens_[at + 4].line == tokens_[at + 3].line) {
            return false;
        }
        const int line = tokens_[at].line;
        const std::string& name = tokens_[at + 1].text;
        place(line, name);
        report_at(line,
                  "write a routine's first line as \"void " + name + "() {\", not " + quoted(shown(line)));
        begin_routine(name, line);
        // Moves past the head alone and not to item.end: scan_item ran on to the first ";", which
        // is that of the routine's first call.
        consume(at + 4);
        read_body();
        return true;
    }

    // Calls between routines, whose routine's first line is missing: told once, at the first, and read as the
    // routine that would come next, so that its "}" closes it and not the namespace.
    void read_routine_without_head() {
        const int line = tokens_[at_].line;
        // After trigger_handle_2 the next is trigger_handle_3. init has the number 0, so
        // trigger_handle_1 follows it.
        const std::string name =
            stage_.routines.empty() ? "init" : handler_name(handler_number(stage_.routines.back().name) + 1);
        report_at(line, "this call stands outside any routine: write its routine's first line, \"void " +
                            name + "() {\", above it");
        // Nothing is consumed, so read_body begins with the very call that was told here.
        begin_routine(name, line);
        read_body();
    }

    void begin_routine(const std::string& name, int line) {
        // Noted while reading and told in finish(), as the message differs for one such routine
        // and for several.
        if (stage_.unit) below_unit_.emplace_back(line, name);
        // emplace keeps the first line where the name is there already. The second routine is read
        // all the same, so its calls are checked too.
        if (const auto [first, fresh] = routine_lines_.emplace(name, line); !fresh) {
            report_at(line, name + " is defined a second time here, first at line " +
                                std::to_string(first->second) +
                                ": a stage defines each routine once, so keep one of the two and drop or "
                                "rename the other");
        }
        // Takes what read_item gathered above this construct. The statements start empty and are
        // added by read_call.
        stage_.routines.push_back({name,
                                   line,
                                   above_routine_.comment,
                                   above_routine_.line,
                                   {},
                                   above_routine_.parting,
                                   above_routine_.odd});
        // The state of the last routine's comments must not reach into this one, or its first call
        // would be put under a comment of the routine before.
        above_ = -1;
        in_comment_ = false;
        reported_control_ = false;
        // Starts at the first line, so that an empty routine that runs on is told there.
        last_code_line_ = line;
        in_routine_ = true;
        tid_line_ = 0;
    }

    void read_body() {
        while (at_ < tokens_.size()) {
            pass_lines_before(tokens_[at_].line);
            if (is("}")) {
                // A "}" behind a call on the same line may be one too many; goes_on_to looks ahead
                // for the real one.
                const bool after_a_call = !first_on_its_line(at_) && tokens_[at_ - 1].text == ";";
                if (const std::optional<int> close = after_a_call ? goes_on_to() : std::nullopt) {
                    report_at(tokens_[at_].line, "remove this \"}\": " + stage_.routines.back().name +
                                                     " goes on below it, to its \"}\" at line " +
                                                     std::to_string(*close));
                    consume(at_ + 1);
                    continue;
                }
                return close_routine();
            }
            // The next routine or the unit begins before a "}" was met. The cursor is left on it,
            // and read_item reads it as a construct of its own.
            if (begins_routine_at(at_) || begins_unit_at(at_)) return run_on();
            if (is("{") || (tokens_[at_].kind == Token::Kind::word && is_control(tokens_[at_].text))) {
                read_control();
            } else {
                read_call();
            }
            // Both branches take at least one token, so the token before at_ belongs to what was
            // just read.
            last_code_line_ = tokens_[at_ - 1].line;
            // A line of code ends a comment; the next comment line begins a new one.
            in_comment_ = false;
        }
        // The tokens ran out before the routine's "}".
        in_routine_ = false;
        // A comment left open or a call cut off explains the missing brace, and a second finding
        // about the same end would say nothing new.
        if (source_.ends_in_block_comment || ended_inside_) return;
        ended_inside_ = true;
        report_of_the_file(last_line(), "the file ends inside " + stage_.routines.back().name +
                                            ": end it with a \"}\" alone on its line");
    }

    // The line of the routine's own "}", where the "}" here, after a call on its line, stands above calls
    // that a "}" alone on its line closes before the next routine or the unit: then this one is a brace too
    // many.
    std::optional<int> goes_on_to() const {
        bool calls = false;
        for (std::size_t i = at_ + 1; i < tokens_.size() && !begins_routine_at(i) && !begins_unit_at(i);
             ++i) {
            if (begins_call_at(i)) {
                calls = true;
            } else if (tokens_[i].text == "}" && first_on_its_line(i)) {
                return calls ? std::optional<int>(tokens_[i].line) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    // A routine whose closing brace is missing runs on into the next routine or the unit, as the compiler
    // reads it: the brace belongs after the routine's last line of code.
    void run_on() {
        in_routine_ = false;
        // Read ahead without being consumed, just to name the routine into which this one runs.
        const Item next = scan_item(false);
        const std::optional<std::string> name = begins_unit_at(at_) ? std::nullopt : routine_name(next);
        // Told at the last line of code, since the brace belongs below it, and not where the next
        // routine begins.
        report_at(last_code_line_, "end " + stage_.routines.back().name +
                                       " after this line with a \"}\" alone on its line: it runs on into " +
                                       (name ? *name : "the definition of its unit"));
    }

    void close_routine() {
        const std::size_t brace = at_;
        const int line = tokens_[brace].line;
        // A reference into the last routine, valid throughout, since nothing here adds a routine.
        const std::string& name = stage_.routines.back().name;
        in_routine_ = false;
        consume(brace + 1);
        // A "{" before the brace is that of an empty routine, "void init() {}", which is an
        // accepted form.
        const bool after_a_call =
            brace > 0 && tokens_[brace - 1].line == line && tokens_[brace - 1].text != "{";
        if (after_a_call) {
            std::string_view before = source_.line(line).code;
            // Drops the brace, so that the message quotes the call alone.
            if (before.ends_with('}')) before.remove_suffix(1);
            report_at(line, "end " + name + " with a \"}\" alone on the line below, not after " +
                                quoted(trimmed(before)));
        } else if (is(";") && tokens_[at_].line == line) {
            report_at(line, "end " + name + " with a \"}\" alone on its line, without a stray \";\"");
            consume(at_ + 1);
        } else if ((at_ < tokens_.size() && tokens_[at_].line == line) || comment_of(line)) {
            // What follows the brace on its line is told but not consumed, so read_item reads it
            // next.
            report_at(line,
                      "end " + name +
                          " with a \"}\" alone on its line, and put what follows it above the routine, not " +
                          quoted(shown(line)));
        }
        // Set for the construct that comes next: a "}" there is told as a second close of this
        // routine.
        closed_routine_ = name;
        routine_closed_line_ = line;
    }

    // A condition or a loop, with what it encloses: one finding for the routine, and its braces matched.
    void read_control() {
        const int line = tokens_[at_].line;
        if (is("{") && is_stray_brace()) {
            report_at(line, who() + " holds only calls, one a line: remove this \"{\"");
            // Takes just the brace, so that the calls below it are read as the routine's own.
            return consume(at_ + 1);
        }
        // Further conditions in the same routine are skipped without a finding; begin_routine
        // clears the mark.
        if (!reported_control_) {
            report_at(line, who() + " holds no conditions, loops or returns, only calls, and so not " +
                                quoted(shown(line)));
            reported_control_ = true;
        }
        const std::string keyword = tokens_[at_].text;
        if (keyword == "{") return skip_block();
        consume(at_ + 1);
        // Takes the label up to its ":" and returns, so the calls below it are read one by one in
        // read_body.
        if (keyword == "case" || keyword == "default") {
            while (at_ < tokens_.size() && tokens_[at_].line == line && !is(":")) consume(at_ + 1);
            if (is(":")) consume(at_ + 1);
            return;
        }
        // The brackets are skipped apart from the statement, because those of a "for" hold ";"
        // that would end skip_statement_or_block too early. An "else" or a "do" has none, and then
        // nothing is skipped.
        skip_parentheses();
        skip_statement_or_block();
        // Follows the branches of an "if" and the "while" that ends a "do". Without this an "else"
        // would be met in read_body as a control word of its own.
        while (is("else") || (keyword == "do" && is("while"))) {
            const bool loop_end = is("while");
            consume(at_ + 1);
            if (is("if") || loop_end) {
                if (is("if")) consume(at_ + 1);
                skip_parentheses();
            }
            if (loop_end) {
                if (is(";")) consume(at_ + 1);
                return;
            }
            skip_statement_or_block();
        }
    }

    // Whether the "{" here opens a block that nothing closes before the routine's own "}": then it is a
    // brace written once too often, and the "}" below it is the routine's.
    bool is_stray_brace() const {
        // Adds up the braces until the next routine or the unit. In a routine followed by another,
        // a real block gives 1 - 1 - 1 = -1, the last being the routine's own close. A "{" too
        // many gives 1 - 1 = 0.
        int open = 0;
        for (std::size_t i = at_;
             i < tokens_.size() && (i == at_ || !(begins_routine_at(i) || begins_unit_at(i))); ++i) {
            if (tokens_[i].kind != Token::Kind::punctuator) continue;
            open += tokens_[i].text == "{" ? 1 : tokens_[i].text == "}" ? -1 : 0;
        }
        return open >= 0;
    }

    // Whether the token begins another routine or the unit, past which nothing skipped may run.
    bool stops_a_skip() const { return begins_routine_at(at_) || begins_unit_at(at_); }

    void skip_parentheses() {
        if (!is("(")) return;
        int depth = 0;
        // Stops at the next routine or the unit, so an unclosed bracket cannot hide the rest of
        // the file.
        while (at_ < tokens_.size() && !stops_a_skip()) {
            depth += is("(") ? 1 : is(")") ? -1 : 0;
            consume(at_ + 1);
            if (depth == 0) return;
        }
    }

    void skip_block() {
        int depth = 0;
        // The first brace is taken without asking, as the cursor stands on it; the limits apply
        // once the depth is above 0.
        while (at_ < tokens_.size() && !(depth > 0 && stops_a_skip())) {
            depth += is("{") ? 1 : is("}") ? -1 : 0;
            consume(at_ + 1);
            if (depth == 0) return;
        }
    }

    void skip_statement_or_block() {
        if (is("{")) return skip_block();
        // A "}" is left standing: it closes what encloses the statement, which may be the routine
        // itself.
        while (at_ < tokens_.size() && !is("}") && !stops_a_skip()) {
            const bool end = is(";");
            consume(at_ + 1);
            if (end) return;
        }
    }

    void read_call() {
        // Holds at least one token, since read_body deals with "{" and "}" before it comes here,
        // so the token before item.end can be asked for its line.
        const Item item = scan_item(true);
        const int line = tokens_[item.begin].line;
        const int last = tokens_[item.end - 1].line;
        // Taken before the checks, so that each early return leaves the cursor past the call.
        consume(item.end);
        const std::string compact = joined(std::span(tokens_).subspan(item.begin, item.end - item.begin));
        const std::string_view code = source_.line(line).code;
        // handler_number is 0 for each name that is not a handler's, so a routine with some other
        // name is treated like init here.
        const bool in_init = handler_number(stage_.routines.back().name) == 0;
        const bool call = begins_call(compact);
        if (item.ends == Ends::file && item.depth > 0) {
            // The missing ")" also explains why the routine and the namespace are not closed, so
            // the findings about the file's end are held back.
            ended_inside_ = true;
            return report_at(line, std::string(keep_on_one_line));
        }
        // A call split over lines is told and not recorded. What is no call at all is told as
        // such, as joining its lines would not help.
        if (last != line) {
            if (!call) return report_at(line, none_of_its_lines(who(), in_init, code));
            // A marker too makes the line too long for make format.
            return report_at(line,
                             source_.line(last).comment
                                 ? "make format splits this call to keep its trailing comment within 110 "
                                   "columns: put the comment on a line of its own above the call"
                                 : std::string(keep_on_one_line));
        }
        // Something follows the ";" on the same line: another ";", the routine's brace, another
        // call or a stray piece, tried in this order.
        if (item.ends == Ends::semicolon && at_ < tokens_.size() && tokens_[at_].line == line) {
            if (is(";")) {
                report_at(line, quoted(code) + " ends in a stray \";\": drop it");
                while (is(";") && tokens_[at_].line == line) consume(at_ + 1);
                return;
            }
            if (is("}")) return;  // Told as a brace after a call.
            if (!begins_call_at(at_)) {
                std::size_t end = at_;
                while (end < tokens_.size() && tokens_[end].line == line) ++end;
                const std::string rest = joined(std::span(tokens_).subspan(at_, end - at_));
                // The whole rest of the line goes at once, so that its pieces are not read as
                // lines of the routine.
                consume(end);
                return report_at(line, quoted(code) + " ends in a stray " + quoted(rest) + ": drop it");
            }
            // None of the calls on the line is recorded as a statement. The loop after it stops at
            // a "}", which read_body needs to close the routine.
            report_at(line, quoted(code) + " holds more than one call: write one call a line");
            while (at_ < tokens_.size() && tokens_[at_].line == line && !is("}")) consume(at_ + 1);
            return;
        }
        // Asked of calls alone. Other text without its ";" goes on to CallReading, which answers
        // with the lines that the routine may hold.
        if (item.ends != Ends::semicolon && call) {
            return report_at(
                line, quoted(code) + (item.depth > 0 ? " is not closed: end the call with \");\""
                                                     : " does not end in \";\": end the call with one"));
        }
        // The commas between arguments stand inside brackets, so one outside them with a call
        // behind it joins two calls.
        if (joins_calls(item))
            return report_at(line, quoted(code) + " holds more than one call: write one call a line");
        if (compact == "TriggerIds tid;" && in_init) return declare_tid(line);
        // Noted before the call is taken apart, so a name counts as used even where the call then
        // cannot be read.
        note_uses(item, line);
        Statement statement{};
        statement.line = line;
        statement.text = code;
        // Stays the same until another comment begins, so several calls in a row can refer to one
        // comment; -1 where the routine has had none.
        statement.above = above_;
        if (const std::optional<std::string> message =
                CallReading(who(), in_init, code).read(compact, statement)) {
            return report_at(line, *message);
        }
        if (const std::optional<std::string_view> comment = comment_of(line)) {
            // The size before the push is the index that the comment gets. above_ is left alone,
            // so a trailing comment does not become the one above the next call.
            statement.trailing = static_cast<int>(stage_.comments.size());
            stage_.comments.push_back({line, routine_index(), std::string(comment_words(*comment)), {}});
        }
        stage_.routines.back().statements.push_back(std::move(statement));
    }

    // Two calls joined by a comma: "T::exec_action(...), T::exec_action(...);".
    bool joins_calls(const Item& item) const {
        int depth = 0;
        for (std::size_t i = item.begin; i < item.end; ++i) {
            const std::string& text = tokens_[i].text;
            // Brackets of both kinds are counted, so the comma in "T::exec_action(a, b)" stands at
            // depth 1 and is passed.
            depth += text == "(" || text == "[" ? 1 : text == ")" || text == "]" ? -1 : 0;
            if (depth == 0 && text == "," && i + 1 < item.end && begins_call_at(i + 1)) return true;
        }
        return false;
    }

    void declare_tid(int line) {
        if (tid_line_ != 0) {
            return report_at(line, "tid is declared a second time here, first at line " +
                                       std::to_string(tid_line_) + ": drop this line");
        }
        // Both lines may be well formed, but in C++ the inner declaration hides the outer one, so
        // the unit and init would work on different objects.
        if (global_tid_line_ != 0) {
            return report_at(line, stage_.routines.back().name +
                                       " declares a tid of its own, which hides the stage's at line " +
                                       std::to_string(global_tid_line_) + ": drop this line");
        }
        tid_line_ = line;
        // tid_line_ is cleared with each routine; this map keeps the line for resolve_names, which
        // runs after all of them.
        tid_lines_[routine_index()] = line;
    }

    // The names that a call uses, which must be declared above it.
    void note_uses(const Item& item, int line) {
        // Stops one short of the end, since each word is judged together with the token after it.
        for (std::size_t i = item.begin; i + 1 < item.end; ++i) {
            if (tokens_[i].kind != Token::Kind::word) continue;
            const std::string& word = tokens_[i].text;
            const std::string& next = tokens_[i + 1].text;
            // The first use is enough: a declaration above it stands above all later ones.
            if (word == "T" && next == "::" && t_used_ == 0) t_used_ = line;
            if (word == "G" && next == "::" && g_used_ == 0) g_used_ = line;
            if (word == "tid" && next == "[") {
                // emplace leaves an entry that exists, so the routine's first use is kept.
                tid_first_use_.emplace(routine_index(), line);
                if (handler_number(stage_.routines.back().name) > 0)
                    handler_tid_uses_.push_back({line, who(), std::string(source_.line(line).code)});
            }
        }
    }

    // --- The end of the file

    void finish() {
        if (source_.ends_in_block_comment)
            return;  // What follows a comment that is never closed is that comment's.
        // A file with neither a unit nor a routine is not asked for the header.
        if (included_line_ == 0 && (stage_.unit || !stage_.routines.empty())) {
            report_of_the_file(1,
                               "the file does not include the stage's header: begin it with "
                               "#include <scenario/trigger/stage.h>");
        }
        const std::string closing = "\"}  // namespace " + own_ + '"';
        // The lines were read in a namespace that the file does not open. Whether a "}" closed it
        // decides if the message asks for the closing line as well.
        if (!ended_inside_ && implied_namespace_) {
            const std::string opening = "\"namespace " + own_ + " {\"";
            report_of_the_file(namespace_line_,
                               level_ == Level::in_namespace
                                   ? "the file's lines stand in no namespace: write " + opening +
                                         " above this line, and " + closing + " below the file's last"
                                   : "the file opens no namespace: write " + opening + " above this line");
        } else if (!ended_inside_ && level_ == Level::in_namespace) {
            report_of_the_file(last_line(), "the namespace opened at line " +
                                                std::to_string(namespace_line_) +
                                                " is not closed: end the file with " + closing);
        }
        // A declaration is told in either case: beside a definition it is superfluous, and without
        // one it binds nothing.
        for (const int line : unit_declarations_) {
            report_at(line, stage_.unit
                                ? "drop this declaration: the unit's definition at line " +
                                      std::to_string(stage_.unit->line) + " declares it too"
                                : std::string("the unit is declared here but defined nowhere: drop this "
                                              "line, and define the unit below the last routine as "
                                              "extern const StageUnit unit = stage_unit<init, "
                                              "trigger_handle_1, ...>;"));
        }
        // Comes before resolve_names, which looks at the lines already told before it calls a name
        // undeclared.
        report_below_unit();
        resolve_names();
        // Asked last, and of a file without any other finding: a line that could not be read may
        // well be the unit's own.
        if (!stage_.unit && unit_declarations_.empty() && !ended_inside_ && stage_.unreadable.empty()) {
            report_of_the_file(last_line(),
                               "the file defines no unit: end it with "
                               "extern const StageUnit unit = stage_unit<init, trigger_handle_1, ...>;");
        }
    }

    // The unit binds only the routines above it: one defined below is told at its line, and several, which
    // the unit's line itself has strayed above, once at that line.
    void report_below_unit() {
        if (below_unit_.empty()) return;
        // The routines are noted in the order of the file, so the last entry is the one furthest
        // down.
        const auto& [line, name] = below_unit_.back();
        // With one routine below, moving it is the smaller change; with several, the unit's line
        // is the one out of place.
        if (below_unit_.size() == 1) {
            return report_at(line, "define " + name + " above the unit's definition at line " +
                                       std::to_string(stage_.unit->line) +
                                       ", which can bind only the routines above it");
        }
        report_at(stage_.unit->line, "move the unit's definition below the last routine, " + name +
                                         " at line " + std::to_string(line) +
                                         ": the unit can bind only the routines above it");
    }

    // Each name that the calls use is declared above its first use, as C++ reads them: told once, where first
    // used, with the line that declares it where that stands below.
    void resolve_names() {
        // `written` says where the declaration is written, `moved` where it is moved to.
        const auto resolve = [&](int used, const std::vector<int>& declared, std::string_view name,
                                 std::string_view declaration, std::string_view written,
                                 std::string_view moved) {
            if (used == 0 || std::ranges::any_of(declared, [&](int line) { return line < used; })) return;
            // A line above it that could not be read may be the declaration, as "TriggerIds" broken in two.
            const auto told_above = told_.upper_bound(namespace_line_);
            // The set is sorted, so upper_bound gives the first told line below the namespace's
            // opening. If that stands above the use, the name is left untold until that line is
            // mended.
            if (declared.empty() && told_above != told_.end() && *told_above < used) return;
            report_at(used, std::string(name) + " is used here, but " +
                                (declared.empty() ? "nothing above declares it: write " +
                                                        quoted(declaration) + ' ' + std::string(written)
                                                  : quoted(declaration) + " stands below it, at line " +
                                                        std::to_string(declared.front()) +
                                                        ": move that line up " + std::string(moved)));
        };
        constexpr std::string_view below_opening = "below the namespace's opening line";
        resolve(t_used_, t_declared_, "T::", "using T = trigger;", below_opening, below_opening);
        resolve(g_used_, g_declared_, "G::", "using G = gamedefine;", below_opening, below_opening);
        // Where the unit binds a tid that nothing declares, the one line that mends both is the stage's own.
        bool unit_told = false;
        for (const auto& [routine, used] : tid_first_use_) {
            // The handlers' uses are judged further down, by the stage's own tid alone.
            if (handler_number(stage_.routines[static_cast<std::size_t>(routine)].name) > 0) continue;
            std::vector<int> declared;  // Its own first, whose line is to move.
            if (tid_lines_.contains(routine)) declared.push_back(tid_lines_.at(routine));
            if (global_tid_line_ != 0) declared.push_back(global_tid_line_);
            // Says where the declaration belongs: with the stage if the unit binds it or if the
            // only declaration is the stage's, otherwise at the top of init.
            const bool stage_wide =
                unit_binds_tid_line_ != 0 || (declared.size() == 1 && global_tid_line_ != 0);
            // The message about to be given already asks for the stage's own line, so the unit's
            // finding below is left out.
            if (stage_wide && declared.empty()) unit_told = true;
            resolve(used, declared, "tid", "TriggerIds tid;",
                    stage_wide ? "below the namespace's opening line, since the unit binds it"
                               : "as init's first line",
                    stage_wide ? "above init" : "to be init's first line");
        }
        // A handler sees no tid of init's; only a stage's own tid may be named outside init.
        for (const auto& [line, who, code] : handler_tid_uses_) {
            // A tid of the stage declared above the handler is in scope there, so the use is no
            // slip of form.
            if (global_tid_line_ != 0 && global_tid_line_ < line) continue;
            report_at(line, who + " does more than act and log: move " + code + " into init");
        }
        if (unit_binds_tid_line_ != 0 && !unit_told) {
            // Looks for a tid that init declares: if there is one, the advice is to move that line
            // or to write the unit without tid, otherwise to add the declaration.
            const auto own = std::ranges::find_if(tid_lines_, [&](const auto& each) {
                return handler_number(stage_.routines[static_cast<std::size_t>(each.first)].name) == 0;
            });
            report_at(
                unit_binds_tid_line_,
                own == tid_lines_.end()
                    ? std::string(
                          "the unit binds tid, but nothing above declares it: write \"TriggerIds tid;\" "
                          "below the namespace's opening line")
                    : "the unit binds the stage's own tid, but init declares its own at line " +
                          std::to_string(own->second) +
                          ": move that line above init, or write the unit as extern const StageUnit unit = "
                          "stage_unit<init, trigger_handle_1, ...>;");
        }
    }

    struct AboveRoutine {
        std::string comment;
        int line = 0;
        // 0 where no blank line parted a comment from the construct.
        int parting = 0;
        std::optional<OddInComment> odd;
    };

    struct HandlerTidUse {
        int line;
        std::string who;
        std::string code;
    };

    // These two refer to the caller's Source, the second into the first.
    const Source& source_;
    const std::vector<Token>& tokens_;
    StageText stage_;
    std::string own_;  // "scenario::stage11701"
    std::size_t at_ = 0;
    int next_line_ = 1;  // The first line not yet read.
    std::set<int> marker_lines_;
    // Sorted, which resolve_names uses to find the first told line after a given one.
    std::set<int> told_;
    // By token index, filled once in the constructor and read in close_namespace.
    std::vector<bool> closes_after_;

    Level level_ = Level::above_namespace;
    int depth_ = 0;                   // Of the namespaces open.
    bool nested_namespaces_ = false;  // "namespace scenario {" and "namespace stage11701 {", which are told.
    // In this and the other fields that hold a line, 0 stands for none, since lines count from 1.
    int first_namespace_line_ = 0;
    bool includes_header_ = false;  // Anywhere, in either form.
    int namespace_line_ = 0;
    int namespace_closed_ = 0;
    bool implied_namespace_ = false;
    // Starts as true, so that a namespace that the file does not open is not taken for another
    // stage's.
    bool opened_own_ = true;
    int included_line_ = 0;
    std::vector<std::pair<int, std::string>> below_unit_;  // Routines defined below the unit: line, name.
    bool ended_inside_ = false;                            // Of a routine, a call or the unit.

    std::string comment_;  // Above the next routine.
    int comment_line_ = 0;
    int parting_line_ = 0;  // Of a blank line right after a comment between routines.
    std::optional<OddInComment> odd_in_comment_;
    AboveRoutine above_routine_;
    std::optional<std::string> closed_routine_;  // Where the last construct was a routine's closing brace.
    int routine_closed_line_ = 0;
    std::map<std::string, int> routine_lines_;  // Where each routine is first defined.

    bool in_routine_ = false;
    int above_ = -1;  // The last comment inside the routine, in stage_.comments.
    bool in_comment_ = false;
    bool reported_control_ = false;
    int last_code_line_ = 0;

    std::vector<int> t_declared_;
    std::vector<int> g_declared_;
    int t_used_ = 0;
    int g_used_ = 0;
    int global_tid_line_ = 0;
    int tid_line_ = 0;                  // In the routine being read.
    std::map<int, int> tid_lines_;      // By routine.
    std::map<int, int> tid_first_use_;  // By routine.
    std::vector<HandlerTidUse> handler_tid_uses_;
    std::vector<int> unit_declarations_;
    int unit_binds_tid_line_ = 0;
};

}  // namespace

std::vector<std::string> marked_ids(std::string_view comment) {
    // "Ids 7, 8 and 9 are deliberate" gives 7, 8 and 9. "Ids 7, 8, and 9 are deliberate" gives
    // nothing: after the second comma no digit follows, and what is left does not begin with " are
    // deliberate".
    std::vector<std::string> ids;
    for (std::size_t at = comment.find("Id"); at != std::string_view::npos; at = comment.find("Id", at + 1)) {
        // "Id" at the end of a longer word, as in "GridId 7", marks nothing.
        if (at > 0 && is_word(comment[at - 1])) continue;
        std::string_view rest = comment.substr(at + 2);
        if (!eat(rest, "s ") && !eat(rest, " ")) continue;
        // Gathered apart from the result, since the ids count only once the words after them are
        // seen.
        std::vector<std::string> listed;
        for (std::string_view digits = eat_digits(rest); !digits.empty(); digits = eat_digits(rest)) {
            listed.emplace_back(digits);
            if (!eat(rest, ", ") && !eat(rest, " and ")) break;
        }
        if (listed.empty() || (!eat(rest, " is deliberate") && !eat(rest, " are deliberate"))) continue;
        // Refuses a longer word such as "deliberately", which begins the same way.
        if (!rest.empty() && is_word(rest.front())) continue;
        ids.insert(ids.end(), listed.begin(), listed.end());
    }
    return ids;
}

const RoutineText* StageText::routine(std::string_view name) const {
    // Where two routines share a name, this finds the first. The pointer goes into `routines` and
    // holds as long as that vector is not changed.
    const auto found = std::ranges::find(routines, name, &RoutineText::name);
    return found != routines.end() ? &*found : nullptr;
}

StageText read_stage(int stage_id, std::string_view text) {
    // The Reader refers to the Source made here, which lives until the end of this expression.
    // Splitting the two would need a named Source that outlives the call to read().
    return Reader(stage_id, read_source(text)).read();
}

std::string handler_name(int k) {
    // handler_number reads this back for k from 1 to 999999999.
    return "trigger_handle_" + std::to_string(k);
}

// 0 means that the name is no handler's, which callers use to recognise init; a real handler
// counts from 1.
int handler_number(std::string_view routine) {
    constexpr std::string_view prefix = "trigger_handle_";
    if (!routine.starts_with(prefix)) return 0;
    const std::string_view digits = routine.substr(prefix.size());
    // A leading zero is refused, so trigger_handle_01 is not taken for handler 1 and each handler
    // has one spelling. Nine digits at most keep std::stoi from overflowing an int.
    if (digits.empty() || digits.size() > 9 || digits.front() == '0' ||
        !std::ranges::all_of(digits, is_digit)) {
        return 0;
    }
    return std::stoi(std::string(digits));
}

}  // namespace scenario::stage_check
