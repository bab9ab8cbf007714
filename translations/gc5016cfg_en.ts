<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>gc::core</name>
    <message>
        <source>АЧХ канала</source>
        <translation>Channel response</translation>
    </message>
    <message>
        <source>CIC Фильтр</source>
        <translation>CIC filter</translation>
    </message>
    <message>
        <source>PFIR Фильтр</source>
        <translation>PFIR filter</translation>
    </message>
    <message>
        <source>Значения коэффициентов децимации каналов</source>
        <translation>The decimation factors of the channels</translation>
    </message>
    <message>
        <source> различаются !</source>
        <translation> differ!</translation>
    </message>
    <message>
        <source>Файл не может быть записан !</source>
        <translation>The file cannot be written!</translation>
    </message>
    <message>
        <source>Минимальное значение коэффициента децимации</source>
        <translation>The smallest decimation factor</translation>
    </message>
    <message>
        <source>в режиме</source>
        <translation>in the mode</translation>
    </message>
    <message>
        <source>Full rate равно 8 !</source>
        <translation>Full rate is 8!</translation>
    </message>
    <message>
        <source>SplitIQ rate равно 4 !</source>
        <translation>SplitIQ rate is 4!</translation>
    </message>
    <message>
        <source>Double rate равно 8 !</source>
        <translation>Double rate is 8!</translation>
    </message>
    <message>
        <source>Файл коэфициентов PFIR</source>
        <translation>PFIR coefficient file</translation>
    </message>
    <message>
        <source>отсутствует!</source>
        <translation>is missing!</translation>
    </message>
    <message>
        <source>поврежден!</source>
        <translation>is damaged!</translation>
    </message>
    <message>
        <source>Децимация CIC = </source>
        <translation>CIC decimation = </translation>
    </message>
    <message>
        <source>Децимация PFIR = </source>
        <translation>PFIR decimation = </translation>
    </message>
    <message>
        <source>Возможно использование </source>
        <translation>The channel can use </translation>
    </message>
    <message>
        <source>фильтров следующей длины</source>
        <translation>filters of these lengths</translation>
    </message>
    <message>
        <source>Несимметричные</source>
        <translation>Asymmetric</translation>
    </message>
    <message>
        <source>Симметричные </source>
        <translation>Symmetric </translation>
    </message>
    <message>
        <source>Используется  </source>
        <translation>In use:  </translation>
    </message>
    <message>
        <source>длиной</source>
        <translation>of length</translation>
    </message>
    <message>
        <source>симметричный фильтр</source>
        <translation>a symmetric filter</translation>
    </message>
    <message>
        <source>несимметричный фильтр</source>
        <translation>an asymmetric filter</translation>
    </message>
    <message>
        <source>      Длина фильтра</source>
        <translation>      The filter length</translation>
    </message>
    <message>
        <source>     слишком велика !</source>
        <translation>     is too large!</translation>
    </message>
    <message>
        <source>    Фильтр будет усечен</source>
        <translation>    The filter will be cut</translation>
    </message>
    <message>
        <source>до длины</source>
        <translation>to the length</translation>
    </message>
    <message>
        <source>Возможно использование</source>
        <translation>The channel can use</translation>
    </message>
    <message>
        <source>фильтра большей длины !</source>
        <translation>a longer filter!</translation>
    </message>
    <message>
        <source>Фильтр будет дополнен 0 </source>
        <translation>The filter will be padded with 0 </translation>
    </message>
    <message>
        <source> до длины</source>
        <translation> to the length</translation>
    </message>
    <message>
        <source>Симм. четн.</source>
        <translation>Symm. even</translation>
    </message>
    <message>
        <source>Симм. нечетн.</source>
        <translation>Symm. odd</translation>
    </message>
    <message>
        <source>Несимметрич.</source>
        <translation>Asymmetric</translation>
    </message>
    <message>
        <source>ЛЧМв</source>
        <translation>Chirp up</translation>
    </message>
    <message>
        <source>ЛЧМн</source>
        <translation>Chirp down</translation>
    </message>
    <message>
        <source>Неизвестный тип фильтра %1</source>
        <translation>Unknown filter type %1</translation>
    </message>
    <message>
        <source>Число коэффициентов N = %1 больше 512</source>
        <translation>The number of coefficients N = %1 is above 512</translation>
    </message>
    <message>
        <source>Число коэффициентов N = %1 меньше 1</source>
        <translation>The number of coefficients N = %1 is below 1</translation>
    </message>
    <message>
        <source>Для ЛЧМ нужно не меньше 2 коэффициентов, N = %1</source>
        <translation>A chirp needs at least 2 coefficients, N = %1</translation>
    </message>
    <message>
        <source>Выходная частота канала должна быть больше 0</source>
        <translation>The channel&apos;s output rate must be above 0</translation>
    </message>
    <message>
        <source>папка %1 не существует</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>нет права записи в папку %1</source>
        <translation>no permission to write into the folder %1</translation>
    </message>
    <message>
        <source>%1 — это папка</source>
        <translation>%1 is a folder</translation>
    </message>
    <message>
        <source>файл %1 защищён от записи</source>
        <translation>the file %1 is write-protected</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>write error</translation>
    </message>
