/*
 * Cuts the text of a stage file into lines, comments and tokens, and records a finding for each
 * kind of slip on a line instead of stopping there. read_source hands the text to a Lexer, which
 * takes the lines from lines_of in order; read_line settles what the line before left open, then
 * calls read_at until the line is used up, and each reader returns the offset where the next thing
 * begins. Two flags carry an open block comment or an open text from one line to the next. Bytes
 * outside ASCII go through character_at and odd_character, which the public helpers at the end
 * share with the Lexer, so both name a character and its mend alike.
 */
#include "source.h"

#include <array>
#include <set>
#include <utility>

namespace scenario::stage_check {
namespace {

// The line ends and NUL are not among these. Blanks beyond ASCII are left to prints_as_blank,
// because C++ does not take them for blanks.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The cast matters where char is signed: there a byte such as 0xD0 is negative and would pass a
// plain comparison with 0x80.
bool is_ascii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

// A character of UTF-8 at the offset: its code point and its length in bytes. A byte that begins none, or a
// sequence cut short, is read as itself, one byte long, with no code point.
struct Character {
    std::optional<char32_t> code_point;
    std::size_t length;
};

// The offset must lie inside the text. The length returned is at least 1, so a loop that advances
// by it always ends, even on broken bytes.
Character character_at(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    if (first < 0x80) return {first, 1};
    // The first byte tells the length: 0xC2 to 0xDF begin two bytes, 0xE0 to 0xEF three, 0xF0 to
    // 0xF4 four. 0xC0 and 0xC1 could only begin overlong pairs, and 0x80 to 0xBF only continue a
    // character, so they get 0. Bytes from 0xF5 on come out as 3 here and are refused on the next
    // line.
    const std::size_t length = first >= 0xF0 && first < 0xF5 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length == 0 || first >= 0xF5 || at + length > text.size()) return {std::nullopt, 1};
    // The mask leaves the payload bits of the first byte, and each later byte adds six. For 0xD0
    // 0xB5 the length is 2 and the mask 0x1F: 0xD0 gives 0x10, shifted by six 0x400, and with 0x35
    // from the second byte U+0435.
    char32_t code_point = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // Only the first byte is given up, so that the byte which broke the sequence is read
        // afresh as the possible start of a character.
        if ((byte(at + i) & 0xC0) != 0x80) return {std::nullopt, 1};
        code_point = (code_point << 6) | (byte(at + i) & 0x3F);
    }
    // Two-byte overlong forms need no test here, since 0xC2 is the lowest first byte accepted for
    // that length.
    const bool overlong = (length == 3 && code_point < 0x800) || (length == 4 && code_point < 0x10000);
    if (overlong || (code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF) {
        return {std::nullopt, 1};
    }
    return {code_point, length};
}

// The characters that print as a blank, or as nothing: read as a blank once told.
bool prints_as_blank(char32_t c) {
    return c == 0x00A0 || c == 0x00AD || c == 0x1680 || (c >= 0x2000 && c <= 0x200D) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

// An empty plain form means that the character prints as nothing, so that its mend is to remove
// it.
struct Named {
    char32_t code_point;
    std::string_view name;
    std::string_view plain;
};

// The characters most often pasted in by an editor, a word processor or a keyboard layout, by what they look
// like; any other is named by its number alone.
constexpr std::array<Named, 20> named_characters = {{
    {0x00A0, "a no-break space", " "},
    {0x00AD, "a soft hyphen", ""},
    {0x2002, "an en space", " "},
    {0x2003, "an em space", " "},
    {0x2007, "a figure space", " "},
    {0x2009, "a thin space", " "},
    {0x200B, "a zero-width space", ""},
    {0x200C, "a zero-width non-joiner", ""},
    {0x200D, "a zero-width joiner", ""},
    {0x2010, "a hyphen", "-"},
    {0x2013, "an en dash", "-"},
    {0x2014, "an em dash", "-"},
    {0x2018, "a left single quotation mark", "'"},
    {0x2019, "a right single quotation mark", "'"},
    {0x201C, "a left double quotation mark", "\""},
    {0x201D, "a right double quotation mark", "\""},
    {0x202F, "a narrow no-break space", " "},
    {0x2212, "a minus sign", "-"},
    {0x3000, "an ideographic space", " "},
    {0xFEFF, "a zero-width no-break space", ""},
}};

// Cyrillic and Greek letters that print as Latin ones, from U+0391, by their number.
struct LookAlike {
    char32_t code_point;
    char plain;
};
constexpr std::array<LookAlike, 44> look_alikes = {{
    {0x0391, 'A'}, {0x0392, 'B'}, {0x0395, 'E'}, {0x0396, 'Z'}, {0x0397, 'H'}, {0x0399, 'I'}, {0x039A, 'K'},
    {0x039C, 'M'}, {0x039D, 'N'}, {0x039F, 'O'}, {0x03A1, 'P'}, {0x03A4, 'T'}, {0x03A5, 'Y'}, {0x03A7, 'X'},
    {0x03B1, 'a'}, {0x03BD, 'v'}, {0x03BF, 'o'}, {0x0405, 'S'}, {0x0406, 'I'}, {0x0408, 'J'}, {0x0410, 'A'},
    {0x0412, 'B'}, {0x0415, 'E'}, {0x041A, 'K'}, {0x041C, 'M'}, {0x041D, 'H'}, {0x041E, 'O'}, {0x0420, 'P'},
    {0x0421, 'C'}, {0x0422, 'T'}, {0x0425, 'X'}, {0x0430, 'a'}, {0x0435, 'e'}, {0x043E, 'o'}, {0x0440, 'p'},
    {0x0441, 'c'}, {0x0443, 'y'}, {0x0445, 'x'}, {0x0455, 's'}, {0x0456, 'i'}, {0x0458, 'j'}, {0x04BB, 'h'},
    {0x0501, 'd'}, {0x051B, 'q'},
}};

// Fills the digits from the right and pads with zeros. Digits of the value beyond the width are
// dropped, so the caller must choose a width that holds it: 2 for a byte, 4 or 6 for a code point.
std::string hexadecimal(char32_t value, int digits) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = hex[value & 0xF];
    return text;
}

// Looks in the table of names first, so that a known character gets its own name and not the
// general wording for blanks, then among the blanks, then among the look-alikes. Whatever is left
// is quoted as written with an empty plain form. Empty therefore has two meanings, prints as
// nothing or resembles nothing in ASCII, and callers that must tell them apart ask prints_as_blank
// as well.
OddCharacter odd_character(std::string_view text, std::size_t at, const Character& read) {
    if (!read.code_point) {
        return {at, "the byte 0x" + hexadecimal(static_cast<unsigned char>(text[at]), 2), ""};
    }
    const char32_t c = *read.code_point;
    const std::string number = "U+" + hexadecimal(c, c > 0xFFFF ? 6 : 4);
    for (const Named& named : named_characters) {
        if (named.code_point == c)
            return {at, std::string(named.name) + " (" + number + ")", std::string(named.plain)};
    }
    if (prints_as_blank(c)) {
        const bool invisible = (c >= 0x200B && c <= 0x200D) || c == 0x2060;
        return {at, (invisible ? "an invisible character (" : "a space (") + number + ")",
                invisible ? "" : " "};
    }
    const std::string written(text.substr(at, read.length));
    for (const LookAlike& alike : look_alikes) {
        if (alike.code_point == c) {
            // The table's Greek letters all lie below U+0400 and its Cyrillic ones above, so one
            // comparison names the script. A letter of a third script added to the table would
            // need a test of its own.
            const std::string_view script = c < 0x0400 ? "a Greek" : "a Cyrillic";
            return {at, std::string(script) + " \"" + written + "\" (" + number + ")",
                    std::string(1, alike.plain)};
        }
    }
    return {at, "\"" + written + "\" (" + number + ")", ""};
}

// Puts quotes around the text for a message; quotes already inside it are not escaped.
std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// The characters that complete a trigraph after two question marks.
constexpr std::string_view trigraph_ends = "=/'()!<>-";

// What C++ reads in place of a digraph.
std::optional<std::string_view> digraph_at(std::string_view code, std::size_t at) {
    const std::string_view rest = code.substr(at);
    // Tested before the pairs, because "%:" matches its first half and would give two "#" tokens
    // in place of one "##".
    if (rest.starts_with("%:%:")) return "##";
    // "<::" is "<" and "::", unless a third ":" or a ">" follows.
    if (rest.starts_with("<::") && !rest.starts_with("<:::") && !rest.starts_with("<::>"))
        return std::nullopt;
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> digraphs = {
        {{"<%", "{"}, {"%>", "}"}, {"<:", "["}, {":>", "]"}, {"%:", "#"}}};
    for (const auto& [written, read] : digraphs) {
        if (rest.starts_with(written)) return read;
    }
    return std::nullopt;
}

// Serves for one text only: read moves the result out, and the flags and the set of slips told are
// not reset.
class Lexer {
public:
    Source read(std::string_view text) {
        for (const std::string_view line : lines_of(text)) {
            // The line is added before it is read, because number() is the count of lines so far
            // and current() is the last of them. Its code starts as the whole trimmed line;
            // read_comment shortens it when it meets a "//".
            source_.lines.push_back({line, trimmed(line), std::nullopt, 0, false, false});
            read_line();
        }
        source_.ends_in_block_comment = in_block_comment_;
        return std::move(source_);
    }

private:
    int number() const { return static_cast<int>(source_.lines.size()); }
    SourceLine& current() { return source_.lines.back(); }

