/*
 * Chooses one translation from the user's languages and puts it in force in Qt while the object
 * lives. Qt's text lookups reach translate(), which answers from the built-in catalogue, and Qt's
 * own catalogue joins it if it loads. For English nothing is installed, and the source texts show
 * as they are.
 */
#include "ui/user_language.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>

#include <string>
#include <vector>

#include "dialog/text_direction.h"

namespace orvel {

namespace {

Translation ForLanguages(const QStringList& languages) {
    std::vector<std::string> tags;
    // The order of the languages is kept.
    for (const QString& language : languages) tags.push_back(language.toStdString());
    return Translation::ForLanguages(tags);
}

}  // namespace

UserLanguage::UserLanguage(const QStringList& languages) : translation_(ForLanguages(languages)) {
    if (translation_.language() == "en") return;
    // Windows, menus and boxes mirror for a language written right to left.
    if (WrittenRightToLeft(translation_.language())) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::installTranslator(this);
    const QString language = QString::fromUtf8(translation_.language().data(),
                                               static_cast<qsizetype>(translation_.language().size()));
    if (qtTexts_.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Qt asks the translator installed last first, so its own catalogue is searched before
        // this one.
        QCoreApplication::installTranslator(&qtTexts_);
    }
}

UserLanguage::~UserLanguage() {
    if (WrittenRightToLeft(translation_.language())) QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Removing a translator that was not installed, as for English or when Qt's catalogue did not
    // load, does nothing.
    QCoreApplication::removeTranslator(&qtTexts_);
    QCoreApplication::removeTranslator(this);
}

QString UserLanguage::translate(const char* context, const char* sourceText, const char*, int) const {
    if (context == nullptr || sourceText == nullptr) return {};
    const auto text = translation_.Find(context, sourceText);
    // A null text lets Qt ask the next catalogue, and in the end show the source text.
    return text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString();
}

QString TranslatedWindowText(WindowTextKind kind) {
    // QCoreApplication::translate takes null-terminated strings, which these copies provide.
    const std::string context(WindowTextContext(kind));
    const std::string english(WindowText(kind));
    return QCoreApplication::translate(context.c_str(), english.c_str());
}

// The base class would report itself empty, since no catalogue file is loaded into this object.
bool UserLanguage::isEmpty() const { return translation_.language() == "en"; }

}  // namespace orvel
