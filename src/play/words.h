#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace scenario::play {

/// The words of one script line, taken from left to right. Throws a `standin::Refusal` at the first word
/// that is not what the caller needs; `what` describes that need, as in "a unit id".
class Words {
public:
    /// `line` must outlive this object.
    explicit Words(std::string_view line);

    bool empty() const { return rest_.empty(); }

    /// Takes the next word only if it is `word`.
    bool accept(std::string_view word);

    void expect(std::string_view word);
    void expect_end() const;
    int number(std::string_view what, int least = 1, int most = std::numeric_limits<int>::max());

    /// Refuses the next word, or the lack of one.
    [[noreturn]] void refuse(std::string_view what) const;

private:
    std::string_view peek() const;
    void skip(std::string_view taken);

    std::string_view rest_;  // Never starts with a blank.
};

/// Outside text made fit for a message: in double quotes, short, and printable.
std::string excerpt(std::string_view text);

}  // namespace scenario::play
