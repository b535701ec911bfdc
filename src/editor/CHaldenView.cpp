#include "editor/CHaldenView.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QValidator>

#include "desktop/AccessibleNames.h"
#include "desktop/DialogUnits.h"
#include "desktop/MessageBoxes.h"
#include "desktop/TemplateFont.h"
#include "editor/CHaldenDoc.h"
#include "editor/CMSFlexGrid.h"
#include "frontend/DisplayWord.h"
#include "frontend/MessageText.h"
#include "link/PortNames.h"
#include "model/SinFile.h"
#include "model/TextDump.h"
#include "model/ToneTable.h"

namespace {

// The ANI edit shows typed letters in upper case, as the radio keeps them.
class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

constexpr int kCommandWordMax = 6;
constexpr int kAniMax = 8;

constexpr const char* kHintCombo = QT_TRANSLATE_NOOP("CHaldenView", "请点击组合框右边的箭头按钮以进行选择");
constexpr const char* kHintGrid =
    QT_TRANSLATE_NOOP("CHaldenView", "请单击格子进入编辑状态或直接输入数字,如需帮助，请按F1键");
constexpr const char* kHintOther = QT_TRANSLATE_NOOP("CHaldenView", "如需帮助，请按F1键");
constexpr const char* kGroupTitle = QT_TRANSLATE_NOOP("CHaldenView", "整机设置");
constexpr const char* kChannelsLabel = QT_TRANSLATE_NOOP("CHaldenView", "信道：");
constexpr const char* kTableName = QT_TRANSLATE_NOOP("CHaldenView", "信道表");

QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

}  // namespace

CHaldenView::CHaldenView(CHaldenDoc* document, QWidget* parent) : QWidget(parent), m_pDocument(document)
{
    setFont(mr::TemplateFont(QStringLiteral("Times New Roman"), 8));
    CreateControls();
    LayOutForm();
    m_radioBusy.OnChange([this](bool busy) {
        emit LinkBusyChanged(busy);
        if (!busy)
            RadioFreed();
    });
    if (m_pDocument)
        m_pDocument->SetView(this);
}

CHaldenView::~CHaldenView()
{
    // A transfer's hold given back while the view goes away tells nobody.
    m_radioBusy.OnChange({});
    DisconnectProgressDialog();
    if (m_pDocument && m_pDocument->GetView() == this)
        m_pDocument->SetView(nullptr);
}

