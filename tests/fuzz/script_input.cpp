// scenario-play's reading and playing of one script, as a file and as typed by a player, on the stage that
// the script names.

#include "entry_point.h"

#include <play/command.h>
#include <scenario/loader.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace scenario::fuzz {
namespace {

constexpr int unnamed_stage_id = 10104;  // The stage that make run plays.

// The stage that a first line such as "# Stage 10104: ..." names, as each example script begins, so that a
// script plays on the stage that it was written for and its steps run that stage's triggers.
int stage_id_of(std::string_view script) {
    constexpr std::string_view opening = "# Stage ";
    if (!script.starts_with(opening)) return unnamed_stage_id;
    int id = 0;
    std::from_chars(script.data() + opening.size(), script.data() + script.size(), id);
    const bool known =
        std::ranges::find(shared_loader().stages(), id, &IndexedStage::id) != shared_loader().stages().end();
    return known ? id : unnamed_stage_id;
}

struct Played {
    int status;
    std::string out;
    std::string err;
};

Played play(int stage_id, const std::string& script, bool typed) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> arguments{std::to_string(stage_id)};
    const int status = play::run_command(arguments, {in, out, err, typed});
    return {status, out.str(), err.str()};
}

// The numbers of the lines that play refused, from its messages, one a line: "<stdin>:7: why".
std::set<std::size_t> refused_lines(std::string_view messages) {
    constexpr std::string_view where = "<stdin>:";
    std::set<std::size_t> lines;
    while (!messages.empty()) {
        const std::size_t end = messages.find('\n');
        std::size_t line = 0;
        const char* const number = messages.data() + where.size();
        const auto [stop, error] = std::from_chars(number, messages.data() + messages.size(), line);
        if (!messages.starts_with(where) || end == std::string_view::npos || error != std::errc{} ||
            !std::string_view(stop, messages.data() + end).starts_with(": ")) {
            broken_promise("each refusal is a line that begins with the script's name and the line's number");
        }
        lines.insert(line);
        messages.remove_prefix(end + 1);
    }
    return lines;
}

// The script without the lines numbered, and without a byte order mark, which would belong to another line
// once the first is left out.
std::string without_lines(std::string_view script, const std::set<std::size_t>& left_out) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (script.starts_with(byte_order_mark)) script.remove_prefix(byte_order_mark.size());
    std::string kept;
    for (std::size_t number = 1; !script.empty(); ++number) {
        const std::size_t end = script.find('\n');
        const std::size_t length = end == std::string_view::npos ? script.size() : end + 1;
        if (!left_out.contains(number)) kept.append(script.substr(0, length));
        script.remove_prefix(length);
    }
    return kept;
}

}  // namespace

// A player's play goes on past each line that it refuses, and a refused line changes nothing: so the same
// script without those lines plays whole as a file, to the same transcript. A file's play stops at the first.
void run_one_input(std::string_view input) {
    const std::string script(input);
    const int stage_id = stage_id_of(script);
    const Played typed = play(stage_id, script, true);
    if (typed.status != 0) broken_promise("a player's play ends well whatever the lines");
    const std::string_view refusals = std::string_view(typed.err).substr(typed.err.find('\n') + 1);
    const std::set<std::size_t> refused = refused_lines(refusals);

    const Played replayed = play(stage_id, without_lines(script, refused), false);
    if (replayed.status != 0 || !replayed.err.empty()) {
        broken_promise("the lines that a player's play took play whole as a file");
    }
    if (replayed.out != typed.out) broken_promise("a refused line changes nothing");

    const Played as_file = play(stage_id, script, false);
    const std::string_view first_refusal = refusals.substr(0, refusals.find('\n') + 1);
    if (as_file.status != (refused.empty() ? 0 : 1) || as_file.err != first_refusal) {
        broken_promise("a file's play stops at its first refused line, as a player's play refuses it");
    }
}

}  // namespace scenario::fuzz
