#include "checker.h"

#include <vector>

#include "char_class.h"
#include "constants.h"
#include "functions.h"
#include "normalize.h"
#include "number_text.h"

namespace orvel {

namespace {

// map[k] is where the k-th character of the working text stands in the expression text. Blanks
// removed from the copy take their entries out; without blanks it is k itself and no table is built.
class PositionMap {
public:
    explicit PositionMap(std::string_view text) : size_(text.size()) {
        if (text.find(' ') == std::string_view::npos) return;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != ' ') table_.push_back(static_cast<std::ptrdiff_t>(i));
        }
        size_ = table_.size();
    }
    std::ptrdiff_t operator[](std::size_t k) const {
        return table_.empty() ? static_cast<std::ptrdiff_t>(k) : table_[k];
    }
    std::ptrdiff_t Last() const { return (*this)[size_ - 1]; }

private:
    std::vector<std::ptrdiff_t> table_;
    std::size_t size_;
};

bool Fault(ExpressionHint& hint, HintKind kind, std::ptrdiff_t start, std::ptrdiff_t end, std::string quoted = {}) {
    hint = {kind, std::move(quoted), true, start, end};
    return false;
}

bool ParenthesisFault(ExpressionHint& hint, HintKind kind) {
    hint = {kind, {}, false, 0, 0};
    return false;
}

// A point in a run of number characters that already holds one: 2.3.4 would read as 2.3.
bool IsSecondPoint(std::string_view work, std::size_t k) {
    if (work[k] != '.') return false;
    for (std::size_t i = k; i-- > 0 && IsNumberChar(work[i]);) {
        if (work[i] == '.') return true;
    }
    return false;
}

// The parentheses pair up as far as they can; what is left decides the hint.
bool CheckParentheses(std::string_view work, ExpressionHint& hint) {
    std::size_t open = 0;
    std::size_t unmatchedClose = 0;
    for (char c : work) {
        if (c == '(') {
            ++open;
        } else if (c == ')') {
            if (open > 0) --open; else ++unmatchedClose;
        }
    }
    if (open == 0 && unmatchedClose == 0) return true;
    if (open == 0) return ParenthesisFault(hint, HintKind::MissingOpen);
    if (unmatchedClose == 0) return ParenthesisFault(hint, HintKind::MissingClose);
    return ParenthesisFault(hint, HintKind::MissingBoth);
}

}  // namespace

// The checks in order; the first fault found is the hint:
//   1. nothing, or a lone sign                                   EnterExpression
//   2. first character * / ^ # %                                 PasteNumber
//   3. last character a sign other than ')'                      PasteNumber
//   4. ")("                                                      PasteOperator
//   5. left to right, at each position:
//      a second point in one number                              PasteOperator
//      a number before '(' or a letter; ')' before either        PasteOperator
//      two signs together (not ")x", "x(", "(-", "(+")          SignsTogether
//      a name before '(' that no function has                    UnknownFunction
//      any other name that no constant has                       UnknownConstant
//      a constant before '.'                                     PasteOperator
//      a character of no class                                   UnknownSymbol
//   6. parentheses left unpaired                                 MissingOpen, MissingClose, MissingBoth
bool CheckExpression(std::string_view expressionText, ExpressionHint& hint) {
    // The working text drops blanks and is normalised; most texts have nothing to change.
    const PositionMap map(expressionText);
    std::string changed;
    std::string_view work = expressionText;
    if (expressionText.find_first_of(" ,\r") != std::string_view::npos) {
        changed.reserve(expressionText.size());
        for (char c : expressionText) {
            if (c != ' ') changed += c;
        }
        NormalizeExpression(changed);
        work = changed;
    }
    const std::size_t n = work.size();
    auto at = [&](std::size_t k) { return k < n ? work[k] : '\0'; };  // one past the end: nothing

    if (n == 0 || (n == 1 && IsSign(work[0]))) return Fault(hint, HintKind::EnterExpression, 0, -1);
    switch (work[0]) {
        case '*': case '/': case '^': case '#': case '%': return Fault(hint, HintKind::PasteNumber, map[0], map[0]);
        default: break;
    }
    if (IsSign(work[n - 1]) && work[n - 1] != ')') return Fault(hint, HintKind::PasteNumber, map.Last() + 1, map.Last() + 1);
    if (const auto p = work.find(")("); p != std::string::npos) {
        return Fault(hint, HintKind::PasteOperator, map[p + 1], map[p + 1]);
    }

    for (std::size_t k = 0; k < n; ++k) {
        const char u = work[k];
        const char v = at(k + 1);
        if (IsSecondPoint(work, k)) return Fault(hint, HintKind::PasteOperator, map[k], map[k]);
        if (IsNumberChar(u) && (v == '(' || IsLetter(v))) return Fault(hint, HintKind::PasteOperator, map[k + 1], map[k + 1]);
        if (u == ')' && (IsNumberChar(v) || IsLetter(v))) return Fault(hint, HintKind::PasteOperator, map[k] + 1, map[k] + 1);
        if (IsSign(u) && IsSign(v) && u != ')' && v != '(' && !(u == '(' && (v == '-' || v == '+'))) {
            return Fault(hint, HintKind::SignsTogether, map[k], map[k + 1] + 1, std::string{u, v});
        }
        if (IsLetter(u)) {
            const std::size_t k0 = k;
            while (k < n && IsNameChar(work[k])) ++k;
            const std::string_view name(work.data() + k0, k - k0);
            if (at(k) == '(') {
                if (!IsFunctionName(name)) return Fault(hint, HintKind::UnknownFunction, map[k0], map[k]);
            } else {
                if (LookupConstant(name) == kBadMarker) {
                    return Fault(hint, HintKind::UnknownConstant, map[k0], k < n ? map[k] : -1);
                }
                // pi.5 would read as pi followed by a stray number.
                if (at(k) == '.') return Fault(hint, HintKind::PasteOperator, map[k], map[k]);
                --k;
            }
        }
        const char c = work[k];
        if (!(char_class::Is(c, char_class::kSign | char_class::kDigit | char_class::kPoint | char_class::kLetter) || c == ' ')) {
            return Fault(hint, HintKind::UnknownSymbol, map[k], map[k] + 1, std::string(1, work[k]));
        }
    }
    return CheckParentheses(work, hint);
}

}  // namespace orvel