void CHaldenView::CreateControls()
{
    // Created in the form's tab order; the group box first so it lies under its fields.
    m_groupSettings = new QGroupBox(tr(kGroupTitle), this);
    m_groupSettings->setObjectName(QStringLiteral("groupSettings"));

    m_comboModel = new QComboBox(this);
    m_comboModel->setObjectName(QStringLiteral("comboModel"));
    m_comboModel->setEditable(true);
    m_comboModel->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : mr::kModelItems)
        m_comboModel->addItem(Text(item));

    m_comboBand = new QComboBox(this);
    m_comboBand->setObjectName(QStringLiteral("comboBand"));
    m_comboBand->setEditable(true);
    m_comboBand->setInsertPolicy(QComboBox::NoInsert);
    for (const char* item : mr::kBandItems)
        m_comboBand->addItem(Text(item));

    m_editCommandWord = new QLineEdit(this);
    m_editCommandWord->setObjectName(QStringLiteral("editCommandWord"));
    m_editCommandWord->setMaxLength(kCommandWordMax);
    m_editCommandWord->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_editCommandWord));

    m_comboPttId = new QComboBox(this);
    m_comboPttId->setObjectName(QStringLiteral("comboPttId"));
    for (const char* item : mr::kPttIdItems)
        m_comboPttId->addItem(mr::DisplayWord("Settings", item), Text(item));

    m_editAni = new QLineEdit(this);
    m_editAni->setObjectName(QStringLiteral("editAni"));
    m_editAni->setMaxLength(kAniMax);
    m_editAni->setValidator(new UpperCaseValidator(m_editAni));

    m_labelChannels = new QLabel(tr(kChannelsLabel), this);

    m_grid = new CMSFlexGrid(mr::kTableRows, mr::kTableColumns, this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_labelChannels->setBuddy(m_grid);
    m_grid->setAccessibleName(tr(kTableName));
    m_grid->setFont(mr::TemplateFont(QStringLiteral("Times New Roman"), 9));

    connect(m_comboModel->lineEdit(), &QLineEdit::textEdited, this, &CHaldenView::OnEditChangeModel);
    connect(m_comboBand->lineEdit(), &QLineEdit::textEdited, this, &CHaldenView::OnEditChangeBand);
    connect(m_editAni, &QLineEdit::textEdited, this, &CHaldenView::OnUpdateAni);
    // A header field's change is a step of the history: a list's choice at once, the keys
    // typed into a field until the user leaves it (or presses Enter) as one step. After the
    // ANI check, which may empty the field.
    for (QComboBox* field : {m_comboModel, m_comboBand, m_comboPttId})
        connect(field, &QComboBox::activated, this, &CHaldenView::OnHeaderEditFinished);
    for (QLineEdit* field : {m_editCommandWord, m_editAni}) {
        connect(field, &QLineEdit::textEdited, this, &CHaldenView::OnHeaderTyped);
        connect(field, &QLineEdit::editingFinished, this, &CHaldenView::OnHeaderEditFinished);
    }

    connect(m_grid, &CMSFlexGrid::DblClick, this, &CHaldenView::OnDblClickGrid);
    connect(m_grid, &CMSFlexGrid::MouseDown, this, &CHaldenView::OnMouseDownGrid);
    connect(m_grid, &CMSFlexGrid::KeyPress, this, &CHaldenView::OnKeyPressGrid);
    connect(m_grid, &CMSFlexGrid::EnterCell, this, &CHaldenView::OnEnterCell);
    connect(m_grid, &CMSFlexGrid::LeaveCell, this, &CHaldenView::OnLeaveCell);
    connect(m_grid, &CMSFlexGrid::RowSelectionChanged, this, &CHaldenView::ChannelSelectionChanged);
    connect(m_grid, &CMSFlexGrid::RowsDragged, this, &CHaldenView::MoveChannelsTo);
    // A screen reader says "off" for a tone cell without one, rather than nothing.
    static constexpr struct {
        const char* text;
        const char* comment;
    } kNoTone = QT_TRANSLATE_NOOP3("CHaldenView", "空", "no tone");
    for (int col : {mr::kColRxTone, mr::kColTxTone})
        m_grid->SetEmptyWord(col, {"CHaldenView", kNoTone.text, kNoTone.comment});
    // A value picked in a list column goes to every selected channel.
    m_grid->SetColumnsForSelection(
        {mr::kColRxTone, mr::kColTxTone, mr::kColBusyLock, mr::kColPower, mr::kColWidth, mr::kColScanAdd});
}

namespace {

// The header fields' labels: text and the template rectangle, in dialog units.
struct HeaderLabel {
    const char* text;
    int x, y, w, h;
};
constexpr HeaderLabel kHeaderLabels[] = {{QT_TRANSLATE_NOOP("CHaldenView", "机型"), 27, 22, 21, 9},
                                         {QT_TRANSLATE_NOOP("CHaldenView", "频段"), 141, 22, 16, 8},
                                         {QT_TRANSLATE_NOOP("CHaldenView", "命令字"), 252, 22, 25, 8},
                                         {QT_TRANSLATE_NOOP("CHaldenView", "PTTID"), 20, 39, 23, 8},
                                         {QT_TRANSLATE_NOOP("CHaldenView", "ANI"), 142, 39, 14, 8}};

}  // namespace

void CHaldenView::PlaceHeaderLabels()
{
    const mr::DialogUnits du(font());
    for (std::size_t i = 0; i < m_headerLabels.size(); ++i) {
        const HeaderLabel& s = kHeaderLabels[i];
        QLabel* label = m_headerLabels[i];
        label->setText(tr(s.text));
        // Each field is named by its label for the keyboard and screen readers.
        mr::SetAccessibleName(label->buddy(), label->text());
        QRect rect = du.Rect(s.x, s.y, s.w, s.h);
        // A label never clips its text, whatever the font's or the language's widths; a longer
        // one grows to the left, away from its field.
        const int right = rect.right();
        rect.setWidth(std::max(rect.width(), label->sizeHint().width()));
        rect.moveRight(right);
        rect.setHeight(std::max(rect.height(), label->sizeHint().height()));
        label->setGeometry(rect);
    }
}

