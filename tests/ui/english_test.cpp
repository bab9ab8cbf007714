// The English interface: how the language is chosen, the core's texts as the windows show them,
// and every window in English with no Russian text left, every caption fitting its control and
// no window wider than its Russian self.
#include "base/TextFile.h"
#include "filters/CoefficientFiles.h"
#include "filters/FilterGenerator.h"
#include "filters/LengthAnalysis.h"
#include "settings/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/Configurator.h"
#include "ui/CoreText.h"
#include "ui/ErrFileCoeff.h"
#include "ui/GForm.h"
#include "ui/Language.h"
#include "ui/ModelWindow.h"
#include "ui/PfirForm.h"
#include "ui/support/UiTest.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <typeinfo>

namespace fs = std::filesystem;
using namespace gc;
using namespace gc::test;
using gc::ui::Language;
using gc::ui::test::Find;
using gc::ui::test::OpenDesignerAndDiff;
using gc::ui::test::ScriptedDialogs;

namespace {

// Any character in the Unicode Cyrillic block, U+0400 to U+04FF, counts as Russian text left over.
bool HasCyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

TEST(LanguageChoice, OptionDecidesAndOtherwiseTheSystemsFirstPreferredLanguage) {
    // Only "en" and "ru" are accepted: case, region and full names all give nullopt, so the system
    // language decides.
    EXPECT_EQ(ui::LanguageOption(QStringLiteral("en")), Language::English);
    EXPECT_EQ(ui::LanguageOption(QStringLiteral("ru")), Language::Russian);
    for (const char* bad : {"", "EN", "de", "english", "en_US"})
        EXPECT_EQ(ui::LanguageOption(QString::fromLatin1(bad)), std::nullopt) << bad;

    // The four fields stand for LC_ALL, LC_MESSAGES, LANG and LANGUAGE, in the order they are
    // handed to LocaleEnvironment.
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        Language expected;
    };
    // The first set variable among LC_ALL, LC_MESSAGES and LANG gives the locale; only an English
    // one, or English listed first in LANGUAGE, picks English, and everything else stays Russian.
    // For example, LANG ru_RU.UTF-8 with LANGUAGE en_GB:ru gives English.
    const Case cases[] = {
        {"", "", "", "", Language::Russian},                       // no locale at all
        {"", "", "C", "", Language::Russian},                      // C, C.UTF-8 and POSIX are
        {"", "", "C.UTF-8", "", Language::Russian},                // no preference
        {"", "", "C.utf8", "en_US", Language::Russian},            // LANGUAGE is ignored under C
        {"", "", "POSIX", "", Language::Russian},                  //
        {"", "", "en_US.UTF-8", "", Language::English},            //
        {"", "", "en_GB", "", Language::English},                  //
        {"", "", "en", "", Language::English},                     //
        {"", "", "ru_RU.UTF-8", "", Language::Russian},            //
        {"", "", "de_DE.UTF-8", "", Language::Russian},            // any other language
        {"", "", "eo.UTF-8", "", Language::Russian},               // Esperanto is not English
        {"C.UTF-8", "", "en_US.UTF-8", "", Language::Russian},     // LC_ALL comes first
        {"", "C", "en_US.UTF-8", "", Language::Russian},           // then LC_MESSAGES
        {"", "en_US.UTF-8", "ru_RU.UTF-8", "", Language::English}, //
        {"en_US.UTF-8", "ru_RU.UTF-8", "", "", Language::English}, //
        {"", "", "ru_RU.UTF-8", "en_GB:ru", Language::English},    // LANGUAGE: the first listed
        {"", "", "en_US.UTF-8", "ru:en", Language::Russian},       //
        {"", "", "en_US.UTF-8", ":", Language::English},           // an empty list: the locale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcMessages + "|" + c.lang + "|" + c.language);
        const ui::LocaleEnvironment env{
            QString::fromLatin1(c.lcAll), QString::fromLatin1(c.lcMessages),
            QString::fromLatin1(c.lang), QString::fromLatin1(c.language)};
        EXPECT_EQ(ui::SystemLanguage(env), c.expected);
    }
}

