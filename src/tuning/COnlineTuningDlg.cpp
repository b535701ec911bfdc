/*
 * Runs the online tuning dialog: a tree on the left lists test channels ("points"), tuning items
 * and an exit line, and picking a line shows either the frequency group or the slider group on the
 * right. Per-point settings live in m_points and per-item slider values in m_nItemValues. The
 * controls are only views of that state, and m_bUpdating keeps the signals they send while being
 * set from the state from writing back into it. The constructor builds the controls and the first
 * show fills them through OnInitDialog. Write then builds Request() from the current point's
 * fields and lists and the current item's value, and sends it over a port opened on m_strPort.
 */
#include "tuning/COnlineTuningDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "link/OnlineTuningWrite.h"
#include "link/TraceFile.h"
#include "link/TuningProtocol.h"
#include "link/TuningTexts.h"
#include "tuning/TuningLinkHost.h"

namespace {

// The constants hold the source texts under the dialog's context; tr() translates them where they
// are shown.
constexpr const char* kTextChooseFirst = QT_TRANSLATE_NOOP("COnlineTuningDlg", "Please Choose Frequency first");
constexpr const char* kTextDebugFrequency = QT_TRANSLATE_NOOP("COnlineTuningDlg", "Debug Frequency");
constexpr const char* kTextDebugItem = QT_TRANSLATE_NOOP("COnlineTuningDlg", "Debug Item");
constexpr const char* kTextExitDebug = QT_TRANSLATE_NOOP("COnlineTuningDlg", "Exit Debug");
constexpr const char* kTextPosition = QT_TRANSLATE_NOOP("COnlineTuningDlg", "Current Position:");
constexpr const char* kTextNothingVisible = QT_TRANSLATE_NOOP("COnlineTuningDlg", " There are no Visible information");

// Tree items carry what they stand for.
constexpr int kRolePoint = Qt::UserRole;
// Points and items use separate roles, so each line carries only its own kind of value;
// OnSelChangedTree reads the role that matches the line's parent.
constexpr int kRoleItem = Qt::UserRole + 1;

// Texts from the tuning tables arrive as UTF-8 and are shown untranslated.
QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

// Request sends the field's text as it stands, so the shown format is also the format the frame
// gets.
QString FieldText(double mhz)
{
    return QString::fromStdString(mr::FormatTuningFrequency(mhz));
}

// Buttons in one group exclude each other; the group is parented to the dialog and is not kept
// anywhere else.
QRadioButton* Choice(const QString& caption, QButtonGroup* group, QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    group->addButton(button);
    return button;
}

}  // namespace

// The controls exist from here on, but their contents are set only at the first show, so that
// m_dBaseFrequency and m_strPort can be set in between.
COnlineTuningDlg::COnlineTuningDlg(mr::TransferHost& host, mr::LineOpener opener, QWidget* parent)
    : QDialog(parent), m_host(host), m_opener(std::move(opener))
{
    setObjectName(QStringLiteral("COnlineTuningDlg"));
    setWindowTitle(tr("Online Tuning"));
    CreateControls();
}