void CHaldenView::LayOutForm()
{
    const mr::DialogUnits du(font());
    QWidget* fields[] = {m_comboModel, m_comboBand, m_editCommandWord, m_comboPttId, m_editAni};
    for (std::size_t i = 0; i < m_headerLabels.size(); ++i) {
        m_headerLabels[i] = new QLabel(this);
        m_headerLabels[i]->setBuddy(fields[i]);
    }
    PlaceHeaderLabels();
    m_groupSettings->setGeometry(du.Rect(8, 8, 356, 50));

    // A combo box's template height includes its drop-down list; the field itself keeps
    // the height its style needs.
    auto placeCombo = [&](QComboBox* combo, int x, int y, int w) {
        combo->setGeometry(du.X(x), du.Y(y), du.X(w), combo->sizeHint().height());
    };
    placeCombo(m_comboModel, 49, 20, 66);
    placeCombo(m_comboBand, 161, 20, 66);
    placeCombo(m_comboPttId, 49, 37, 66);
    auto placeEdit = [&](QLineEdit* edit, int x, int y, int w, int h) {
        QRect rect = du.Rect(x, y, w, h);
        rect.setHeight(std::max(rect.height(), edit->sizeHint().height()));
        edit->setGeometry(rect);
    };
    placeEdit(m_editCommandWord, 283, 19, 66, 13);
    placeEdit(m_editAni, 161, 37, 66, 12);
    // The group box encloses its fields whatever their heights became.
    QRect group = m_groupSettings->geometry();
    const int fieldsBottom = std::max(m_comboPttId->geometry().bottom(), m_editAni->geometry().bottom());
    group.setBottom(std::max(group.bottom(), fieldsBottom + du.Y(4)));
    m_groupSettings->setGeometry(group);

    QRect channels = du.Rect(7, 63, 49, 8);
    channels.moveTop(std::max(channels.top(), group.bottom() + du.Y(3)));
    channels.setHeight(std::max(channels.height(), m_labelChannels->sizeHint().height()));
    m_labelChannels->setGeometry(channels);

    QRect grid = du.Rect(7, 76, 405, 169);
    grid.moveTop(std::max(grid.top(), channels.bottom() + du.Y(3)));
    m_grid->setGeometry(grid);
}

void CHaldenView::CreateEditors()
{
    // Made when the table is first entered rather than with the form: a window that is only
    // looked at never needs them.
    if (m_bEditorsCreated)
        return;
    m_bEditorsCreated = true;
    QWidget* host = m_grid->viewport();
    m_editCell = new QLineEdit(host);
    m_editCell->setObjectName(QStringLiteral("editCell"));
    m_comboBusyLock = new QComboBox(host);
    m_comboBusyLock->setObjectName(QStringLiteral("comboBusyLock"));
    m_comboPower = new QComboBox(host);
    m_comboPower->setObjectName(QStringLiteral("comboPower"));
    m_comboWidth = new QComboBox(host);
    m_comboWidth->setObjectName(QStringLiteral("comboWidth"));
    m_comboScanAdd = new QComboBox(host);
    m_comboScanAdd->setObjectName(QStringLiteral("comboScanAdd"));
    m_comboTone = new QComboBox(host);
    m_comboTone->setObjectName(QStringLiteral("comboTone"));
    m_comboTone->setEditable(true);
    m_comboTone->setInsertPolicy(QComboBox::NoInsert);
    // A tone is committed as typed (matched to the list on the way back), never completed
    // to the first list entry that begins with it: a typed 67 is not 67.0.
    m_comboTone->setCompleter(nullptr);
    for (QWidget* editor : CellEditors()) {
        editor->setFont(font());
        editor->setGeometry(QRect());
        editor->hide();
    }

    const mr::ToneTable& tones = mr::ToneTable::Instance();
    QStringList toneItems;
    toneItems.reserve(tones.Count());
    for (int i = 0; i < tones.Count(); ++i)
        toneItems << QString::fromStdString(tones.At(i));
    m_comboTone->addItems(toneItems);
    // The lists show their words in the chosen language and hand back the table's own word.
    auto addWords = [](QComboBox* list, std::initializer_list<const char*> words) {
        for (const char* word : words)
            list->addItem(mr::DisplayWord("Channel", word), Text(word));
    };
    addWords(m_comboBusyLock, {mr::kYes, mr::kNo});
    addWords(m_comboPower, {mr::kHigh, mr::kLow});
    addWords(m_comboWidth, {mr::kWide, mr::kNarrow});
    addWords(m_comboScanAdd, {mr::kYes, mr::kNo});
    if (m_bFormSetUp)
        for (QWidget* editor : CellEditors())
            WatchChildren(editor);
}