// Installs the English translation for one test and takes it away again.
class English {
  public:
    English() {
        loaded_ = ui::LoadLanguage(translator_, Language::English);
        // It is installed only when loading worked; tests check loaded() and stop instead of
        // running against Russian texts.
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    // Removal runs even when nothing was installed; Qt's removeTranslator then only returns false.
    ~English() { QCoreApplication::removeTranslator(&translator_); }
    // Not copyable, because a copy would remove a translator it never installed.
    English(const English&) = delete;
    English& operator=(const English&) = delete;
    bool loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

// Every code of the core with values where it carries some, and its lines in Russian exactly as
// the windows have always shown them (leading blanks and the blank before "!" included).
struct CoreTextCase {
    // A code plus the values it carries, such as the "64" of TruncatedTo.
    Message message;
    // One entry per line the windows show; TruncatedTo with "64", for example, gives four lines
    // with the value as a line of its own.
    std::vector<const char*> russian;
};
// Built once in a function-local static and shared by both passes of the CoreTexts test.
const std::vector<CoreTextCase>& CoreTextCases() {
    using C = MessageCode;
    // MinimumDecimation appears three times, because the values 0, 1 and 2 each pick a different
    // mode line.
    static const std::vector<CoreTextCase> cases{
        {C::MainPlotCaption, {"АЧХ канала"}},
        {C::CicPlotCaption, {"CIC Фильтр"}},
        {C::PfirPlotCaption, {"PFIR Фильтр"}},
        {C::LengthCicCaption, {"Децимация CIC = "}},
        {C::LengthFirCaption, {"Децимация PFIR = "}},
        {C::LengthHeading, {"Возможно использование "}},
        {C::LengthHeadingLengths, {"фильтров следующей длины"}},
        {C::LengthColumnAsymmetric, {"Несимметричные"}},
        {C::LengthColumnSymmetric, {"Симметричные "}},
        {C::VerdictUsedCaption, {"Используется  "}},
        {C::VerdictLengthCaption, {"длиной"}},
        {C::SymmetricFilter, {"симметричный фильтр"}},
        {C::AsymmetricFilter, {"несимметричный фильтр"}},
        {C::FilterRampSymmetricEven, {"Симм. четн."}},
        {C::FilterRampSymmetricOdd, {"Симм. нечетн."}},
        {C::FilterRampAsymmetric, {"Несимметрич."}},
        {C::FilterChirpRising, {"ЛЧМв"}},
        {C::FilterChirpFalling, {"ЛЧМн"}},
        {C::FilterTooLong, {"      Длина фильтра", "     слишком велика !"}},
        {{C::TruncatedTo, {"64"}}, {"    Фильтр будет усечен", "до длины", "64", "!"}},
        {C::LongerFilterFits, {"Возможно использование", "фильтра большей длины !"}},
        {{C::PaddedTo, {"96"}}, {"Фильтр будет дополнен 0 ", " до длины", "96", "!"}},
        {C::DecimationsDiffer,
         {"Значения коэффициентов децимации каналов", " различаются !",
          "Файл не может быть записан !"}},
        {{C::MinimumDecimation, {"0"}},
         {"Минимальное значение коэффициента децимации", "в режиме", "Full rate равно 8 !",
          "Файл не может быть записан !"}},
        {{C::MinimumDecimation, {"1"}},
         {"Минимальное значение коэффициента децимации", "в режиме", "SplitIQ rate равно 4 !",
          "Файл не может быть записан !"}},
        {{C::MinimumDecimation, {"2"}},
         {"Минимальное значение коэффициента децимации", "в режиме", "Double rate равно 8 !",
          "Файл не может быть записан !"}},
        {{C::CoefficientFileMissing, {"FILTERS/lp.taps"}},
         {"Файл коэфициентов PFIR", "FILTERS/lp.taps", "отсутствует!"}},
        {{C::CoefficientFileDamaged, {"a b.taps"}},
         {"Файл коэфициентов PFIR", "a b.taps", "поврежден!"}},
        {{C::CoefficientNameTooLong, {"long.taps", "127"}},
         {"Имя файла коэффициентов long.taps длиннее 127 байт"}},
        {C::PlanDoesNotMeet, {"План не удовлетворяет требованиям"}},
        {C::PlanModeNotOffered, {"Режим плана модулем не поддерживается"}},
        {{C::UnknownFilterType, {"9"}}, {"Неизвестный тип фильтра 9"}},
        {{C::TooManyTaps, {"600"}}, {"Число коэффициентов N = 600 больше 512"}},
        {{C::TooFewTaps, {"0"}}, {"Число коэффициентов N = 0 меньше 1"}},
        {{C::ChirpTooFewTaps, {"1"}}, {"Для ЛЧМ нужно не меньше 2 коэффициентов, N = 1"}},
        {C::NoOutputRate, {"Выходная частота канала должна быть больше 0"}},
        {{C::FolderMissing, {"/tmp/a b"}}, {"папка /tmp/a b не существует"}},
        {{C::FolderNotWritable, {"/etc"}}, {"нет права записи в папку /etc"}},
        {{C::PathIsFolder, {"/tmp/x.lab"}}, {"/tmp/x.lab — это папка"}},
        {{C::FileWriteProtected, {"/tmp/x.lab"}}, {"файл /tmp/x.lab защищён от записи"}},
        {{C::SystemReason, {"No space left on device"}}, {"No space left on device"}},
        {C::WriteFailed, {"ошибка записи"}},
    };
    return cases;
}

TEST(CoreTexts, EveryCodeShowsItsRussianLinesAndAnEnglishOneWithItsValues) {
    // The table holds every code, so a new one cannot go without its texts.
    std::set<MessageCode> covered;
    for (const CoreTextCase& c : CoreTextCases())
        covered.insert(c.message.code);
    // Codes run from 1 to kLastMessageCode, and each one must appear in the table; a default
    // Message gives no lines at all.
    for (int k = 1; k <= static_cast<int>(kLastMessageCode); ++k)
        EXPECT_TRUE(covered.count(static_cast<MessageCode>(k))) << "code " << k;
    EXPECT_TRUE(ui::CoreLines(Message{}).isEmpty());

    for (const CoreTextCase& c : CoreTextCases()) {
        SCOPED_TRACE(c.russian.front());
        QStringList russian;
        for (const char* line : c.russian)
            russian << QString::fromUtf8(line);
        EXPECT_EQ(ui::CoreLines(c.message), russian);
        // CoreText joins the lines with one space, so "      Длина фильтра" and "     слишком
        // велика !" keep their leading blanks inside the joined text.
        EXPECT_EQ(ui::CoreText(c.message), russian.join(QLatin1Char(' ')));
    }
    // The translation goes in only after the Russian pass, and the English object's destructor
    // takes it away again when the test ends.
    const English english;
    ASSERT_TRUE(english.loaded());
    for (const CoreTextCase& c : CoreTextCases()) {
        SCOPED_TRACE(c.russian.front());
        const QStringList lines = ui::CoreLines(c.message);
        EXPECT_EQ(lines.size(), qsizetype(c.russian.size())); // the windows' labels still fit
        const QString shown = lines.join(QLatin1Char(' '));
        EXPECT_FALSE(shown.trimmed().isEmpty());
        EXPECT_FALSE(HasCyrillic(shown)) << shown.toStdString();
        if (c.message.code == MessageCode::MinimumDecimation) continue; // its value picks a line
        // Every value must still appear somewhere in the English text, wherever the translation
        // places it.
        for (const std::string& value : c.message.values) {
            EXPECT_TRUE(shown.contains(QString::fromStdString(value))) << shown.toStdString();
        }
    }
    // The values sit where the translation puts them.
    EXPECT_EQ(ui::CoreText({MessageCode::TooManyTaps, {"600"}}),
              QStringLiteral("The number of coefficients N = 600 is above 512"));
    EXPECT_EQ(ui::CoreText({MessageCode::FolderMissing, {"/tmp/a b"}}),
              QStringLiteral("the folder /tmp/a b does not exist"));
}

// ---------------------------------------------------------------- every window

class EnglishWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // ASSERT_NO_FATAL_FAILURE stops SetUp when the helper that writes the debug work folder
        // fails.
        ASSERT_NO_FATAL_FAILURE(ui::test::WriteDebugWorkFolder(dir_));
        ws_.workDir = dir_;
    }