void COnlineTuningDlg::CreateControls()
{
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setAccessibleName(tr("Tuning points and items"));
    m_tree->setColumnCount(1);
    m_tree->setRootIsDecorated(true);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The tree has a fixed width of one and a half times this text, so all extra width goes to the
    // right side, which has stretch 1 in the top layout.
    m_tree->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Low Power Voltage")) * 3 / 2);

    m_wndTitle = new QLabel(this);
    QFont titleFont = m_wndTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    m_wndTitle->setFont(titleFont);

    m_btnDefaults = new QPushButton(tr("Defaults"), this);
    m_btnDefaults->setAutoDefault(false);  // Enter on it is handled once, by the dialog
    m_btnDefaults->setToolTip(tr("Back to the factory values of what is shown"));

    // The test channel.
    m_groupFrequency = new QGroupBox(tr("Test channel"), this);
    m_editRx = new QLineEdit(m_groupFrequency);
    m_editTx = new QLineEdit(m_groupFrequency);
    for (QLineEdit* edit : {m_editRx, m_editTx}) {
        // The minimum width fits four integer digits and six decimals, for example 0433.925000.
        edit->setMaxLength(16);
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000.000000")));
    }
    m_comboRx = new CDropDownList(m_groupFrequency);
    m_comboTx = new CDropDownList(m_groupFrequency);
    auto* rxKinds = new QButtonGroup(this);
    auto* txKinds = new QButtonGroup(this);
    auto* steps = new QButtonGroup(this);
    auto* options = new QButtonGroup(this);
    m_radioRxTone = Choice(tr("Tone"), rxKinds, m_groupFrequency);
    m_radioRxCode = Choice(tr("Code"), rxKinds, m_groupFrequency);
    m_radioTxTone = Choice(tr("Tone"), txKinds, m_groupFrequency);
    m_radioTxCode = Choice(tr("Code"), txKinds, m_groupFrequency);
    m_radioStep5 = Choice(QStringLiteral("5 kHz"), steps, m_groupFrequency);
    m_radioStep625 = Choice(QStringLiteral("6.25 kHz"), steps, m_groupFrequency);
    m_radioOption1 = Choice(QStringLiteral("1"), options, m_groupFrequency);
    m_radioOption2 = Choice(QStringLiteral("2"), options, m_groupFrequency);

    auto* frequencyGrid = new QGridLayout(m_groupFrequency);
    // The label is the field's buddy so that its mnemonic focuses the field; each row fills
    // columns 0 to 5 with the label, field, unit, the two kind buttons and the list.
    auto row = [&](int r, const QString& caption, QWidget* field, QRadioButton* a, QRadioButton* b, QComboBox* list) {
        auto* label = new QLabel(caption, m_groupFrequency);
        label->setBuddy(field);
        field->setAccessibleName(caption);
        list->setAccessibleName(tr("%1: tone or code").arg(caption));
        frequencyGrid->addWidget(label, r, 0);
        frequencyGrid->addWidget(field, r, 1);
        frequencyGrid->addWidget(new QLabel(QStringLiteral("MHz"), m_groupFrequency), r, 2);
        frequencyGrid->addWidget(a, r, 3);
        frequencyGrid->addWidget(b, r, 4);
        frequencyGrid->addWidget(list, r, 5);
    };
    row(0, tr("RX frequency"), m_editRx, m_radioRxTone, m_radioRxCode, m_comboRx);
    row(1, tr("TX frequency"), m_editTx, m_radioTxTone, m_radioTxCode, m_comboTx);
    frequencyGrid->addWidget(new QLabel(tr("Step"), m_groupFrequency), 2, 0);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(m_radioStep5);
    stepRow->addWidget(m_radioStep625);
    stepRow->addSpacing(fontMetrics().averageCharWidth() * 4);
    stepRow->addWidget(new QLabel(tr("Option"), m_groupFrequency));
    stepRow->addWidget(m_radioOption1);
    stepRow->addWidget(m_radioOption2);
    stepRow->addStretch(1);
    // The step and option row spans columns 1 to 5 under the fields, and column 5 (the lists)
    // takes the extra width.
    frequencyGrid->addLayout(stepRow, 2, 1, 1, 5);
    frequencyGrid->setColumnStretch(5, 1);

    // The tuning value.
    m_groupDebug = new QGroupBox(tr("Tuning value"), this);
    m_slider = new QSlider(Qt::Horizontal, m_groupDebug);
    m_slider->setAccessibleName(tr("Tuning value"));
    m_slider->setTickPosition(QSlider::TicksBelow);
    // Ticks and page steps are 16 apart over the range OnInitDialog sets; the 0 and 255 end labels
    // are fixed text.
    m_slider->setTickInterval(16);
    m_slider->setPageStep(16);
    m_wndPosition = new QLabel(m_groupDebug);
    // The width is wide enough for the prefix and four digits, so the label does not resize as the
    // slider moves.
    m_wndPosition->setMinimumWidth(fontMetrics().horizontalAdvance(tr(kTextPosition) + QStringLiteral("0000")));
    m_btnWrite = new QPushButton(tr("Write to radio"), m_groupDebug);
    auto* choices = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_radioChoice.size(); ++i)
        m_radioChoice[i] = Choice(QString::number(i + 1), choices, m_groupDebug);
    auto* debugGrid = new QGridLayout(m_groupDebug);
    debugGrid->addWidget(new QLabel(QStringLiteral("0"), m_groupDebug), 0, 0);
    debugGrid->addWidget(m_slider, 0, 1);
    debugGrid->addWidget(new QLabel(QStringLiteral("255"), m_groupDebug), 0, 2);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(m_wndPosition);
    choiceRow->addStretch(1);
    for (QRadioButton* choice : m_radioChoice)
        choiceRow->addWidget(choice);
    choiceRow->addStretch(1);
    choiceRow->addWidget(m_btnWrite);
    debugGrid->addLayout(choiceRow, 1, 0, 1, 3);
    debugGrid->setColumnStretch(1, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(m_wndTitle);
    right->addWidget(m_groupFrequency);
    right->addWidget(m_groupDebug);
    right->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_btnDefaults);
    right->addLayout(bottom);
    auto* top = new QHBoxLayout(this);
    top->addWidget(m_tree);
    top->addLayout(right, 1);

    // Nothing shown on the right until the first choice; keep the place the groups need.
    const int groupsHeight = m_groupFrequency->sizeHint().height() + m_groupDebug->sizeHint().height();
    // Both groups are hidden at first, so without these minimums the dialog would open too small
    // to show them. The height sums both groups, three title heights and the button; the width
    // adds 40 pixels to the tree and the frequency group.
    setMinimumHeight(groupsHeight + m_wndTitle->sizeHint().height() * 3 + m_btnDefaults->sizeHint().height());
    setMinimumWidth(m_tree->minimumWidth() + m_groupFrequency->sizeHint().width() + 40);

    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { OnSelChangedTree(item); });
    connect(m_btnDefaults, &QPushButton::clicked, this, &COnlineTuningDlg::OnDefaults);
    connect(m_btnWrite, &QPushButton::clicked, this, &COnlineTuningDlg::OnWriteTuning);
    // toggled also fires for the button being turned off; only the one turned on acts, and
    // OnListKind also ignores changes made while m_bUpdating is set.
    connect(m_radioRxTone, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OnListKind(true, mr::SignallingList::kTones);
    });
    connect(m_radioRxCode, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OnListKind(true, mr::SignallingList::kCodes);
    });
    connect(m_radioTxTone, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OnListKind(false, mr::SignallingList::kTones);
    });
    connect(m_radioTxCode, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            OnListKind(false, mr::SignallingList::kCodes);
    });
    // These are ignored while the controls are being set from the state, so OnInitDialog and
    // ShowPoint never store into whichever point is current at that moment.
    connect(m_radioStep5, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_bUpdating)
            Current().step = 0;
    });
    connect(m_radioStep625, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_bUpdating)
            Current().step = 1;
    });
    connect(m_radioOption1, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_bUpdating)
            Current().option = 0;
    });
    connect(m_radioOption2, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_bUpdating)
            Current().option = 1;
    });
    // The list's selection becomes the point's choice when its drop-down closes, picked or not.
    connect(m_comboRx, &CDropDownList::CloseUp, this, [this] { Current().rxIndex = m_comboRx->currentIndex(); });
    // Filling a list never closes a drop-down, so FillList cannot overwrite the stored index; only
    // a user's closing does.
    connect(m_comboTx, &CDropDownList::CloseUp, this, [this] { Current().txIndex = m_comboTx->currentIndex(); });
    // While ShowItemValue sets the slider, this is skipped, because ShowItemValue stores nothing
    // and writes the position text itself.
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        if (m_bUpdating)
            return;
        m_nItemValues[static_cast<std::size_t>(m_nCurrentItem)] = value;
        m_wndPosition->setText(tr(kTextPosition) + QString::number(value));
    });

    // Every child that exists now sends its events through eventFilter first, so Enter is seen
    // before the control handles it; widgets created later are not watched.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// m_bInitialised lets OnInitDialog run only on the first show; a later show keeps the state as it
