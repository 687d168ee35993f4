/*
 * Checks how packed numbers come apart and are put together: stage, area and dialogue ids, and
 * colours. The expected results stand as literals, so they pin the arithmetic without repeating
 * it.
 */
#include <scenario/host/identifiers.h>

#include <gtest/gtest.h>

#include <tuple>

namespace scenario {
namespace {

TEST(Identifiers, StageAndAreaIdsSplitIntoTheirParts) {
    EXPECT_EQ(std::tuple(series_of(10111), chapter_of(10111), stage_number_of(10111)),
              std::tuple(1, 101, 11));
    EXPECT_EQ(std::tuple(series_of(40001), chapter_of(40001), stage_number_of(40001)), std::tuple(4, 400, 1));
    EXPECT_EQ(unit_name(10111), "stage10111");
    EXPECT_EQ(unit_name(1), "stage1");
    // Both samples fit rows of 159 columns: 412 = 2 * 159 + 94, and 15627 = 98 * 159 + 45.
    EXPECT_EQ(std::tuple(row_of(412), column_of(412)), std::tuple(2, 94));
    EXPECT_EQ(std::tuple(row_of(15627), column_of(15627)), std::tuple(98, 45));
}

TEST(Identifiers, EachSeriesNumbersItsDialoguesItsOwnWay) {
    EXPECT_EQ(dialogue_id(10501, 3), 10513);
    // Past stage 10 of a chapter, series 1 moves to a second run: 10111 with 2 gives 20112, and
    // 11414 with 4 gives 21444.
    EXPECT_EQ(dialogue_id(10111, 2), 20112);
    EXPECT_EQ(dialogue_id(10110, 1), 10201);  // A first run, were it so long.
    EXPECT_EQ(dialogue_id(11414, 4), 21444);
    EXPECT_EQ(dialogue_id(60101, 10), 60120);
    EXPECT_EQ(dialogue_id(70212, 1), 7021201);
    for (const int silent : {1, 20006, 30305, 40503, 80307}) EXPECT_EQ(dialogue_id(silent, 1), std::nullopt);
}

TEST(Identifiers, AColourIsATextOrADecimalNumber) {
    EXPECT_EQ(read_colour("aa460b"), (Colour{170, 70, 11}));
    EXPECT_EQ(read_colour(170070011), (Colour{170, 70, 11}));
    EXPECT_EQ(read_colour("000000"), (Colour{0, 0, 0}));
    EXPECT_EQ(read_colour(255255255), (Colour{255, 255, 255}));
    EXPECT_EQ(read_colour(1), (Colour{0, 0, 1}));
    EXPECT_EQ(colour_text({170, 70, 11}), "aa460b");
    EXPECT_EQ(colour_text({198, 30, 0}), "c61e00");
}

TEST(Identifiers, ZeroAndMalformedValuesAreNoColour) {
    // The number 0 is no colour, although the text "000000" is black. 256000000, 100256000 and
    // 100000256 put red, green and blue in turn above 255.
    for (const Argument& value :
         std::initializer_list<Argument>{0, -1, 256000000, 100256000, 100000256, 1255255255, "", "aa460",
                                         "aa460b0", "AA460B", "-a460b"}) {
        EXPECT_EQ(read_colour(value), std::nullopt) << testing::PrintToString(value);
    }
}

}  // namespace
}  // namespace scenario
