#include "outcome_line.h"

#include "text/unicode_text.h"

namespace orvel {

namespace {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Every expression gets exactly one output line of valid UTF-8, so a control character that an
// "Unknown symbol" hint quotes, or a byte that is not UTF-8, is written as an escape instead of as
// itself.
void AppendEscape(std::string& line, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    line += "\\x";
    line += kHex[byte >> 4];
    line += kHex[byte & 0xF];
}

void AppendVisible(std::string& line, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendEscape(line, byte);
        } else if (byte < 0x80) {
            line += c;
        } else if (const std::size_t length = Utf8SequenceLength(text, i); length == 0) {
            AppendEscape(line, byte);
        } else {
            line.append(text, i, length);
            i += length - 1;
        }
    }
}

}  // namespace

std::string OutcomeLine(const CalculationOutcome& outcome) {
    switch (outcome.status) {
        case CalculationOutcome::Evaluated:
            return outcome.resultText;
        case CalculationOutcome::Rejected: {
            std::string line = "error: ";
            AppendVisible(line, TrimBlanks(HintText(outcome.hint)));
            if (outcome.hint.hasSelection) {
                line += " [" + std::to_string(outcome.hint.selectionStart) + "," +
                        std::to_string(outcome.hint.selectionEnd) + "]";
            }
            return line;
        }
        case CalculationOutcome::Failed:
            break;
    }
    return "error: " + std::string(MessageText(MessageKind::Failure));
}

}  // namespace orvel