    // Starts the program and opens every window; gives each shown window by its object.
    std::vector<QWidget*> OpenEverything(ui::Configurator& c) {
        c.gform().show();
        QCoreApplication::processEvents();
        // Model windows 0 to 9 are each opened.
        for (int k = 0; k < 10; ++k)
            c.OpenModelWindow(k);
        c.OpenCicWindow();
        c.OpenPfirWindow();
        c.ShowInfo();
        // The two save refusals and the coefficient error box are shown with fixed messages, so
        // their texts exist to be checked.
        c.ShowSaveRefusal(DecimationsDifferRefusal());
        c.ShowSaveRefusal(MinimumDecimationRefusal(1));
        const ui::Windows& w = c.windows();
        w.errFileCoeff->SetMessage({MessageCode::CoefficientFileMissing, {"sym64.taps"}});
        w.errFileCoeff->show();
        return OpenDesignerAndDiff(c, ws_, dir_ / "CONFIGS" / "same.lab");
    }

    const TempFolder folder_{"gc_english"};
    const fs::path dir_ = folder_.path();
    Workspace ws_;
    ScriptedDialogs dialogs_;
};

// The texts a person reads on or about one control.
QStringList TextsOf(const QWidget* w) {
    // Accessible name, description and tooltip for every control; the title only for a top-level
    // window; then the texts of the control's own type, including every entry of a list.
    QStringList texts{w->accessibleName(), w->accessibleDescription(), w->toolTip()};
    if (w->isWindow()) texts << w->windowTitle();
    if (const auto* l = qobject_cast<const QLabel*>(w)) texts << l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) texts << b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) texts << g->title();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        texts << e->text() << e->placeholderText();
    if (const auto* list = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    return texts;
}

