// The interface's language: Russian, the source texts, or English from the translation file.
#pragma once

#include <QString>

#include <optional>

class QTranslator;

namespace gc::ui {

enum class Language { Russian, English };

// The locale variables in the order POSIX reads them for messages, as the process has them.
struct LocaleEnvironment {
    QString lcAll;      // LC_ALL
    QString lcMessages; // LC_MESSAGES
    QString lang;       // LANG
    QString language;   // LANGUAGE: the preferred languages, colon-separated
};
LocaleEnvironment CurrentLocaleEnvironment();

// "--lang en" or "--lang ru"; nothing for any other value.
std::optional<Language> LanguageOption(const QString& value);

// Without "--lang": English when the first language the system prefers is English, Russian
// otherwise. The C and POSIX locales, and no locale at all, are no preference: Russian.
Language SystemLanguage(const LocaleEnvironment& env);

// Loads the language's translation (Russian needs none) for the application to install. The
// files are looked for under ../share/gc5016cfg/translations beside the program, then where the
// build put them. False when English was asked and no file could be loaded.
bool LoadLanguage(QTranslator& translator, Language language);

} // namespace gc::ui
