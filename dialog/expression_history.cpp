/*
 * Keeps a bounded list of expressions and a cursor, shown_, that Previous and Next move through
 * it. The cursor equals the entry count when nothing is recalled, so whatever changes the list
 * finishes with EndRecall to bring it back there.
 */
#include "dialog/expression_history.h"

#include <utility>

namespace orvel {

void ExpressionHistory::Add(const std::u16string& expression) {
    if (!expression.empty() && (entries_.empty() || entries_.back() != expression)) {
        entries_.push_back(expression);
        if (entries_.size() > kMaxEntries) entries_.pop_front();
    }
    EndRecall();
}

std::optional<std::u16string> ExpressionHistory::Previous(const std::u16string& boxText) {
    if (shown_ == 0) return std::nullopt;
    // Only the first step up saves the box's text; later steps would overwrite it with a recalled
    // entry.
    if (shown_ == entries_.size()) draft_ = boxText;
    return entries_[--shown_];
}

std::optional<std::u16string> ExpressionHistory::Next() {
    if (shown_ == entries_.size()) return std::nullopt;
    ++shown_;
    return shown_ == entries_.size() ? draft_ : entries_[shown_];
}

void ExpressionHistory::EndRecall() {
    shown_ = entries_.size();
    draft_.clear();
}

void ExpressionHistory::Restore(const std::vector<std::u16string>& earlier) {
    // A repeat takes one place, also where a file edited by hand or this run's first entry repeats.
    std::deque<std::u16string> joined;
    for (const std::u16string& entry : earlier) {
        if (joined.empty() || joined.back() != entry) joined.push_back(entry);
    }
    // Moving the texts out is fine, since entries_ is replaced right after the loop.
    for (std::u16string& entry : entries_) {
        if (joined.empty() || joined.back() != entry) joined.push_back(std::move(entry));
    }
    entries_ = std::move(joined);
    while (entries_.size() > kMaxEntries) entries_.pop_front();
    EndRecall();
}

void ExpressionHistory::Clear() {
    entries_.clear();
    EndRecall();
}

}  // namespace orvel
