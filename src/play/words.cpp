/*
 * Reads a script line by shrinking one view from the left: the constructor cuts off the comment,
 * `peek` finds the next word without taking it, and `skip` takes it with the blanks behind it.
 * Every check looks before it takes, so a refused word is still there for the message to quote.
 * Nothing is copied until an error text is built.
 */
#include <play/words.h>

#include <standin/refusal.h>

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace scenario::play {
namespace {

constexpr std::string_view blanks = " \t\r";

}  // namespace

Words::Words(std::string_view line) : rest_(line.substr(0, line.find('#'))) {
    skip("");
}

bool Words::accept(std::string_view word) {
    if (peek() != word) return false;
    skip(word);
    return true;
}

void Words::expect(std::string_view word) {
    if (!accept(word)) refuse(excerpt(word));
}

void Words::expect_end() const {
    if (!empty()) refuse("the end of the line");
}

int Words::number(std::string_view what, int least, int most) {
    const std::string_view word = peek();
    const char* const end = word.data() + word.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // An empty word needs its own test, since `from_chars` then stops at `end` too. "7x" stops
    // early and is refused here; a number too big for an int is read to its end and so gets the
    // message with the range.
    if (word.empty() || stop != end) refuse(what);
    if (error != std::errc{} || value < least || value > most) {
        refuse(std::string(what) + " from " + std::to_string(least) + " to " + std::to_string(most));
    }
    skip(word);
    return value;
}

void Words::refuse(std::string_view what) const {
    const std::string found = empty() ? "the end of the line" : excerpt(peek());
    throw standin::Refusal("expected " + std::string(what) + ", found " + found);
}

std::string_view Words::peek() const {
    return rest_.substr(0, rest_.find_first_of(blanks));
}

void Words::skip(std::string_view taken) {
    // With only blanks left the search gives npos, which `min` turns into the full length, as
    // `remove_prefix` must not go beyond it.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks, taken.size()), rest_.size()));
}

std::string excerpt(std::string_view text) {
    constexpr std::size_t longest = 24;
    std::string shown = "\"";
    for (const char c : text.substr(0, longest)) shown += c >= ' ' && c <= '~' ? c : '?';
    return shown + (text.size() > longest ? "...\"" : "\"");
}

}  // namespace scenario::play