</context>
<context>
    <name>gc::ui::ChannelsPanel</name>
    <message>
        <source>Включенные каналы</source>
        <translation>Enabled channels</translation>
    </message>
    <message>
        <source>А</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Включенные каналы: %1</source>
        <translation>Enabled channels: %1</translation>
    </message>
    <message>
        <source>Режим TDM</source>
        <translation>TDM mode</translation>
    </message>
    <message>
        <source>Канал</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Канал: </source>
        <translation>Channel: </translation>
    </message>
    <message>
        <source>Применить ко всем </source>
        <translation>Apply to all </translation>
    </message>
    <message>
        <source>Применить ко всем</source>
        <translation>Apply to all</translation>
    </message>
    <message>
        <source>АЦП</source>
        <translation>ADC</translation>
    </message>
    <message>
        <source>АЦП: %1</source>
        <translation>ADC: %1</translation>
    </message>
    <message>
        <source>Порт</source>
        <translation>Port</translation>
    </message>
</context>
<context>
    <name>gc::ui::CicPanel</name>
    <message>
        <source>CIC Фильтр</source>
        <translation>CIC filter</translation>
    </message>
    <message>
        <source>АЧХ</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>CIC Фильтр: АЧХ</source>
        <translation>CIC filter: Response</translation>
    </message>
    <message>
        <source>CIC Фильтр: Децимация</source>
        <translation>CIC filter: Decimation</translation>
    </message>
    <message>
        <source>CIC Фильтр: Усиление</source>
        <translation>CIC filter: Gain</translation>
    </message>
    <message>
        <source>Децимация</source>
        <translation>Decimation</translation>
    </message>
    <message>
        <source>CIC Фильтр: </source>
        <translation>CIC filter: </translation>
    </message>
    <message>
        <source>Усиление</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>gc::ui::ClockModePanel</name>
    <message>
        <source>Тактовая частота</source>
        <translation>Chip clock</translation>
    </message>
    <message>
        <source>Тактовая частота, кГц</source>
        <translation>Chip clock, kHz</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
</context>
<context>
    <name>gc::ui::DebugActions</name>
    <message>
        <source>Сравнить…</source>
        <translation>Compare…</translation>
    </message>
    <message>
        <source>Конфигурации (*.prg *.tbl *.lab *.gc101)</source>
        <translation>Configurations (*.prg *.tbl *.lab *.gc101)</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Файл %1 не может быть прочитан</source>
        <translation>The file %1 cannot be read</translation>
    </message>
    <message>
        <source>Выполняется cmd5016.exe workcmd в %1 …</source>
        <translation>Running cmd5016.exe workcmd in %1 …</translation>
    </message>
    <message>
        <source>Файл %1 не может быть прочитан; файл программы не записан</source>
        <translation>The file %1 cannot be read; the program file was not written</translation>
    </message>
    <message>
        <source>Файл программы</source>
        <translation>Program file</translation>
    </message>
</context>
<context>
    <name>gc::ui::DebugPanel</name>
    <message>
        <source>Тип фильтра</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>Девиация</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>ЛЧМ</source>
        <translation>Chirp</translation>
    </message>
    <message>
        <source>масштаб Fir</source>
        <translation>Fir scale</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Write *.prg: порядок</source>
        <translation>Write *.prg: order</translation>
    </message>
    <message>
        <source>Write *.prg: последовательность</source>
        <translation>Write *.prg: sequencing</translation>
    </message>
    <message>
        <source>Comp: различия</source>
        <translation>Comp: differences</translation>
    </message>
    <message>
        <source>Сравнить…</source>
        <translation>Compare…</translation>
    </message>