void CHaldenView::SetUpTable()
{
    // Proportions of the columns and rows relative to the grid's default cell size;
    // each product is truncated to whole twips.
    const long w = m_grid->GetColWidth(2);
    m_grid->SetColWidth(2, static_cast<long>(w * 1.25));
    m_grid->SetColWidth(1, static_cast<long>(w * 1.25));
    m_grid->SetColWidth(0, static_cast<long>(w * 0.5));
    m_grid->SetColWidth(3, w);
    m_grid->SetColWidth(4, w);
    for (long col : {6, 5, 7, 8})
        m_grid->SetColWidth(col, static_cast<long>(w * 0.8333333333333334));
    for (long col = 0; col < mr::kTableColumns; ++col)
        m_grid->SetColAlignment(col, 3);
    const long h = m_grid->GetRowHeight(2);
    for (long row = 0; row < mr::kTableRows; ++row)
        m_grid->SetRowHeight(row, static_cast<long>(h * 0.95));
    for (int col = 0; col < mr::kTableColumns; ++col)
        m_columnWidths[static_cast<std::size_t>(col)] = m_grid->columnWidth(col);
    m_gridTemplate = m_grid->geometry();
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitTable();
}

void CHaldenView::FitTable()
{
    // A column is never narrower than its title in the language shown (the proportions above
    // are made for the Chinese titles).
    const QFontMetrics metrics(m_grid->font());
    for (int col = 0; col < mr::kTableColumns; ++col) {
        const int title = metrics.horizontalAdvance(mr::DisplayWord("Channel", mr::kColumnHeaders[col])) +
                          2 * metrics.averageCharWidth();
        m_grid->setColumnWidth(col, std::max(m_columnWidths[static_cast<std::size_t>(col)], title));
    }

    // The whole table stays visible: the grid grows to its content where the template's
    // rectangle is too small for this machine's fonts, and the form grows with it.
    QRect grid = m_gridTemplate;
    const QSize content = m_grid->ContentSize();
    grid.setWidth(std::max(grid.width(), content.width()));
    grid.setHeight(std::max(grid.height(), content.height()));
    m_grid->setGeometry(grid);

    const mr::DialogUnits du(font());
    const int width = std::max(du.X(425), grid.right() + 1 + du.X(7));
    const int height = std::max(du.Y(257), grid.bottom() + 1 + du.Y(7));
    setMinimumSize(width, height);
    resize(width, height);
}

void CHaldenView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    RetranslateForm();
    // The steps the form recorded are named in the new language too.
    if (m_pDocument)
        m_pDocument->RenameSteps();
}

void CHaldenView::RetranslateForm()
{
    // The form's own texts; the table's cells follow by themselves.
    m_groupSettings->setTitle(tr(kGroupTitle));
    m_labelChannels->setText(tr(kChannelsLabel));
    m_grid->setAccessibleName(tr(kTableName));
    PlaceHeaderLabels();
    // The lists show their words in the new language; each item keeps the stored word.
    for (QComboBox* list : {m_comboPttId, m_comboBusyLock, m_comboPower, m_comboWidth, m_comboScanAdd}) {
        if (!list)
            continue;
        const char* context = list == m_comboPttId ? "Settings" : "Channel";
        for (int i = 0; i < list->count(); ++i)
            list->setItemText(i, mr::DisplayWord(context, list->itemData(i).toString()));
    }
    if (m_bFormSetUp) {
        FitTable();
        emit FormRetranslated();
    }
    emit StatusHint(HintFor(childAt(mapFromGlobal(QCursor::pos()))));
}

