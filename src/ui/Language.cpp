#include "ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTranslator>

namespace gc::ui {

namespace {

// "en_GB.UTF-8", "en-US", "en@quot" and "en" are English; "eo" and "english" are not.
bool IsEnglish(const QString& name) {
    return name == QLatin1String("en") || name.startsWith(QLatin1String("en_")) ||
           name.startsWith(QLatin1String("en-")) || name.startsWith(QLatin1String("en.")) ||
           name.startsWith(QLatin1String("en@"));
}

// The C locale under any of its spellings: "C", "C.UTF-8", "C.utf8", "POSIX".
bool IsPosixLocale(const QString& name) {
    return name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) ||
           name.startsWith(QLatin1String("C@")) || name == QLatin1String("POSIX");
}

} // namespace

LocaleEnvironment CurrentLocaleEnvironment() {
    return {qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
            qEnvironmentVariable("LANG"), qEnvironmentVariable("LANGUAGE")};
}

std::optional<Language> LanguageOption(const QString& value) {
    if (value == QLatin1String("en")) return Language::English;
    if (value == QLatin1String("ru")) return Language::Russian;
    return std::nullopt;
}

Language SystemLanguage(const LocaleEnvironment& env) {
    // The messages' locale is the first variable set, in this order.
    QString locale;
    for (const QString* v : {&env.lcAll, &env.lcMessages, &env.lang})
        if (!v->isEmpty()) {
            locale = *v;
            break;
        }
    if (locale.isEmpty() || IsPosixLocale(locale)) return Language::Russian;
    // LANGUAGE lists the preferred languages ahead of the locale, except under the C locale.
    for (const QString& preferred : env.language.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        return IsEnglish(preferred) ? Language::English : Language::Russian;
    return IsEnglish(locale) ? Language::English : Language::Russian;
}

bool LoadLanguage(QTranslator& translator, Language language) {
    if (language == Language::Russian) return true;
    const QStringList folders{
        QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(QStringLiteral("../share/gc5016cfg/translations")),
        QStringLiteral(GC_BUILD_TRANSLATIONS_DIR)};
    for (const QString& folder : folders)
        if (translator.load(QStringLiteral("gc5016cfg_en"), folder)) return true;
    return false;
}

} // namespace gc::ui