// was left.
void COnlineTuningDlg::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void COnlineTuningDlg::OnInitDialog()
{
    // The flag stays set through the whole reset, so the radio buttons and slider set below store
    // nothing.
    m_bUpdating = true;
    m_tree->clear();
    m_itemFrequencies = new QTreeWidgetItem(m_tree, {tr(kTextDebugFrequency)});
    // PointItem finds a line by the child index equal to the point's value, which matches as long
    // as kFrequencyPoints lists the points in that order from zero; the same holds for items and
    // TuningItemLine.
    for (const mr::FrequencyPoint point : mr::kFrequencyPoints) {
        auto* line = new QTreeWidgetItem(m_itemFrequencies, {Text(mr::PointInfo(point).text)});
        line->setData(0, kRolePoint, static_cast<int>(point));
    }
    m_itemItems = new QTreeWidgetItem(m_tree, {tr(kTextDebugItem)});
    for (const mr::TuningItem item : mr::kTuningItems) {
        auto* line = new QTreeWidgetItem(m_itemItems, {Text(mr::ItemInfo(item).text)});
        line->setData(0, kRoleItem, static_cast<int>(item));
    }
    m_itemExit = new QTreeWidgetItem(m_tree, {tr(kTextExitDebug)});
    m_itemFrequencies->setExpanded(true);
    m_itemItems->setExpanded(false);
    // With no current line, the first click on any line emits currentItemChanged.
    m_tree->setCurrentItem(nullptr);

    m_wndTitle->setText(tr(kTextChooseFirst));
    m_radioRxTone->setChecked(true);
    m_radioTxTone->setChecked(true);
    m_radioChoice[0]->setChecked(true);
    m_radioStep5->setChecked(true);
    m_radioOption1->setChecked(true);
    // Both lists start with the tone entries at their first entry, matching the Tone buttons
    // checked above.
    FillList(m_comboRx, mr::SignallingList::kTones, 0);
    FillList(m_comboTx, mr::SignallingList::kTones, 0);

    // Each point's RX and TX start at its default, derived from the base frequency the command set
    // before the dialog ran.
    for (const mr::FrequencyPoint point : mr::kFrequencyPoints) {
        PointState& state = m_points[static_cast<std::size_t>(point)];
        state = PointState{};
        state.rxMHz = state.txMHz = mr::DefaultFrequencyMHz(point, m_dBaseFrequency);
    }
    m_nCurrentPoint = mr::FrequencyPoint::kHigh;
    m_nCurrentItem = mr::TuningItem::kTxFrequency;
    m_nItemValues.fill(0);
    // The defaults button stays hidden until the first line under a heading is picked.
    m_bFirstChoicePending = true;
    m_slider->setRange(0, mr::kTuningValueMax);
    m_slider->setValue(0);

    m_groupFrequency->hide();
    m_groupDebug->hide();
    m_btnDefaults->hide();
    m_bUpdating = false;
}

