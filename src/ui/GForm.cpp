#include "ui/GForm.h"

#include "base/TextFile.h"
#include "filters/CoefficientFiles.h"
#include "filters/FilterGenerator.h"
#include "ui/Accessibility.h"
#include "ui/CicForm.h"
#include "ui/Dialogs.h"
#include "ui/FieldText.h"
#include "ui/MainPlotPanel.h"
#include "ui/MessageWindows.h"
#include "ui/PanelColour.h"
#include "ui/PfirForm.h"
#include "ui/RegisterEditors.h"
#include "ui/Syncro.h"
#include "ui/Windows.h"
#include "workspace/ConfigurationActions.h"
#include "workspace/ControlActions.h"
#include "workspace/ToolRun.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace gc::ui {

namespace {

constexpr int kDebugWidth = 1046;
constexpr int kNormalWidth = 870;
constexpr std::array<int, 8> kSteps{1, 2, 10, 100, -1, -2, -10, -100};

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// "<what> <path> не записан: <why>" for the error box.
QString NotWritten(const QString& what, const std::filesystem::path& path, const std::string& why) {
    return QStringLiteral("%1 %2 не записан: %3").arg(what, Text(path.string()), Text(why));
}

QString Kilo(double hz) {
    return Fixed(hz / 1000.0, 8, 3) + QStringLiteral(" кГц");
}

// Shows the widget while `on`, keeping a hidden control hidden without touching others.
void ShowIf(QWidget* w, bool on) {
    if (w->isVisibleTo(w->parentWidget()) != on) w->setVisible(on);
}

// Sets a list's selection without running its change handler.
void SetIndexQuietly(QComboBox* list, int index) {
    const QSignalBlocker block(list);
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

} // namespace

TGForm::TGForm(Workspace& ws, Dialogs& dialogs) : QWidget(nullptr), ws_(ws), dialogs_(dialogs) {
    setWindowTitle(QStringLiteral("Конфигуратор DDC GC5016"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(BuildTopRow());
    auto* body = new QHBoxLayout;
    body->addWidget(BuildSettingsColumn(), 0, Qt::AlignTop);
    body->addWidget(BuildDebugColumn(), 0, Qt::AlignTop);
    body->addStretch(1);
    outer->addLayout(body);
    outer->addStretch(1);
    status_ = MakePanel(this, QStringLiteral("Состояние"));
    outer->addWidget(status_);
    resize(kDebugWidth, sizeHint().height());
}

// ---------------------------------------------------------------- building the window

QLabel* TGForm::AddLabel(const QString& caption, bool debug) {
    auto* label = new QLabel(caption, this);
    if (debug) Debug(label);
    return label;
}

QLineEdit* TGForm::AddEdit(const QString& name, std::function<void()> chain, bool debug) {
    auto* edit = new QLineEdit(this);
    SetName(edit, name);
    edit->setMaximumWidth(110);
    edit->installEventFilter(this);
    edits_.emplace_back(edit, std::move(chain));
    if (debug) Debug(edit);
    return edit;
}

QPushButton* TGForm::AddButton(const QString& caption, const QString& name, bool debug) {
    auto* button = new QPushButton(caption, this);
    SetName(button, name);
    button->setAutoDefault(false);
    if (debug) Debug(button);
    return button;
}

QComboBox* TGForm::AddList(const QStringList& items, const QString& name, bool debug) {
    auto* list = new QComboBox(this);
    list->addItems(items);
    QLabel* buddy = AttachBuddy(list, name);
    if (debug) Debug(list);
    (void)buddy;
    return list;
}

QWidget* TGForm::BuildTopRow() {
    auto* row = new QWidget(this);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    infoButton_ = AddButton(QStringLiteral("Справка"), QStringLiteral("Справка"));
    readButton_ = AddButton(QStringLiteral("Считать"), QStringLiteral("Считать"));
    writeButton_ = AddButton(QStringLiteral("Записать"), QStringLiteral("Записать"));
    configPanel_ = MakePanel(this, QStringLiteral("Конфигурация"));
    configPanel_->setMinimumWidth(200);
    h->addWidget(infoButton_);
    h->addWidget(readButton_);
    h->addWidget(writeButton_);
    h->addSpacing(20);
    h->addWidget(AddLabel(QStringLiteral("Конфигурация:")));
    h->addWidget(configPanel_);
    h->addStretch(1);
    connect(infoButton_, &QPushButton::clicked, this, [this] {
        if (windows_ && windows_->info) ShowForward(windows_->info);
    });
    connect(readButton_, &QPushButton::clicked, this,
            [this] { RunChain([this] { ReadSettings(); }); });
    connect(writeButton_, &QPushButton::clicked, this,
            [this] { RunChain([this] { WriteSettings(); }); });
    return row;
}

QWidget* TGForm::BuildSettingsColumn() {
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);

    // Clock and mode.
    auto* clockBox = new QGroupBox(column);
    auto* cg = new QGridLayout(clockBox);
    clockEdit_ = AddEdit(QStringLiteral("Тактовая частота"), [this] {
        if (!CommitControls()) return;
        RefreshMainWindow();
        FollowUpResponse();
    });
    clockPanel_ = MakePanel(this, QStringLiteral("Тактовая частота, кГц"));
    modeList_ = new QComboBox(this);
    auto* modeLabel = AttachBuddy(modeList_, QStringLiteral("Режим"), true);
    modeLabel->setText(QStringLiteral("Режим"));
    cg->addWidget(AddLabel(QStringLiteral("Тактовая частота")), 0, 0);
    cg->addWidget(clockEdit_, 0, 1);
    cg->addWidget(AddLabel(QStringLiteral("Гц")), 0, 2);
    cg->addWidget(clockPanel_, 0, 3);
    cg->addWidget(modeLabel, 1, 0);
    cg->addWidget(modeList_, 1, 1, 1, 2);
    connect(modeList_, &QComboBox::currentIndexChanged, this,
            [this](int m) { RunChain([this, m] { ModeChanged(m); }); });

    // Channel enables and the debug switches beside them.
    auto* enableBox = new QGroupBox(QStringLiteral("Включенные каналы"), column);
    auto* eg = new QGridLayout(enableBox);
    static const char* const kEnableCaptions[4] = {"А", "B", "C", "D"};
    for (int c = 0; c < 4; ++c) {
        auto* box = new QCheckBox(this);
        SetName(box, QStringLiteral("Включенные каналы: %1").arg(QChar('A' + c)));
        enableBoxes_[static_cast<size_t>(c)] = box;
        eg->addWidget(AddLabel(QString::fromUtf8(kEnableCaptions[c])), 0, c, Qt::AlignHCenter);
        eg->addWidget(box, 1, c, Qt::AlignHCenter);
        connect(box, &QCheckBox::toggled, this, [this] {
            if (ws_.settings.Refreshing) return;
            RunChain([this] { ChannelEnableClicked(); });
        });
    }
    enbWrite_ = new QCheckBox(QStringLiteral("EnbWrite"), this);
    SetName(enbWrite_, QStringLiteral("EnbWrite"));
    enbWrite_->setChecked(true);
    enbWrite_->setEnabled(false);
    Debug(enbWrite_);
    syncModeList_ = AddList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
                            QStringLiteral("sync_mode"), true);
    tdmBox_ = new QCheckBox(QStringLiteral("Режим TDM"), this);
    SetName(tdmBox_, QStringLiteral("Режим TDM"));
    Debug(tdmBox_);
    overallGainEdit_ = AddEdit(
        QStringLiteral("Overall Gain"),
        [this] {
            if (CommitControls()) RefreshMainWindow();
        },
        true);
    eg->addWidget(enbWrite_, 0, 4);
    eg->addWidget(AddLabel(QStringLiteral("sync_mode"), true), 0, 5);
    eg->addWidget(syncModeList_, 0, 6);
    eg->addWidget(tdmBox_, 1, 4);
    eg->addWidget(AddLabel(QStringLiteral("Overall Gain"), true), 1, 5);
    eg->addWidget(overallGainEdit_, 1, 6);
    connect(syncModeList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        RunChain([this, index] {
            ws_.settings.sync_mode = index;
            RefreshMainWindow();
        });
    });
    connect(tdmBox_, &QCheckBox::toggled, this, [this] {
        if (ws_.settings.Refreshing) return;
        RunChain([this] {
            if (CommitControls()) RefreshMainWindow();
        });
    });

