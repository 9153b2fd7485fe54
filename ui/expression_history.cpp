/*
 * Moves a cursor through a bounded list of texts; one step past the newest stands the draft, which
 * Previous saves on leaving and Next gives back.
 */
#include "ui/expression_history.h"

namespace orvel {

void ExpressionHistory::Add(const QString& expression) {
    if (!expression.isEmpty() && (entries_.empty() || entries_.back() != expression)) {
        entries_.push_back(expression);
        if (entries_.size() > kMaxEntries) entries_.pop_front();
    }
    // Needed after pop_front too, which shifts every index down by one.
    EndRecall();
}

std::optional<QString> ExpressionHistory::Previous(const QString& boxText) {
    if (shown_ == 0) return std::nullopt;
    if (shown_ == entries_.size()) draft_ = boxText;
    return entries_[--shown_];
}

std::optional<QString> ExpressionHistory::Next() {
    if (shown_ == entries_.size()) return std::nullopt;
    ++shown_;
    return shown_ == entries_.size() ? draft_ : entries_[shown_];
}

void ExpressionHistory::EndRecall() {
    shown_ = entries_.size();
    draft_.clear();
}

}  // namespace orvel
