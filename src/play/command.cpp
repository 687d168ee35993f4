/*
 * Runs the scenario-play command line: it answers an option, or plays a stage from a script file
 * or standard input. `run_command` hands the arguments to `dispatch`, which picks one of these
 * ways, and the ways of playing meet in `play`, where one loop reads a line, plays it and reports
 * a refusal. Messages go to the console's error stream and the transcript to its output. Failures
 * travel back as a `Status`, and `run_command` has the last word, since it alone reports output
 * that could not be written.
 */
#include <play/command.h>

#include <play/script.h>
#include <play/transcript.h>
#include <play/words.h>
#include <scenario/loader.h>
#include <standin/enumerators.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace scenario::play {
namespace {

enum Status { success = 0, failure = 1, wrong_usage = 2 };

constexpr std::string_view help_text = R"(
Plays the stage with id STAGE on the stand-in host and prints what its triggers do.
SCRIPT, or else standard input, says what happens: one command a line, # starts a comment.

Stage data, before the first round:
  country C alliance N
  area A country C
  unit U country C [group G] [at A | reinforcement] [movement LIMITS]

Play:
  round [R]                  begin the next round, or every round up to R
  turn C                     begin a country's turn
  move U to A
  attack unit U | area A
  destroy U
  capture A by C
  defeat C
  show                       countries, areas, units and triggers as they stand

Exit status: 0 played, 1 a bad script or a failed read or write, 2 wrong usage or an unknown stage.
A reader that stops early, such as head, ends play without a message.
)";

// Each message goes out in one piece, so that at a terminal the echo of what a player types ahead cannot
// land inside it.
Status complain(const Console& console, Status status, const std::string& problem) {
    console.err << "scenario-play: " + problem + '\n';
    return status;
}

// An option is the only argument, and prints its answer.
struct Option {
    std::string_view name;
    void (*answer)(std::ostream& out, Loader& loader);
};

// Declared ahead because `help` prints it, while its definition reads `options`, which in turn
// holds `help`.
std::string usage();

// "NONE | NOT_LAND | NOT_SEA", as gamedefine.h has them.
std::string movement_limits() {
    std::string limits;
    for (const standin::Enumerator& limit : standin::gamedefine_enumerators()) {
        if (limit.enumeration != "movement") continue;
        limits.append(limits.empty() ? "" : " | ").append(limit.name);
    }
    return limits;
}

void help(std::ostream& out, Loader& /*loader*/) {
    constexpr std::string_view placeholder = "LIMITS";
    std::string text(help_text);
    // Turns "[movement LIMITS]" into "[movement NONE | NOT_LAND | NOT_SEA]". The help text must
    // keep the placeholder: without it `find` gives `npos` and `replace` throws.
    text.replace(text.find(placeholder), placeholder.size(), movement_limits());
    out << usage() << '\n' << text;
}

void list(std::ostream& out, Loader& loader) {
    for (const IndexedStage& stage : loader.stages()) out << stage.id << '\n';
}

void version(std::ostream& out, Loader& loader) {
    loader.load("test");
    out << std::get<VersionProbe>(loader.global("get_ver"))({}) << '\n';
}

constexpr auto options = std::to_array<Option>({{"--list", list}, {"--version", version}, {"--help", help}});

// Without its line end.
std::string usage() {
    std::string text = "usage: scenario-play STAGE [SCRIPT]";
    for (const Option& option : options) text.append(" | ").append(option.name);
    return text;
}

const Option* find_option(std::string_view argument) {
    for (const Option& option : options) {
        if (option.name == argument) return &option;
    }
    return nullptr;
}

// Compares texts instead of parsing the argument, so only the plain decimal form matches: "11102"
// finds stage 11102, "011102" and "+11102" find nothing, and a number too large for an int needs
// no care.
std::optional<int> find_stage(std::string_view argument, const Loader& loader) {
    for (const IndexedStage& stage : loader.stages()) {
        if (std::to_string(stage.id) == argument) return stage.id;
    }
    return std::nullopt;
}