    // Each kind of slip once a line, so that one slip makes one finding.
    void report(std::string_view kind, std::string message) {
        // The set keeps the kind as a view, so a kind must outlive the Lexer, as the string
        // literals passed here do.
        if (told_.emplace(number(), kind).second)
            source_.findings.push_back({Rule::form, number(), std::move(message)});
    }

    void add(Token::Kind kind, std::string text) {
        source_.tokens.push_back({kind, std::move(text), number()});
        current().has_tokens = true;
    }

    void read_line() {
        const std::string_view line = current().text;
        if (line.find('\0') != std::string_view::npos) report("nul", "this line holds a NUL byte: remove it");
        std::size_t at = 0;
        if (in_block_comment_) {
            current().in_block_comment = true;
            const std::size_t end = line.find("*/");
            // The whole line lies inside the comment, so nothing on it becomes a token and the
            // flag stays set for the next line.
            if (end == std::string_view::npos) return;
            in_block_comment_ = false;
            at = end + 2;
        }
        // The flag is cleared before the quote is sought, since read_unclosed_text sets it again
        // when this line too ends in a backslash. A text may so run over several lines.
        if (std::exchange(in_spliced_text_, false)) {
            // The rest of a text that the line above ends with a backslash, whose slip is told there.
            const std::optional<std::size_t> close = closing_quote(line, at);
            if (!close) return read_unclosed_text(line);
            at = *close + 1;
        }
        // Judged from where the code of this line begins, which is past the end of a comment or
        // text begun above. A "#" that comes after other code on the line does not make it a
        // directive.
        const bool directive =
            trimmed(line.substr(at)).starts_with('#') || trimmed(line.substr(at)).starts_with("%:");
        while (at < line.size()) at = read_at(line, at, directive);
        // A text that runs on has already told this backslash through read_unclosed_text; report
        // drops the second call for the same line.
        if (trimmed(line).ends_with('\\')) report_backslash();
    }

