/*
 * Derives names and dialogue ids from stage ids, reads colours in either of two notations and
 * writes them in one, with an empty optional for whatever fits no rule.
 */
#include <scenario/host/identifiers.h>

#include <cstddef>
#include <string_view>

namespace scenario {
namespace {

constexpr std::string_view hex_digits = "0123456789abcdef";

std::optional<Colour> read_text_colour(std::string_view text) {
    // Exactly six known digits let `component` read up to `text[5]` and use `find` without a check
    // for npos. "AA460B" is refused.
    if (text.size() != 6 || text.find_first_not_of(hex_digits) != std::string_view::npos) return std::nullopt;
    const auto component = [text](std::size_t at) {
        return static_cast<std::uint8_t>(hex_digits.find(text[at]) * 16 + hex_digits.find(text[at + 1]));
    };
    return Colour{component(0), component(2), component(4)};
}

std::optional<Colour> read_decimal_colour(int value) {
    // 170070011 splits into 170, 70 and 11, the same colour as "aa460b". The range is checked
    // before the casts, which would wrap 256 to 0.
    const int red = value / 1'000'000;
    const int green = value / 1000 % 1000;
    const int blue = value % 1000;
    if (value <= 0 || red > 255 || green > 255 || blue > 255) return std::nullopt;
    return Colour{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                  static_cast<std::uint8_t>(blue)};
}

}  // namespace

std::string unit_name(int stage_id) {
    return "stage" + std::to_string(stage_id);
}

std::optional<int> dialogue_id(int stage_id, int k) {
    const int chapter = chapter_of(stage_id);
    const int number = stage_number_of(stage_id);
    // Stage 10105 with k 2 gives 101 * 100 + 5 * 10 + 2 = 10152. Stage 10112 is the second of its
    // second run, so k 1 gives 201 * 100 + 2 * 10 + 1 = 20121. Series 1 and 6 leave one digit for
    // k: a k of 10 would run into the next stage's ids.
    switch (series_of(stage_id)) {
        case 1:
            // A second run counts its stages from 1 again, and has 2 for its leading digit.
            if (number > 10) return (chapter + 100) * 100 + (number - 10) * 10 + k;
            [[fallthrough]];
        case 6: return chapter * 100 + number * 10 + k;
        case 7: return stage_id * 100 + k;
        default: return std::nullopt;
    }
}

std::optional<Colour> read_colour(const Argument& colour) {
    if (const auto* text = std::get_if<std::string_view>(&colour)) return read_text_colour(*text);
    return read_decimal_colour(std::get<int>(colour));
}

std::string colour_text(Colour colour) {
    std::string text;
    for (const std::size_t component : {colour.red, colour.green, colour.blue}) {
        text += hex_digits[component / 16];
        text += hex_digits[component % 16];
    }
    return text;
}

}  // namespace scenario