// Why the last call failed, as the system puts it: ": No such file or directory".
std::string reason(int error) {
    return error != 0 ? ": " + std::generic_category().message(error) : "";
}

Status play(int stage_id, const std::string& script_name, const Console& console, Loader& loader) {
    Transcript transcript(console.out);
    standin::Game game(stage_id, transcript, loader);
    // Flushing before each read shows what the last line caused before play waits for more input.
    // It also ends the loop once output fails; `run_command` then reports that.
    for (std::size_t line_number = 1; console.out.flush(); ++line_number) {
        // Cleared so that a failed read is not explained by an error left over from an earlier
        // call.
        errno = 0;
        const std::optional<std::string> line = read_line(console.in, line_number == 1);
        if (!line) break;
        try {
            play_line(*line, game, transcript);
        } catch (const standin::Refusal& refusal) {
            console.err << script_name + ':' + std::to_string(line_number) + ": " + refusal.what() + '\n';
            // A script stops at its first bad line, with failure. At a terminal the player may try
            // again, in a game that the refused line has left unchanged.
            if (!console.in_is_terminal) return failure;
            // `read_line` leaves the rest of an overlong line unread. Unless it is skipped here,
            // the next turn of the loop would take it for a new command.
            if (line->size() > longest_line) {
                console.in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            }
        }
    }
    // The plain end of the input also ends the loop, so only `bad`, a read that failed, counts as
    // an error.
    if (!console.in.bad()) return success;
    return complain(console, failure, "cannot read " + script_name + reason(errno));
}

Status play_file(int stage_id, const std::string& path, const Console& console, Loader& loader) {
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) return complain(console, failure, "cannot read " + path + reason(errno));
    // `in_is_terminal` keeps its default of false here, so a file stops at its first bad line even
    // when the command is run from a terminal.
    return play(stage_id, path, {file, console.out, console.err}, loader);
}

Status play_typed(int stage_id, const Console& console, Loader& loader) {
    console.err << "stage " + std::to_string(stage_id) +
                       ": type one command a line (scenario-play --help lists them), Ctrl-D to end\n";
    return play(stage_id, "<stdin>", console, loader);
}

// The order of the checks decides the message. A known option on its own is answered first. Then
// an unknown option is named wherever it stands, so "11102 --lst" complains about "--lst". What is
// left, such as "--list 11102", no argument or three of them, gets the usage line.
Status dispatch(std::span<const std::string> arguments, const Console& console, Loader& loader) {
    if (arguments.size() == 1) {
        if (const Option* option = find_option(arguments[0])) {
            option->answer(console.out, loader);
            return success;
        }
    }
    const auto is_option = [](const std::string& argument) { return argument.starts_with('-'); };
    const auto is_unknown_option = [&](const std::string& argument) {
        return is_option(argument) && find_option(argument) == nullptr;
    };
    if (const auto unknown = std::ranges::find_if(arguments, is_unknown_option); unknown != arguments.end()) {
        return complain(console, wrong_usage, "unknown option " + excerpt(*unknown) + '\n' + usage());
    }
    if (arguments.empty() || arguments.size() > 2 || std::ranges::any_of(arguments, is_option)) {
        console.err << usage() + '\n';
        return wrong_usage;
    }

    const std::optional<int> stage = find_stage(arguments[0], loader);
    if (!stage) return complain(console, wrong_usage, "no stage " + excerpt(arguments[0]) + "; try --list");
    if (arguments.size() == 2) return play_file(*stage, arguments[1], console, loader);
    return console.in_is_terminal ? play_typed(*stage, console, loader)
                                  : play(*stage, "<stdin>", console, loader);
}

}  // namespace

// The last flush covers what an option printed too. If it fails, the status becomes failure,
// whatever `dispatch` returned.
int run_command(std::span<const std::string> arguments, const Console& console, Loader& loader) {
    const Status status = dispatch(arguments, console, loader);
    return console.out.flush() ? status : complain(console, failure, "cannot write to standard output");
}

}  // namespace scenario::play
