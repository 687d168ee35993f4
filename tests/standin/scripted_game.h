#pragma once

#include <play/script.h>
#include <scenario/host/identifiers.h>
#include <standin/game.h>

#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace scenario::standin {

inline void create_nothing() {}

/// A stage whose `init` creates no trigger, for a test that adds its own.
inline constexpr StageUnit no_triggers = stage_unit<create_nothing>;

/// A game of a stage of the test's own, driven in the script language, which keeps the tables of cases short.
class ScriptedGame : Watcher {
    // Before the game, which loads its stage from them.
    std::array<IndexedStage, 1> index_;
    Loader loader_{index_};

public:
    explicit ScriptedGame(const StageUnit& stage = no_triggers)
        : index_{{{1, &stage}}}, game(1, *this, loader_) {}

    /// Plays lines separated by semicolons; returns the triggers that ran, in order.
    std::vector<int> play(const std::string& lines) {
        std::ostringstream unread;
        play::Transcript transcript(unread);
        std::istringstream script(lines);
        for (std::string line; std::getline(script, line, ';');) play::play_line(line, game, transcript);
        return std::exchange(entered_, {});
    }

    Game game;

    /// Stand in for the handlers of triggers that a test adds, by trigger number. A chain that loops is cut
    /// short after 100 runs, so that the test fails rather than overflows the stack.
    std::map<int, std::function<void()>> handlers;

private:
    void handler_entered(const Trigger& running, Cause /*cause*/) override {
        entered_.push_back(running.number);
        const auto handler = handlers.find(running.number);
        if (handler != handlers.end() && entered_.size() <= 100) handler->second();
    }

    std::vector<int> entered_;
};

// What a failing test prints: every field, by the numbers that a stage passes.

/// As in: (3, 2, 0, "c61e00").
inline std::string listed(Arguments arguments) {
    std::string text;
    for (const Argument& argument : arguments) {
        if (!text.empty()) text += ", ";
        const auto* number = std::get_if<int>(&argument);
        text += number != nullptr ? std::to_string(*number)
                                  : '"' + std::string(std::get<std::string_view>(argument)) + '"';
    }
    return '(' + text + ')';
}

inline void PrintTo(const Country& country, std::ostream* out) {
    *out << "alliance " << country.alliance << ", colour "
         << (country.colour ? colour_text(*country.colour) : "none") << ", gold " << country.gold
         << ", industry " << country.industry << ", culture " << country.culture
         << (country.defeated ? ", defeated" : "");
}

inline void PrintTo(const Unit& unit, std::ostream* out) {
    *out << "country " << unit.country << ", group " << unit.group << ", area " << unit.area
         << (unit.reinforcement ? ", reinforcement" : "") << (unit.destroyed ? ", destroyed" : "")
         << ", moral " << static_cast<int>(unit.moral) << ", ai " << static_cast<int>(unit.ai)
         << ", target area " << unit.target_area << ", movement " << static_cast<int>(unit.movement)
         << ", alert radius " << (unit.alert_radius ? std::to_string(*unit.alert_radius) : "none")
         << ", pursued group " << unit.pursued_group;
}

/// One line a country, area and unit, by ascending id.
inline void PrintTo(const World& world, std::ostream* out) {
    for (const auto& [id, country] : world.countries()) {
        *out << "\n  country " << id << ": ";
        PrintTo(country, out);
    }
    for (const auto& [id, holder] : world.holders()) *out << "\n  area " << id << ": country " << holder;
    const std::map<int, Unit> units(world.units().begin(), world.units().end());
    for (const auto& [id, unit] : units) {
        *out << "\n  unit " << id << ": ";
        PrintTo(unit, out);
    }
}

}  // namespace scenario::standin