    // Channel selection, ADC input and port.
    auto* channelBox = new QGroupBox(column);
    auto* chg = new QGridLayout(channelBox);
    chg->addWidget(AddLabel(QStringLiteral("Канал")), 0, 0);
    auto* channelGroup = new QButtonGroup(this);
    for (int c = 0; c < 4; ++c) {
        auto* b =
            AddButton(QString(QChar('A' + c)), QStringLiteral("Канал: %1").arg(QChar('A' + c)));
        b->setCheckable(true);
        b->setMaximumWidth(32);
        channelGroup->addButton(b, c);
        channelButtons_[static_cast<size_t>(c)] = b;
        chg->addWidget(b, 0, 1 + c);
        // toggled, not clicked: the accessibility bridge's "toggle" action only toggles. A
        // refresh checking the button from the model is ignored.
        connect(b, &QPushButton::toggled, this, [this, c](bool on) {
            if (on && !ws_.settings.Refreshing) RunChain([this, c] { ChannelChosen(c); });
        });
    }
    applyAllButton_ =
        AddButton(QStringLiteral("Применить ко всем "), QStringLiteral("Применить ко всем"));
    chg->addWidget(applyAllButton_, 0, 5, 1, 2);
    connect(applyAllButton_, &QPushButton::clicked, this,
            [this] { RunChain([this] { ApplyToAll(); }); });
    chg->addWidget(AddLabel(QStringLiteral("АЦП")), 1, 0);
    auto* adcGroup = new QButtonGroup(this);
    for (int a = 0; a < 4; ++a) {
        auto* b = AddButton(QString::number(a), QStringLiteral("АЦП: %1").arg(a));
        b->setCheckable(true);
        b->setMaximumWidth(32);
        adcGroup->addButton(b, a);
        adcButtons_[static_cast<size_t>(a)] = b;
        chg->addWidget(b, 1, 1 + a);
        connect(b, &QPushButton::toggled, this, [this, a](bool on) {
            if (on && !ws_.settings.Refreshing) RunChain([this, a] { AdcChosen(a); });
        });
    }
    portList_ = new QComboBox(this);
    portList_->addItems({"AI", "BI", "CI", "DI"});
    portList_->setEnabled(false);
    auto* portLabel = AttachBuddy(portList_, QStringLiteral("Порт"), true);
    chg->addWidget(portLabel, 1, 5);
    chg->addWidget(portList_, 1, 6);

    // NCO.
    auto* ncoBox = new QGroupBox(QStringLiteral("NCO"), column);
    auto* ng = new QGridLayout(ncoBox);
    const auto commitRefresh = [this] {
        if (CommitControls()) RefreshMainWindow();
    };
    ncoEdit_ = AddEdit(QStringLiteral("NCO: Частота"), commitRefresh);
    ncoPanel_ = MakePanel(this, QStringLiteral("NCO: Частота, кГц"));
    phaseEdit_ = AddEdit(QStringLiteral("NCO: Фаза"), commitRefresh);
    mixGainPanel_ = MakePanel(this, QStringLiteral("NCO: Усиление"));
    mixGainPanel_->setText(QStringLiteral("0.5"));
    ng->addWidget(AddLabel(QStringLiteral("Частота")), 0, 0);
    ng->addWidget(ncoEdit_, 0, 1);
    ng->addWidget(AddLabel(QStringLiteral("Гц")), 0, 2);
    ng->addWidget(ncoPanel_, 0, 3);
    ng->addWidget(AddLabel(QStringLiteral("Фаза ")), 1, 0);
    ng->addWidget(phaseEdit_, 1, 1);
    ng->addWidget(AddLabel(QStringLiteral("рад")), 1, 2);
    ng->addWidget(AddLabel(QStringLiteral("Усиление")), 2, 0);
    ng->addWidget(mixGainPanel_, 2, 1);