// The room a control gives its caption, and the caption; no caption gives an empty text.
std::pair<int, QString> CaptionRoom(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // Wrapped and rich-text labels give no caption, because their text is not measured as a
        // single line.
        if (l->wordWrap() || l->textFormat() == Qt::RichText) return {0, QString()};
        // Room is the contents width minus margin and indent on both sides; contents 120 with
        // margin 2 and indent 0, for example, leave 116.
        return {l->contentsRect().width() - 2 * l->margin() - 2 * l->indent(), l->text()};
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        // The style's contents rectangle for this button's options is the room its text may take.
        return {b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width(),
                b->text()};
    }
    if (auto* b = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        return {b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b).width(),
                b->text()};
    }
    // A group box gives its whole width to its title.
    if (auto* g = qobject_cast<QGroupBox*>(w)) return {g->width(), g->title()};
    return {0, QString()};
}

TEST_F(EnglishWindowsTest, EveryWindowIsEnglishFitsItsCaptionsAndGrowsNoWider) {
    // The Russian interface first: its windows' widths are the limit.
    QMap<QString, int> russianWidths;
    {
        // The Russian Configurator is built and closed inside this scope, before the English
        // translation is installed.
        ui::Configurator russian(ws_, dialogs_);
        for (QWidget* w : OpenEverything(russian))
            russianWidths[QString::fromLatin1(typeid(*w).name())] = w->width();
        EXPECT_EQ(russian.gform().windowTitle(),
                  QStringLiteral("Конфигуратор DDC GC5016 для Lorvane"));
        EXPECT_NE(Find<QPushButton>(&russian.gform(), QStringLiteral("Записать")), nullptr);
        russian.gform().close();
    }

    const English english;
    ASSERT_TRUE(english.loaded());
    ui::Configurator c(ws_, dialogs_);
    const std::vector<QWidget*> windows = OpenEverything(c);
    EXPECT_EQ(windows.size(), 19u); // the 17 windows, the comparison and the PFIR designer
    EXPECT_EQ(c.gform().windowTitle(), QStringLiteral("GC5016 DDC configurator for Lorvane"));
    EXPECT_EQ(c.gform().width(), 1046);
    for (QWidget* window : windows) {
        const QString className = QString::fromLatin1(typeid(*window).name());
        SCOPED_TRACE(className.toStdString());
        // A class that never appeared in the Russian run reads 0 here and fails.
        EXPECT_LE(window->width(), russianWidths.value(className, 0));
        std::vector<QWidget*> widgets{window};
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisibleTo(window)) widgets.push_back(child);
        for (QWidget* w : widgets) {
            for (const QString& text : TextsOf(w))
                EXPECT_FALSE(HasCyrillic(text))
                    << w->metaObject()->className() << " " << text.toStdString();
            const auto [room, caption] = CaptionRoom(w);
            if (caption.isEmpty()) continue;
            // Blanks at either end of a caption are not counted in the width it needs.
            const int needed = w->fontMetrics().horizontalAdvance(caption.trimmed());
            EXPECT_LE(needed, room) << "clipped: " << caption.toStdString();
        }
    }

    // Debug mode off: the documented narrow width.
    ws_.settings.FullDebug = 0;
    ws_.settings.DebugMode = false;
    c.gform().RefreshMainWindow();
    EXPECT_EQ(c.gform().width(), 870);
    c.gform().close();
}

} // namespace
