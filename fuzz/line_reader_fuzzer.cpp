// orvel-eval's standard input: the line splitter, fed in chunks of sizes drawn from the input,
// must give exactly the lines of a plain split, and every line goes through the expression path.
// Byte 0 picks the settings, byte 1 the chunk sizes, the rest is the stream.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/line_splitter.h"
#include "cli/outcome_line.h"
#include "orvel/settings.h"
#include "fuzz/calculation_check.h"
#include "fuzz/fuzz_check.h"

namespace {

// Lines as the contract states them: cut at each newline, one carriage return before it dropped;
// a last line without a newline counts unless it is empty.
std::vector<std::string> PlainSplit(std::string_view stream) {
    std::vector<std::string> lines;
    while (!stream.empty()) {
        const std::size_t newline = stream.find('\n');
        std::string_view line = stream.substr(0, newline);
        stream.remove_prefix(newline == std::string_view::npos ? stream.size() : newline + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

// Chunk sizes as a read() might return them: tiny, middling, empty, or everything left.
class ChunkSizes {
public:
    explicit ChunkSizes(std::uint8_t seed) : state_(seed * 2654435761u + 1) {}

    std::size_t Next(std::size_t left) {
        state_ = state_ * 1103515245u + 12345u;
        const std::uint32_t r = state_ >> 8;
        switch (r % 4) {
            case 0: return std::min<std::size_t>(left, 1 + r / 4 % 3);
            case 1: return std::min<std::size_t>(left, r / 4 % 64);
            case 2: return 0;
            default: return left;
        }
    }

private:
    std::uint32_t state_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const orvel::CalcSettings settings = orvel::fuzz::SettingsFromByte(data[0]);
    ChunkSizes sizes(data[1]);
    const std::string_view stream(reinterpret_cast<const char*>(data) + 2, size - 2);

    std::vector<std::string> lines;
    const auto keep = [&](std::string_view line) { lines.emplace_back(line); };
    orvel::LineSplitter splitter;
    for (std::size_t at = 0; at < stream.size();) {
        const std::size_t chunk = sizes.Next(stream.size() - at);
        splitter.Feed(stream.substr(at, chunk), keep);
        at += chunk;
    }
    splitter.Finish(keep);
    FUZZ_CHECK(lines == PlainSplit(stream), "the splitter gives the lines of a plain split");

    for (const std::string& line : lines) {
        const std::string output = orvel::OutcomeLine(orvel::fuzz::RunAndCheckCalculation(line, settings));
        FUZZ_CHECK(output.find('\n') == std::string::npos, "each expression prints exactly one line");
    }
    return 0;
}
