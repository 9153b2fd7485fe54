#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace orvel {

// The expressions computed in this run and kept from earlier ones, newest last, and where Up and Down have got to in them.
// Recalling never changes an entry; only a computed text becomes one. Texts are the expression
// box's, in UTF-16.
class ExpressionHistory {
public:
    static constexpr std::size_t kMaxEntries = 1000;

    // A text that a Result request computed: it becomes the newest entry unless it is empty or
    // equals the newest one. Ends any recall.
    void Add(const std::u16string& expression);

    // Up: the entry before the one shown, or the newest when no recall is going on, in which case
    // boxText is kept to come back after the newest. Nothing when there is no earlier entry.
    std::optional<std::u16string> Previous(const std::u16string& boxText);

    // Down: the entry after the one shown, or the kept text after the newest. Nothing when no
    // recall is going on.
    std::optional<std::u16string> Next();

    // The box was emptied: the next Up starts again at the newest entry.
    void EndRecall();

    // Expressions of earlier runs, oldest first, go before this run's; a repeat of the one before
    // takes no place of its own, and the newest kMaxEntries stay.
    void Restore(const std::vector<std::u16string>& earlier);
    // Forgets every entry.
    void Clear();
    const std::deque<std::u16string>& entries() const { return entries_; }

private:
    std::deque<std::u16string> entries_;
    std::size_t shown_ = 0;  // index of the recalled entry; entries_.size() when none is recalled
    std::u16string draft_;   // the box's text before the first Up
};

}  // namespace orvel
