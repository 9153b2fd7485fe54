#include "dialog/translation.h"

namespace orvel {

std::string PrimaryLanguage(std::string_view tag) {
    std::string language;
    for (const char c : tag) {
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        language += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return language;
}

Translation Translation::ForLanguages(std::span<const std::string> languages) {
    Translation translation;
    for (const std::string& tag : languages) {
        const std::string language = PrimaryLanguage(tag);
        if (language == "en") return translation;
        for (const Catalogue& catalogue : Catalogues()) {
            if (catalogue.language != language) continue;
            translation.catalogue_ = &catalogue;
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