void CHaldenView::WatchChildren(QWidget* root)
{
    root->setMouseTracking(true);
    root->installEventFilter(this);
    for (QWidget* child : root->findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

void CHaldenView::OnInitialUpdate()
{
    if (!m_bFormSetUp) {
        m_bFormSetUp = true;
        SetUpTable();
        UpdateData(false);
        WatchChildren(this);
    }
    emit FormLaidOut();

    m_strAni.clear();
    SelectChannels({});
    if (m_bEditorsCreated) {
        m_editCell->clear();
        for (QWidget* editor : CellEditors())
            editor->hide();
    }

    DisplayImage();

    for (int col = 0; col < mr::kTableColumns; ++col)
        m_grid->SetTextMatrix(0, col, Text(mr::kColumnHeaders[col]));
    for (int row = 1; row <= mr::kChannelCount; ++row)
        m_grid->SetTextMatrix(row, 0, QString::number(row));

    m_comboModel->setFocus();
}

void CHaldenView::DisplayImage()
{
    const mr::RadioImage& image = m_pDocument->Image();
    for (int n = 1; n <= mr::kChannelCount; ++n) {
        const mr::ChannelRow row = mr::ChannelRowTexts(image, n);
        for (int col = mr::kColRxFreq; col < mr::kTableColumns; ++col)
            m_grid->SetTextMatrix(n, col, QString::fromStdString(row[static_cast<std::size_t>(col)]));
    }

    const mr::HeaderFields header = mr::HeaderFromImage(image);
    m_strAni = QString::fromStdString(header.ani);
    m_comboBand->setCurrentIndex(header.bandIndex);
    m_comboPttId->setCurrentIndex(header.pttIdIndex);
    m_comboModel->setCurrentIndex(header.modelIndex);
    if (header.modelIndex < 0)
        m_comboModel->setEditText(QString());
    m_strCommandWord = QString::fromStdString(header.commandWord);
    UpdateData(false);
    m_recordedHeader = HeaderShown();
}

void CHaldenView::StoreImage()
{
    UpdateData(true);
    mr::RadioImage& image = m_pDocument->Image();
    for (int n = 1; n <= mr::kChannelCount; ++n) {
        mr::ChannelRow row;
        for (int col = 0; col < mr::kTableColumns; ++col)
            row[static_cast<std::size_t>(col)] = m_grid->GetTextMatrix(n, col).toStdString();
        mr::StoreChannelRow(image, n, row);
    }
    mr::HeaderFields header;
    header.bandIndex = m_comboBand->currentIndex();
    header.modelIndex = m_comboModel->currentIndex();
    header.pttIdIndex = m_comboPttId->currentIndex();
    header.commandWord = m_strCommandWord.toStdString();
    header.ani = m_strAni.toStdString();
    mr::StoreHeader(image, header);
    mr::Message skipped;
    m_strDumpSkipped.clear();
    if (mr::WriteTextDump(image, ".", skipped))
        return;
    m_strDumpSkipped = tr("未写入 %1：%2").arg(QString::fromUtf8(mr::kTextDumpName), mr::DisplayMessage(skipped));
    emit ResultMessage(m_strDumpSkipped);
}

void CHaldenView::UpdateData(bool save)
{
    if (save) {
        m_strCommandWord = m_editCommandWord->text().left(kCommandWordMax);
        m_strAni = m_editAni->text().left(kAniMax);
    } else {
        // Only a real change is written back: setting the same text would move the caret of
        // the field being typed in to its end.
        if (m_editCommandWord->text() != m_strCommandWord)
            m_editCommandWord->setText(m_strCommandWord);
        if (m_editAni->text() != m_strAni) {
            const int caret = m_editAni->cursorPosition();
            m_editAni->setText(m_strAni);
            m_editAni->setCursorPosition(caret);
        }
    }
}

int CHaldenView::BandIndex() const
{
    return m_comboBand->currentIndex();
}

void CHaldenView::OnEditChangeModel()
{
    // The radio knows one model: typing puts the field back to it.
    m_comboModel->setCurrentIndex(0);
    m_comboModel->setEditText(m_comboModel->itemText(0));
}

void CHaldenView::OnEditChangeBand()
{
    // Typing never changes the band: the frequency checks and the store need a band.
    int index = m_comboBand->currentIndex();
    if (index < 0) {
        index = 0;
        m_comboBand->setCurrentIndex(index);
    }
    m_comboBand->setEditText(m_comboBand->itemText(index));
}

void CHaldenView::OnUpdateAni()
{
    UpdateData(true);
    qsizetype start = 0;
    while (start < m_strAni.size() && m_strAni.at(start).isSpace())
        ++start;
    m_strAni = m_strAni.mid(start);
    for (const QChar c : m_strAni) {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
        if (!hex) {
            mr::ShowMessage(this, QString::fromUtf8(mr::kAppName), tr("Please input 0-F"), QMessageBox::NoIcon,
                            QMessageBox::Ok);
            m_strAni.clear();
            m_editAni->clear();
            return;
        }
    }
    m_strAni = m_strAni.toUpper();
    UpdateData(false);
}

QString CHaldenView::HintFor(const QWidget* widget) const
{
    for (const QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w))
            return tr(kHintCombo);
        if (w == m_grid)
            return tr(widget == m_grid || widget == m_grid->viewport() ? kHintGrid : kHintOther);
    }
    return tr(kHintOther);
}