    // CIC.
    auto* cicBox = new QGroupBox(QStringLiteral("CIC Фильтр"), column);
    auto* cicg = new QGridLayout(cicBox);
    cicResponseButton_ = AddButton(QStringLiteral("АЧХ"), QStringLiteral("CIC Фильтр: АЧХ"));
    cicDecEdit_ =
        AddEdit(QStringLiteral("CIC Фильтр: Децимация"), [this] { CicDecimationEntered(); });
    cicGainPanel_ = MakePanel(this, QStringLiteral("CIC Фильтр: Усиление"));
    cicg->addWidget(cicResponseButton_, 0, 0);
    cicg->addWidget(AddLabel(QStringLiteral("Децимация")), 0, 1);
    cicg->addWidget(cicDecEdit_, 0, 2, 1, 2);
    for (size_t i = 0; i < kSteps.size(); ++i) {
        const int step = kSteps[i];
        const QString caption = (step > 0 ? QStringLiteral("+%1") : QStringLiteral("%1")).arg(step);
        auto* b = AddButton(caption, QStringLiteral("CIC Фильтр: ") + caption);
        b->setMaximumWidth(44);
        stepButtons_[i] = b;
        cicg->addWidget(b, 1 + static_cast<int>(i / 4), static_cast<int>(i % 4));
        connect(b, &QPushButton::clicked, this,
                [this, step] { RunChain([this, step] { CicStep(step); }); });
    }
    cicg->addWidget(AddLabel(QStringLiteral("Усиление")), 3, 0);
    cicg->addWidget(cicGainPanel_, 3, 1, 1, 2);
    connect(cicResponseButton_, &QPushButton::clicked, this, [this] {
        if (windows_) OpenWindow(windows_->cic);
    });

    // PFIR.
    auto* pfirBox = new QGroupBox(QStringLiteral("PFIR Фильтр"), column);
    auto* pg = new QGridLayout(pfirBox);
    pfirResponseButton_ = AddButton(QStringLiteral("АЧХ"), QStringLiteral("PFIR Фильтр: АЧХ"));
    firDecList_ =
        AddList({"1", "2", "3", "4", "5", "6", "7", "8"}, QStringLiteral("PFIR Фильтр: Децимация"));
    const auto shiftChain = [this] {
        if (ws_.settings.Refreshing) return;
        ws_.shiftControls.shiftText = manualShiftEdit_->text().toStdString();
        if (!CommitControls()) return;
        if (!SetupPfirOfCurrent()) return;
        RefreshMainWindow();
    };
    manualShiftEdit_ = AddEdit(QStringLiteral("Ручной сдвиг"), shiftChain, true);
    manualShiftEdit_->setMaximumWidth(50);
    shiftEdit_ = new QLineEdit(this);
    SetName(shiftEdit_, QStringLiteral("Shift"));
    shiftEdit_->setEnabled(false);
    shiftEdit_->setMaximumWidth(50);
    Debug(shiftEdit_);
    pfirGainPanel_ = MakePanel(this, QStringLiteral("PFIR Фильтр: Усиление"));
    fileButton_ = AddButton(QStringLiteral("Файл"), QStringLiteral("PFIR Фильтр: Файл"));
    fileNamePanel_ = MakePanel(this, QStringLiteral("PFIR Фильтр: имя файла"));
    fileNamePanel_->setMinimumWidth(150);
    pg->addWidget(pfirResponseButton_, 0, 0);
    pg->addWidget(AddLabel(QStringLiteral("Децимация")), 0, 1);
    pg->addWidget(firDecList_, 0, 2);
    pg->addWidget(manualShiftEdit_, 0, 3);
    pg->addWidget(AddLabel(QStringLiteral("Shift"), true), 1, 2, Qt::AlignRight);
    pg->addWidget(shiftEdit_, 1, 3);
    pg->addWidget(AddLabel(QStringLiteral("Усиление")), 1, 0);
    pg->addWidget(pfirGainPanel_, 1, 1);
    pg->addWidget(fileButton_, 2, 0);
    pg->addWidget(fileNamePanel_, 2, 1, 1, 3);
    connect(firDecList_, &QComboBox::currentIndexChanged, this, [this] {
        RunChain([this] {
            if (!CommitControls()) return;
            if (!SetupPfirOfCurrent()) return;
            RefreshMainWindow();
            FollowUpResponse();
        });
    });
    connect(pfirResponseButton_, &QPushButton::clicked, this, [this] {
        if (windows_) OpenWindow(windows_->pfir);
    });
    connect(fileButton_, &QPushButton::clicked, this,
            [this] { RunChain([this] { ChooseFile(); }); });

    // Output.
    auto* outBox = new QGroupBox(QStringLiteral("Выходные параметры"), column);
    auto* og = new QGridLayout(outBox);
    outputRatePanel_ = MakePanel(this, QStringLiteral("Выходная частота"));
    gainEdit_ = AddEdit(QStringLiteral("Выходные параметры: Усиление"), commitRefresh);
    overallGainPanel_ = MakePanel(this, QStringLiteral("Общее усиление"));
    og->addWidget(AddLabel(QStringLiteral("Выходная частота")), 0, 0);
    og->addWidget(outputRatePanel_, 0, 1);
    og->addWidget(AddLabel(QStringLiteral("Усиление")), 1, 0);
    og->addWidget(gainEdit_, 1, 1);
    og->addWidget(AddLabel(QStringLiteral("Общее усиление")), 2, 0);
    og->addWidget(overallGainPanel_, 2, 1);