</context>
<context>
    <name>gc::ui::DesignPlot</name>
    <message>
        <source>Расчёт: АЧХ</source>
        <translation>Design: Response</translation>
    </message>
</context>
<context>
    <name>gc::ui::DiffWindow</name>
    <message>
        <source>Сравнение</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Канал</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Различия</source>
        <translation>Differences</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Текущая конфигурация</source>
        <translation>Current configuration</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Страница, регистр, биты</source>
        <translation>Page, register, bits</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>CSV…</source>
        <translation>CSV…</translation>
    </message>
    <message>
        <source>Файл %1 не может быть прочитан: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Текущая конфигурация не может быть записана: %1</source>
        <translation>The current configuration cannot be written: %1</translation>
    </message>
    <message>
        <source>Сравнение: %1</source>
        <translation>Comparison: %1</translation>
    </message>
    <message>
        <source>Поля микросхемы</source>
        <translation>Chip fields</translation>
    </message>
    <message>
        <source>Поля каналов</source>
        <translation>Channel fields</translation>
    </message>
    <message>
        <source>Коэффициенты PFIR</source>
        <translation>PFIR coefficients</translation>
    </message>
    <message>
        <source>Страницы порядка</source>
        <translation>Order pages</translation>
    </message>
    <message>
        <source>Страницы последовательности</source>
        <translation>Sequencing pages</translation>
    </message>
    <message>
        <source>Регистры</source>
        <translation>Registers</translation>
    </message>
    <message>
        <source>отвод %1</source>
        <translation>tap %1</translation>
    </message>
    <message>
        <source>слово %1</source>
        <translation>word %1</translation>
    </message>
    <message>
        <source>регистр</source>
        <translation>register</translation>
    </message>
    <message>
        <source>нет в образе</source>
        <translation>not in the image</translation>
    </message>
    <message>
        <source>Различий: %1 из %2; только в одной из сторон, не сравнивались: %3</source>
        <translation>Differences: %1 of %2; held by one side only, not compared: %3</translation>
    </message>
    <message>
        <source>Файл %1 не записан: %2</source>
        <translation>The file %1 was not written: %2</translation>
    </message>
</context>
<context>
    <name>gc::ui::EditRunner</name>
    <message>
        <source>тактовая частота</source>
        <translation>chip clock</translation>
    </message>
    <message>
        <source>частота NCO</source>
        <translation>NCO frequency</translation>
    </message>
    <message>
        <source>децимация CIC</source>
        <translation>CIC decimation</translation>
    </message>
    <message>
        <source>фаза NCO</source>
        <translation>NCO phase</translation>
    </message>
    <message>
        <source>усиление</source>
        <translation>gain</translation>
    </message>
    <message>
        <source>девиация</source>
        <translation>deviation</translation>
    </message>
    <message>
        <source>масштаб Fir</source>
        <translation>Fir scale</translation>
    </message>
    <message>
        <source>децимация PFIR</source>
        <translation>PFIR decimation</translation>
    </message>
    <message>
        <source>режим</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>режим TDM</source>
        <translation>TDM mode</translation>
    </message>
    <message>
        <source>тип фильтра</source>
        <translation>filter kind</translation>
    </message>
    <message>
        <source>включенные каналы</source>
        <translation>enabled channels</translation>
    </message>
    <message>
        <source>канал</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>АЦП</source>
        <translation>ADC</translation>
    </message>
    <message>
        <source>применить ко всем</source>
        <translation>apply to all</translation>
    </message>
    <message>
        <source>файл коэффициентов</source>
        <translation>coefficient file</translation>
    </message>
    <message>
        <source>синхронизация</source>
        <translation>sync sources</translation>
    </message>
    <message>
        <source>Имя файла %1 длиннее %2 байт: файл не выбран</source>
        <translation>The file name %1 is longer than %2 bytes: the file was not chosen</translation>
    </message>
    <message>
        <source>Этот режим модулем не поддерживается</source>
        <translation>The module does not offer this mode</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Отменить: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Повторить: %1</source>
        <translation>Redo: %1</translation>
    </message>