bool CHaldenView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && (widget == this || isAncestorOf(widget))) {
            // A move a child did not take comes on to its parents: the hint is always that
            // of the deepest control under the mouse.
            QWidget* target = widget;
            if (event->type() == QEvent::MouseMove) {
                if (QWidget* child = widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                    target = child;
            }
            emit StatusHint(HintFor(target));
        }
    }
    if (PreTranslateMessage(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

void CHaldenView::SetPort(const QString& name)
{
    m_strPort = name;
}
void CHaldenView::OnPortCom1()
{
    SetPort(QStringLiteral("COM1"));
}
void CHaldenView::OnPortCom2()
{
    SetPort(QStringLiteral("COM2"));
}
void CHaldenView::OnPortCom3()
{
    SetPort(QStringLiteral("COM3"));
}
void CHaldenView::OnPortCom4()
{
    SetPort(QStringLiteral("COM4"));
}

void CHaldenView::UpdatePortItem(QAction* item, const char* name) const
{
    item->setCheckable(true);
    item->setChecked(m_strPort == Text(name));
}

void CHaldenView::DescribePortItems(const std::array<QAction*, 4>& items, const std::array<QString, 4>& labels) const
{
    // The machine's devices are looked up once for all four.
    const std::vector<mr::SerialDeviceInfo> devices = mr::ListSerialDevices();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QString portName = QString::fromUtf8(mr::kPortNames[i]);
        const mr::PortMeaning meaning = mr::DescribePort(mr::kPortNames[i], devices);
        const QString device = QString::fromStdString(meaning.device);
        QString shown = tr("未连接");
        if (meaning.present) {
            shown = device;
            if (!meaning.adapter.empty())
                shown += QStringLiteral(" (%1)").arg(QString::fromStdString(meaning.adapter));
        }
        // "COM1(&P)\tCtrl+C" becomes "COM1(&P)  /dev/ttyUSB0 (CH340)\tCtrl+C".
        const QString& label = labels[i];
        QString text = label.section(QLatin1Char('\t'), 0, 0) + QStringLiteral("  ") +
                       QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&"));
        if (label.contains(QLatin1Char('\t')))
            text += QLatin1Char('\t') + label.section(QLatin1Char('\t'), 1);
        items[i]->setText(text);
        if (meaning.device.empty())
            items[i]->setToolTip(mr::DisplayMessage(meaning.whyNot));
        else if (!meaning.present)
            items[i]->setToolTip(tr("%1 = %2（设备不存在）").arg(portName, device));
        else
            items[i]->setToolTip(QStringLiteral("%1 = %2").arg(portName, shown));
    }
}

void CHaldenView::OnUpdatePortCom1(QAction* item) const
{
    UpdatePortItem(item, "COM1");
}
void CHaldenView::OnUpdatePortCom2(QAction* item) const
{
    UpdatePortItem(item, "COM2");
}
void CHaldenView::OnUpdatePortCom3(QAction* item) const
{
    UpdatePortItem(item, "COM3");
}
void CHaldenView::OnUpdatePortCom4(QAction* item) const
{
    UpdatePortItem(item, "COM4");
}