    // Reads what begins at the offset; returns where the next thing begins.
    std::size_t read_at(std::string_view line, std::size_t at, bool directive) {
        // The order of the tests decides what a character belongs to: comments come before
        // punctuators, or "//" would become two of them, and digraphs before "::" and single
        // characters. Each branch returns an offset beyond the one given, on which the loop in
        // read_line relies to end.
        const char c = line[at];
        const std::string_view rest = line.substr(at);
        if (is_blank(c) || c == '\0') return at + 1;
        if (rest.starts_with("//")) return read_comment(line, at);
        if (rest.starts_with("/*")) return read_block_comment(line, at);
        if (directive && !current().has_tokens) return read_directive(line, at);
        if (c == '"') return read_text(line, at);
        if (is_digit(c) || (c == '.' && rest.size() > 1 && is_digit(rest[1]))) return read_number(line, at);
        if (!is_ascii(c)) {
            const Character read = character_at(line, at);
            // Must come before read_word, which stops at such a character without stepping over
            // it: called here, it would return the same offset and the loop would never move on.
            // Skipping the character also parts the words on either side, as the blank it
            // resembles would.
            if (read.code_point && prints_as_blank(*read.code_point)) {
                report_odd(line, at, read);
                return at + read.length;
            }
        }
        if (is_ascii_letter(c) || !is_ascii(c)) return read_word(line, at);
        if (const std::optional<std::string_view> digraph = digraph_at(line, at)) {
            // Only "%:%:" reads as "##", so the result tells how many characters were written.
            const std::size_t length = *digraph == "##" ? 4 : 2;
            report("digraph", "C++ reads the digraph " + quoted(rest.substr(0, length)) + " as " +
                                  quoted(*digraph) + ": write " + quoted(*digraph));
            add(Token::Kind::punctuator, std::string(*digraph));
            return at + length;
        }
        for (const std::string_view pair : {"::", "->"}) {
            if (rest.starts_with(pair)) {
                add(Token::Kind::punctuator, std::string(pair));
                return at + 2;
            }
        }
        // Everything else is a token of one character, so ">>" gives two. For "<::a" digraph_at
        // gives nothing, so "<" is taken here, then "::" and the word follow.
        add(Token::Kind::punctuator, std::string(1, c));
        return at + 1;
    }