</context>
<context>
    <name>gc::ui::LengthAnalysisView</name>
    <message>
        <source>Длины: несимметричные </source>
        <translation>Lengths: asymmetric </translation>
    </message>
    <message>
        <source>Длины: симметричные нечётные </source>
        <translation>Lengths: symmetric odd </translation>
    </message>
    <message>
        <source>Длины: симметричные чётные </source>
        <translation>Lengths: symmetric even </translation>
    </message>
</context>
<context>
    <name>gc::ui::MainPanel</name>
    <message>
        <source> кГц</source>
        <translation> kHz</translation>
    </message>
</context>
<context>
    <name>gc::ui::MainPlotPanel</name>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
</context>
<context>
    <name>gc::ui::NcoPanel</name>
    <message>
        <source>NCO: Частота</source>
        <translation>NCO: Frequency</translation>
    </message>
    <message>
        <source>NCO: Частота, кГц</source>
        <translation>NCO: Frequency, kHz</translation>
    </message>
    <message>
        <source>NCO: Фаза</source>
        <translation>NCO: Phase</translation>
    </message>
    <message>
        <source>NCO: Усиление</source>
        <translation>NCO: Gain</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Фаза </source>
        <translation>Phase </translation>
    </message>
    <message>
        <source>рад</source>
        <translation>rad</translation>
    </message>
    <message>
        <source>Усиление</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>gc::ui::NotWritten</name>
    <message>
        <source>%1 %2 не записан: %3</source>
        <translation>%1 %2 was not written: %3</translation>
    </message>
</context>
<context>
    <name>gc::ui::OutputPanel</name>
    <message>
        <source>Выходные параметры</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Выходная частота</source>
        <translation>Output rate</translation>
    </message>
    <message>
        <source>Выходные параметры: Усиление</source>
        <translation>Output: Gain</translation>
    </message>
    <message>
        <source>Общее усиление</source>
        <translation>Overall gain</translation>
    </message>
    <message>
        <source>Усиление</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>gc::ui::PfirPanel</name>
    <message>
        <source>PFIR Фильтр</source>
        <translation>PFIR filter</translation>
    </message>
    <message>
        <source>АЧХ</source>
        <translation>Response</translation>
    </message>
    <message>
        <source>PFIR Фильтр: АЧХ</source>
        <translation>PFIR filter: Response</translation>
    </message>
    <message>
        <source>PFIR Фильтр: Децимация</source>
        <translation>PFIR filter: Decimation</translation>
    </message>
    <message>
        <source>Ручной сдвиг</source>
        <translation>Manual shift</translation>
    </message>
    <message>
        <source>PFIR Фильтр: Усиление</source>
        <translation>PFIR filter: Gain</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>PFIR Фильтр: Файл</source>
        <translation>PFIR filter: File</translation>
    </message>
    <message>
        <source>PFIR Фильтр: имя файла</source>
        <translation>PFIR filter: file name</translation>
    </message>
    <message>
        <source>Децимация</source>
        <translation>Decimation</translation>
    </message>
    <message>
        <source>Усиление</source>
        <translation>Gain</translation>
    </message>
</context>
<context>
    <name>gc::ui::PlotPanel</name>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>: частота</source>
        <translation>: frequency</translation>
    </message>
    <message>
        <source>: уровень</source>
        <translation>: level</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1</source>
        <translation>Could not write the file %1</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save table</translation>
    </message>
</context>
<context>
    <name>gc::ui::QtDialogs</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>gc::ui::ResponseWindow</name>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
</context>
<context>
    <name>gc::ui::TAddrGen</name>
    <message>
        <source>Установка адресных генераторов PFIR</source>
        <translation>PFIR address generators</translation>
    </message>
</context>
<context>
    <name>gc::ui::TCicAndMix</name>
    <message>
        <source>CIC и Mixer</source>
        <translation>CIC and Mixer</translation>
    </message>