QTreeWidgetItem* COnlineTuningDlg::PointItem(mr::FrequencyPoint point) const
{
    // This is null before OnInitDialog has built the tree.
    return m_itemFrequencies ? m_itemFrequencies->child(static_cast<int>(point)) : nullptr;
}

QTreeWidgetItem* COnlineTuningDlg::TuningItemLine(mr::TuningItem item) const
{
    return m_itemItems ? m_itemItems->child(static_cast<int>(item)) : nullptr;
}

// The exit line closes the dialog as accepted. A heading line has no parent and leaves the right
// side as it was; the first pick under a heading reveals the defaults button.
void COnlineTuningDlg::OnSelChangedTree(QTreeWidgetItem* item)
{
    if (!item || m_bUpdating)
        return;
    if (item == m_itemExit) {
        accept();
        return;
    }
    QTreeWidgetItem* parent = item->parent();
    if (!parent)
        return;
    if (m_bFirstChoicePending) {
        m_bFirstChoicePending = false;
        m_btnDefaults->show();
    }
    // OnDefaults later decides what to reset by which of these two groups is visible.
    const bool frequencies = parent == m_itemFrequencies;
    m_groupFrequency->setVisible(frequencies);
    m_groupDebug->setVisible(!frequencies);
    if (frequencies) {
        ShowPoint(static_cast<mr::FrequencyPoint>(item->data(0, kRolePoint).toInt()));
        return;
    }
    // The item stays current after a point is picked, so Request still uses this item's code and
    // value; until an item is picked, it is kTxFrequency.
    m_nCurrentItem = static_cast<mr::TuningItem>(item->data(0, kRoleItem).toInt());
    ShowItemValue();
}

