/*
 * Builds the help texts of the window's controls, keyed by control name. A fixed table is filled
 * section by section: the main window, its debug column, the plots, the PFIR designer and planner,
 * and the comparison, about and sync windows. A register field's text is made on demand from its
 * name. Add stores one text under a Russian name and, when one is given, an English name; AddPlot
 * derives the keys of a plot's subcontrols from its caption and a suffix. The texts are built with
 * tr(), so each new table follows the current translation.
 */
#include "ui/ControlTexts.h"

#include "registers/RegisterFieldTable.h"

#include <string>

namespace gc::ui {

// Both names map to the same text. QHash::insert replaces an existing value, so a name added twice
// keeps the later text. A null English name stores only the Russian key.
static void Add(QHash<QString, QString>& t, const char* ru, const char* en, const QString& text) {
    t.insert(QString::fromUtf8(ru), text);
    if (en != nullptr) t.insert(QString::fromUtf8(en), text);
}

QString ControlTexts::RegisterField(const QString& name, const QString& windowTitle,
                                    bool readOnly) {
    // "coef_ofsc B" is channel B's instance; a chip-wide field has the field's name alone.
    QString field = name;
    QString channel;
    // The last blank splits an instance name: "coef_ofsc B" gives field "coef_ofsc" and channel
    // "B". With no blank (lastIndexOf gives -1), as in "rcv_noise_A", or with a blank at index 0,
    // the whole name is the field and the chip-wide wording is used.
    const qsizetype blank = name.lastIndexOf(QLatin1Char(' '));
    if (blank > 0) {
        field = name.left(blank);
        channel = name.mid(blank + 1);
    }
    const QString where =
        channel.isEmpty() ? tr("поле микросхемы %1 (окно «%2»)").arg(field, windowTitle)
                          : tr("поле %1 канала %2 (окно «%3»)").arg(field, channel, windowTitle);
    // Read-only fields return before the table lookup, so they get a text even when the field
    // table has no row for the name.
    if (readOnly)
        return tr("%1: значение, вычисленное расчётом регистров из настроек; только показ.")
            .arg(where);
    const std::string ascii = field.toStdString();
    const int row = FindField(RegisterFieldTable(), ascii);
    // A row below zero (no table entry) leaves shownSigned false, and the unsigned range is
    // described.
    const bool shownSigned =
        row >= 0 && FieldShownSigned(RegisterFieldTable()[static_cast<size_t>(row)]);
    const QString range = shownSigned ? tr("16-битное число со знаком, −32768…32767")
                                      : tr("16-битное число без знака, 0…65535 (−1 даёт 65535)");
    // Writable fields share one closing sentence; only the place and the range differ between
    // them.
    return tr("%1: %2. Enter или переход к другому полю записывает поля окна в регистры, и "
              "следующий файл программы несёт их; следующий пересчёт из настроек их "
              "перезаписывает.")
        .arg(where, range);
}

// Each suffix becomes the key "caption: suffix" in both languages, and the empty suffix is the
// plot itself under the bare caption. zMax goes into the frequency-stretch texts and frequencyUnit
// into the cursor-frequency text.
void ControlTexts::AddPlot(QHash<QString, QString>& t, const char* ru, const char* en, int zMax,
                           const QString& frequencyUnit, bool mainPlot) {
    const QString ruCaption = QString::fromUtf8(ru);
    const QString enCaption = QString::fromUtf8(en);
    // The lambda captures t and both captions by reference; it is called only inside AddPlot,
    // while they are alive.
    const auto add = [&](const char* suffix, const QString& text) {
        const QString s = QString::fromUtf8(suffix);
        t.insert(s.isEmpty() ? ruCaption : ruCaption + QStringLiteral(": ") + s, text);
        t.insert(s.isEmpty() ? enCaption : enCaption + QStringLiteral(": ") + s, text);
    };
    // The main plot's text adds the level stretch y to the grid step and lets only the right
    // button's release remove the cursor; the other plots name a fixed 20 dB step and any button.
    add("", (mainPlot ? tr("АЧХ выбранного канала (CIC × PFIR), дБ относительно наибольшего "
                           "значения: верх — 0 дБ, деление — 20/y дБ; по частоте 0 … Fs/(2z). "
                           "Красная линия — граница выходной полосы. Левая или правая кнопка мыши "
                           "ставит курсор и ведёт его; отпускание правой кнопки рядом с графиком "
                           "убирает курсор.")
                      : tr("АЧХ в дБ относительно наибольшего значения: верх — 0 дБ, деление — "
                           "20 дБ; по частоте 0 … Fs/(2z). Красная линия — граница выходной "
                           "полосы. Левая или правая кнопка мыши ставит курсор и ведёт его; отпускание любой "
                           "кнопки рядом с графиком убирает курсор.")));
    add("<", tr("Курсор на одну точку влево."));
    add(">", tr("Курсор на одну точку вправо."));
    add("частота", tr("Частота под курсором, %1; пусто без курсора.").arg(frequencyUnit));
    add("уровень", tr("Уровень под курсором, дБ относительно наибольшего значения; пусто без "
                      "курсора."));
    // With zMax 4096 the text reads "не больше 4096"; arg fills the only placeholder the text has.
    add("z *2", tr("Растяжение по частоте z вдвое больше (не больше %1): показана полоса "
                   "0 … Fs/(2z).")
                    .arg(zMax));
    add("z /2", tr("Растяжение по частоте z вдвое меньше (не меньше 1)."));
    add("z max", tr("Наибольшее растяжение по частоте: z = %1.").arg(zMax));
    add("z =1", tr("Без растяжения по частоте: z = 1, вся полоса 0 … Fs/2."));
    add("z", tr("Растяжение по частоте z, 1…%1 (степень двойки).").arg(zMax));
    // Only the main plot has level-stretch controls, so the y keys exist for it alone.
    if (mainPlot) {
        add("y *2", tr("Растяжение по уровню y вдвое больше (не больше 512): деление сетки — "
                       "20/y дБ."));
        add("y /2", tr("Растяжение по уровню y вдвое меньше (не меньше 1)."));
        add("y max", tr("Наибольшее растяжение по уровню: y = 512."));
        add("y =1", tr("Без растяжения по уровню: y = 1, деление сетки — 20 дБ."));
        add("y", tr("Растяжение по уровню y, 1…512 (степень двойки)."));
    }
    // Russian and English suffixes differ for the two readouts.
    t.insert(enCaption + QStringLiteral(": frequency"),
             t.value(ruCaption + QStringLiteral(": частота")));
    // These copy the texts that the add calls stored under the Russian suffixes, so they must come
    // after those calls; run earlier, t.value would find nothing and give an empty text. The
    // English caption with the Russian suffix also stays in the table.
    t.insert(enCaption + QStringLiteral(": level"),
             t.value(ruCaption + QStringLiteral(": уровень")));
    // The PNG and CSV keys come last and carry the same suffix in both languages.
    add("PNG…", tr("Сохраняет график, как он показан, рисунком PNG."));
    add("CSV…", tr("Сохраняет точки графика в файл CSV: точка, частота в Гц, уровень в дБ."));
}

// Builds a fresh table on every call; the section comments group the keys by window or column.
QHash<QString, QString> ControlTexts::Table() {
    QHash<QString, QString> t;
    // The top row.
    Add(t, "Справка", "Help", tr("Показывает окно «О программе» и справку по программе (F1)."));
    Add(t, "Считать", "Read",
        tr("Считывает файл настроек *.lab (Ctrl+O): все каналы, их файлы коэффициентов из "
           "FILTERS/, пересчёт. Ctrl+Z возвращает прежние настройки."));
    Add(t, "Записать", "Write",
        tr("Записывает настройки в файл *.lab и рядом файл программы *.prg с тем же именем "
           "(Ctrl+S). Отказывает, если общие децимации каналов различаются или ниже минимума "
           "режима."));
    Add(t, "Конфигурация", "Configuration",
        tr("Имя файла настроек (.lab), считанного или записанного последним."));
    Add(t, "Отменить", "Undo", tr("Отменяет последнее изменение настроек (Ctrl+Z)."));
    Add(t, "Повторить", "Redo",
        tr("Повторяет отменённое изменение настроек (Ctrl+Shift+Z или Ctrl+Y)."));
    Add(t, "Состояние", "Status",
        tr("Что сделало последнее действие (какие файлы записаны или считаны, что изменено, "
           "отменено или повторено) или чего ждёт окно; подсказка хранит последние сообщения."));

    // Clock and mode.
    Add(t, "Тактовая частота", "Chip clock",
        tr("Тактовая (входная) частота микросхемы Fs, Гц, целое число. Enter или переход к "
           "другому полю применяет её; от неё считаются выходные частоты и шкалы АЧХ."));
    // The kilohertz readout has its own key, the clock name followed by ", кГц", distinct from the
    // clock field's key.
    Add(t, "Тактовая частота, кГц", "Chip clock, kHz", tr("Тактовая частота в кГц; только показ."));
    Add(t, "Режим", "Mode",
        tr("Режим входа. Full rate: четыре независимых канала A–D. SplitIQ: пары каналов A/B и "
           "C/D, правятся A и C. Double rate: пары при удвоенной входной частоте, децимация CIC "
           "с шагом 2. Какие режимы есть, решает тип модуля."));

    // Channels.
    Add(t, "Включенные каналы: %1", "Enabled channels: %1",
        tr("Галочка — канал %1 включён. В SplitIQ и Double rate включается пара: B повторяет A, "
           "D повторяет C."));
    // The English name is null because the control's name is the same in both languages, so only
    // one key is stored.
    Add(t, "EnbWrite", nullptr,
        tr("Разрешение правки в окнах регистров: всегда включено и не меняется (отладка)."));
    Add(t, "sync_mode", nullptr, tr("Режим синхронизации sync_mode, 0…9 (отладка)."));
    Add(t, "Режим TDM", "TDM mode",
        tr("Выход с разделением по времени (TDM). Тип модуля задаёт его после каждого "
           "считывания (отладка)."));
    Add(t, "Overall Gain", nullptr,
        tr("Параметр OverallGain выбранного канала, вещественное число; хранится в файле "
           "настроек (отладка)."));
    // The key keeps its %1 and so does the text; neither is filled here.
    Add(t, "Канал: %1", "Channel: %1",
        tr("Выбирает канал %1: поля окна показывают и правят его настройки. В SplitIQ и Double "
           "rate кнопки B и D недоступны: эти каналы следуют за A и C."));
    Add(t, "Применить ко всем", "Apply to all",
        tr("Копирует настройки выбранного канала (децимации, АЦП, NCO, усиления, синхронизацию и "
           "файл коэффициентов) во все четыре канала. Ctrl+Z отменяет."));
    // As with the channel buttons, the four ADC buttons share one key pattern, with %1 left
    // unfilled.
    Add(t, "АЦП: %1", "ADC: %1",
        tr("На выбранный канал подаётся вход АЦП %1. Входы 2 и 3 есть не у всех типов модуля."));
    Add(t, "Порт", "Port",
        tr("Входной порт канала AI…DI (поле mix_rcv_sel) после расчёта регистров; только показ."));

    // NCO.
    Add(t, "NCO: Частота", "NCO: Frequency",
        tr("Частота настройки NCO выбранного канала, Гц, целое число. Enter или переход к "
           "другому полю применяет её."));
    Add(t, "NCO: Частота, кГц", "NCO: Frequency, kHz", tr("Частота NCO в кГц; только показ."));
    Add(t, "NCO: Фаза", "NCO: Phase",
        tr("Начальная фаза NCO выбранного канала, радианы (0…2π), число с точкой."));
    Add(t, "NCO: Усиление", "NCO: Gain", tr("Усиление смесителя: всегда 0.5; только показ."));

    // CIC.
    Add(t, "CIC Фильтр: АЧХ", "CIC filter: Response",
        tr("Открывает окно АЧХ фильтра CIC выбранного канала."));
    Add(t, "CIC Фильтр: Децимация", "CIC filter: Decimation",
        tr("Децимация CIC выбранного канала R, целое: Full rate 2…1024, SplitIQ 1…1024, Double "
           "rate 2…1024 чётные. Введённое число округляется вниз до шага режима и "
           "ограничивается этими пределами."));
    Add(t, "CIC Фильтр: Усиление", "CIC filter: Gain",
        tr("Усиление ступени CIC выбранного канала; только показ. Двойной щелчок открывает окно "
           "PFIR."));
    // Four steps, each with a plus entry and a minus entry in both languages, give sixteen keys
    // such as "CIC Фильтр: +10" and "CIC filter: -10". These match the caption text CicPanel
    // builds from its kSteps values.
    for (const int step : {1, 2, 10, 100}) {
        const std::string plus = "+" + std::to_string(step);
        const std::string minus = "-" + std::to_string(step);
        // Only the ±1 texts get this note, matching CicPanel disabling steps_[0] and steps_[4] in
        // double rate.
        const QString single = step == 1 ? tr(" В Double rate недоступна: там шаг 2.") : QString();
        // The std::string temporaries live until the end of the full expression, so the c_str
        // pointers stay valid while Add converts them.
        Add(t, ("CIC Фильтр: " + plus).c_str(), ("CIC filter: " + plus).c_str(),
            tr("Децимация CIC больше на %1, не больше 1024.").arg(step) + single);
        Add(t, ("CIC Фильтр: " + minus).c_str(), ("CIC filter: " + minus).c_str(),
            tr("Децимация CIC меньше на %1, не меньше минимума режима (Full rate и Double rate "
               "— 2, SplitIQ — 1).")
                    .arg(step) +
                single);
    }

    // PFIR.
    Add(t, "PFIR Фильтр: АЧХ", "PFIR filter: Response",
        tr("Открывает окно АЧХ фильтра PFIR выбранного канала с таблицей длин фильтра, которые "
           "канал может выполнять."));
    Add(t, "PFIR Фильтр: Децимация", "PFIR filter: Decimation",
        tr("Децимация PFIR выбранного канала D, 1…8. Вместе с режимом и децимацией CIC она "
           "решает, сколько отводов может выполнять PFIR."));
    Add(t, "Ручной сдвиг", "Manual shift",
        tr("Сдвиг выхода PFIR, заданный вручную: целое или 0x…; действует, только пока включено "
           "«ЛЧМ», вместо сдвига, выбранного по сумме отводов (отладка)."));
    Add(t, "Shift", nullptr,
        tr("Сдвиг выхода PFIR выбранного канала, поле fir_shift после расчёта регистров; только "
           "показ (отладка)."));
    Add(t, "PFIR Фильтр: Усиление", "PFIR filter: Gain",
        tr("Усиление PFIR на нулевой частоте: сумма отводов × 2^(сдвиг − 21); только показ. "
           "Двойной щелчок открывает окно PFIR."));
    Add(t, "PFIR Фильтр: Файл", "PFIR filter: File",
        tr("Выбирает файл коэффициентов PFIR (*.taps, по отводу в строке) для выбранного канала и "
           "загружает его. Ctrl+Z отменяет."));
    // The file-name key ends in lower-case "имя файла", which keeps it distinct from the "Файл"
    // button key just above.
    Add(t, "PFIR Фильтр: имя файла", "PFIR filter: file name",
        tr("Файл коэффициентов выбранного канала. Цвет говорит, как фильтр лёг в PFIR: красный "
           "— длиннее, чем канал может выполнять, фильтр усечён; жёлтый — короче наибольшей "
           "длины (можно длиннее; при нужде дополнен нулями); цвет кнопки — ровно наибольшая "
           "длина. Двойной щелчок открывает окно PFIR."));
    Add(t, "PFIR Фильтр: Расчёт…", "PFIR filter: Design…",
        tr("Открывает расчёт фильтра PFIR для выбранного канала и подбор децимаций."));

    // Output.
    Add(t, "Выходная частота", "Output rate",
        tr("Выходная частота канала: Fs / (R × D), кГц; только показ. Двойной щелчок открывает "
           "окно PFIR."));
    Add(t, "Выходные параметры: Усиление", "Output: Gain",
        tr("Конечное усиление выбранного канала, число с точкой, не больше 127.9 (большее "
           "становится 127.9)."));
    Add(t, "Общее усиление", "Overall gain",
        tr("Общее усиление канала: CIC × 0.5 × PFIR × конечное; только показ. Двойной щелчок "
           "открывает окно PFIR."));

    // The debug column: the coefficient generator.
    Add(t, "Тип фильтра", "Filter type",
        tr("Что пишет «WriteFilter»: тестовый фильтр-«пила» (симметричный чётной или нечётной "
           "длины, несимметричный) или ЛЧМ с растущей (ЛЧМв) или падающей (ЛЧМн) частотой."));
    Add(t, "N", nullptr, tr("Число отводов генерируемого фильтра, 1…512 (для ЛЧМ не меньше 2)."));
    Add(t, "O", nullptr,
        tr("Окно для ЛЧМ: галочка — отводы умножаются на плавно спадающее к краям окно."));
    Add(t, "Девиация", "Deviation",
        tr("Девиация частоты ЛЧМ, Гц: частота проходит от −Dev/2 до +Dev/2 (ЛЧМв) или обратно "
           "за N отводов."));
    Add(t, "I", nullptr, tr("Сумма отводов I последнего ЛЧМ, записанного «WriteFilter»."));
    Add(t, "Q", nullptr, tr("Сумма отводов Q последнего ЛЧМ, записанного «WriteFilter»."));
    Add(t, "II", nullptr,
        tr("Сумма квадратов отводов I последнего ЛЧМ, записанного «WriteFilter»."));
    Add(t, "QQ", nullptr,
        tr("Сумма квадратов отводов Q последнего ЛЧМ, записанного «WriteFilter»."));
    Add(t, "ЛЧМ", "Chirp",
        tr("Режим ЛЧМ: сдвиг выхода PFIR берётся из поля ручного сдвига, а коэффициенты PFIR "
           "умножаются на «масштаб Fir»."));
    Add(t, "sck_div", nullptr,
        tr("Делитель последовательной тактовой частоты, целое; младшие 16 бит идут в поле "
           "sck_div всех каналов."));
    Add(t, "масштаб Fir", "Fir scale",
        tr("Множитель коэффициентов PFIR, пока включено «ЛЧМ»; число с точкой."));
    Add(t, "WriteFilter", nullptr,
        tr("Генерирует коэффициенты выбранного типа и записывает их под выбранным именем (ЛЧМ — "
           "парой файлов _I и _Q)."));
    Add(t, "DFDP->Filter", nullptr,
        tr("Преобразует вывод программы расчёта DFDP (*.flt) в файл коэффициентов *.taps."));

    // The debug column: chip files and the outside tool.
    Add(t, "Write *.tbl", nullptr,
        tr("Пересчитывает регистры и записывает таблицу регистров exper.tbl в рабочую папку."));
    Add(t, "Read *tbl", nullptr,
        tr("Считывает таблицу регистров *.tbl в поля регистров и возвращает из неё в настройки "
           "тактовую частоту, частоты NCO, децимации и усиления."));
    Add(t, "Write *.prg", nullptr,
        tr("Записывает командный файл workcmd, запускает cmd5016 и сравнивает его страницы "
           "порядка и последовательности PFIR с нашими."));
    // The two counts of the prg check have keys built as the button name, a colon and a suffix.
    Add(t, "Write *.prg: порядок", "Write *.prg: order",
        tr("Число различий страниц порядка PFIR после «Write *.prg»: красный — различия есть."));
    Add(t, "Write *.prg: последовательность", "Write *.prg: sequencing",
        tr("Число различий страниц последовательности PFIR после «Write *.prg»: красный — "
           "различия есть."));
    Add(t, "WriteCmdFile", nullptr,
        tr("Записывает командный файл workcmd в FILTERS/ и запускает там cmd5016.exe workcmd."));
    Add(t, "gc101->prg", nullptr,
        tr("Преобразует образ регистров gc101 (из папки Appl/) в файл программы *.prg."));
    Add(t, "Read BeRam", nullptr,
        tr("Считывает страницы BeRam из образа gc101, который записал cmd5016."));
    Add(t, "Comp", nullptr,
        tr("Сравнивает таблицу регистров cmd5016 (FILTERS/workcmd.tbl) с нашей поле за полем; "
           "отчёт — файл ErrTbl."));
    // Like the prg counts, the comparison count is a suffixed key of its button's name.
    Add(t, "Comp: различия", "Comp: differences",
        tr("Число различающихся полей после «Comp»: красный — различия есть (подробно в ErrTbl)."));
    Add(t, "Сравнить…", "Compare…",
        tr("Сравнивает текущую конфигурацию с файлом *.prg, *.tbl, *.lab или *.gc101 и "
           "показывает различающиеся поля."));

    // The debug column: the register and sync windows.
    const auto window = [](const QString& title) {
        // The common text of the per-channel register windows; titles that stay the same in every
        // language are passed as QStringLiteral, translated ones through tr().
        return tr("Открывает окно «%1»: поля регистров по каналам, их можно править (отладка).")
            .arg(title);
    };
    // Global, Transmit, Pseudo and Syncro get texts of their own instead of the shared per-channel
    // wording.
    Add(t, "Global", nullptr,
        tr("Открывает окно «Глобальные регистры»: поля микросхемы в целом (отладка)."));
    Add(t, "AddrGenPFIR", nullptr, window(tr("Установка адресных генераторов PFIR")));
    Add(t, "AGC", nullptr, window(QStringLiteral("AGC")));
    Add(t, "FirCont", nullptr, window(QStringLiteral("FirCont")));
    Add(t, "CicAndMix", nullptr, window(tr("CIC и Mixer")));
    Add(t, "Output", nullptr, window(tr("Выходной формат")));
    Add(t, "Transmit", nullptr,
        tr("Открывает окно «Transmit»: поля суммирования и выходного формата передачи "
           "(отладка)."));
    Add(t, "Timer & PM", nullptr, window(QStringLiteral("Timer and Power Meter")));
    Add(t, "Pseudo", nullptr,
        tr("Открывает окно «Pseudo Registers»: производные величины расчёта регистров, только "
           "показ (отладка)."));
    Add(t, "Syncro", nullptr,
        tr("Открывает окно «Синхронизация»: источники синхронизации каждого блока (отладка)."));

    // The plots.
    AddPlot(t, "АЧХ канала", "Channel response", 4096, tr("кГц"), true);
    // There are three plots, each under its own caption. The channel response gets zMax 4096 in
    // kilohertz; the CIC and PFIR windows get 512 and 2 in megahertz. Only the first gets the y
    // keys.
    AddPlot(t, "CIC Фильтр", "CIC filter", 512, tr("МГц"), false);
    AddPlot(t, "PFIR Фильтр", "PFIR filter", 2, tr("МГц"), false);
    // This is a bare key with no plot caption, unlike the plot subcontrol keys above.
    Add(t, "Alias", nullptr,
        tr("Свёрнутый вид: все полосы CIC, которые децимация R накладывает на полосу "
           "0 … Fs/(2R), красным, по частоте выхода CIC."));
    Add(t, "IR", nullptr,
        tr("Показывает отводы PFIR (импульсную характеристику) вместо АЧХ; курсор читает номер "
           "и значение отвода."));

    // The length table of the PFIR window.
    Add(t, "Длины: несимметричные %1", "Lengths: asymmetric %1",
        tr("Длина несимметричного фильтра, которую канал может выполнять (строка %1); пусто — "
           "такой длины нет."));
    // Each of the three length rows keeps %1 in both key and text, giving one key per row type.
    Add(t, "Длины: симметричные нечётные %1", "Lengths: symmetric odd %1",
        tr("Нечётная длина симметричного фильтра, которую канал может выполнять (строка %1); "
           "пусто — такой длины нет."));
    Add(t, "Длины: симметричные чётные %1", "Lengths: symmetric even %1",
        tr("Чётная длина симметричного фильтра, которую канал может выполнять (строка %1); пусто "
           "— такой длины нет."));

    // The PFIR designer and the planner.
    Add(t, "Расчёт: полоса пропускания, Гц", "Design: passband edge, Hz",
        tr("Граница полосы пропускания, Гц, больше 0 и меньше полосы задерживания."));
    // Designer keys start with "Расчёт: " in Russian and "Design: " in English; the planner keys
    // start with "Подбор: " and "Planner: ".
    Add(t, "Расчёт: полоса задерживания, Гц", "Design: stopband edge, Hz",
        tr("Граница полосы задерживания, Гц, выше полосы пропускания."));
    Add(t, "Расчёт: неравномерность, дБ", "Design: ripple, dB",
        tr("Допустимая неравномерность в полосе пропускания, дБ (размах), больше 0."));
    Add(t, "Расчёт: подавление, дБ", "Design: attenuation, dB",
        tr("Требуемое подавление в полосе задерживания, дБ, больше 0."));
    // "Расчёт: длина" is the input field and "Расчёт: длина фильтра" is the result readout; they
    // are separate keys.
    Add(t, "Расчёт: длина", "Design: length",
        tr("Число отводов; пусто — наименьшая длина, которую канал выполняет и которая "
           "выполняет требования."));
    Add(t, "Расчёт: компенсация CIC", "Design: CIC compensation",
        tr("Поднимает полосу пропускания PFIR так, чтобы выровнять спад CIC выбранного канала."));
    Add(t, "Расчёт: Рассчитать", "Design: Design",
        tr("Рассчитывает равноволновый фильтр с 16-битными отводами и показывает достигнутое."));
    Add(t, "Расчёт: Сохранить", "Design: Save",
        tr("Записывает расчёт файлом *.taps в FILTERS/ и загружает его в канал, как «Файл»."));
    Add(t, "Расчёт: подобрать децимации", "Design: choose the decimations",
        tr("Вместо длины подбирает режим и децимации CIC и PFIR для заданной выходной частоты "
           "или общей децимации."));
    Add(t, "Расчёт: длина фильтра", "Design: filter length",
        tr("Длина рассчитанного фильтра и что с ней будет в канале."));
    Add(t, "Расчёт: симметрия", "Design: symmetry", tr("Симметричен ли рассчитанный фильтр."));
    Add(t, "Расчёт: неравномерность в полосе, дБ", "Design: passband ripple, dB",
        tr("Достигнутая неравномерность в полосе пропускания, дБ, с учётом CIC."));
    // The reached attenuation needs its own suffix because "Расчёт: подавление, дБ" is already the
    // input field's key, and a second insert would replace that text.
    Add(t, "Расчёт: подавление, дБ (достигнуто)", "Design: attenuation, dB (reached)",
        tr("Достигнутое подавление в полосе задерживания, дБ, с учётом CIC."));
    Add(t, "Расчёт: цвет", "Design: colour",
        tr("Каким цветом встанет имя файла в главном окне: красный — фильтр будет усечён, "
           "жёлтый — короче наибольшей длины, цвет кнопки — ровно наибольшая длина."));
    Add(t, "Расчёт: сообщение", "Design: message",
        tr("Итог расчёта или причина, по которой его нет."));
    Add(t, "Расчёт: АЧХ", "Design: Response",
        tr("АЧХ канала, МГц и дБ: чёрный — текущий фильтр, синий — расчёт, серый пунктир — "
           "расчёт без квантования."));
    Add(t, "Расчёт: идёт расчёт", "Design: working",
        tr("Идёт расчёт; «Отмена» или Esc прерывает его."));
    Add(t, "Расчёт: Отмена", "Design: Cancel",
        tr("Прерывает расчёт (Esc); поля остаются как есть."));
    Add(t, "Подбор: задание выхода", "Planner: output given as",
        tr("Чем задан выход: выходной частотой в Гц или общей децимацией N."));
    Add(t, "Подбор: частота или децимация", "Planner: rate or decimation",
        tr("Выходная частота, Гц, или общая децимация N, как выбрано в списке."));
    Add(t, "Подбор: Подобрать", "Planner: Find plans",
        tr("Подбирает планы: режим, R, D и длину фильтра; выполняющие требования — первыми."));
    Add(t, "Подбор: Применить", "Planner: Apply",
        tr("Применяет выделенный план, выполняющий требования: режим, децимации и рассчитанный "
           "файл в FILTERS/, как правки главного окна. Ctrl+Z в главном окне отменяет."));
    Add(t, "Подбор: планы", "Planner: plans",
        tr("Планы: режим, R, D, отводы, неравномерность, подавление, наложение и выполнены ли "
           "требования."));
    Add(t, "Подбор: сообщение", "Planner: message",
        tr("Сколько планов найдено и сколько выполняет требования."));
    Add(t, "Подбор: АЧХ канала", "Planner: channel response",
        tr("АЧХ всего канала выделенного плана до половины тактовой частоты, МГц и дБ; закрашены "
           "полосы, которые сворачиваются в полосу пропускания."));

    // The comparison window.
    Add(t, "Канал", "Channel", tr("Чьи поля показать: все или только одного канала."));
    Add(t, "Различия", "Differences",
        tr("Различающиеся поля по группам: значение в текущей конфигурации, в файле, страница, "
           "регистр и биты."));
    Add(t, "Итог", "Summary", tr("Сколько полей различается из сравнённых."));
    Add(t, "Копировать", "Copy", tr("Копирует различия в буфер обмена текстом."));
    // This key is distinct from the plot keys, which carry their caption before "CSV…".
    Add(t, "CSV…", nullptr, tr("Сохраняет различия в файл CSV."));

    // The about window.
    Add(t, "ОК", "OK", tr("Закрывает окно."));

    // The sync window.
    const QString codes =
        tr(" Источник: Off — выключен, SIA и SIB — входы синхронизации, one_shot — программный "
           "импульс, TC — таймер, On (always) — всегда.");
    // soB_sync and every entry of syncs end with the same list of source codes.
    Add(t, "soB_sync", nullptr,
        tr("Источник синхронизации soB_sync, общий для микросхемы.") + codes);
    // Eleven per-channel sync settings, each paired with what it synchronizes.
    const std::pair<const char*, QString> syncs[] = {
        {"freq_sync", tr("загрузки частоты NCO")},
        {"phase_sync", tr("загрузки фазы NCO")},
        {"dith_sync", tr("дизеринга NCO")},
        {"nco_sync", tr("NCO")},
        {"flush_sync", tr("сброса CIC")},
        {"cic_sync", tr("CIC")},
        {"fir_sync", tr("PFIR")},
        {"coef_sync", tr("смены коэффициентов PFIR")},
        {"gain_sync", tr("загрузки усиления")},
        {"pwr_mtr_sync", tr("измерителя мощности")},
        {"sck_sync", tr("последовательной тактовой частоты")}};
    // The multi-argument arg fills %1, %2 and %3 in one pass, so the inserted "%1" is not replaced
    // again and stays for the channel. For example, freq_sync gives the key "freq_sync %1" and a
    // text ending in "канал %1 (настройка freq_sync)." before the codes.
    for (const auto& [setting, what] : syncs)
        Add(t, (std::string(setting) + " %1").c_str(), nullptr,
            tr("Синхронизация %1, канал %2 (настройка %3).")
                    .arg(what, QStringLiteral("%1"), QString::fromLatin1(setting)) +
                codes);
    // one_shot and SIA share their wording and differ only in the source they set.
    Add(t, "one_shot", nullptr,
        tr("Ставит one_shot в soB_sync и в nco_sync, cic_sync, fir_sync, sck_sync всех каналов; "
           "остальное не меняет."));
    Add(t, "SIA", nullptr,
        tr("Ставит SIA в soB_sync и в nco_sync, cic_sync, fir_sync, sck_sync всех каналов; "
           "остальное не меняет."));
    // Each call returns a newly built table.
    return t;
}

} // namespace gc::ui