    std::size_t read_comment(std::string_view line, std::size_t at) {
        SourceLine& read = current();
        // Replaces the whole line, set as the code in read, by the part before the slashes.
        read.code = trimmed(line.substr(0, at));
        read.comment = line.substr(at + 2);
        read.comment_at = at + 2;
        if (trimmed(*read.comment).ends_with("?\?/")) {
            report("trigraph",
                   "this comment ends in \"?\?/\", which GCC warns of as the trigraph of a \"\\\" that would "
                   "join the next line to it: end the comment otherwise");
        }
        return line.size();
    }

    std::size_t read_block_comment(std::string_view line, std::size_t at) {
        report("block", "write comments with // at the start of each line, not " + quoted(trimmed(line)));
        current().in_block_comment = true;
        const std::size_t end = line.find("*/", at + 2);
        if (end != std::string_view::npos) return end + 2;
        in_block_comment_ = true;
        return line.size();
    }

    // "#include <scenario/trigger/stage.h>", to the line's end or its comment, as one token.
    std::size_t read_directive(std::string_view line, std::size_t at) {
        std::size_t end = at;
        while (end < line.size() && line.substr(end, 2) != "//" && line.substr(end, 2) != "/*") {
            // A quoted part is stepped over whole, so that a "//" inside it does not count as a
            // comment. A quote that is never closed is passed as a single character.
            const std::optional<std::size_t> close =
                line[end] == '"' ? closing_quote(line, end + 1) : std::nullopt;
            end = close ? *close + 1 : end + 1;
        }
        std::string text(trimmed(line.substr(at, end - at)));
        if (text.starts_with("%:")) {
            report("digraph", "C++ reads the digraph \"%:\" as \"#\": write \"#\"");
            text.replace(0, 2, "#");
        }
        add(Token::Kind::directive, std::move(text));
        // The offset is that of the comment, if there is one, so that read_at reads it next.
        return end;
    }

    // The quote that closes a text whose characters begin at the offset, past its escapes; none where the
    // line ends first.
    static std::optional<std::size_t> closing_quote(std::string_view line, std::size_t from) {
        for (std::size_t at = from; at < line.size(); ++at) {
            // The character after a backslash is skipped unseen, so an escaped quote does not
            // close the text: in a\"b" read from 0, the quote at 2 is passed over and 4 is
            // returned. A backslash at the very end steps past the line, and none is returned.
            if (line[at] == '\\') {
                ++at;
            } else if (line[at] == '"') {
                return at;
            }
        }
        return std::nullopt;
    }