void COnlineTuningDlg::ShowPoint(mr::FrequencyPoint point)
{
    m_wndTitle->setText(Text(mr::PointInfo(point).title));
    m_nCurrentPoint = point;
    const PointState& state = Current();
    m_editRx->setText(FieldText(state.rxMHz));
    m_editTx->setText(FieldText(state.txMHz));
    // The buttons are set silently so that toggles do not reach OnListKind, which would refill the
    // lists at entry 0. The lists are filled afterwards from the stored kind and index. Example:
    // rxKind kCodes with rxIndex 5 silently checks Code, then fills the RX list with codes and
    // selects entry 5.
    m_bUpdating = true;
    (state.step == 0 ? m_radioStep5 : m_radioStep625)->setChecked(true);
    (state.option == 0 ? m_radioOption1 : m_radioOption2)->setChecked(true);
    (state.rxKind == mr::SignallingList::kTones ? m_radioRxTone : m_radioRxCode)->setChecked(true);
    (state.txKind == mr::SignallingList::kTones ? m_radioTxTone : m_radioTxCode)->setChecked(true);
    m_bUpdating = false;
    FillList(m_comboRx, state.rxKind, state.rxIndex);
    FillList(m_comboTx, state.txKind, state.txIndex);
}

void COnlineTuningDlg::ShowItemValue()
{
    const int value = m_nItemValues[static_cast<std::size_t>(m_nCurrentItem)];
    m_bUpdating = true;
    m_slider->setValue(value);
    m_bUpdating = false;
    m_wndPosition->setText(tr(kTextPosition) + QString::number(value));
}

// An index past the end falls back to the first entry; for example, index 40 in a 39-entry list
// shows entry 0.
void COnlineTuningDlg::FillList(QComboBox* list, mr::SignallingList kind, int index)
{
    list->clear();
    for (const std::string& entry : mr::SignallingEntries(kind))
        list->addItem(QString::fromStdString(entry));
    list->setCurrentIndex(index < list->count() ? index : 0);
}

void COnlineTuningDlg::OnListKind(bool receive, mr::SignallingList kind)
{
    // Only a real change of the marked button: the list starts again at its first entry, and
    // the point keeps its stored choice until the user picks from the list.
    if (m_bUpdating)
        return;
    PointState& state = Current();
    (receive ? state.rxKind : state.txKind) = kind;
    FillList(receive ? m_comboRx : m_comboTx, kind, 0);
}

