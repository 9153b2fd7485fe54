#include "dialog/text_direction.h"

#include <algorithm>
#include <array>

#include "dialog/translation.h"

namespace orvel {

bool WrittenRightToLeft(std::string_view language) {
    // Arabic, Hebrew (also under its former code), Persian, Urdu, Pashto, Sindhi, Uyghur, Yiddish,
    // Central Kurdish and Dhivehi.
    static constexpr std::array<std::string_view, 11> kRightToLeft{"ar", "he", "iw", "fa", "ur", "ps",
                                                                   "sd", "ug", "yi", "ckb", "dv"};
    return std::ranges::find(kRightToLeft, PrimaryLanguage(language)) != kRightToLeft.end();
}

}  // namespace orvel
