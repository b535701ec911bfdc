/*
 * Shows one port's radio as a fixed-width box: the device, a bold state word, the ANI held, a
 * progress bar, a failure reason, and Start and Cancel buttons whose clicks are passed on as
 * signals. The owner calls Show with the slot and the port's presence on every refresh. Show sets
 * all the texts and buttons from these two inputs and announces each finished result once per run.
 */
#include "app/CStationTile.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <utility>

#include "desktop/AccessibleNames.h"
#include "frontend/MessageText.h"
#include "link/StationRules.h"
#include "link/TransferHost.h"

// Returns the translated word for each state, under the CStationTile context; a value not listed
// gives an empty string.
QString StateWord(mr::RadioState state)
{
    switch (state) {
        case mr::RadioState::kIdle:
            return QCoreApplication::translate("CStationTile", "空闲");
        case mr::RadioState::kReading:
            return QCoreApplication::translate("CStationTile", "正在读");
        case mr::RadioState::kWriting:
            return QCoreApplication::translate("CStationTile", "正在写");
        case mr::RadioState::kVerifying:
            return QCoreApplication::translate("CStationTile", "正在校验");
        case mr::RadioState::kDone:
            return QCoreApplication::translate("CStationTile", "完成");
        case mr::RadioState::kFailed:
            return QCoreApplication::translate("CStationTile", "失败");
    }
    return QString();
}

CStationTile::CStationTile(const QString& port, const QString& path, const QString& byId, QWidget* parent)
    : QGroupBox(port, parent),
      m_strPath(path),
      m_pDevice(new QLabel(this)),
      m_pState(new QLabel(this)),
      m_pAni(new QLabel(this)),
      m_pReason(new QLabel(this)),
      m_pProgress(new QProgressBar(this)),
      m_pStart(new QPushButton(this)),
      m_pCancel(new QPushButton(this))
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_pDevice, 0, 0, 1, 2);
    grid->addWidget(m_pState, 1, 0);
    grid->addWidget(m_pAni, 1, 1);
    grid->addWidget(m_pProgress, 2, 0, 1, 2);
    grid->addWidget(m_pReason, 3, 0, 1, 2);
    grid->addWidget(m_pStart, 4, 0);
    grid->addWidget(m_pCancel, 4, 1);
    m_pDevice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A tile keeps its width whatever it says, so that the buttons stay under the pointer:
    // a long text is cut short, whole in its tip.
    for (QLabel* label : {m_pDevice, m_pReason})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_pReason->setStyleSheet(QStringLiteral("color: #b00000"));
    // The bar uses the same range as mr::kProgressRange, so slot.progress can be set on it
    // directly.
    m_pProgress->setRange(0, mr::kProgressRange);
    QFont bold = m_pState->font();
    bold.setBold(true);
    m_pState->setFont(bold);
    setFixedWidth(kTileWidth);
    // The tooltip gives the device path, with the by-id name on a second line when one is known.
    setToolTip(byId.isEmpty() ? path : path + QLatin1Char('\n') + byId);
    connect(m_pStart, &QPushButton::clicked, this, &CStationTile::StartClicked);
    connect(m_pCancel, &QPushButton::clicked, this, &CStationTile::CancelClicked);
    RetranslateUi();
    // An empty slot on an absent port gives the first look: not connected, idle, with Start
    // disabled.
    Show(mr::RadioSlot{}, false);
    // The flag starts cleared, so the first finished result will be announced.
    m_bResultTold = false;
}

void CStationTile::RetranslateUi()
{
    m_pStart->setText(tr("写入"));
    m_pCancel->setText(tr("取消"));
    m_pProgress->setAccessibleName(tr("%1 进度").arg(title()));
}

void CStationTile::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void CStationTile::Show(const mr::RadioSlot& slot, bool present)
{
    const QString device = QString::fromStdString(slot.device);
    // When the port is present, the tile shows the device name the slot reports, or the path when
    // the slot reports none.
    ShowElided(m_pDevice, present ? (device.isEmpty() ? m_strPath : device) : tr("未连接"));
    m_pState->setText(StateWord(slot.state));
    const std::string ani = mr::HeldAni(slot);
    m_pAni->setText(ani.empty() ? QString() : QStringLiteral("ANI %1").arg(QString::fromStdString(ani)));
    m_pProgress->setValue(slot.progress);
    const bool failed = slot.state == mr::RadioState::kFailed;
    ShowElided(m_pReason, failed ? mr::DisplayMessage(slot.message) : QString());
    // Start needs a present port and no running job; Cancel needs a running job.
    m_pStart->setEnabled(!slot.running && present);
    m_pCancel->setEnabled(slot.running);
    // A radio's result is told as it comes, whichever window has the focus.
    const bool finished = !slot.running && (slot.state == mr::RadioState::kDone || failed);
    // Any state that is not finished clears m_bResultTold, so the next result is announced again.
    if (!finished) {
        m_bResultTold = false;
        return;
    }
    const QString result = failed ? tr("%1：%2，%3").arg(title(), m_pState->text(), m_pReason->text())
                                  : tr("%1：%2").arg(title(), m_pState->text());
    // std::exchange returns the old flag. The first refresh after a job ends announces the result.
    // Later refreshes, while the job stays finished, only update the description when the text has
    // changed.
    if (!std::exchange(m_bResultTold, true))
        mr::Announce(this, result);
    else if (accessibleDescription() != result)
        setAccessibleDescription(result);  // the result told before, now in the language shown
}

void CStationTile::ShowElided(QLabel* label, const QString& text)
{
    // The room inside the frame and the layout's margins.
    const int room = kTileWidth - 40;
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, room));
    label->setToolTip(text);
}

QString CStationTile::ReasonText() const
{
    // The tooltip holds the full reason, not the shortened label text.
    return m_pReason->toolTip();
}

QString CStationTile::StateText() const
{
    return m_pState->text();
}

QString CStationTile::AniText() const
{
    return m_pAni->text();
}
