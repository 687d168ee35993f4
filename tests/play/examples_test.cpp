// The example scripts play as the transcripts beside them say, and the pages show what play prints and link
// to what there is.

#include "shown_play.h"

#include <play/command.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace scenario::play {
namespace {

namespace fs = std::filesystem;

// Binary mode leaves line ends as they stand, so that texts are compared byte for byte. A file
// that does not open fails the test by its path, yet the test goes on with an empty text.
std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << path;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// As the designer runs it from the project's root.
fs::path from_root(const fs::path& path) {
    return fs::relative(path, SOURCE_DIRECTORY);
}

// Walks the tree below the trigger directory for the exact file name, so "70205" finds
// stage70205.cpp in whatever subdirectory holds it. Where none matches, the failure is recorded
// and the path stays empty, so that the caller can still compare the play.
fs::path stage_file(const std::string& stage) {
    for (const auto& file : fs::recursive_directory_iterator(SOURCE_DIRECTORY "/src/scenario/trigger")) {
        if (file.path().filename() == "stage" + stage + ".cpp") return from_root(file.path());
    }
    ADD_FAILURE() << "no file of stage " << stage;
    return {};
}

// Plays within this process. A caller either names a script file among the arguments and leaves
// `script` empty, or gives the stage alone and the script's text as standard input. A bad status
// or a message on the error stream fails the test, but what was printed is still returned for
// comparison.
Played play(const std::string& stage, const std::vector<std::string>& arguments, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(run_command(arguments, {in, out, err}), 0)
        << "scenario-play " << testing::PrintToString(arguments);
    EXPECT_EQ(err.str(), "") << "scenario-play " << testing::PrintToString(arguments);
    return {std::stoi(stage), stage_file(stage), out.str()};
}

// Puts the failure at the stale line of the page or transcript instead of in this test. It does
// not end the test, so the scripts that follow are still played.
void expect_holds(const Shown& shown, const Played& played) {
    if (const std::optional<StalePlay> stale = compare(shown, played)) {
        ADD_FAILURE_AT(stale->file.c_str(), stale->line) << stale->message;
    }
}

TEST(Examples, PlayAsTheirTranscriptsSay) {
    std::size_t scripts = 0;
    for (const auto& entry : fs::directory_iterator(SOURCE_DIRECTORY "/examples/scripts")) {
        const fs::path& script = entry.path();
        // The transcripts lie beside their scripts, so other extensions are passed over.
        if (script.extension() != ".txt") continue;
        ++scripts;
        const std::string name = script.stem().string();
        const std::string stage = name.substr(0, name.find('-'));  // Each name starts with its stage.
        const fs::path transcript = fs::path(script).replace_extension(".transcript");
        const std::string renewal =
            "If the change is meant, write the transcript anew from the project's root:\n  " +
            from_root(SCENARIO_PLAY).string() + ' ' + stage + ' ' + from_root(script).string() + " > " +
            from_root(transcript).string();
        expect_holds({transcript, 1, read_file(transcript), false,
                      from_root(transcript).string() + " says for " + from_root(script).string(), renewal},
                     play(stage, {stage, script.string()}, ""));
    }
    // Without this the test would pass with nothing compared if no script were found.
    EXPECT_NE(scripts, 0);
}

TEST(Examples, TheDesignersGuideNamesTheStagesThatTheyPlay) {
    // The set puts the stages in ascending order and names a stage with several scripts once.
    std::set<int> stages;
    for (const auto& entry : fs::directory_iterator(SOURCE_DIRECTORY "/examples/scripts")) {
        // std::stoi stops at the first character that is no digit, so "70205-delayed-chain.txt"
        // gives 70205.
        if (entry.path().extension() == ".txt") stages.insert(std::stoi(entry.path().filename().string()));
    }
    std::string named;  // "10104, 11102 and 21001"
    for (auto stage = stages.begin(); stage != stages.end(); ++stage) {
        // With three stages the second gets ", " before it and the third, whose next is the end,
        // gets " and ". A single stage gets neither.
        if (stage != stages.begin()) named += std::next(stage) == stages.end() ? " and " : ", ";
        named += std::to_string(*stage);
    }
    // The full stop is part of what is sought, so a guide that names further stages after these
    // does not match. Neither does a sentence broken over two lines.
    const std::string sentence = "The examples play stages " + named + '.';
    if (read_file(SOURCE_DIRECTORY "/docs/designing-stages.md").find(sentence) == std::string::npos) {
        ADD_FAILURE() << "docs/designing-stages.md no longer says \"" << sentence << '"';
    }
}

TEST(Examples, TheReadmeShowsWhatPlayPrints) {
    const fs::path readme = SOURCE_DIRECTORY "/README.md";
    const std::string text = read_file(readme);
    // Group 1 is the script as printf is given it, group 2 the stage and group 3 the output up to
    // the closing fence. The script can hold no single quote, and the output no backtick.
    const std::regex example(
        R"(```console\n\$ printf '([^']*)' \| build/release/scenario-play (\d+)\n([^`]*)```)");
    std::smatch shown;
    // The groups are used below, so a page without such a block has to end the test here.
    ASSERT_TRUE(std::regex_search(text, shown, example)) << "README.md shows no play in a console block";
    // In the page a line end is the two characters \n, which printf would turn into one. Only that
    // escape is undone here.
    const std::string script = std::regex_replace(shown[1].str(), std::regex(R"(\\n)"), "\n");
    // Keeps the script in its escaped form, since this command is to be typed into a shell.
    const std::string command =
        "printf '" + shown[1].str() + "' | " + from_root(SCENARIO_PLAY).string() + ' ' + shown[2].str();
    const std::string renewal =
        "If the change is meant, put in the block what this prints, run from the project's root:\n  " +
        command;
    expect_holds({readme, line_at(text, shown.position(3)), shown[3], false,
                  "README.md's console block shows", renewal},
                 play(shown[2], {shown[2]}, script));
}

TEST(Examples, TheDesignersGuideQuotesATranscriptAsItStands) {
    const fs::path guide = SOURCE_DIRECTORY "/docs/designing-stages.md";
    const std::string text = read_file(guide);
    // The lazy middle part takes the nearest text block after the link; a greedy one would run on
    // to the last block of the page. A single search is made, so the first such quote is the one
    // checked.
    const std::regex quote(R"(\[([\w-]+)\.transcript\]\([^)]*\)[\s\S]*?```text\n([^`]*)```)");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, quote)) << "docs/designing-stages.md quotes no transcript";
    const std::string name = found[1];
    const std::string stage = name.substr(0, name.find('-'));
    // The script is played anew instead of its transcript being read, so the quote is held against
    // what the stage does now.
    const fs::path script = fs::path(SOURCE_DIRECTORY "/examples/scripts") / (name + ".txt");
    const std::string command =
        from_root(SCENARIO_PLAY).string() + ' ' + stage + ' ' + from_root(script).string();
    const std::string renewal =
        "If the change is meant, quote anew the lines of what this prints, run from the project's root:\n  " +
        command;
    // A quote may be an excerpt: `true` asks only that its text occur somewhere in the play.
    expect_holds({guide, line_at(text, found.position(2)), found[2], true,
                  "docs/designing-stages.md quotes from " + name + ".transcript", renewal},
                 play(stage, {stage, script.string()}, ""));
}

