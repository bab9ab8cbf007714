/*
 * Turns each core MessageCode into the lines the windows show, in the interface's language.
 * CoreLines picks the source texts for the message's code, looks each up through T, and puts the
 * message's first two values in place, either as lines of their own or through %1 and %2. CoreText
 * joins those lines with one blank, for places that take a single string. Every source text is
 * marked with QT_TRANSLATE_NOOP under the same context T passes at run time, so extraction and
 * lookup agree.
 */
#include "ui/CoreText.h"

#include <QCoreApplication>

namespace gc::ui {

namespace {

// One context for every core text, so the translation file keeps them together.
QString T(const char* source) {
    // The context must be the same as the one in every QT_TRANSLATE_NOOP below. With a different
    // one the lookup finds nothing, and Qt returns the Russian source unchanged.
    return QCoreApplication::translate("gc::core", source);
}

} // namespace

QStringList CoreLines(const Message& m) {
    const QString v0 = QString::fromStdString(m.Value(0));
    const QString v1 = QString::fromStdString(m.Value(1));
    // Built for every code but used only by the two decimation refusals, where it ends the list as
    // its last line.
    const QString notWritten = T(QT_TRANSLATE_NOOP("gc::core", "Файл не может быть записан !"));
    // No default: a new code without its texts breaks the build.
    switch (m.code) {
    case MessageCode::None:
        return {};
    case MessageCode::MainPlotCaption:
        return {T(QT_TRANSLATE_NOOP("gc::core", "АЧХ канала"))};
    case MessageCode::CicPlotCaption:
        return {T(QT_TRANSLATE_NOOP("gc::core", "CIC Фильтр"))};
    case MessageCode::PfirPlotCaption:
        return {T(QT_TRANSLATE_NOOP("gc::core", "PFIR Фильтр"))};
    case MessageCode::LengthCicCaption:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Децимация CIC = "))};
    case MessageCode::LengthFirCaption:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Децимация PFIR = "))};
    case MessageCode::LengthHeading:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Возможно использование "))};
    case MessageCode::LengthHeadingLengths:
        return {T(QT_TRANSLATE_NOOP("gc::core", "фильтров следующей длины"))};
    case MessageCode::LengthColumnAsymmetric:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Несимметричные"))};
    case MessageCode::LengthColumnSymmetric:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Симметричные "))};
    case MessageCode::VerdictUsedCaption:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Используется  "))};
    case MessageCode::VerdictLengthCaption:
        return {T(QT_TRANSLATE_NOOP("gc::core", "длиной"))};
    case MessageCode::SymmetricFilter:
        return {T(QT_TRANSLATE_NOOP("gc::core", "симметричный фильтр"))};
    case MessageCode::AsymmetricFilter:
        return {T(QT_TRANSLATE_NOOP("gc::core", "несимметричный фильтр"))};
    case MessageCode::FilterRampSymmetricEven:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Симм. четн."))};
    case MessageCode::FilterRampSymmetricOdd:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Симм. нечетн."))};
    case MessageCode::FilterRampAsymmetric:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Несимметрич."))};
    case MessageCode::FilterChirpRising:
        return {T(QT_TRANSLATE_NOOP("gc::core", "ЛЧМв"))};
    case MessageCode::FilterChirpFalling:
        return {T(QT_TRANSLATE_NOOP("gc::core", "ЛЧМн"))};
    // The verdict's lines keep the blanks that indent them in the panel.
    case MessageCode::FilterTooLong:
        return {T(QT_TRANSLATE_NOOP("gc::core", "      Длина фильтра")),
                T(QT_TRANSLATE_NOOP("gc::core", "     слишком велика !"))};
    case MessageCode::TruncatedTo:
        return {T(QT_TRANSLATE_NOOP("gc::core", "    Фильтр будет усечен")),
                T(QT_TRANSLATE_NOOP("gc::core", "до длины")), v0, QStringLiteral("!")};
    case MessageCode::LongerFilterFits:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Возможно использование")),
                T(QT_TRANSLATE_NOOP("gc::core", "фильтра большей длины !"))};
    case MessageCode::PaddedTo:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Фильтр будет дополнен 0 ")),
                T(QT_TRANSLATE_NOOP("gc::core", " до длины")), v0, QStringLiteral("!")};
    case MessageCode::DecimationsDiffer:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Значения коэффициентов децимации каналов")),
                T(QT_TRANSLATE_NOOP("gc::core", " различаются !")), notWritten};
    case MessageCode::MinimumDecimation: {
        // Only v0 picks the line: "1" gives the SplitIQ text and "2" the Double rate text.
        // Anything else, an empty value included, falls to the Full rate text.
        const QString modeLine =
            v0 == QLatin1String("1") ? T(QT_TRANSLATE_NOOP("gc::core", "SplitIQ rate равно 4 !"))
            : v0 == QLatin1String("2") ? T(QT_TRANSLATE_NOOP("gc::core", "Double rate равно 8 !"))
                                       : T(QT_TRANSLATE_NOOP("gc::core", "Full rate равно 8 !"));
        return {T(QT_TRANSLATE_NOOP("gc::core", "Минимальное значение коэффициента децимации")),
                T(QT_TRANSLATE_NOOP("gc::core", "в режиме")), modeLine, notWritten};
    }
    case MessageCode::CoefficientFileMissing:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Файл коэфициентов PFIR")), v0,
                T(QT_TRANSLATE_NOOP("gc::core", "отсутствует!"))};
    case MessageCode::CoefficientFileDamaged:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Файл коэфициентов PFIR")), v0,
                T(QT_TRANSLATE_NOOP("gc::core", "поврежден!"))};
    case MessageCode::CoefficientNameTooLong:
        // The two-argument arg fills %1 and %2 in one pass, so a file name in v0 that contains
        // "%2" is left as it is and does not receive v1.
        return {T(QT_TRANSLATE_NOOP("gc::core", "Имя файла коэффициентов %1 длиннее %2 байт"))
                    .arg(v0, v1)};
    case MessageCode::PlanDoesNotMeet:
        return {T(QT_TRANSLATE_NOOP("gc::core", "План не удовлетворяет требованиям"))};
    case MessageCode::PlanModeNotOffered:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Режим плана модулем не поддерживается"))};
    case MessageCode::UnknownFilterType:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Неизвестный тип фильтра %1")).arg(v0)};
    case MessageCode::TooManyTaps:
        // The limit in the text is fixed in the string; only N comes from the message.
        return {T(QT_TRANSLATE_NOOP("gc::core", "Число коэффициентов N = %1 больше 512")).arg(v0)};
    case MessageCode::TooFewTaps:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Число коэффициентов N = %1 меньше 1")).arg(v0)};
    case MessageCode::ChirpTooFewTaps:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Для ЛЧМ нужно не меньше 2 коэффициентов, N = %1"))
                    .arg(v0)};
    case MessageCode::NoOutputRate:
        return {T(QT_TRANSLATE_NOOP("gc::core", "Выходная частота канала должна быть больше 0"))};
    case MessageCode::FolderMissing:
        return {T(QT_TRANSLATE_NOOP("gc::core", "папка %1 не существует")).arg(v0)};
    case MessageCode::FolderNotWritable:
        return {T(QT_TRANSLATE_NOOP("gc::core", "нет права записи в папку %1")).arg(v0)};
    case MessageCode::PathIsFolder:
        return {T(QT_TRANSLATE_NOOP("gc::core", "%1 — это папка")).arg(v0)};
    case MessageCode::FileWriteProtected:
        return {T(QT_TRANSLATE_NOOP("gc::core", "файл %1 защищён от записи")).arg(v0)};
    case MessageCode::SystemReason:
        // Not passed through T: the value is already text in the system's language and has no
        // entry in the translation file.
        return {v0}; // the system's words, in its own language
    case MessageCode::WriteFailed:
        return {T(QT_TRANSLATE_NOOP("gc::core", "ошибка записи"))};
    }
    // Every case above returns, so this is reached only when code holds a value that is none of
    // the listed enumerators.
    return {};
}

QString CoreText(const Message& message) {
    // The lines keep their own leading and trailing blanks, so joined verdict lines can show
    // several blanks in a row. An empty list from MessageCode::None gives an empty string.
    return CoreLines(message).join(QLatin1Char(' '));
}

} // namespace gc::ui
