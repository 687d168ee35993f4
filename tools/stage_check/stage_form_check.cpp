// Reads each stage file that it is given, before the build compiles it, and reports each slip of the file's
// form or of its triggers' order as a compiler reports an error, so that an editor jumps to it:
//
//     /home/me/scenario/src/scenario/trigger/series1/stage11701.cpp:13: error: trigger.h names no ... [form]
//
// The compiler would stop at such a slip first, in its own words about a symptom, or let it pass. The
// findings of the other rules wait for make test, which has the stage built. Ends with 1 where it reports
// anything, and 0 otherwise. An argument @FILE stands for the files that FILE lists, one a line, as for a
// compiler: a build prints the command that failed, which would otherwise bury the errors under every stage.

#include "deliberate.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using scenario::stage_check::as_reported;
using scenario::stage_check::check_text;
using scenario::stage_check::Finding;
using scenario::stage_check::Verdict;

std::optional<int> stage_id_of(const fs::path& file) {
    static const std::regex name(R"(stage([1-9]\d{0,8})\.cpp)");
    std::smatch id;
    const std::string file_name = file.filename().string();
    if (!std::regex_match(file_name, id, name)) return std::nullopt;
    return std::stoi(id[1]);
}

std::optional<std::string> read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Whether it reported anything of the file.
bool report_slips_of_form(const fs::path& file, std::ostream& out) {
    const std::string path = fs::absolute(file).lexically_normal().string();
    const std::optional<int> id = stage_id_of(file);
    if (!id) {
        out << path << ": error: not named like a stage unit, stage<id>.cpp\n";
        return true;
    }
    const std::optional<std::string> text = read_file(file);
    if (!text) {
        out << path << ": error: cannot be read\n";
        return true;
    }
    const Verdict verdict = check_text(*id, *text);
    if (verdict.judged_by_every_rule) return false;
    for (const Finding& finding : verdict.findings) {
        out << path << ':' << finding.line << ": error: " << as_reported(finding) << '\n';
    }
    return true;
}

// The file that an argument names, or for @FILE those that FILE lists; none where FILE cannot be read.
std::optional<std::vector<fs::path>> files_named(std::string_view argument) {
    if (!argument.starts_with('@')) return std::vector<fs::path>{argument};
    std::ifstream list{fs::path(argument.substr(1))};
    if (!list) return std::nullopt;
    std::vector<fs::path> files;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty()) files.emplace_back(line);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    bool reported = false;
    for (const std::string_view argument : std::span(argv, static_cast<std::size_t>(argc)).subspan(1)) {
        const std::optional<std::vector<fs::path>> files = files_named(argument);
        if (!files) {
            std::cerr << fs::absolute(argument.substr(1)).string() << ": error: cannot be read\n";
            reported = true;
            continue;
        }
        for (const fs::path& file : *files) reported = report_slips_of_form(file, std::cerr) || reported;
    }
    return reported ? 1 : 0;
}
