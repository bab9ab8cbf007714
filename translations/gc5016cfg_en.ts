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
    <message>
        <source>Имя файла коэффициентов %1 длиннее %2 байт</source>
        <translation>The coefficient file name %1 is longer than %2 bytes</translation>
    </message>
    <message>
        <source>План не удовлетворяет требованиям</source>
        <translation>The plan does not meet the requirement</translation>
    </message>
    <message>
        <source>Режим плана модулем не поддерживается</source>
        <translation>The module does not offer the plan&apos;s mode</translation>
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
    <name>gc::ui::ControlTexts</name>
    <message>
        <source>поле микросхемы %1 (окно «%2»)</source>
        <translation>chip-wide field %1 (window &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>поле %1 канала %2 (окно «%3»)</source>
        <translation>field %1 of channel %2 (window &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>%1: значение, вычисленное расчётом регистров из настроек; только показ.</source>
        <translation>%1: a value the register computation derives from the settings; shown only.</translation>
    </message>
    <message>
        <source>16-битное число со знаком, −32768…32767</source>
        <translation>a signed 16-bit number, −32768…32767</translation>
    </message>
    <message>
        <source>16-битное число без знака, 0…65535 (−1 даёт 65535)</source>
        <translation>an unsigned 16-bit number, 0…65535 (−1 gives 65535)</translation>
    </message>
    <message>
        <source>%1: %2. Enter или переход к другому полю записывает поля окна в регистры, и следующий файл программы несёт их; следующий пересчёт из настроек их перезаписывает.</source>
        <translation>%1: %2. Enter, or moving to another field, stores the window&apos;s fields into the registers, and the next program file carries them; the next recomputation from the settings writes them again.</translation>
    </message>
    <message>
        <source>Частота под курсором, %1; пусто без курсора.</source>
        <translation>The frequency at the cursor, %1; empty without a cursor.</translation>
    </message>
    <message>
        <source>Уровень под курсором, дБ относительно наибольшего значения; пусто без курсора.</source>
        <translation>The level at the cursor, dB relative to the largest value; empty without a cursor.</translation>
    </message>
    <message>
        <source>Растяжение по частоте z вдвое больше (не больше %1): показана полоса 0 … Fs/(2z).</source>
        <translation>Doubles the frequency stretch z (up to %1): the plot shows 0 … Fs/(2z).</translation>
    </message>
    <message>
        <source>Растяжение по частоте z вдвое меньше (не меньше 1).</source>
        <translation>Halves the frequency stretch z (down to 1).</translation>
    </message>
    <message>
        <source>Наибольшее растяжение по частоте: z = %1.</source>
        <translation>The largest frequency stretch: z = %1.</translation>
    </message>
    <message>
        <source>Без растяжения по частоте: z = 1, вся полоса 0 … Fs/2.</source>
        <translation>No frequency stretch: z = 1, the whole band 0 … Fs/2.</translation>
    </message>
    <message>
        <source>Растяжение по частоте z, 1…%1 (степень двойки).</source>
        <translation>The frequency stretch z, 1…%1 (a power of two).</translation>
    </message>
    <message>
        <source>Растяжение по уровню y вдвое больше (не больше 512): деление сетки — 20/y дБ.</source>
        <translation>Doubles the level stretch y (up to 512): a grid step of 20/y dB.</translation>
    </message>
    <message>
        <source>Растяжение по уровню y вдвое меньше (не меньше 1).</source>
        <translation>Halves the level stretch y (down to 1).</translation>
    </message>
    <message>
        <source>Наибольшее растяжение по уровню: y = 512.</source>
        <translation>The largest level stretch: y = 512.</translation>
    </message>
    <message>
        <source>Без растяжения по уровню: y = 1, деление сетки — 20 дБ.</source>
        <translation>No level stretch: y = 1, a grid step of 20 dB.</translation>
    </message>
    <message>
        <source>Растяжение по уровню y, 1…512 (степень двойки).</source>
        <translation>The level stretch y, 1…512 (a power of two).</translation>
    </message>
    <message>
        <source>Сохраняет график, как он показан, рисунком PNG.</source>
        <translation>Saves the plot as shown as a PNG picture.</translation>
    </message>
    <message>
        <source>Сохраняет точки графика в файл CSV: точка, частота в Гц, уровень в дБ.</source>
        <translation>Saves the plot&apos;s points as a CSV file: point, frequency in Hz, level in dB.</translation>
    </message>
    <message>
        <source>Показывает окно «О программе» и справку по программе (F1).</source>
        <translation>Shows the About window and the program&apos;s help (F1).</translation>
    </message>
    <message>
        <source>Считывает файл настроек *.lab (Ctrl+O): все каналы, их файлы коэффициентов из FILTERS/, пересчёт. Ctrl+Z возвращает прежние настройки.</source>
        <translation>Reads a settings file *.lab (Ctrl+O): every channel, their coefficient files from FILTERS/, and recomputes. Ctrl+Z gives the earlier settings back.</translation>
    </message>
    <message>
        <source>Записывает настройки в файл *.lab и рядом файл программы *.prg с тем же именем (Ctrl+S). Отказывает, если общие децимации каналов различаются или ниже минимума режима.</source>
        <translation>Writes the settings as a *.lab file and beside it the program file *.prg under the same name (Ctrl+S). Refuses when the channels&apos; total decimations differ or fall below the mode&apos;s minimum.</translation>
    </message>
    <message>
        <source>Имя файла настроек (.lab), считанного или записанного последним.</source>
        <translation>The name of the settings file (.lab) read or written last.</translation>
    </message>
    <message>
        <source>Отменяет последнее изменение настроек (Ctrl+Z).</source>
        <translation>Undoes the last change of the settings (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Повторяет отменённое изменение настроек (Ctrl+Shift+Z или Ctrl+Y).</source>
        <translation>Redoes an undone change of the settings (Ctrl+Shift+Z or Ctrl+Y).</translation>
    </message>
    <message>
        <source>Тактовая (входная) частота микросхемы Fs, Гц, целое число. Enter или переход к другому полю применяет её; от неё считаются выходные частоты и шкалы АЧХ.</source>
        <translation>The chip&apos;s clock (input rate) Fs in Hz, an integer. Enter, or moving to another field, applies it; the output rates and the plot scales follow from it.</translation>
    </message>
    <message>
        <source>Тактовая частота в кГц; только показ.</source>
        <translation>The chip clock in kHz; shown only.</translation>
    </message>
    <message>
        <source>Режим входа. Full rate: четыре независимых канала A–D. SplitIQ: пары каналов A/B и C/D, правятся A и C. Double rate: пары при удвоенной входной частоте, децимация CIC с шагом 2. Какие режимы есть, решает тип модуля.</source>
        <translation>The input mode. Full rate: four independent channels A to D. SplitIQ: channel pairs A/B and C/D, A and C are edited. Double rate: pairs at a doubled input rate, the CIC decimation steps by 2. The module type decides which modes are offered.</translation>
    </message>
    <message>
        <source>Галочка — канал %1 включён. В SplitIQ и Double rate включается пара: B повторяет A, D повторяет C.</source>
        <translation>Checked: channel %1 is enabled. In SplitIQ and Double rate a pair is enabled: B follows A, D follows C.</translation>
    </message>
    <message>
        <source>Разрешение правки в окнах регистров: всегда включено и не меняется (отладка).</source>
        <translation>Editing in the register windows is enabled: always on, cannot be changed (debug).</translation>
    </message>
    <message>
        <source>Режим синхронизации sync_mode, 0…9 (отладка).</source>
        <translation>The synchronisation mode sync_mode, 0…9 (debug).</translation>
    </message>
    <message>
        <source>Выход с разделением по времени (TDM). Тип модуля задаёт его после каждого считывания (отладка).</source>
        <translation>Time-division multiplexed output (TDM). The module type sets it after every read (debug).</translation>
    </message>
    <message>
        <source>Параметр OverallGain выбранного канала, вещественное число; хранится в файле настроек (отладка).</source>
        <translation>The selected channel&apos;s OverallGain, a real number kept in the settings file (debug).</translation>
    </message>
    <message>
        <source>Выбирает канал %1: поля окна показывают и правят его настройки. В SplitIQ и Double rate кнопки B и D недоступны: эти каналы следуют за A и C.</source>
        <translation>Selects channel %1: the window&apos;s fields show and edit its settings. In SplitIQ and Double rate the buttons B and D are disabled: those channels follow A and C.</translation>
    </message>
    <message>
        <source>Копирует настройки выбранного канала (децимации, АЦП, NCO, усиления, синхронизацию и файл коэффициентов) во все четыре канала. Ctrl+Z отменяет.</source>
        <translation>Copies the selected channel&apos;s settings (decimations, ADC, NCO, gains, sync sources and coefficient file) to all four channels. Ctrl+Z undoes it.</translation>
    </message>
    <message>
        <source>На выбранный канал подаётся вход АЦП %1. Входы 2 и 3 есть не у всех типов модуля.</source>
        <translation>The selected channel takes ADC input %1. Inputs 2 and 3 exist on some module types only.</translation>
    </message>
    <message>
        <source>Входной порт канала AI…DI (поле mix_rcv_sel) после расчёта регистров; только показ.</source>
        <translation>The channel&apos;s input port AI…DI (the field mix_rcv_sel) after the register computation; shown only.</translation>
    </message>
    <message>
        <source>Частота настройки NCO выбранного канала, Гц, целое число. Enter или переход к другому полю применяет её.</source>
        <translation>The selected channel&apos;s NCO tuning frequency in Hz, an integer. Enter, or moving to another field, applies it.</translation>
    </message>
    <message>
        <source>Частота NCO в кГц; только показ.</source>
        <translation>The NCO frequency in kHz; shown only.</translation>
    </message>
    <message>
        <source>Начальная фаза NCO выбранного канала, радианы (0…2π), число с точкой.</source>
        <translation>The selected channel&apos;s NCO start phase in radians (0…2π), a number with a decimal point.</translation>
    </message>
    <message>
        <source>Усиление смесителя: всегда 0.5; только показ.</source>
        <translation>The mixer&apos;s gain: always 0.5; shown only.</translation>
    </message>
    <message>
        <source>Открывает окно АЧХ фильтра CIC выбранного канала.</source>
        <translation>Opens the window with the CIC response of the selected channel.</translation>
    </message>
    <message>
        <source>Децимация CIC выбранного канала R, целое: Full rate 2…1024, SplitIQ 1…1024, Double rate 2…1024 чётные. Введённое число округляется вниз до шага режима и ограничивается этими пределами.</source>
        <translation>The selected channel&apos;s CIC decimation R, an integer: Full rate 2…1024, SplitIQ 1…1024, Double rate even 2…1024. A typed value is rounded down to the mode&apos;s step and kept within these limits.</translation>
    </message>
    <message>
        <source>Усиление ступени CIC выбранного канала; только показ. Двойной щелчок открывает окно PFIR.</source>
        <translation>The gain of the selected channel&apos;s CIC stage; shown only. A double click opens the PFIR window.</translation>
    </message>
    <message>
        <source> В Double rate недоступна: там шаг 2.</source>
        <translation> Disabled in Double rate, which steps by 2.</translation>
    </message>
    <message>
        <source>Децимация CIC больше на %1, не больше 1024.</source>
        <translation>Raises the CIC decimation by %1, up to 1024.</translation>
    </message>
    <message>
        <source>Децимация CIC меньше на %1, не меньше минимума режима (Full rate и Double rate — 2, SplitIQ — 1).</source>
        <translation>Lowers the CIC decimation by %1, down to the mode&apos;s minimum (2 in Full rate and Double rate, 1 in SplitIQ).</translation>
    </message>
    <message>
        <source>Открывает окно АЧХ фильтра PFIR выбранного канала с таблицей длин фильтра, которые канал может выполнять.</source>
        <translation>Opens the window with the PFIR response of the selected channel and the table of the filter lengths the channel can run.</translation>
    </message>
    <message>
        <source>Децимация PFIR выбранного канала D, 1…8. Вместе с режимом и децимацией CIC она решает, сколько отводов может выполнять PFIR.</source>
        <translation>The selected channel&apos;s PFIR decimation D, 1…8. With the mode and the CIC decimation it decides how many taps the PFIR can run.</translation>
    </message>
    <message>
        <source>Сдвиг выхода PFIR, заданный вручную: целое или 0x…; действует, только пока включено «ЛЧМ», вместо сдвига, выбранного по сумме отводов (отладка).</source>
        <translation>The PFIR output shift set by hand: an integer or 0x…; it replaces the shift chosen from the tap sum only while &quot;Chirp&quot; is checked (debug).</translation>
    </message>
    <message>
        <source>Сдвиг выхода PFIR выбранного канала, поле fir_shift после расчёта регистров; только показ (отладка).</source>
        <translation>The selected channel&apos;s PFIR output shift, the field fir_shift after the register computation; shown only (debug).</translation>
    </message>
    <message>
        <source>Усиление PFIR на нулевой частоте: сумма отводов × 2^(сдвиг − 21); только показ. Двойной щелчок открывает окно PFIR.</source>
        <translation>The PFIR gain at zero frequency: the tap sum × 2^(shift − 21); shown only. A double click opens the PFIR window.</translation>
    </message>
    <message>
        <source>Выбирает файл коэффициентов PFIR (*.taps, по отводу в строке) для выбранного канала и загружает его. Ctrl+Z отменяет.</source>
        <translation>Chooses the PFIR coefficient file (*.taps, one tap per line) of the selected channel and loads it. Ctrl+Z undoes it.</translation>
    </message>
    <message>
        <source>Файл коэффициентов выбранного канала. Цвет говорит, как фильтр лёг в PFIR: красный — длиннее, чем канал может выполнять, фильтр усечён; жёлтый — короче наибольшей длины (можно длиннее; при нужде дополнен нулями); цвет кнопки — ровно наибольшая длина. Двойной щелчок открывает окно PFIR.</source>
        <translation>The selected channel&apos;s coefficient file. The colour tells how the filter fits the PFIR: red, longer than the channel can run, the filter is cut; yellow, shorter than the longest length (a longer one would fit; padded with zeros where needed); the button colour, exactly the longest length. A double click opens the PFIR window.</translation>
    </message>
    <message>
        <source>Открывает расчёт фильтра PFIR для выбранного канала и подбор децимаций.</source>
        <translation>Opens the PFIR filter design for the selected channel, and the decimation planner.</translation>
    </message>
    <message>
        <source>Выходная частота канала: Fs / (R × D), кГц; только показ. Двойной щелчок открывает окно PFIR.</source>
        <translation>The channel&apos;s output rate Fs / (R × D) in kHz; shown only. A double click opens the PFIR window.</translation>
    </message>
    <message>
        <source>Конечное усиление выбранного канала, число с точкой, не больше 127.9 (большее становится 127.9).</source>
        <translation>The selected channel&apos;s final gain, a number with a decimal point, at most 127.9 (a larger one becomes 127.9).</translation>
    </message>
    <message>
        <source>Общее усиление канала: CIC × 0.5 × PFIR × конечное; только показ. Двойной щелчок открывает окно PFIR.</source>
        <translation>The channel&apos;s overall gain: CIC × 0.5 × PFIR × final; shown only. A double click opens the PFIR window.</translation>
    </message>
    <message>
        <source>Что пишет «WriteFilter»: тестовый фильтр-«пила» (симметричный чётной или нечётной длины, несимметричный) или ЛЧМ с растущей (ЛЧМв) или падающей (ЛЧМн) частотой.</source>
        <translation>What &quot;WriteFilter&quot; writes: a ramp test filter (symmetric of even or odd length, or asymmetric) or a chirp with a rising (Chirp up) or falling (Chirp down) frequency.</translation>
    </message>
    <message>
        <source>Число отводов генерируемого фильтра, 1…512 (для ЛЧМ не меньше 2).</source>
        <translation>The number of taps of a generated filter, 1…512 (at least 2 for a chirp).</translation>
    </message>
    <message>
        <source>Окно для ЛЧМ: галочка — отводы умножаются на плавно спадающее к краям окно.</source>
        <translation>The chirp&apos;s window: checked, the taps are multiplied by a window that falls off smoothly towards the edges.</translation>
    </message>
    <message>
        <source>Девиация частоты ЛЧМ, Гц: частота проходит от −Dev/2 до +Dev/2 (ЛЧМв) или обратно за N отводов.</source>
        <translation>The chirp&apos;s frequency deviation in Hz: the frequency runs from −Dev/2 to +Dev/2 (Chirp up) or back over N taps.</translation>
    </message>
    <message>
        <source>Сумма отводов I последнего ЛЧМ, записанного «WriteFilter».</source>
        <translation>The sum of the I taps of the last chirp &quot;WriteFilter&quot; wrote.</translation>
    </message>
    <message>
        <source>Сумма отводов Q последнего ЛЧМ, записанного «WriteFilter».</source>
        <translation>The sum of the Q taps of the last chirp &quot;WriteFilter&quot; wrote.</translation>
    </message>
    <message>
        <source>Сумма квадратов отводов I последнего ЛЧМ, записанного «WriteFilter».</source>
        <translation>The sum of the squared I taps of the last chirp &quot;WriteFilter&quot; wrote.</translation>
    </message>
    <message>
        <source>Сумма квадратов отводов Q последнего ЛЧМ, записанного «WriteFilter».</source>
        <translation>The sum of the squared Q taps of the last chirp &quot;WriteFilter&quot; wrote.</translation>
    </message>
    <message>
        <source>Режим ЛЧМ: сдвиг выхода PFIR берётся из поля ручного сдвига, а коэффициенты PFIR умножаются на «масштаб Fir».</source>
        <translation>Chirp mode: the PFIR output shift comes from the manual shift field, and the PFIR coefficients are multiplied by &quot;Fir scale&quot;.</translation>
    </message>
    <message>
        <source>Делитель последовательной тактовой частоты, целое; младшие 16 бит идут в поле sck_div всех каналов.</source>
        <translation>The serial clock divider, an integer; its low 16 bits go into the sck_div field of every channel.</translation>
    </message>
    <message>
        <source>Множитель коэффициентов PFIR, пока включено «ЛЧМ»; число с точкой.</source>
        <translation>The factor on the PFIR coefficients while &quot;Chirp&quot; is checked; a number with a decimal point.</translation>
    </message>
    <message>
        <source>Генерирует коэффициенты выбранного типа и записывает их под выбранным именем (ЛЧМ — парой файлов _I и _Q).</source>
        <translation>Generates coefficients of the chosen type and writes them under the chosen name (a chirp as the pair of files _I and _Q).</translation>
    </message>
    <message>
        <source>Преобразует вывод программы расчёта DFDP (*.flt) в файл коэффициентов *.taps.</source>
        <translation>Converts the output of the DFDP design program (*.flt) into a coefficient file *.taps.</translation>
    </message>
    <message>
        <source>Пересчитывает регистры и записывает таблицу регистров exper.tbl в рабочую папку.</source>
        <translation>Recomputes the registers and writes the register table exper.tbl into the working folder.</translation>
    </message>
    <message>
        <source>Считывает таблицу регистров *.tbl в поля регистров и возвращает из неё в настройки тактовую частоту, частоты NCO, децимации и усиления.</source>
        <translation>Reads a register table *.tbl into the register fields and takes the chip clock, NCO frequencies, decimations and gains from it back into the settings.</translation>
    </message>
    <message>
        <source>Записывает командный файл workcmd, запускает cmd5016 и сравнивает его страницы порядка и последовательности PFIR с нашими.</source>
        <translation>Writes the command file workcmd, runs cmd5016 and compares its PFIR order and sequencing pages with ours.</translation>
    </message>
    <message>
        <source>Число различий страниц порядка PFIR после «Write *.prg»: красный — различия есть.</source>
        <translation>The number of differing PFIR order pages after &quot;Write *.prg&quot;: red, there are differences.</translation>
    </message>
    <message>
        <source>Число различий страниц последовательности PFIR после «Write *.prg»: красный — различия есть.</source>
        <translation>The number of differing PFIR sequencing pages after &quot;Write *.prg&quot;: red, there are differences.</translation>
    </message>
    <message>
        <source>Записывает командный файл workcmd в FILTERS/ и запускает там cmd5016.exe workcmd.</source>
        <translation>Writes the command file workcmd into FILTERS/ and runs cmd5016.exe workcmd there.</translation>
    </message>
    <message>
        <source>Преобразует образ регистров gc101 (из папки Appl/) в файл программы *.prg.</source>
        <translation>Converts a gc101 register image (from the Appl/ folder) into a program file *.prg.</translation>
    </message>
    <message>
        <source>Считывает страницы BeRam из образа gc101, который записал cmd5016.</source>
        <translation>Reads the BeRam pages from the gc101 image that cmd5016 wrote.</translation>
    </message>
    <message>
        <source>Сравнивает таблицу регистров cmd5016 (FILTERS/workcmd.tbl) с нашей поле за полем; отчёт — файл ErrTbl.</source>
        <translation>Compares cmd5016&apos;s register table (FILTERS/workcmd.tbl) with ours field by field; the report is the file ErrTbl.</translation>
    </message>
    <message>
        <source>Число различающихся полей после «Comp»: красный — различия есть (подробно в ErrTbl).</source>
        <translation>The number of differing fields after &quot;Comp&quot;: red, there are differences (the details are in ErrTbl).</translation>
    </message>
    <message>
        <source>Сравнивает текущую конфигурацию с файлом *.prg, *.tbl, *.lab или *.gc101 и показывает различающиеся поля.</source>
        <translation>Compares the current configuration with a file *.prg, *.tbl, *.lab or *.gc101 and shows the fields that differ.</translation>
    </message>
    <message>
        <source>Открывает окно «%1»: поля регистров по каналам, их можно править (отладка).</source>
        <translation>Opens the window &quot;%1&quot;: register fields by channel, which can be edited (debug).</translation>
    </message>
    <message>
        <source>Открывает окно «Глобальные регистры»: поля микросхемы в целом (отладка).</source>
        <translation>Opens the window &quot;Global registers&quot;: the fields of the chip as a whole (debug).</translation>
    </message>
    <message>
        <source>Установка адресных генераторов PFIR</source>
        <translation>PFIR address generators</translation>
    </message>
    <message>
        <source>CIC и Mixer</source>
        <translation>CIC and Mixer</translation>
    </message>
    <message>
        <source>Выходной формат</source>
        <translation>Output format</translation>
    </message>
    <message>
        <source>Открывает окно «Transmit»: поля суммирования и выходного формата передачи (отладка).</source>
        <translation>Opens the window &quot;Transmit&quot;: the summation and transmit output format fields (debug).</translation>
    </message>
    <message>
        <source>Открывает окно «Pseudo Registers»: производные величины расчёта регистров, только показ (отладка).</source>
        <translation>Opens the window &quot;Pseudo Registers&quot;: values the register computation derives, shown only (debug).</translation>
    </message>
    <message>
        <source>Открывает окно «Синхронизация»: источники синхронизации каждого блока (отладка).</source>
        <translation>Opens the window &quot;Synchronisation&quot;: the sync source of every block (debug).</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Свёрнутый вид: все полосы CIC, которые децимация R накладывает на полосу 0 … Fs/(2R), красным, по частоте выхода CIC.</source>
        <translation>The folded view: every CIC band that the decimation R folds onto 0 … Fs/(2R), in red, over the CIC&apos;s output frequency.</translation>
    </message>
    <message>
        <source>Показывает отводы PFIR (импульсную характеристику) вместо АЧХ; курсор читает номер и значение отвода.</source>
        <translation>Shows the PFIR taps (the impulse response) instead of the response; the cursor reads a tap&apos;s number and value.</translation>
    </message>
    <message>
        <source>Длина несимметричного фильтра, которую канал может выполнять (строка %1); пусто — такой длины нет.</source>
        <translation>An asymmetric filter length the channel can run (row %1); empty: no such length.</translation>
    </message>
    <message>
        <source>Нечётная длина симметричного фильтра, которую канал может выполнять (строка %1); пусто — такой длины нет.</source>
        <translation>An odd symmetric filter length the channel can run (row %1); empty: no such length.</translation>
    </message>
    <message>
        <source>Чётная длина симметричного фильтра, которую канал может выполнять (строка %1); пусто — такой длины нет.</source>
        <translation>An even symmetric filter length the channel can run (row %1); empty: no such length.</translation>
    </message>
    <message>
        <source>Граница полосы пропускания, Гц, больше 0 и меньше полосы задерживания.</source>
        <translation>The passband edge in Hz, above 0 and below the stopband edge.</translation>
    </message>
    <message>
        <source>Граница полосы задерживания, Гц, выше полосы пропускания.</source>
        <translation>The stopband edge in Hz, above the passband edge.</translation>
    </message>
    <message>
        <source>Допустимая неравномерность в полосе пропускания, дБ (размах), больше 0.</source>
        <translation>The allowed passband ripple in dB (peak to peak), above 0.</translation>
    </message>
    <message>
        <source>Требуемое подавление в полосе задерживания, дБ, больше 0.</source>
        <translation>The required stopband attenuation in dB, above 0.</translation>
    </message>
    <message>
        <source>Число отводов; пусто — наименьшая длина, которую канал выполняет и которая выполняет требования.</source>
        <translation>The number of taps; empty: the shortest length the channel runs that meets the requirement.</translation>
    </message>
    <message>
        <source>Поднимает полосу пропускания PFIR так, чтобы выровнять спад CIC выбранного канала.</source>
        <translation>Lifts the PFIR&apos;s passband so as to level out the droop of the selected channel&apos;s CIC.</translation>
    </message>
    <message>
        <source>Рассчитывает равноволновый фильтр с 16-битными отводами и показывает достигнутое.</source>
        <translation>Designs an equiripple filter with 16-bit taps and shows what it reached.</translation>
    </message>
    <message>
        <source>Записывает расчёт файлом *.taps в FILTERS/ и загружает его в канал, как «Файл».</source>
        <translation>Writes the design as a *.taps file into FILTERS/ and loads it into the channel as &quot;File&quot; does.</translation>
    </message>
    <message>
        <source>Вместо длины подбирает режим и децимации CIC и PFIR для заданной выходной частоты или общей децимации.</source>
        <translation>Instead of a length, chooses the mode and the CIC and PFIR decimations for a given output rate or total decimation.</translation>
    </message>
    <message>
        <source>Длина рассчитанного фильтра и что с ней будет в канале.</source>
        <translation>The designed filter&apos;s length and what the channel will make of it.</translation>
    </message>
    <message>
        <source>Симметричен ли рассчитанный фильтр.</source>
        <translation>Whether the designed filter is symmetric.</translation>
    </message>
    <message>
        <source>Достигнутая неравномерность в полосе пропускания, дБ, с учётом CIC.</source>
        <translation>The passband ripple reached, in dB, with the CIC.</translation>
    </message>
    <message>
        <source>Достигнутое подавление в полосе задерживания, дБ, с учётом CIC.</source>
        <translation>The stopband attenuation reached, in dB, with the CIC.</translation>
    </message>
    <message>
        <source>Каким цветом встанет имя файла в главном окне: красный — фильтр будет усечён, жёлтый — короче наибольшей длины, цвет кнопки — ровно наибольшая длина.</source>
        <translation>The colour the file name will take in the main window: red, the filter will be cut; yellow, shorter than the longest length; the button colour, exactly the longest length.</translation>
    </message>
    <message>
        <source>Итог расчёта или причина, по которой его нет.</source>
        <translation>The design&apos;s result, or why there is none.</translation>
    </message>
    <message>
        <source>АЧХ канала, МГц и дБ: чёрный — текущий фильтр, синий — расчёт, серый пунктир — расчёт без квантования.</source>
        <translation>The channel&apos;s response in MHz and dB: black, the current filter; blue, the design; grey dashes, the design before quantisation.</translation>
    </message>
    <message>
        <source>Идёт расчёт; «Отмена» или Esc прерывает его.</source>
        <translation>A design is running; &quot;Cancel&quot; or Esc stops it.</translation>
    </message>
    <message>
        <source>Прерывает расчёт (Esc); поля остаются как есть.</source>
        <translation>Stops the design (Esc); the fields stay as they are.</translation>
    </message>
    <message>
        <source>Чем задан выход: выходной частотой в Гц или общей децимацией N.</source>
        <translation>How the output is given: as an output rate in Hz or as a total decimation N.</translation>
    </message>
    <message>
        <source>Выходная частота, Гц, или общая децимация N, как выбрано в списке.</source>
        <translation>The output rate in Hz, or the total decimation N, as the list says.</translation>
    </message>
    <message>
        <source>Подбирает планы: режим, R, D и длину фильтра; выполняющие требования — первыми.</source>
        <translation>Finds plans: mode, R, D and filter length; those that meet the requirement first.</translation>
    </message>
    <message>
        <source>Применяет выделенный план, выполняющий требования: режим, децимации и рассчитанный файл в FILTERS/, как правки главного окна. Ctrl+Z в главном окне отменяет.</source>
        <translation>Sets the highlighted plan that meets the requirement: the mode, the decimations and the designed file in FILTERS/, as the main window&apos;s own edits would. Ctrl+Z in the main window undoes it.</translation>
    </message>
    <message>
        <source>Планы: режим, R, D, отводы, неравномерность, подавление, наложение и выполнены ли требования.</source>
        <translation>The plans: mode, R, D, taps, ripple, attenuation, alias rejection and whether they meet the requirement.</translation>
    </message>
    <message>
        <source>Сколько планов найдено и сколько выполняет требования.</source>
        <translation>How many plans were found and how many meet the requirement.</translation>
    </message>
    <message>
        <source>АЧХ всего канала выделенного плана до половины тактовой частоты, МГц и дБ; закрашены полосы, которые сворачиваются в полосу пропускания.</source>
        <translation>The whole channel of the highlighted plan up to half the clock, in MHz and dB; shaded: the bands that fold onto the passband.</translation>
    </message>
    <message>
        <source>Чьи поля показать: все или только одного канала.</source>
        <translation>Whose fields to show: all, or one channel&apos;s.</translation>
    </message>
    <message>
        <source>Различающиеся поля по группам: значение в текущей конфигурации, в файле, страница, регистр и биты.</source>
        <translation>The fields that differ, by group: the value in the current configuration and in the file, the page, the register and the bits.</translation>
    </message>
    <message>
        <source>Сколько полей различается из сравнённых.</source>
        <translation>How many of the fields compared differ.</translation>
    </message>
    <message>
        <source>Копирует различия в буфер обмена текстом.</source>
        <translation>Copies the differences to the clipboard as text.</translation>
    </message>
    <message>
        <source>Сохраняет различия в файл CSV.</source>
        <translation>Saves the differences as a CSV file.</translation>
    </message>
    <message>
        <source>Закрывает окно.</source>
        <translation>Closes the window.</translation>
    </message>
    <message>
        <source> Источник: Off — выключен, SIA и SIB — входы синхронизации, one_shot — программный импульс, TC — таймер, On (always) — всегда.</source>
        <translation> Sources: Off, none; SIA and SIB, the sync inputs; one_shot, a pulse written by software; TC, the timer; On (always), always.</translation>
    </message>
    <message>
        <source>Источник синхронизации soB_sync, общий для микросхемы.</source>
        <translation>The chip-wide sync source soB_sync.</translation>
    </message>
    <message>
        <source>загрузки частоты NCO</source>
        <translation>the NCO frequency load</translation>
    </message>
    <message>
        <source>загрузки фазы NCO</source>
        <translation>the NCO phase load</translation>
    </message>
    <message>
        <source>дизеринга NCO</source>
        <translation>the NCO dither</translation>
    </message>
    <message>
        <source>NCO</source>
        <translation>the NCO</translation>
    </message>
    <message>
        <source>сброса CIC</source>
        <translation>the CIC flush</translation>
    </message>
    <message>
        <source>CIC</source>
        <translation>the CIC</translation>
    </message>
    <message>
        <source>PFIR</source>
        <translation>the PFIR</translation>
    </message>
    <message>
        <source>смены коэффициентов PFIR</source>
        <translation>the PFIR coefficient switch</translation>
    </message>
    <message>
        <source>загрузки усиления</source>
        <translation>the gain load</translation>
    </message>
    <message>
        <source>измерителя мощности</source>
        <translation>the power meter</translation>
    </message>
    <message>
        <source>последовательной тактовой частоты</source>
        <translation>the serial clock</translation>
    </message>
    <message>
        <source>Синхронизация %1, канал %2 (настройка %3).</source>
        <translation>Sync source of %1, channel %2 (setting %3).</translation>
    </message>
    <message>
        <source>Ставит one_shot в soB_sync и в nco_sync, cic_sync, fir_sync, sck_sync всех каналов; остальное не меняет.</source>
        <translation>Sets one_shot in soB_sync and in nco_sync, cic_sync, fir_sync and sck_sync of every channel; leaves the rest.</translation>
    </message>
    <message>
        <source>Ставит SIA в soB_sync и в nco_sync, cic_sync, fir_sync, sck_sync всех каналов; остальное не меняет.</source>
        <translation>Sets SIA in soB_sync and in nco_sync, cic_sync, fir_sync and sck_sync of every channel; leaves the rest.</translation>
    </message>
    <message>
        <source>АЧХ выбранного канала (CIC × PFIR), дБ относительно наибольшего значения: верх — 0 дБ, деление — 20/y дБ; по частоте 0 … Fs/(2z). Красная линия — граница выходной полосы. Левая или правая кнопка мыши ставит курсор и ведёт его; отпускание правой кнопки рядом с графиком убирает курсор.</source>
        <translation>The selected channel&apos;s response (CIC × PFIR) in dB relative to its largest value: the top is 0 dB, a grid step 20/y dB; frequencies 0 … Fs/(2z). The red line is the edge of the output band. The left or right mouse button places the cursor and drags it; releasing the right button next to the plot hides it.</translation>
    </message>
    <message>
        <source>АЧХ в дБ относительно наибольшего значения: верх — 0 дБ, деление — 20 дБ; по частоте 0 … Fs/(2z). Красная линия — граница выходной полосы. Левая или правая кнопка мыши ставит курсор и ведёт его; отпускание любой кнопки рядом с графиком убирает курсор.</source>
        <translation>The response in dB relative to its largest value: the top is 0 dB, a grid step 20 dB; frequencies 0 … Fs/(2z). The red line is the edge of the output band. The left or right mouse button places the cursor and drags it; releasing any button next to the plot hides it.</translation>
    </message>
    <message>
        <source>Курсор на одну точку влево.</source>
        <translation>Moves the cursor one point left.</translation>
    </message>
    <message>
        <source>Курсор на одну точку вправо.</source>
        <translation>Moves the cursor one point right.</translation>
    </message>
    <message>
        <source>Что сделало последнее действие (какие файлы записаны или считаны, что изменено, отменено или повторено) или чего ждёт окно; подсказка хранит последние сообщения.</source>
        <translation>What the last action did (which files were written or read, what was changed, undone or redone) or what the window waits for; its tooltip keeps the last messages.</translation>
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
    <message>
        <source>Comp: нет таблицы %1 (её пишет cmd5016: &quot;WriteCmdFile&quot; или &quot;Write *.prg&quot;); сравнение не выполнено</source>
        <translation>Comp: no table %1 (cmd5016 writes it: &quot;WriteCmdFile&quot; or &quot;Write *.prg&quot;); nothing compared</translation>
    </message>
    <message>
        <source>Comp: различий %1, отчёт в %2</source>
        <translation>Comp: %1 differences, report in %2</translation>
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
    <message>
        <source>нет таблицы</source>
        <translation>no table</translation>
    </message>
</context>
<context>
    <name>gc::ui::DesignDialog</name>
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
        <source>Подобрать децимации</source>
        <translation>Choose the decimations</translation>
    </message>
    <message>
        <source>Расчёт: подобрать децимации</source>
        <translation>Design: choose the decimations</translation>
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
        <source>Расчёт фильтра PFIR, канал %1</source>
        <translation>PFIR filter design, channel %1</translation>
    </message>
    <message>
        <source>Имя файла %1 длиннее %2 байт: файл не записан</source>
        <translation>The file name %1 is longer than %2 bytes: the file was not written</translation>
    </message>
    <message>
        <source>Файл %1 не записан</source>
        <translation>The file %1 was not written</translation>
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
        <source>МГц, дБ. Чёрный — текущий фильтр канала, синий — расчёт, серый пунктир — расчёт без квантования</source>
        <translation>MHz, dB. Black: the channel&apos;s current filter, blue: the design, grey dashes: the design before quantisation</translation>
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
    <message>
        <source>Отменено: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Повторено: %1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>Изменено: %1</source>
        <translation>Changed: %1</translation>
    </message>
    <message>
        <source>; децимация CIC изменена: %1</source>
        <translation>; CIC decimation moved: %1</translation>
    </message>
    <message>
        <source>; в файл настроек попадёт после «Записать»</source>
        <translation>; the settings file gets it with &quot;Write&quot;</translation>
    </message>
</context>
<context>
    <name>gc::ui::HelpWindow</name>
    <message>
        <source>Справка по программе</source>
        <translation>Program help</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>help.ru.md</source>
        <extracomment>The help file in this language, among the program&apos;s resources: help.ru.md or help.en.md.</extracomment>
        <translation>help.en.md</translation>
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
    <name>gc::ui::StatusLine</name>
    <message>
        <source>Последние действия:</source>
        <translation>Last actions:</translation>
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
    <message>
        <source>CONFIGS/std.lab не найден или не читается: начато с настроек по умолчанию, при закрытии они запишутся в CONFIGS/std.lab</source>
        <translation>CONFIGS/std.lab is missing or unreadable: started on the default settings, which closing the window writes to CONFIGS/std.lab</translation>
    </message>
    <message>
        <source>Считан %1</source>
        <translation>Read %1</translation>
    </message>
    <message>
        <source>%1 не читается: настройки не изменены</source>
        <translation>%1 cannot be read: the settings are unchanged</translation>
    </message>
    <message>
        <source>Записаны %1 и %2</source>
        <translation>Wrote %1 and %2</translation>
    </message>
    <message>
        <source>Запись не удалась: %1</source>
        <translation>Nothing written: %1</translation>
    </message>
    <message>
        <source>План применён к каналу %1; файлы настроек и программы не записаны до «Записать»</source>
        <translation>Plan applied to channel %1; the settings and program files are not written until &quot;Write&quot;</translation>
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
