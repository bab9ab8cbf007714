#include "ui/CoreText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <vector>

namespace gc::ui {

namespace {

constexpr const char* kContext = "gc::core";

// Every text of the core that a window shows, exactly as the core spells it; "%1" stands for the
// number or path a message carries.
constexpr std::array kCoreTexts{
    // The plots' captions.
    QT_TRANSLATE_NOOP("gc::core", "АЧХ канала"),
    QT_TRANSLATE_NOOP("gc::core", "CIC Фильтр"),
    QT_TRANSLATE_NOOP("gc::core", "PFIR Фильтр"),
    // The save refusals.
    QT_TRANSLATE_NOOP("gc::core", "Значения коэффициентов децимации каналов"),
    QT_TRANSLATE_NOOP("gc::core", " различаются !"),
    QT_TRANSLATE_NOOP("gc::core", "Файл не может быть записан !"),
    QT_TRANSLATE_NOOP("gc::core", "Минимальное значение коэффициента децимации"),
    QT_TRANSLATE_NOOP("gc::core", "в режиме"),
    QT_TRANSLATE_NOOP("gc::core", "Full rate равно 8 !"),
    QT_TRANSLATE_NOOP("gc::core", "SplitIQ rate равно 4 !"),
    QT_TRANSLATE_NOOP("gc::core", "Double rate равно 8 !"),
    // The coefficient file's error window.
    QT_TRANSLATE_NOOP("gc::core", "Файл коэфициентов PFIR"),
    QT_TRANSLATE_NOOP("gc::core", "отсутствует!"),
    QT_TRANSLATE_NOOP("gc::core", "поврежден!"),
    // The PFIR window's length panels.
    QT_TRANSLATE_NOOP("gc::core", "Децимация CIC = "),
    QT_TRANSLATE_NOOP("gc::core", "Децимация PFIR = "),
    QT_TRANSLATE_NOOP("gc::core", "Возможно использование "),
    QT_TRANSLATE_NOOP("gc::core", "фильтров следующей длины"),
    QT_TRANSLATE_NOOP("gc::core", "Несимметричные"),
    QT_TRANSLATE_NOOP("gc::core", "Симметричные "),
    QT_TRANSLATE_NOOP("gc::core", "Используется  "),
    QT_TRANSLATE_NOOP("gc::core", "длиной"),
    QT_TRANSLATE_NOOP("gc::core", "симметричный фильтр"),
    QT_TRANSLATE_NOOP("gc::core", "несимметричный фильтр"),
    QT_TRANSLATE_NOOP("gc::core", "      Длина фильтра"),
    QT_TRANSLATE_NOOP("gc::core", "     слишком велика !"),
    QT_TRANSLATE_NOOP("gc::core", "    Фильтр будет усечен"),
    QT_TRANSLATE_NOOP("gc::core", "до длины"),
    QT_TRANSLATE_NOOP("gc::core", "Возможно использование"),
    QT_TRANSLATE_NOOP("gc::core", "фильтра большей длины !"),
    QT_TRANSLATE_NOOP("gc::core", "Фильтр будет дополнен 0 "),
    QT_TRANSLATE_NOOP("gc::core", " до длины"),
    // The filter generator's kinds and refusals.
    QT_TRANSLATE_NOOP("gc::core", "Симм. четн."),
    QT_TRANSLATE_NOOP("gc::core", "Симм. нечетн."),
    QT_TRANSLATE_NOOP("gc::core", "Несимметрич."),
    QT_TRANSLATE_NOOP("gc::core", "ЛЧМв"),
    QT_TRANSLATE_NOOP("gc::core", "ЛЧМн"),
    QT_TRANSLATE_NOOP("gc::core", "Неизвестный тип фильтра %1"),
    QT_TRANSLATE_NOOP("gc::core", "Число коэффициентов N = %1 больше 512"),
    QT_TRANSLATE_NOOP("gc::core", "Число коэффициентов N = %1 меньше 1"),
    QT_TRANSLATE_NOOP("gc::core", "Для ЛЧМ нужно не меньше 2 коэффициентов, N = %1"),
    QT_TRANSLATE_NOOP("gc::core", "Выходная частота канала должна быть больше 0"),
    // Why a file was not written.
    QT_TRANSLATE_NOOP("gc::core", "папка %1 не существует"),
    QT_TRANSLATE_NOOP("gc::core", "нет права записи в папку %1"),
    QT_TRANSLATE_NOOP("gc::core", "%1 — это папка"),
    QT_TRANSLATE_NOOP("gc::core", "файл %1 защищён от записи"),
    QT_TRANSLATE_NOOP("gc::core", "ошибка записи"),
};

struct Pattern {
    QRegularExpression match;
    const char* source;
};

// The texts that carry a value, each as a pattern whose one group is the value.
const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> out;
        for (const char* text : kCoreTexts) {
            const QString source = QString::fromUtf8(text);
            const qsizetype at = source.indexOf(QStringLiteral("%1"));
            if (at < 0) continue;
            const QString pattern = QRegularExpression::escape(source.left(at)) +
                                    QStringLiteral("(.*)") +
                                    QRegularExpression::escape(source.mid(at + 2));
            out.push_back({QRegularExpression(QRegularExpression::anchoredPattern(pattern)), text});
        }
        return out;
    }();
    return patterns;
}

} // namespace

QString CoreText(const char* text) {
    return CoreText(std::string(text));
}

QString CoreText(const std::string& text) {
    const QString source = QString::fromStdString(text);
    const QString exact = QCoreApplication::translate(kContext, text.c_str());
    if (exact != source) return exact;
    for (const Pattern& p : Patterns()) {
        const QRegularExpressionMatch m = p.match.match(source);
        if (m.hasMatch()) return QCoreApplication::translate(kContext, p.source).arg(m.captured(1));
    }
    return source;
}

} // namespace gc::ui
