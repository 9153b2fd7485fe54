#pragma once
#include <QString>

#include <cstddef>
#include <deque>
#include <optional>

namespace orvel {

// The expressions computed in this run, newest last, and where Up and Down have got to in them.
// Recalling never changes an entry; only a computed text becomes one.
class ExpressionHistory {
public:
    static constexpr std::size_t kMaxEntries = 1000;

    // A text that a Result request computed: it becomes the newest entry unless it is empty or
    // equals the newest one. Ends any recall.
    void Add(const QString& expression);

    // Up: the entry before the one shown, or the newest when no recall is going on, in which case
    // boxText is kept to come back after the newest. Nothing when there is no earlier entry.
    std::optional<QString> Previous(const QString& boxText);

    // Down: the entry after the one shown, or the kept text after the newest. Nothing when no
    // recall is going on.
    std::optional<QString> Next();

    // The box was emptied: the next Up starts again at the newest entry.
    void EndRecall();

private:
    std::deque<QString> entries_;
    std::size_t shown_ = 0;  // index of the recalled entry; entries_.size() when none is recalled
    QString draft_;          // the box's text before the first Up
};

}  // namespace orvel