    // A text that runs on to the line's end: into the next line where a backslash ends it, whose finding
    // stands for both lines, and otherwise not closed, unless a character that looks like a double quote
    // opened it, whose finding tells the mend of both.
    void read_unclosed_text(std::string_view line) {
        // Blanks after the backslash do not hide it, since the line is trimmed first; the test at
        // the end of read_line does the same.
        if (trimmed(line).ends_with('\\')) {
            in_spliced_text_ = true;
            report_backslash();
        } else if (!told_.contains({number(), "character"})) {
            // The kind looked up in the condition above must match the one that report_odd uses.
            // It works because the line is read from left to right: an odd opening quote is told
            // as part of a word before the plain closing quote is taken for the start of a text.
            report("text",
                   quoted(trimmed(line)) + " holds a text that is not closed: end it with a double quote");
        }
    }

    void report_backslash() {
        report("backslash",
               "this line ends in \"\\\", which joins the next line to it as C++ reads them: remove the "
               "backslash");
    }

    std::size_t read_text(std::string_view line, std::size_t at) {
        const std::optional<std::size_t> close = closing_quote(line, at + 1);
        if (!close) {
            read_unclosed_text(line);
            // The token runs from the opening quote to the line's end, so the code around it can
            // still be read on. A closed text keeps both its quotes and its escapes as written.
            add(Token::Kind::text, std::string(line.substr(at)));
            return line.size();
        }
        const std::string_view text = line.substr(at, *close + 1 - at);
        for (std::size_t mark = text.find("??"); mark != std::string_view::npos;
             mark = text.find("??", mark + 1)) {
            if (mark + 2 < text.size() && trigraph_ends.find(text[mark + 2]) != std::string_view::npos) {
                const std::string trigraph(text.substr(mark, 3));
                report("trigraph", "the text holds " + quoted(trigraph) +
                                       ", which GCC warns of as a trigraph: write " +
                                       quoted("?\\?" + trigraph.substr(2)));
                break;
            }
        }
        add(Token::Kind::text, std::string(text));
        return *close + 1;
    }

    std::size_t read_number(std::string_view line, std::size_t at) {
        // Takes as much as C++ does for a number before it gives it a value, so suffixes and
        // malformed digits stay in one token. "1e+5" is one token, as the sign follows an "e",
        // while "1+5" is three.
        std::size_t end = at + 1;
        while (end < line.size()) {
            const char c = line[end];
            const bool exponent = (c == '+' || c == '-') &&
                                  std::string_view("eEpP").find(line[end - 1]) != std::string_view::npos;
            // A quote mark counts only with a letter or digit after it, and both are taken
            // together: "10'000" is one token, while a quote mark that ends the digits is left for
            // the next one.
            const bool separator = c == '\'' && end + 1 < line.size() &&
                                   (is_ascii_letter(line[end + 1]) || is_digit(line[end + 1]));
            if (!is_ascii_letter(c) && !is_digit(c) && c != '.' && !exponent && !separator) break;
            end += separator ? 2 : 1;
        }
        add(Token::Kind::number, std::string(line.substr(at, end - at)));
        return end;
    }

    // A name, with any character of it that is none of ASCII's told: C++ takes such a one for another letter.
    std::size_t read_word(std::string_view line, std::size_t at) {
        std::size_t end = at;
        while (end < line.size()) {
            const char c = line[end];
            if (is_ascii_letter(c) || is_digit(c)) {
                ++end;
                continue;
            }
            if (is_ascii(c)) break;
            const Character read = character_at(line, end);
            // Left for read_at, which tells it and steps over it.
            if (read.code_point && prints_as_blank(*read.code_point)) break;
            report_odd(line, end, read);
            end += read.length;
        }
        // The token keeps the odd characters as written, so a name with a look-alike letter does
        // not compare equal to the plain name.
        add(Token::Kind::word, std::string(line.substr(at, end - at)));
        return end;
    }

