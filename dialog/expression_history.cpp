#include "dialog/expression_history.h"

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
    entries_.insert(entries_.begin(), earlier.begin(), earlier.end());
    while (entries_.size() > kMaxEntries) entries_.pop_front();
    EndRecall();
}

void ExpressionHistory::Clear() {
    entries_.clear();
    EndRecall();
}

}  // namespace orvel
