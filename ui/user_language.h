#pragma once
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "dialog/translation.h"
#include "dialog/window_texts.h"

namespace orvel {

// The user's language for every text of the windows: the forms', the menu's and, through
// translation(), the window logic's, all from the built-in catalogues; Qt's own dialogs take Qt's
// catalogue where the system has one. In force while it lives.
class UserLanguage : public QTranslator {
public:
    // On Linux the languages come from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
    explicit UserLanguage(const QStringList& languages = QLocale::system().uiLanguages());
    ~UserLanguage() override;

    const Translation& translation() const { return translation_; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    Translation translation_;
    QTranslator qtTexts_;
};

// One of the window's own texts in the language of the installed catalogues.
QString TranslatedWindowText(WindowTextKind kind);

}  // namespace orvel
