#include "normalize.h"

namespace orvel {

// One pass instead of search-and-restart: removing a CR LF pair can join a CR before it with an LF
// after it into a new pair, so the output is used as a stack and pairs are removed as they meet.
void NormalizeExpression(std::string& text) {
    std::string::size_type out = 0;
    for (char c : text) {
        if (c == ' ') continue;
        if (c == ',') c = '.';
        if (c == '\n' && out > 0 && text[out - 1] == '\r') {
            --out;
            continue;
        }
        text[out++] = c;
    }
    text.resize(out);
}

}  // namespace orvel