</context>
<context>
    <name>gc::ui::TDesignDialog</name>
    <message>
        <source>симметричный</source>
        <translation>symmetric</translation>
    </message>
    <message>
        <source>несимметричный</source>
        <translation>asymmetric</translation>
    </message>
    <message>
        <source>будет усечён</source>
        <translation>will be cut</translation>
    </message>
    <message>
        <source>наибольшая длина</source>
        <translation>longest length</translation>
    </message>
    <message>
        <source>возможна большая длина</source>
        <translation>could be longer</translation>
    </message>
    <message>
        <source>Расчёт: полоса пропускания, Гц</source>
        <translation>Design: passband edge, Hz</translation>
    </message>
    <message>
        <source>Расчёт: полоса задерживания, Гц</source>
        <translation>Design: stopband edge, Hz</translation>
    </message>
    <message>
        <source>Расчёт: неравномерность, дБ</source>
        <translation>Design: ripple, dB</translation>
    </message>
    <message>
        <source>Расчёт: подавление, дБ</source>
        <translation>Design: attenuation, dB</translation>
    </message>
    <message>
        <source>Расчёт: длина</source>
        <translation>Design: length</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Компенсация CIC</source>
        <translation>CIC compensation</translation>
    </message>
    <message>
        <source>Расчёт: компенсация CIC</source>
        <translation>Design: CIC compensation</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Расчёт: Рассчитать</source>
        <translation>Design: Design</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Расчёт: Сохранить</source>
        <translation>Design: Save</translation>
    </message>
    <message>
        <source>Расчёт: длина фильтра</source>
        <translation>Design: filter length</translation>
    </message>
    <message>
        <source>Расчёт: симметрия</source>
        <translation>Design: symmetry</translation>
    </message>
    <message>
        <source>Расчёт: неравномерность в полосе, дБ</source>
        <translation>Design: passband ripple, dB</translation>
    </message>
    <message>
        <source>Расчёт: подавление, дБ (достигнуто)</source>
        <translation>Design: attenuation, dB (reached)</translation>
    </message>
    <message>
        <source>Расчёт: цвет</source>
        <translation>Design: colour</translation>
    </message>
    <message>
        <source>Расчёт: сообщение</source>
        <translation>Design: message</translation>
    </message>
    <message>
        <source>Требования</source>
        <translation>Requirements</translation>
    </message>
    <message>
        <source>Полоса пропускания, Гц</source>
        <translation>Passband edge, Hz</translation>
    </message>
    <message>
        <source>Полоса задерживания, Гц</source>
        <translation>Stopband edge, Hz</translation>
    </message>
    <message>
        <source>Неравномерность, дБ</source>
        <translation>Ripple, dB</translation>
    </message>
    <message>
        <source>Подавление, дБ</source>
        <translation>Attenuation, dB</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Длина фильтра</source>
        <translation>Filter length</translation>
    </message>
    <message>
        <source>Симметрия</source>
        <translation>Symmetry</translation>
    </message>
    <message>
        <source>Неравномерность в полосе, дБ</source>
        <translation>Passband ripple, dB</translation>
    </message>
    <message>
        <source>Цвет</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>МГц, дБ. Чёрный — текущий фильтр канала, синий — расчёт, серый пунктир — расчёт без квантования</source>
        <translation>MHz, dB. Black: the channel&apos;s current filter, blue: the design, grey dashes: the design before quantisation</translation>
    </message>
    <message>
        <source>Расчёт фильтра PFIR, канал %1</source>
        <translation>PFIR filter design, channel %1</translation>
    </message>
    <message>
        <source>Файл %1 не записан</source>
        <translation>The file %1 was not written</translation>
    </message>
    <message>
        <source>Подобрать децимации</source>
        <translation>Choose the decimations</translation>
    </message>
    <message>
        <source>Расчёт: подобрать децимации</source>
        <translation>Design: choose the decimations</translation>
    </message>
    <message>
        <source>Подбор децимаций</source>
        <translation>Decimation planner</translation>
    </message>
    <message>
        <source>Выходная частота, Гц</source>
        <translation>Output rate, Hz</translation>
    </message>
    <message>
        <source>Децимация N</source>
        <translation>Decimation N</translation>
    </message>
    <message>
        <source>Подбор: задание выхода</source>
        <translation>Planner: output given as</translation>
    </message>
    <message>
        <source>Подбор: частота или децимация</source>
        <translation>Planner: rate or decimation</translation>
    </message>
    <message>
        <source>Подобрать</source>
        <translation>Find plans</translation>
    </message>
    <message>
        <source>Подбор: Подобрать</source>
        <translation>Planner: Find plans</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Подбор: Применить</source>
        <translation>Planner: Apply</translation>
    </message>
    <message>
        <source>Подбор: планы</source>
        <translation>Planner: plans</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>CIC R</source>
        <translation>CIC R</translation>
    </message>
    <message>
        <source>FIR D</source>
        <translation>FIR D</translation>
    </message>
    <message>
        <source>Отводов</source>
        <translation>Taps</translation>
    </message>
    <message>
        <source>Неравн., дБ</source>
        <translation>Ripple, dB</translation>
    </message>
    <message>
        <source>Подавл., дБ</source>
        <translation>Atten., dB</translation>
    </message>
    <message>
        <source>Наложение, дБ</source>
        <translation>Alias, dB</translation>
    </message>
    <message>
        <source>Подбор: сообщение</source>
        <translation>Planner: message</translation>
    </message>
    <message>
        <source>Подбор: АЧХ канала</source>
        <translation>Planner: channel response</translation>
    </message>
    <message>
        <source>МГц, дБ. Синий — весь канал выбранного плана до половины тактовой частоты; закрашены полосы, которые сворачиваются в полосу пропускания</source>
        <translation>MHz, dB. Blue: the whole channel of the chosen plan up to half the clock; shaded: the bands that fold onto the passband</translation>
    </message>
    <message>
        <source>выполняет</source>
        <translation>meets</translation>
    </message>
    <message>
        <source>нет расчёта: %1</source>
        <translation>no design: %1</translation>
    </message>
    <message>
        <source>неравномерность +%1 дБ</source>
        <translation>ripple +%1 dB</translation>
    </message>
    <message>
        <source>подавление −%1 дБ</source>
        <translation>attenuation −%1 dB</translation>
    </message>
    <message>
        <source>не выполняет: %1</source>
        <translation>misses: %1</translation>
    </message>
    <message>
        <source>N = %1, канал %2: планов %3, выполняют требования %4</source>
        <translation>N = %1, channel %2: %3 plans, %4 meet the requirement</translation>
    </message>
    <message>
        <source>Расчёт: идёт расчёт</source>
        <translation>Design: working</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Расчёт: Отмена</source>
        <translation>Design: Cancel</translation>
    </message>
    <message>
        <source>Прервать расчёт (Esc); поля остаются как есть</source>
        <translation>Stop the design (Esc); the fields stay as they are</translation>
    </message>
    <message>
        <source>Имя файла %1 длиннее %2 байт: файл не записан</source>
        <translation>The file name %1 is longer than %2 bytes: the file was not written</translation>
    </message>