    // The panels that open the PFIR window on a double click.
    for (QLineEdit* panel :
         {fileNamePanel_, pfirGainPanel_, cicGainPanel_, overallGainPanel_, outputRatePanel_})
        panel->installEventFilter(this);

    // The plot.
    auto* plotBox = new QGroupBox(QStringLiteral("АЧХ канала"), column);
    auto* plotLayout = new QVBoxLayout(plotBox);
    plot_ = new MainPlotPanel(ws_, dialogs_, plotBox);
    plotLayout->addWidget(plot_);

    // Two columns of about equal height, so the window fits a laptop screen: the settings down
    // the left, the PFIR and the channel's response down the right.
    auto* left = new QVBoxLayout;
    for (QWidget* box : {static_cast<QWidget*>(clockBox), static_cast<QWidget*>(enableBox),
                         static_cast<QWidget*>(channelBox), static_cast<QWidget*>(ncoBox),
                         static_cast<QWidget*>(cicBox), static_cast<QWidget*>(outBox)})
        left->addWidget(box);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(pfirBox);
    right->addWidget(plotBox);
    right->addStretch(1);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    return column;
}

QWidget* TGForm::BuildDebugColumn() {
    auto* column = new QWidget(this);
    Debug(column);
    column->setFixedWidth(kDebugWidth - kNormalWidth);
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    const auto commitRefresh = [this] {
        if (CommitControls()) RefreshMainWindow();
    };

    // Filter generator.
    QStringList kinds;
    for (const char* k : kGeneratedFilterTypeNames)
        kinds << QString::fromUtf8(k);
    filterKindList_ = AddList(kinds, QStringLiteral("Тип фильтра"));
    connect(filterKindList_, &QComboBox::currentIndexChanged, this,
            [this, commitRefresh] { RunChain(commitRefresh); });
    nEdit_ = AddEdit(QStringLiteral("N"), commitRefresh);
    obkatkaBox_ = new QCheckBox(QStringLiteral("O"), this);
    SetName(obkatkaBox_, QStringLiteral("O"));
    connect(obkatkaBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (!ws_.settings.Refreshing) ws_.settings.Obkatka = on ? 1 : 0;
    });
    deviationEdit_ = AddEdit(QStringLiteral("Девиация"), commitRefresh);
    static const char* const kSums[4] = {"I", "Q", "II", "QQ"};
    for (size_t i = 0; i < 4; ++i)
        sumEdits_[i] = AddEdit(QString::fromLatin1(kSums[i]), commitRefresh);
    chirpBox_ = new QCheckBox(QStringLiteral("ЛЧМ"), this);
    SetName(chirpBox_, QStringLiteral("ЛЧМ"));
    connect(chirpBox_, &QCheckBox::toggled, this, [this](bool on) {
        ws_.shiftControls.chirp = on;
        RunChain([this] { RefreshMainWindow(); });
    });
    sckDivEdit_ = AddEdit(QStringLiteral("sck_div"), commitRefresh);
    scaleFirEdit_ = AddEdit(QStringLiteral("масштаб Fir"), [this] {
        if (ws_.settings.Refreshing) return;
        if (!CommitControls()) return;
        if (!SetupPfirOfCurrent()) return;
        RefreshMainWindow();
    });
    writeFilterButton_ = AddButton(QStringLiteral("WriteFilter"), QStringLiteral("WriteFilter"));
    dfdpButton_ = AddButton(QStringLiteral("DFDP->Filter"), QStringLiteral("DFDP->Filter"));

    auto* gen = new QGridLayout;
    gen->addWidget(filterKindList_, 0, 0, 1, 3);
    gen->addWidget(new QLabel(QStringLiteral("N"), this), 1, 0);
    gen->addWidget(nEdit_, 1, 1);
    gen->addWidget(obkatkaBox_, 1, 2);
    gen->addWidget(deviationEdit_, 2, 0, 1, 2);
    gen->addWidget(new QLabel(QStringLiteral("Гц"), this), 2, 2);
    for (int i = 0; i < 4; ++i) {
        gen->addWidget(new QLabel(QString::fromLatin1(kSums[i]), this), 3 + i, 0);
        gen->addWidget(sumEdits_[static_cast<size_t>(i)], 3 + i, 1, 1, 2);
    }
    gen->addWidget(chirpBox_, 7, 0, 1, 3);
    gen->addWidget(new QLabel(QStringLiteral("sck_div"), this), 8, 0);
    gen->addWidget(sckDivEdit_, 8, 1, 1, 2);
    gen->addWidget(new QLabel(QStringLiteral("масштаб Fir"), this), 9, 0);
    gen->addWidget(scaleFirEdit_, 9, 1, 1, 2);
    gen->addWidget(writeFilterButton_, 10, 0, 1, 3);
    gen->addWidget(dfdpButton_, 11, 0, 1, 3);
    v->addLayout(gen);

    // Chip files.
    writeTblButton_ = AddButton(QStringLiteral("Write *.tbl"), QStringLiteral("Write *.tbl"));
    readTblButton_ = AddButton(QStringLiteral("Read *tbl"), QStringLiteral("Read *tbl"));
    writePrgButton_ = AddButton(QStringLiteral("Write *.prg"), QStringLiteral("Write *.prg"));
    orderPanel_ = MakePanel(this, QStringLiteral("Write *.prg: порядок"));
    sequencePanel_ = MakePanel(this, QStringLiteral("Write *.prg: последовательность"));
    writeCmdButton_ = AddButton(QStringLiteral("WriteCmdFile"), QStringLiteral("WriteCmdFile"));
    gc101Button_ = AddButton(QStringLiteral("gc101->prg"), QStringLiteral("gc101->prg"));
    readBeRamButton_ = AddButton(QStringLiteral("Read  BeRam"), QStringLiteral("Read  BeRam"));
    compButton_ = AddButton(QStringLiteral("Comp"), QStringLiteral("Comp"));
    compPanel_ = MakePanel(this, QStringLiteral("Comp: различия"));
    auto* files = new QGridLayout;
    files->addWidget(writeTblButton_, 0, 0, 1, 2);
    files->addWidget(readTblButton_, 1, 0, 1, 2);
    files->addWidget(writePrgButton_, 2, 0, 1, 2);
    files->addWidget(orderPanel_, 3, 0);
    files->addWidget(sequencePanel_, 3, 1);
    files->addWidget(writeCmdButton_, 4, 0, 1, 2);
    files->addWidget(gc101Button_, 5, 0, 1, 2);
    files->addWidget(readBeRamButton_, 6, 0, 1, 2);
    files->addWidget(compButton_, 7, 0);
    files->addWidget(compPanel_, 7, 1);
    v->addLayout(files);

    // The register and sync windows.
    static const char* const kWindowButtons[10] = {
        "Global", "AddrGenPFIR", "AGC",        "FirCont", "CicAndMix",
        "Output", "Transmit",    "Timer & PM", "Pseudo",  "Syncro"};
    auto* wins = new QGridLayout;
    for (int i = 0; i < 10; ++i) {
        const QString caption = QString::fromLatin1(kWindowButtons[i]);
        auto* b =
            AddButton(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")), caption);
        windowButtons_[static_cast<size_t>(i)] = b;
        wins->addWidget(b, i / 2, i % 2);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (!windows_) return;
            const Windows& w = *windows_;
            ModelWindow* const targets[10] = {w.globalReg, w.addrGen,    w.agc,      w.firCont,
                                              w.cicAndMix, w.outputForm, w.transmit, w.timerAndPm,
                                              w.pseudoReg, w.syncro};
            OpenWindow(targets[i]);
        });
    }
    v->addLayout(wins);

    const auto action = [this](QPushButton* button, void (TGForm::*run)()) {
        connect(button, &QPushButton::clicked, this,
                [this, run] { RunChain([this, run] { (this->*run)(); }); });
    };
    action(writeTblButton_, &TGForm::WriteTable);
    action(readTblButton_, &TGForm::ReadTable);
    action(writeCmdButton_, &TGForm::WriteCmdFile);
    action(writePrgButton_, &TGForm::WritePrg);
    action(gc101Button_, &TGForm::Gc101ToPrg);
    action(readBeRamButton_, &TGForm::ReadBeRamPages);
    action(compButton_, &TGForm::Compare);
    action(writeFilterButton_, &TGForm::WriteFilter);
    action(dfdpButton_, &TGForm::DfdpToFilter);
    return column;
}