// As the page's viewer names a heading's anchor: "## Choices that are yours" is #choices-that-are-yours.
std::set<std::string> anchors_of(const std::string& page) {
    std::set<std::string> anchors;
    // The match ends before the line end, which is thus left to begin the next match where one
    // heading directly follows another.
    const std::regex heading(R"((?:^|\n)#+ ([^\n]+))");
    for (std::sregex_iterator each(page.begin(), page.end(), heading), end; each != end; ++each) {
        std::string anchor;
        for (const char c : (*each)[1].str()) {
            // The casts matter because these functions are undefined for a negative char, as the
            // bytes of non-ASCII text can be. Other punctuation is dropped: "What's new?" becomes
            // "whats-new".
            if (std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_') {
                anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            } else if (c == ' ') {
                anchor += '-';
            }
        }
        anchors.insert(anchor);
    }
    return anchors;
}

TEST(Pages, LinkToFilesAndHeadingsThatThereAre) {
    for (const char* name : {"README.md", "docs/designing-stages.md", "docs/writing-a-host.md"}) {
        const fs::path page = fs::path(SOURCE_DIRECTORY) / name;
        const std::string text = read_file(page);
        // Group 1 is the file and group 2 the heading's anchor, which stays unmatched in a link
        // without "#".
        const std::regex link(R"(\]\(([^)#]*)(?:#([^)]*))?\))");
        for (std::sregex_iterator each(text.begin(), text.end(), link), end; each != end; ++each) {
            const std::string target = (*each)[1];
            if (target.find("://") != std::string::npos) continue;  // A web address, not one of the files.
            // A link is relative to the directory of its page, not to the root. One that is only
            // "#anchor" has an empty target and means the page itself.
            const fs::path file = target.empty() ? page : page.parent_path() / target;
            const int line = line_at(text, each->position(0));
            // Headings are looked up only in a file that exists, so a missing one is reported
            // once.
            if (!fs::exists(file)) {
                ADD_FAILURE_AT(page.c_str(), line)
                    << name << " links to " << target << ", which is not there";
            } else if ((*each)[2].matched && !anchors_of(read_file(file)).contains((*each)[2].str())) {
                ADD_FAILURE_AT(page.c_str(), line)
                    << name << " links to #" << (*each)[2] << " of " << from_root(file).string()
                    << ", which has no such heading";
            }
        }
    }
}

}  // namespace
}  // namespace scenario::play
