#pragma once
#include <string>
#include <string_view>

namespace orvel {

// Cuts a byte stream that arrives in chunks into lines: each line loses its newline and one
// carriage return before it; a last line without a newline still counts.
class LineSplitter {
public:
    // Calls onLine(std::string_view) for every line completed by chunk.
    template <typename OnLine>
    void Feed(std::string_view chunk, OnLine&& onLine) {
        for (std::size_t newline; (newline = chunk.find('\n')) != std::string_view::npos;) {
            if (pending_.empty()) {
                onLine(WithoutReturn(chunk.substr(0, newline)));
            } else {
                pending_.append(chunk, 0, newline);
                onLine(WithoutReturn(pending_));
                pending_.clear();
            }
            chunk.remove_prefix(newline + 1);
        }
        pending_.append(chunk);
    }

    // Calls onLine for a last line that had no newline.
    template <typename OnLine>
    void Finish(OnLine&& onLine) {
        if (!pending_.empty()) onLine(WithoutReturn(pending_));
        pending_.clear();
    }

private:
    static std::string_view WithoutReturn(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

    std::string pending_;
};

}  // namespace orvel