// The debug group's case resets only the current item's value to its default from ItemInfo. The
// frequency group's case resets the whole point. Neither group is visible only before the first
// choice.
void COnlineTuningDlg::OnDefaults()
{
    if (m_groupDebug->isVisible()) {
        m_nItemValues[static_cast<std::size_t>(m_nCurrentItem)] = mr::ItemInfo(m_nCurrentItem).defaultValue;
        ShowItemValue();
        return;
    }
    if (m_groupFrequency->isVisible()) {
        // Frequencies, grid, option, both list kinds and both choices back to the start.
        PointState& state = Current();
        state = PointState{};
        state.rxMHz = state.txMHz = mr::DefaultFrequencyMHz(m_nCurrentPoint, m_dBaseFrequency);
        ShowPoint(m_nCurrentPoint);
        return;
    }
    m_host.ShowMessage(tr(kTextNothingVisible).toStdString());
}

void COnlineTuningDlg::NormaliseField(QLineEdit* field)
{
    // The grid comes from the step buttons, which ShowPoint sets from the point's state.
    const mr::FrequencyGrid grid = m_radioStep5->isChecked() ? mr::FrequencyGrid::k5kHz : mr::FrequencyGrid::k6_25kHz;
    field->setText(
        QString::fromStdString(mr::NormaliseFrequencyText(field->text().toStdString(), m_dBaseFrequency, grid)));
}

bool COnlineTuningDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (PreTranslateMessage(watched, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Returning true consumes the key, so Enter never reaches the dialog's default button. The Write
// button keeps its own Enter and writes. The Defaults button runs OnDefaults once. The frequency
// fields are normalised to the grid before focus moves on. Any other control just passes focus on.
bool COnlineTuningDlg::PreTranslateMessage(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus == m_btnWrite)
        return false;  // the button's own Enter: it writes
    if (focus == m_btnDefaults) {
        OnDefaults();
        return true;
    }
    if (focus == m_editRx || focus == m_editTx)
        NormaliseField(static_cast<QLineEdit*>(focus));
    focusNextChild();
    return true;
}

mr::OnlineTuningRequest COnlineTuningDlg::Request() const
{
    mr::OnlineTuningRequest request;
    request.itemCode = mr::ItemInfo(m_nCurrentItem).code;
    // The fields keep their texts while hidden: what they hold now is sent.
    request.frequencies = mr::FrequencyFrame(m_editRx->text().toStdString(), m_editTx->text().toStdString());
    // The lists' shown texts are sent, not the stored indices, together with the slider value of
    // the current item.
    request.settings = mr::SettingsFrame(m_comboRx->currentText().toStdString(), m_comboTx->currentText().toStdString(),
                                         m_nItemValues[static_cast<std::size_t>(m_nCurrentItem)]);
    return request;
}

void COnlineTuningDlg::OnWriteTuning()
{
    if (m_bWriting)
        return;
    // m_bWriting and the disabled button block a second write while the host's pauses and
    // questions may process events.
    m_bWriting = true;
    m_btnWrite->setEnabled(false);
    QPointer<COnlineTuningDlg> self(this);
    {
        // The scope destroys the host wrapper and the port before the dialog is checked again.
        mr::TuningLinkHost host(m_host);
        mr::RadioPort port(m_opener);
        // An empty sink means no tracing; the header line is written only when there is one.
        const mr::TracingSerialLine::Sink trace = mr::TraceSinkFromEnvironment();
        port.TraceTo(trace);
        if (!port.Open(m_strPort.toStdString(), mr::kOnlineTuningTimeouts)) {
            host.ShowMessage(mr::kTextTuneOpenFailed);
        } else {
            if (trace)
                trace("-- online tuning " + m_strPort.toStdString() + " on " + port.Device());
            // The callback turns the radio's answer bytes into the message shown when its
            // handshake answer is not the one online tuning needs.
            mr::RunOnlineTuningWrite(port, host, Request(), [this](const std::vector<std::uint8_t>& answer) {
                return tr("对讲机对编程请求的应答是 %1，而在线调试需要另一种握手应答：0x06。")
                    .arg(QString::fromStdString(mr::AnswerBytesText(answer)))
                    .toStdString();
            });
        }
    }
    // self is null if the dialog was destroyed during the write; then no member may be touched.
    if (!self)
        return;
    m_bWriting = false;
    m_btnWrite->setEnabled(true);
}
