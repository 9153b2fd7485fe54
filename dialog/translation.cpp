#include "dialog/translation.h"

#include <vector>

namespace orvel {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
    std::string lowered;
    for (const char c : text) lowered += Lower(c);
    return lowered;
}

// A language tag cut into its subtags, small letters: "zh-Hant-TW" and "zh_TW.UTF-8@stroke" give
// "zh", "hant", "tw" and "zh", "tw". The encoding and the variant name no language.
std::vector<std::string> Subtags(std::string_view tag) {
    std::vector<std::string> subtags(1);
    for (const char c : tag) {
        if (c == '.' || c == '@') break;
        if (c == '-' || c == '_') {
            subtags.emplace_back();
        } else {
            subtags.back() += Lower(c);
        }
    }
    return subtags;
}

// The catalogue a script or a region chooses where one language has two: Chinese is written in
// simplified characters in the mainland and Singapore, in traditional ones in Taiwan, Hong Kong
// and Macau.
struct WritingChoice {
    std::string_view language;
    std::string_view subtag;
    std::string_view catalogue;
};
constexpr WritingChoice kWritingChoices[] = {
    {"zh", "hans", "zh_cn"}, {"zh", "cn", "zh_cn"}, {"zh", "sg", "zh_cn"}, {"zh", "hant", "zh_tw"},
    {"zh", "tw", "zh_tw"},   {"zh", "hk", "zh_tw"}, {"zh", "mo", "zh_tw"},
};

const Catalogue* CatalogueNamed(std::string_view name) {
    for (const Catalogue& catalogue : Catalogues()) {
        if (Lowered(catalogue.language) == name) return &catalogue;
    }
    return nullptr;
}

// The catalogue for one tag: its language and region's ("pt_BR"), the choice its script or
// region makes, the language's own ("de"), or else the first catalogue of the language in any
// region ("pt" is read as Brazilian Portuguese rather than English).
const Catalogue* CatalogueFor(std::string_view tag) {
    const std::vector<std::string> subtags = Subtags(tag);
    const std::string& language = subtags.front();
    for (std::size_t i = 1; i < subtags.size(); ++i) {
        if (const Catalogue* exact = CatalogueNamed(language + '_' + subtags[i])) return exact;
        for (const WritingChoice& choice : kWritingChoices) {
            if (choice.language != language || choice.subtag != subtags[i]) continue;
            if (const Catalogue* chosen = CatalogueNamed(choice.catalogue)) return chosen;
        }
    }
    if (const Catalogue* own = CatalogueNamed(language)) return own;
    for (const Catalogue& catalogue : Catalogues()) {
        if (Lowered(catalogue.language).starts_with(language + '_')) return &catalogue;
    }
    return nullptr;
}

}  // namespace

std::string PrimaryLanguage(std::string_view tag) { return Subtags(tag).front(); }

Translation Translation::ForLanguages(std::span<const std::string> languages) {
    Translation translation;
    for (const std::string& tag : languages) {
        if (PrimaryLanguage(tag) == "en") return translation;
        if (const Catalogue* catalogue = CatalogueFor(tag)) {
            translation.catalogue_ = catalogue;
            return translation;
        }
    }
    return translation;
}

std::optional<std::string_view> Translation::Find(std::string_view context, std::string_view english) const {
    if (catalogue_ == nullptr) return std::nullopt;
    for (const CatalogueText& text : catalogue_->texts) {
        if (text.context == context && text.source == english) return text.translation;
    }
    return std::nullopt;
}

std::string Translation::Text(std::string_view context, std::string_view english) const {
    return std::string(Find(context, english).value_or(english));
}

std::string_view Translation::language() const { return catalogue_ == nullptr ? "en" : catalogue_->language; }

}  // namespace orvel
