/*
 * Reads a script line by line and turns each line into calls on the game. `read_line` delivers a
 * line of bounded length, and `play_line` splits it into words and has `read_step` choose a reader
 * by the first word. That reader takes the remaining words in order and returns a `Step`, a
 * function that holds the values it read. The step runs only after the whole line has been
 * accepted, and a refusal on the way leaves as an exception.
 */
#include <play/script.h>

#include <play/words.h>
#include <standin/enumerators.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace scenario::play {
namespace {

using standin::Game;

constexpr int last_round = 9999;

// A line is read to its end into a step before any of it is played, so a bad line changes nothing.
using Step = std::function<void(Game&)>;

int area_id(Words& words) {
    return words.number("an area id");
}

int country_id(Words& words) {
    return words.number("a country id");
}

int unit_id(Words& words) {
    return words.number("a unit id");
}

// The names are gathered while they are tried, so a word that matches none is refused with the
// full list of choices. `refuse` must not return, as no value follows it.
gamedefine::movement movement(Words& words) {
    std::vector<std::string_view> names;
    for (const standin::Enumerator& limit : standin::gamedefine_enumerators()) {
        if (limit.enumeration != "movement") continue;
        if (words.accept(limit.name)) return gamedefine::movement{limit.value};
        names.push_back(limit.name);
    }
    std::string listed;  // "NONE, NOT_LAND or NOT_SEA"
    for (std::size_t i = 0; i < names.size(); ++i) {
        // With three names, the first gets nothing in front, the second ", " and the last " or ".
        // With two names the second is also the last, which gives "A or B".
        listed += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + std::string(names[i]);
    }
    words.refuse(listed);
}

Step read_country(Words& words) {
    const int id = country_id(words);
    words.expect("alliance");
    const int alliance = words.number("an alliance", 0);
    return [=](Game& game) { game.stage_data().add_country(id, alliance); };
}

Step read_area(Words& words) {
    const int id = area_id(words);
    words.expect("country");
    const int holder = country_id(words);
    return [=](Game& game) { game.stage_data().add_area(id, holder); };
}

// The optional parts are tried once each, in a fixed order: group, then place, then movement. A
// "group" written after "at 5" is therefore not taken here and is left for `expect_end` in
// `play_line`.
Step read_unit(Words& words) {
    const int id = unit_id(words);
    words.expect("country");
    standin::Unit unit{.country = country_id(words)};
    if (words.accept("group")) unit.group = words.number("a group id");
    if (words.accept("at")) {
        unit.area = area_id(words);
    } else {
        unit.reinforcement = words.accept("reinforcement");
    }
    if (words.accept("movement")) unit.movement = movement(words);
    return [=](Game& game) { game.stage_data().add_unit(id, unit); };
}

Step read_round(Words& words) {
    if (!words.empty()) {
        return [round = words.number("a round", 1, last_round)](Game& game) { game.advance_to(round); };
    }
    // Which round comes next is known only when the step runs, so the limit is tested here and not
    // while reading. After round 9999 the step refuses before it advances the game.
    return [](Game& game) {
        if (game.round() == last_round) {
            throw standin::Refusal("round " + std::to_string(last_round) + " is the last");
        }
        game.advance_to(game.round() + 1);
    };
}

Step read_move(Words& words) {
    const int unit = unit_id(words);
    words.expect("to");
    const int area = area_id(words);
    return [=](Game& game) { game.move(unit, area); };
}

Step read_attack(Words& words) {
    if (words.accept("unit")) return [unit = unit_id(words)](Game& game) { game.attack_unit(unit); };
    if (words.accept("area")) return [area = area_id(words)](Game& game) { game.attack_area(area); };
    words.refuse(R"("unit" or "area")");
}

Step read_capture(Words& words) {
    const int area = area_id(words);
    words.expect("by");
    const int country = country_id(words);
    return [=](Game& game) { game.capture(area, country); };
}

// The first word that is accepted settles the command, and its reader goes on from the word after
// it. `show` holds the transcript by reference, which is sound because `play_line` runs the step
// before it returns.
Step read_step(Words& words, Transcript& transcript) {
    if (words.accept("country")) return read_country(words);
    if (words.accept("area")) return read_area(words);
    if (words.accept("unit")) return read_unit(words);
    if (words.accept("round")) return read_round(words);
    if (words.accept("turn")) return [country = country_id(words)](Game& game) { game.begin_turn(country); };
    if (words.accept("move")) return read_move(words);
    if (words.accept("attack")) return read_attack(words);
    if (words.accept("destroy")) return [unit = unit_id(words)](Game& game) { game.destroy(unit); };
    if (words.accept("capture")) return read_capture(words);
    if (words.accept("defeat")) return [country = country_id(words)](Game& game) { game.defeat(country); };
    if (words.accept("show")) return [&transcript](Game& game) { transcript.show(game); };
    words.refuse("a command");
}

}  // namespace

std::optional<std::string> read_line(std::istream& script, bool first) {
    // Some editors begin a file with one; it is no part of the first line.
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    std::string line;
    for (char c = 0; script.get(c);) {
        if (c == '\n') {
            if (line.ends_with('\r')) line.pop_back();
            return line;
        }
        line += c;
        // Cleared as soon as its three bytes are complete, so the mark does not count towards the
        // length limit.
        if (first && line == byte_order_mark) line.clear();
        // With 4,096 characters read, a CR as the 4,097th is kept for one more turn. If LF
        // follows, the CR is dropped and the line is exactly long enough; anything else makes
        // 4,098 and ends the reading.
        const bool may_begin_line_end = line.size() == longest_line + 1 && c == '\r';
        if (line.size() > longest_line && !may_begin_line_end) return line;
    }
    // A last line without a line end still counts as a line. After a failed read, what had been
    // gathered is dropped rather than played as if it were whole.
    if (line.empty() || script.bad()) return std::nullopt;
    return line;
}

void play_line(std::string_view line, Game& game, Transcript& transcript) {
    // `read_line` may have cut such a line, so it is refused before its words are looked at: its
    // beginning alone might read as a valid command.
    if (line.size() > longest_line) {
        throw standin::Refusal("the line is longer than " + std::to_string(longest_line) + " characters");
    }
    Words words(line);
    if (words.empty()) return;
    const Step step = read_step(words, transcript);
    // Must come before the step runs, or a line with a surplus word would change the game and then
    // be refused.
    words.expect_end();
    step(game);
}

}  // namespace scenario::play
