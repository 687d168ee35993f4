/*
 * Writes what happens in a game as indented text. The `describe` overloads turn arguments, events,
 * happenings and the state of the world into words, and the `Transcript` methods put those words
 * on the output as the game reports to them. Two pieces of state link the methods:
 * `open_handlers_`, the depth of handlers now running, sets the indentation, and `quiet_ending_`
 * holds back the end of a round or turn until a handler runs because of it. Each `handler_entered`
 * therefore needs its `handler_left`.
 */
#include <play/transcript.h>

#include <standin/signatures.h>

#include <iomanip>
#include <map>
#include <utility>
#include <vector>

namespace scenario::play {
namespace {

using standin::Kind;
using standin::none;
using std::to_string;

std::string in_quotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

// A text is quoted. A number is replaced by its enumerator's name where its kind has one for that
// value, and is otherwise printed as it is.
std::string describe(const Argument& argument, Kind kind) {
    if (const auto* text = std::get_if<std::string_view>(&argument)) return in_quotes(*text);
    const int value = std::get<int>(argument);
    const std::string_view name = enumerator_name(kind, value);
    return name.empty() ? to_string(value) : std::string(name);
}

// An event or action as in "ARMY_MORALE(COUNTRY, 2, INCREASED)", however malformed.
std::string describe(int code, const standin::Signature* signature, Arguments arguments) {
    // A code without a signature is still shown, as in "code 99(1, 2)".
    std::string text = signature != nullptr ? std::string(signature->name) : "code " + to_string(code);
    text += '(';
    for (std::size_t place = 0; place < arguments.size(); ++place) {
        // Arguments beyond those that the signature lists have no kind to look up, so they are
        // printed as plain numbers or quoted texts.
        const bool expected = signature != nullptr && place < signature->parameters.size();
        if (place > 0) text += ", ";
        text += describe(arguments[place], expected ? signature->parameters[place].kind : Kind::number);
    }
    return text + ')';
}

std::string describe(const standin::Attachment& attachment) {
    const std::vector<Argument> arguments(attachment.arguments().begin(), attachment.arguments().end());
    return describe(attachment.event_type(), standin::event_signature(attachment.event_type()), arguments);
}

std::string describe(const standin::Happening& happening) {
    const std::string first = to_string(happening.first);
    const std::string second = to_string(happening.second);
    using enum standin::Happening::Type;
    switch (happening.type) {
        case round_begins: return "round " + first;
        case round_ends: return "end of round " + first;
        case turn_begins: return "turn of country " + first;
        case turn_ends: return "end of the turn of country " + first;
        case unit_moves: return "unit " + first + " moves to area " + second;
        case unit_attacked: return "unit " + first + " is attacked";
        case area_attacked: return "area " + first + " is attacked";
        case unit_destroyed: return "unit " + first + " is destroyed";
        case area_captured: return "area " + first + " is captured by country " + second;
        case country_defeated: return "country " + first + " is defeated";
    }
    // Reached only if the type holds a value outside its enumerators.
    return {};
}

std::string describe(const standin::Country& country) {
    std::string text = "alliance " + to_string(country.alliance);
    if (country.colour) text += ", colour " + in_quotes(colour_text(*country.colour));
    text += ", gold " + to_string(country.gold);
    text += ", industry " + to_string(country.industry);
    text += ", culture " + to_string(country.culture);
    if (country.defeated) text += ", defeated";
    return text;
}

// The order matters: a destroyed unit is called destroyed whatever its area says, and
// `reinforcement` is looked at only for a unit without an area.
std::string whereabouts(const standin::Unit& unit) {
    if (unit.destroyed) return "destroyed";
    if (unit.area != none) return "at " + to_string(unit.area);
    return unit.reinforcement ? "waiting as reinforcement" : "waiting";
}

// Morale and orders are mentioned only where they differ from what a unit starts with.
std::string describe(const standin::Unit& unit) {
    std::string text = "country " + to_string(unit.country);
    const auto mention = [&](const char* label, auto value, Kind kind) {
        // Compares with the zero value of the member's own type, so one lambda serves numbers and
        // enumerations alike. Group 0 is left out and group 3 gives ", group 3". The cast lets an
        // enumeration pass as an `Argument`.
        if (value != decltype(value){}) text += label + describe(static_cast<int>(value), kind);
    };
    mention(", group ", unit.group, Kind::number);
    text += ", " + whereabouts(unit);
    mention(", morale ", unit.moral, Kind::moral);
    mention(", ai ", unit.ai, Kind::ai);
    mention(", target ", unit.target_area, Kind::number);
    mention(", movement ", unit.movement, Kind::movement);
    // An optional, unlike the members above, so a radius that is set to 0 is still shown.
    if (unit.alert_radius) text += ", alert radius " + to_string(*unit.alert_radius);
    mention(", pursues group ", unit.pursued_group, Kind::number);
    return text;
}

std::string describe(const standin::Trigger& each) {
    std::string text = each.state == standin::TriggerState::armed ? "armed  " : "spent  ";
    text += each.attachment ? describe(*each.attachment) : "no event";
    if (each.pending_run) text += ", pending run in round " + to_string(*each.pending_run);
    return text;
}

void write_table(std::ostream& out, std::string_view title, const std::map<int, std::string>& rows) {
    if (rows.empty()) return;
    out << "  " << title << '\n';
    // The map is ordered, so its last key is the largest id. With ids 5 and 120 the width is 3,
    // and 5 is padded with two spaces to line up.
    const std::size_t width = to_string(rows.rbegin()->first).size();
    for (const auto& [id, text] : rows) {
        out << "    " << std::setw(static_cast<int>(width)) << id << "  " << text << '\n';
    }
}

}  // namespace

// An ending is printed only if a handler runs on it. When round 3 ends and no trigger reacts, the
// start of round 4 clears the held text and it does not appear. A further ending replaces the one
// that is held.
void Transcript::happened(const standin::Happening& happening) {
    using enum standin::Happening::Type;
    if (happening.type == round_ends || happening.type == turn_ends) {
        quiet_ending_ = describe(happening);
    } else {
        quiet_ending_.clear();
        out_ << describe(happening) << '\n';
    }
}

void Transcript::handler_entered(const standin::Trigger& running, standin::Cause cause) {
    // `exchange` empties the held text as it is printed, so a second handler that runs on the same
    // ending does not repeat it.
    if (!quiet_ending_.empty()) out_ << std::exchange(quiet_ending_, {}) << '\n';
    indent(1) << "trigger " << running.number;
    // The attachment is dereferenced without a test, so a trigger that runs by its own event must
    // have one.
    if (cause == standin::Cause::own_event) out_ << "  " << describe(*running.attachment);
    if (cause == standin::Cause::pending_run) out_ << "  delayed";
    out_ << '\n';
    // Raised only after the trigger's own line is out, so that what the handler does is indented
    // below that line.
    ++open_handlers_;
}

void Transcript::handler_left() {
    --open_handlers_;
}

void Transcript::action(int action_type, Arguments arguments) {
    indent() << describe(action_type, standin::action_signature(action_type), arguments) << '\n';
}

void Transcript::log(std::string_view text) {
    indent() << "log " << in_quotes(text) << '\n';
}

void Transcript::messagebox(std::string_view text) {
    indent() << "message box " << in_quotes(text) << '\n';
}

// Each table is gathered in a map first, which sorts its rows by id and lets `write_table` see the
// widest id before it prints. A table without rows is left out, its title included.
void Transcript::show(const standin::Game& game) {
    std::map<int, std::string> countries;
    std::map<int, std::string> areas;
    std::map<int, std::string> units;
    std::map<int, std::string> triggers;
    for (const auto& [id, country] : game.world().countries()) countries[id] = describe(country);
    for (const auto& [id, holder] : game.world().holders()) areas[id] = "country " + to_string(holder);
    for (const auto& [id, unit] : game.world().units()) units[id] = describe(unit);
    for (const standin::Trigger& each : game.triggers()) triggers[each.number] = describe(each);

    out_ << "show\n";
    write_table(out_, "countries", countries);
    write_table(out_, "areas", areas);
    write_table(out_, "units", units);
    write_table(out_, "triggers", triggers);
}

// Every open handler takes two levels: one for its own line and one for its actions.
std::ostream& Transcript::indent(std::size_t extra_levels) {
    // Outside any handler a trigger's line gets 2 * (0 + 1) = 2 spaces and its actions then get 2
    // * (2 + 0) = 4. A trigger run from within that handler gets 6, and its actions 8.
    return out_ << std::string(2 * (2 * open_handlers_ + extra_levels), ' ');
}

}  // namespace scenario::play
