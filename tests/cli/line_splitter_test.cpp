// Cutting standard input into lines, whatever chunks it arrives in.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "cli/line_splitter.h"

namespace orvel {
namespace {

using Lines = std::vector<std::string>;

// Feeds the chunks in order to one splitter, then calls Finish, which hands over a last line that
// had no newline. Each line is copied into a string, since the callback gets only a view.
Lines Split(const std::vector<std::string_view>& chunks) {
    Lines lines;
    auto collect = [&](std::string_view line) { lines.emplace_back(line); };
    LineSplitter splitter;
    for (const std::string_view chunk : chunks) splitter.Feed(chunk, collect);
    splitter.Finish(collect);
    return lines;
}

struct StreamCase {
    std::string stream;
    Lines lines;
};

const StreamCase kStreams[] = {
    {"1+1\r\n2\n", {"1+1", "2"}},
    {"a\nb\r\nc", {"a", "b", "c"}},
    {"12\r\n\r\n34\r", {"12", "", "34"}},
    {"a\r\r\n", {"a\r"}},        // one carriage return goes, not two
    {"a\rb\n", {"a\rb"}},        // one inside the line stays
    {"\n", {""}},
    {"\r\n", {""}},
    {"\n\n", {"", ""}},
    {"abc", {"abc"}},            // a last line without a newline
    {"abc\r", {"abc"}},
    {"\r", {""}},
    {"x\n", {"x"}},
    {"", {}},
};

TEST(LineSplitterTest, SplitsAWholeStream) {
    for (const auto& [stream, lines] : kStreams) EXPECT_EQ(Split({stream}), lines) << ::testing::PrintToString(stream);
}

// Tries each way to cut the stream in three, empty pieces included. Cutting "1+1\r\n2\n" at 4 and
// 4 feeds "1+1\r", "" and "\n2\n", so the splitter must remember the carriage return across an
// empty chunk.
TEST(LineSplitterTest, GivesTheSameLinesWhereverTheChunksAreCut) {
    for (const auto& [stream, lines] : kStreams) {
        const std::string_view all = stream;
        for (std::size_t cut = 0; cut <= all.size(); ++cut) {
            for (std::size_t second = cut; second <= all.size(); ++second) {
                EXPECT_EQ(Split({all.substr(0, cut), all.substr(cut, second - cut), all.substr(second)}), lines)
                    << ::testing::PrintToString(stream) << " cut at " << cut << " and " << second;
            }
        }
        // One chunk per byte puts a cut at every place at once. The empty stream feeds no chunk
        // here, so Finish alone must give no line.
        std::vector<std::string_view> bytes;
        for (std::size_t i = 0; i < all.size(); ++i) bytes.push_back(all.substr(i, 1));
        EXPECT_EQ(Split(bytes), lines) << ::testing::PrintToString(stream) << " byte by byte";
    }
}

TEST(LineSplitterTest, HandsOverEachLineAsSoonAsItsNewlineArrives) {
    Lines lines;
    auto collect = [&](std::string_view line) { lines.emplace_back(line); };
    LineSplitter splitter;
    splitter.Feed("1+", collect);
    EXPECT_TRUE(lines.empty());
    // The carriage return may still turn out to be part of the line, so nothing can be handed over
    // yet.
    splitter.Feed("1\r", collect);
    EXPECT_TRUE(lines.empty());
    // The newline completes "1+1" and drops the carriage return kept from the chunk before; the 2
    // waits for Finish.
    splitter.Feed("\n2", collect);
    EXPECT_EQ(lines, Lines{"1+1"});
    splitter.Finish(collect);
    EXPECT_EQ(lines, (Lines{"1+1", "2"}));
}

}  // namespace
}  // namespace orvel