// ---------------------------------------------------------------- events

void TGForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowFocusRequests(this);
    if (!started_) {
        started_ = true;
        FormShow();
    }
}

void TGForm::closeEvent(QCloseEvent* event) {
    FormClose();
    // The secondary windows go with the main one.
    if (windows_) {
        for (ModelWindow* w : windows_->RefreshOrder())
            if (w) w->hide();
        for (QWidget* w :
             std::initializer_list<QWidget*>{windows_->cic, windows_->pfir, windows_->errDecim,
                                             windows_->errMinDecim, windows_->info})
            if (w) w->hide();
    }
    QWidget::closeEvent(event);
}

bool TGForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (QLineEdit* panel :
             {fileNamePanel_, pfirGainPanel_, cicGainPanel_, overallGainPanel_, outputRatePanel_})
            if (watched == panel && windows_) {
                OpenWindow(windows_->pfir);
                return true;
            }
    }
    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    bool focusLost = false;
    if (event->type() == QEvent::FocusOut) {
        // Only a move of the focus inside the window: an error box or another window taking
        // the focus is not the engineer leaving the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        focusLost = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    }
    if (enter || focusLost) {
        for (const auto& [edit, chain] : edits_)
            if (watched == edit) {
                // Passing through a field without typing is no edit: it commits nothing.
                if (enter || EditedSinceShown(edit)) RunChain(chain);
                return enter;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- chains

void TGForm::RunChain(const std::function<void()>& chain) {
    // An error box raised inside a chain moves the focus; the chain it interrupted is not
    // started again meanwhile.
    if (inChain_) return;
    inChain_ = true;
    chain();
    inChain_ = false;
}

int TGForm::Channel() const {
    return ws_.settings.CurrentChannel & 3;
}

bool TGForm::CommitControls() {
    DdcSettings& s = ws_.settings;
    const auto c = static_cast<size_t>(Channel());
    const auto readInt = [this](QLineEdit* e, int32_t& into) {
        const auto v = ReadIntField(e, dialogs_);
        if (v) into = *v;
        return v.has_value();
    };
    const auto readReal = [this](QLineEdit* e, float& into) {
        const auto v = ReadRealField(e, dialogs_);
        if (v) into = static_cast<float>(*v);
        return v.has_value();
    };
    if (!readInt(clockEdit_, s.SystemClock)) return false;
    if (!readInt(ncoEdit_, s.FreqNCO[c])) return false;
    if (!readInt(cicDecEdit_, s.CicDec[c])) return false;
    s.FirDec[c] = firDecList_->currentIndex() + 1;
    if (!readReal(phaseEdit_, s.PhaseNCO[c])) return false;
    s.EnableTDM = tdmBox_->isChecked() ? 1 : 0;
    if (!readReal(gainEdit_, s.Gain[c])) return false;
    s.Gain[c] = CapGain(s.Gain[c]);
    if (!readReal(overallGainEdit_, s.OverallGain[c])) return false;
    s.sync_mode = syncModeList_->currentIndex();
    s.IndexFilter = filterKindList_->currentIndex();
    if (!readInt(nEdit_, s.NumTapsFilter)) return false;
    if (!readInt(deviationEdit_, s.Deviation)) return false;
    if (!readInt(sckDivEdit_, s.sck_div)) return false;
    if (!readReal(scaleFirEdit_, s.scaleFir)) return false;
    CopySckDivIntoChannels(ws_);
    return true;
}

void TGForm::ApplyDebugVisibility() {
    const bool debug = ws_.settings.DebugMode;
    for (QWidget* w : debugOnly_)
        ShowIf(w, debug);
    const int width = debug ? kDebugWidth : kNormalWidth;
    if (this->width() != width) setFixedWidth(width);
}

void TGForm::RefreshMainWindow() {
    DdcSettings& s = ws_.settings;
    s.Refreshing = true;
    const int ch = Channel();
    const auto c = static_cast<size_t>(ch);
    const ChannelFilter& filter = ws_.filters[c];

    ApplyDebugVisibility();                               // 1
    manualShiftEdit_->setEnabled(chirpBox_->isChecked()); // 2
    channelButtons_[c]->setChecked(true);                 // 3
    configPanel_->setText(Text(s.SettingsFileName));      // 4
    clockEdit_->setText(QString::number(s.SystemClock));
    SetIndexQuietly(modeList_, s.ModeOfInput);
    clockPanel_->setText(Kilo(s.SystemClock));
    const bool singleSteps = s.ModeOfInput != ModeDoubleRate; // 5
    stepButtons_[0]->setEnabled(singleSteps);
    stepButtons_[4]->setEnabled(singleSteps);
    const auto enables = ChannelEnables(s); // 6
    const bool fullRate = s.ModeOfInput == ModeFullRate;
    for (size_t n = 0; n < 4; ++n)
        enableBoxes_[n]->setChecked(enables[n]);
    for (size_t n : {size_t{1}, size_t{3}}) {
        enableBoxes_[n]->setEnabled(fullRate);
        channelButtons_[n]->setEnabled(fullRate);
    }
    cicDecEdit_->setText(QString::number(s.CicDec[c])); // 7
    ncoEdit_->setText(QString::number(s.FreqNCO[c]));
    ncoPanel_->setText(Kilo(s.FreqNCO[c]));
    fileNamePanel_->setText(Text(s.PfirFileName(ch)));
    SetPanelColour(fileNamePanel_, FitQColor(filter.colour));
    // A damaged file may hold any FirDec, INT_MIN included; the list shows none outside 1..8.
    SetIndexQuietly(firDecList_, s.FirDec[c] > 0 ? s.FirDec[c] - 1 : -1);
    pfirGainPanel_->setText(Fixed(filter.summary.dcGain, 5, 3));
    cicGain_[c] = CicGainOf(ws_, ch); // 8
    cicGainPanel_->setText(Fixed(cicGain_[c], 5, 3));
    UpdateTotalDecimation(ws_, ch);                  // 9
    phaseEdit_->setText(Fixed(s.PhaseNCO[c], 4, 3)); // 10
    tdmBox_->setChecked(s.EnableTDM != 0);
    gainEdit_->setText(Fixed(s.Gain[c], 5, 2));
    overallGainEdit_->setText(Fixed(s.OverallGain[c], 5, 2));
    SetIndexQuietly(syncModeList_, s.sync_mode);
    if (s.InpADC[c] >= 0 && s.InpADC[c] < 4)
        adcButtons_[static_cast<size_t>(s.InpADC[c])]->setChecked(true);
    outputRatePanel_->setText(Kilo(UpdateOutputRate(ws_, ch))); // 11
    overallGainPanel_->setText(Fixed(OverallGainOf(ws_, ch, cicGain_[c]), 5, 2));
    const std::string shiftError = Recompute(ws_);               // 12
    pfirGainPanel_->setText(Fixed(filter.summary.dcGain, 5, 3)); // 13
    SetIndexQuietly(portList_, ws_.store.cic[c].mix_rcv_sel);
    SetIndexQuietly(filterKindList_, s.IndexFilter);
    nEdit_->setText(QString::number(s.NumTapsFilter));
    deviationEdit_->setText(QString::number(s.Deviation));
    RefreshOpenWindows();                    // 14
    obkatkaBox_->setChecked(s.Obkatka != 0); // 15
    shiftEdit_->setText(QString::number(ws_.store.ch[c].fir_shift));
    sckDivEdit_->setText(QString::number(s.sck_div));
    scaleFirEdit_->setText(Fixed(s.scaleFir, 3, 2));
    MarkEditsShown();
    s.Refreshing = false;
    ShowShiftError(shiftError);
}

void TGForm::MarkEditsShown() {
    for (const auto& edit : edits_)
        MarkShown(edit.first);
}

void TGForm::RefreshOpenWindows() {
    if (!windows_) return;
    for (ModelWindow* w : windows_->RefreshOrder())
        if (w && w->IsOpen()) w->RefreshEdits();
}

void TGForm::FollowUpResponse() {
    if (windows_) {
        if (windows_->cic && windows_->cic->IsOpen()) windows_->cic->DrawCicPlot();
        if (windows_->pfir && windows_->pfir->IsOpen())
            windows_->pfir->DrawPfirPlot(
                ws_.filters[static_cast<size_t>(Channel())].summary.usedLength);
    }
    plot_->RefreshMainPlot();
}

bool TGForm::SetupPfirOfCurrent() {
    const std::string error = SetupChannelPfir(ws_, Channel());
    ShowShiftError(error);
    return error.empty();
}

void TGForm::ShowShiftError(const std::string& error) {
    if (!error.empty()) dialogs_.Error(this, Text(error));
}

void TGForm::ShowCoefficientErrors(const std::vector<std::vector<std::string>>& errors) {
    if (!windows_ || !windows_->errFileCoeff) return;
    for (const auto& lines : errors) {
        windows_->errFileCoeff->SetLines(lines);
        dialogs_.RunModal(windows_->errFileCoeff);
    }
}

void TGForm::CicDecimationEntered() {
    const auto typed = ReadIntField(cicDecEdit_, dialogs_);
    if (!typed) return;
    cicDecEdit_->setText(QString::number(NormaliseCicDecimation(ws_.settings, *typed)));
    if (!CommitControls()) return;
    RefreshMainWindow();
    if (!SetupPfirOfCurrent()) return;
    FollowUpResponse();
    RefreshMainWindow();
}

void TGForm::CicStep(int step) {
    const auto value = ReadIntField(cicDecEdit_, dialogs_);
    if (!value) return;
    cicDecEdit_->setText(QString::number(StepCicDecimation(ws_.settings, *value, step)));
    if (!CommitControls()) return;
    RefreshMainWindow();
    if (!SetupPfirOfCurrent()) return;
    FollowUpResponse();
    RefreshMainWindow();
}

void TGForm::ModeChanged(int mode) {
    if (mode < 0) return;
    ChangeInputMode(ws_, mode);
    RefreshMainWindow();
    ShowShiftError(SetupAllChannelPfirs(ws_));
    RefreshMainWindow();
    FollowUpResponse();
}

void TGForm::ChannelEnableClicked() {
    std::array<bool, 4> checked{};
    for (size_t n = 0; n < 4; ++n)
        checked[n] = enableBoxes_[n]->isChecked();
    SetChannelEnables(ws_.settings, checked);
    RefreshMainWindow();
}

void TGForm::ChannelChosen(int channel) {
    ws_.settings.CurrentChannel = channel;
    RefreshMainWindow();
    FollowUpResponse();
}

void TGForm::AdcChosen(int adc) {
    ws_.settings.InpADC[static_cast<size_t>(Channel())] = adc;
    RefreshMainWindow();
}

void TGForm::ApplyToAll() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto errors = ApplyCurrentChannelToAll(ws_);
    QApplication::restoreOverrideCursor();
    ShowCoefficientErrors(errors);
}

void TGForm::OpenWindow(ModelWindow* window) {
    if (window) window->Open();
}

// ---------------------------------------------------------------- start-up and shutdown

void TGForm::ApplyModuleTypeToControls() {
    enbWrite_->setEnabled(false);
    const bool inputs23 = ModuleOf(ws_.moduleType).adcInputs23;
    adcButtons_[2]->setVisible(inputs23);
    adcButtons_[3]->setVisible(inputs23);
}

void TGForm::FormShow() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const StartUpResult r = RunStartUp(ws_);
    const DdcSettings& s = ws_.settings;
    const ModuleInfo& module = ModuleOf(ws_.moduleType);
    setWindowTitle(QStringLiteral("Конфигуратор DDC GC5016 для ") + QString::fromUtf8(module.name));
    ApplyModuleTypeToControls();
    {
        const QSignalBlocker block(modeList_);
        modeList_->clear();
        for (int m = 0; m < module.modeCount; ++m)
            modeList_->addItem(QString::fromUtf8(kModeNames[static_cast<size_t>(m)]));
    }
    QApplication::restoreOverrideCursor();
    // The error windows of the coefficient files come once the main window stands on the
    // screen, one after the other in channel order.
    QTimer::singleShot(0, this,
                       [this, errors = r.coefficientErrors] { ShowCoefficientErrors(errors); });
    plot_->RefreshMainPlot();
    RefreshMainWindow();
    plot_->StartDeferredDraw();
    manualShiftEdit_->setText(QString::number(s.shiftFir));
    MarkShown(manualShiftEdit_);
    ws_.shiftControls.shiftText = std::to_string(s.shiftFir);
    ShowShiftError(r.shiftError);
}

void TGForm::FormClose() {
    // The mode list shows ModeOfInput; the shutdown save stores the working CIC decimations.
    ShutdownSave(ws_);
}

// ---------------------------------------------------------------- "Считать", "Записать", "Файл"

void TGForm::ReadSettings() {
    const QString path =
        dialogs_.OpenFile(this, QStringLiteral("Считать"), Text(ws_.ConfigsDir().string()),
                          QStringLiteral("RO5016Vorl (*.lab)"));
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ReadResult r = ReadConfiguration(ws_, path.toStdString());
    ApplyModuleTypeToControls();
    QApplication::restoreOverrideCursor();
    ShowCoefficientErrors(r.coefficientErrors);
    ShowShiftError(r.shiftError);
    plot_->RefreshMainPlot();
    RefreshMainWindow();
    plot_->StartDeferredDraw();
    RefreshOpenWindows();
}

void TGForm::WriteSettings() {
    // The mode list always shows ModeOfInput, whose store takes the working CIC decimations.
    const MessageLines refusal = PrepareSave(ws_);
    if (!refusal.empty() && windows_) {
        if (refusal == DecimationsDifferLines()) {
            ShowForward(windows_->errDecim);
        } else {
            windows_->errMinDecim->SetLines(refusal);
            ShowForward(windows_->errMinDecim);
        }
        return;
    }
    const QString path =
        dialogs_.SaveFile(this, QStringLiteral("Записать"), Text(ws_.ConfigsDir().string()),
                          QStringLiteral("RO5016Vor (*.lab)"), QStringLiteral("lab"));
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SaveResult r = WritePreparedConfiguration(ws_, path.toStdString());
    QApplication::restoreOverrideCursor();
    QStringList failures;
    if (!r.settingsWritten)
        failures << NotWritten(QStringLiteral("Файл настроек"), path.toStdString(),
                               r.settingsError);
    if (!r.programWritten)
        failures << NotWritten(QStringLiteral("Файл программы"), r.programPath, r.programError);
    if (!failures.isEmpty()) dialogs_.Error(this, failures.join(QLatin1Char('\n')));
    RefreshMainWindow();
}

void TGForm::ChooseFile() {
    const QString path =
        dialogs_.OpenFile(this, QStringLiteral("Файл"), Text(ws_.FiltersDir().string()),
                          QStringLiteral("PFIR5016 (*.taps)"));
    if (path.isEmpty()) return;
    LoadChosenFile(path.toStdString());
}

void TGForm::LoadChosenFile(const std::filesystem::path& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const MessageLines error = ChooseCoefficientFile(ws_, path);
    QApplication::restoreOverrideCursor();
    if (!error.empty()) ShowCoefficientErrors({error});
    plot_->RefreshMainPlot();
    plot_->StartDeferredDraw();
    RefreshMainWindow();
    if (windows_) {
        if (windows_->cic && windows_->cic->IsOpen()) windows_->cic->DrawCicPlot();
        if (windows_->pfir && windows_->pfir->IsOpen()) windows_->pfir->RefreshEdits();
    }
}

// ---------------------------------------------------------------- debug column

namespace {

// A count panel: red when the count is not 0, the window's normal colour otherwise.
void ShowCount(QLineEdit* panel, int count) {
    panel->setText(QString::number(count));
    SetPanelColour(panel,
                   count != 0 ? QColor(Qt::red) : QApplication::palette().color(QPalette::Window));
}

} // namespace

void TGForm::WriteTable() {
    const std::filesystem::path table = ws_.workDir / "exper.tbl";
    if (!WriteRegisterTableOf(ws_, table))
        dialogs_.Error(this, NotWritten(QStringLiteral("Файл"), table, WriteFailureReason(table)));
}

void TGForm::ReadTable() {
    const QString path =
        dialogs_.OpenFile(this, QStringLiteral("Read *tbl"), Text(ws_.FiltersDir().string()),
                          QStringLiteral("GraychipTbl (*.tbl)"));
    if (path.isEmpty()) return;
    if (!ReadRegisterTableIntoSettings(ws_, path.toStdString())) {
        dialogs_.Error(this, QStringLiteral("Файл %1 не может быть прочитан").arg(path));
        return;
    }
    RefreshMainWindow();
    RefreshOpenWindows();
}

void TGForm::RunWithTool(const std::function<void()>& work) {
    // The tool runs to its end while the window waits; it says so rather than look hung.
    status_->setText(QStringLiteral("Выполняется cmd5016.exe workcmd в %1 …")
                         .arg(Text(ToolFolder(ws_.workDir).string())));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    status_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    work();
    QApplication::restoreOverrideCursor();
    status_->clear();
}

void TGForm::WriteCmdFile() {
    RunWithTool([this] { WriteCmdFileAndRunTool(ws_); });
}

void TGForm::WritePrg() {
    WritePrgResult r;
    RunWithTool([this, &r] { r = WritePrgWithTool(ws_); });
    ShowCount(orderPanel_, r.pages.orderDifferences);
    ShowCount(sequencePanel_, r.pages.sequencingDifferences);
}

void TGForm::Compare() {
    const ToolComparisonResult r = CompareWithToolTable(ws_);
    ShowCount(compPanel_, r.report.count);
}

void TGForm::Gc101ToPrg() {
    const QString path =
        dialogs_.OpenFile(this, QStringLiteral("gc101->prg"), Text((ws_.workDir / "Appl").string()),
                          QStringLiteral("cmd5016 (*.gc101)"));
    if (path.isEmpty()) return;
    const std::filesystem::path picked = path.toStdString();
    const std::filesystem::path prg = Gc101ProgramPath(ws_, picked);
    const Gc101ConversionResult r = ConvertGc101ToProgramFile(ws_, picked, prg);
    if (r.linesRead < 0)
        dialogs_.Error(
            this,
            QStringLiteral("Файл %1 не может быть прочитан; файл программы не записан").arg(path));
    else if (!r.written)
        dialogs_.Error(this,
                       NotWritten(QStringLiteral("Файл программы"), prg, WriteFailureReason(prg)));
}

void TGForm::ReadBeRamPages() {
    ReadBeRam(ws_.workDir, ws_.gc101, ws_.beRam);
}

void TGForm::WriteFilter() {
    const QString path = dialogs_.SaveFile(
        this, QStringLiteral("WriteFilter"), Text(ws_.FiltersDir().string()),
        QStringLiteral("GC5016Taps (*.taps)"), QString::fromLatin1(kGeneratorDefaultExtension));
    if (path.isEmpty()) return;
    const auto n = ReadIntField(nEdit_, dialogs_);
    if (!n) return;
    FilterGeneratorInputs inputs = GeneratorInputsFrom(ws_.settings);
    inputs.n = *n;
    const FilterGenerationResult r = GenerateFilterFiles(path.toStdString(), inputs);
    if (!r.refusal.empty()) {
        dialogs_.Error(this, Text(r.refusal));
        return;
    }
    if (!r.written && !r.files.empty())
        dialogs_.Error(this, NotWritten(QStringLiteral("Файл"), r.files.front(),
                                        WriteFailureReason(r.files.front())));
    if (r.chirp) {
        // The sums come as II, QQ, I, Q; the fields stand as I, Q, II, QQ.
        const auto sums = r.chirp->SumTexts();
        sumEdits_[2]->setText(Text(sums[0]));
        sumEdits_[3]->setText(Text(sums[1]));
        sumEdits_[0]->setText(Text(sums[2]));
        sumEdits_[1]->setText(Text(sums[3]));
    }
    if (CommitControls()) RefreshMainWindow();
}

void TGForm::DfdpToFilter() {
    const QString path = dialogs_.OpenFile(this, QStringLiteral("DFDP->Filter"),
                                           Text((ws_.workDir / "FDFDP").string()),
                                           QStringLiteral("DFDPFilters (*.flt)"));
    if (path.isEmpty()) return;
    ConvertDfdpFile(path.toStdString(), ws_.workDir);
}

} // namespace gc::ui