</context>
<context>
    <name>gc::ui::TGForm</name>
    <message>
        <source>Конфигуратор DDC GC5016</source>
        <translation>GC5016 DDC configurator</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Считать</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Конфигурация</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Конфигурация:</source>
        <translation>Configuration:</translation>
    </message>
    <message>
        <source>АЧХ канала</source>
        <translation>Channel response</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Конфигуратор DDC GC5016 для </source>
        <translation>GC5016 DDC configurator for </translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Файл программы</source>
        <translation>Program file</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>считывание %1</source>
        <translation>reading %1</translation>
    </message>
    <message>
        <source>план канала</source>
        <translation>channel plan</translation>
    </message>
</context>
<context>
    <name>gc::ui::TGlobalReg</name>
    <message>
        <source>Глобальные регистры</source>
        <translation>Global registers</translation>
    </message>
</context>
<context>
    <name>gc::ui::TInfo</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Программа для конфигурирования  микросхемы </source>
        <translation>A program that configures the chip</translation>
    </message>
    <message>
        <source>GC5016 фирмы Texas Instruments</source>
        <translation>GC5016 by Texas Instruments</translation>
    </message>
    <message>
        <source>(четырёхканальный цифровой преобразователь с понижением частоты)</source>
        <translation>(a four-channel digital down-converter)</translation>
    </message>
    <message>
        <source>Разработка: группа конфигуратора GC5016</source>
        <translation>Made by the GC5016 configurator group</translation>
    </message>
    <message>
        <source>Вопросы и замечания: через трекер проекта</source>
        <translation>Questions and remarks: through the project&apos;s tracker</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>gc::ui::TOutputForm</name>
    <message>
        <source>Выходной формат</source>
        <translation>Output format</translation>
    </message>
</context>
<context>
    <name>gc::ui::TPFIRForm</name>
    <message>
        <source>Расчёт…</source>
        <translation>Design…</translation>
    </message>
    <message>
        <source>PFIR Фильтр: Расчёт…</source>
        <translation>PFIR filter: Design…</translation>
    </message>
</context>
<context>
    <name>gc::ui::TSyncro</name>
    <message>
        <source>Синхронизация</source>
        <translation>Synchronisation</translation>
    </message>
</context>
</TS>
