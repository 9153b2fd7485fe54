#include "checker.h"

#include <vector>

#include "char_class.h"
#include "constants.h"
#include "functions.h"
#include "normalize.h"
#include "number_text.h"

namespace orvel {

namespace {

constexpr char kEnterExpression[] = "Enter expression    ";
constexpr char kPasteNumber[] = "Paste number here   ";
constexpr char kPasteOperator[] = "Paste operator here ";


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

bool Fault(ExpressionHint& hint, std::string text, std::ptrdiff_t start, std::ptrdiff_t end) {
    hint = {std::move(text), true, start, end};
    return false;
}

bool ParenthesisFault(ExpressionHint& hint, const char* text) {
    hint = {text, false, 0, 0};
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
    if (open == 0) return ParenthesisFault(hint, "Missing '('");
    if (unmatchedClose == 0) return ParenthesisFault(hint, "Missing ')'");
    return ParenthesisFault(hint, "Missing '(' and ')'");
}

}  // namespace

std::string UnknownSymbolHint(std::string_view character) {
    std::string text = "Unknown symbol '";
    text += character;
    text += '\'';
    return text;
}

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

    if (n == 0 || (n == 1 && IsSign(work[0]))) return Fault(hint, kEnterExpression, 0, -1);
    switch (work[0]) {
        case '*': case '/': case '^': case '#': case '%': return Fault(hint, kPasteNumber, map[0], map[0]);
        default: break;
    }
    if (IsSign(work[n - 1]) && work[n - 1] != ')') return Fault(hint, kPasteNumber, map.Last() + 1, map.Last() + 1);
    if (const auto p = work.find(")("); p != std::string::npos) {
        return Fault(hint, kPasteOperator, map[p + 1], map[p + 1]);
    }

    for (std::size_t k = 0; k < n; ++k) {
        const char u = work[k];
        const char v = at(k + 1);
        if (IsSecondPoint(work, k)) return Fault(hint, kPasteOperator, map[k], map[k]);
        if (IsNumberChar(u) && (v == '(' || IsLetter(v))) return Fault(hint, kPasteOperator, map[k + 1], map[k + 1]);
        if (u == ')' && (IsNumberChar(v) || IsLetter(v))) return Fault(hint, kPasteOperator, map[k] + 1, map[k] + 1);
        if (IsSign(u) && IsSign(v) && u != ')' && v != '(' && !(u == '(' && (v == '-' || v == '+'))) {
            std::string together = " Together '";
            together += u;
            together += v;
            together += "'  ";
            return Fault(hint, together, map[k], map[k + 1] + 1);
        }
        if (IsLetter(u)) {
            const std::size_t k0 = k;
            while (k < n && IsNameChar(work[k])) ++k;
            const std::string_view name(work.data() + k0, k - k0);
            if (at(k) == '(') {
                if (!IsFunctionName(name)) return Fault(hint, "Unknown function", map[k0], map[k]);
            } else {
                if (LookupConstant(name) == kBadMarker) {
                    return Fault(hint, "Unknown constant", map[k0], k < n ? map[k] : -1);
                }
                // pi.5 would read as pi followed by a stray number.
                if (at(k) == '.') return Fault(hint, kPasteOperator, map[k], map[k]);
                --k;
            }
        }
        const char c = work[k];
        if (!(char_class::Is(c, char_class::kSign | char_class::kDigit | char_class::kPoint | char_class::kLetter) || c == ' ')) {
            return Fault(hint, UnknownSymbolHint(std::string_view(&work[k], 1)), map[k], map[k] + 1);
        }
    }
    return CheckParentheses(work, hint);
}

}  // namespace orvel