    void report_odd(std::string_view line, std::size_t at, const Character& read) {
        const OddCharacter odd = odd_character(line, at, read);
        const bool blank = read.code_point && prints_as_blank(*read.code_point);
        std::string why;
        // Bytes that form no character come first, since they have no code point to judge by. A
        // no-break space as fourth character gives "a no-break space (U+00A0) at column 4, where
        // C++ reads only a plain blank: write a plain space".
        if (!read.code_point) {
            why = ", which is no character of UTF-8";
        } else if (blank) {
            why = odd.plain.empty() ? ", which C++ does not read as a blank"
                                    : ", where C++ reads only a plain blank";
        } else {
            why = odd.plain.empty()
                      ? ", which C++ does not read in a stage's code"
                      : ", which looks like " + (odd.plain == "\"" ? "a double quote" : quoted(odd.plain)) +
                            " but is another character to C++";
        }
        report("character", where_it_stands(odd, line) + why + ": " + plain_mend(odd));
    }

    Source source_;
    bool in_block_comment_ = false;
    bool in_spliced_text_ = false;
    std::set<std::pair<int, std::string_view>> told_;  // By line and kind.
};

}  // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string_view comment_words(std::string_view comment) {
    // The comment is given without its own "//", so the slashes skipped here are further ones: "/
    // Id" from a line with three slashes gives "Id". Nothing but slashes and blanks gives an empty
    // view.
    const std::size_t words = comment.find_first_not_of("/ \t");
    return words == std::string_view::npos ? std::string_view{} : trimmed(comment.substr(words));
}

// The views point into the text given, which must outlive them, and so also the lines of a Source
// made from them. An empty text has no lines.
std::vector<std::string_view> lines_of(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r') continue;
        lines.push_back(text.substr(start, at - start));
        // Steps over the "\n" of a pair, which would otherwise count as an empty line of its own
        // and shift the numbers of all lines after it.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        start = at + 1;
    }
    // A line end that closes the text begins no further line: "a\n" is one line, while "a\n\nb" is
    // three.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

Source read_source(std::string_view text) {
    return Lexer().read(text);
}

std::optional<OddCharacter> first_odd_character(std::string_view text) {
    // Going byte by byte is enough, since only single-byte characters are passed before the first
    // odd one ends the search.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (is_ascii(text[at])) continue;
        return odd_character(text, at, character_at(text, at));
    }
    return std::nullopt;
}

std::string plain_text(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        const Character read = character_at(text, at);
        if (is_ascii(text[at])) {
            plain += text[at];
        } else if (const OddCharacter odd = odd_character(text, at, read);
                   !odd.plain.empty() || (read.code_point && prints_as_blank(*read.code_point))) {
            // An empty form gets here only for a character that prints as nothing, which is
            // thereby left out. One that merely resembles nothing in ASCII, or a byte that is no
            // character, is copied below as it stands.
            plain += odd.plain;
        } else {
            plain += text.substr(at, read.length);
        }
        at += read.length;
    }
    return plain;
}

std::string where_it_stands(const OddCharacter& odd, std::string_view line) {
    int column = 1;
    // The offset counts bytes and the column characters, so the walk goes by whole characters from
    // the line's start. With two ASCII characters and one of two bytes before it, offset 4 gives
    // column 4. The offset must have been taken in this same line.
    for (std::size_t at = 0; at < odd.offset && at < line.size(); at += character_at(line, at).length)
        ++column;
    return odd.named + " at column " + std::to_string(column);
}

std::string plain_mend(const OddCharacter& odd) {
    if (odd.plain.empty()) return "remove it";
    if (odd.plain == " ") return "write a plain space";
    // Has wording of its own because quoted would show three double quotes in a row.
    if (odd.plain == "\"") return "write a plain double quote";
    return "write a plain " + quoted(odd.plain);
}

}  // namespace scenario::stage_check
