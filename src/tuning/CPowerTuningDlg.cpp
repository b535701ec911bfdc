#include "tuning/CPowerTuningDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "desktop/TemplateFont.h"
#include "frontend/DisplayWord.h"
#include "link/PowerTuningSession.h"
#include "tuning/CPowerScrollBar.h"

namespace {

mr::ScrollCode CodeOf(int action)
{
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return mr::ScrollCode::kLineLeft;
        case QAbstractSlider::SliderSingleStepAdd:
            return mr::ScrollCode::kLineRight;
        case QAbstractSlider::SliderPageStepSub:
            return mr::ScrollCode::kPageLeft;
        case QAbstractSlider::SliderPageStepAdd:
            return mr::ScrollCode::kPageRight;
        case QAbstractSlider::SliderToMinimum:
            return mr::ScrollCode::kLeftEnd;
        case QAbstractSlider::SliderToMaximum:
            return mr::ScrollCode::kRightEnd;
        case QAbstractSlider::SliderMove:
            return mr::ScrollCode::kThumbTrack;
        default:
            return mr::ScrollCode::kThumbPosition;
    }
}

}  // namespace

CPowerTuningDlg::CPowerTuningDlg(mr::PowerTuningSession& session, int value, QWidget* parent, int scrollId, int valueId)
    : QDialog(parent),
      m_nPos(value),
      m_session(session),
      m_kind(mr::PowerTuningFor(session.Level())),
      m_nRadioValue(value)
{
    setWindowTitle(mr::DisplayWord("Tuning", m_kind.title));
    setFont(mr::TemplateFont(QStringLiteral("Times New Roman"), 9));

    m_wndScroll = new CPowerScrollBar(this);
    m_wndScroll->setObjectName(QStringLiteral("scroll%1").arg(scrollId));
    m_wndScroll->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    m_wndScroll->setAccessibleName(windowTitle());
    m_staticValue = new QLabel(QStringLiteral("Static"), this);
    m_staticValue->setObjectName(QStringLiteral("static%1").arg(valueId));
    m_staticValue->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    m_btnCancel = new QPushButton(tr("取消"), this);
    m_btnCancel->setAutoDefault(false);

    // The slider between its two ends' captions; below it the current value and Cancel.
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("最小值"), this), 0, 0);
    grid->addWidget(m_wndScroll, 0, 1, 1, 3);
    grid->addWidget(new QLabel(tr("最大值"), this), 0, 4);
    auto* current = new QLabel(tr("当前状态:"), this);
    current->setBuddy(m_wndScroll);
    grid->addWidget(current, 1, 0);
    grid->addWidget(m_staticValue, 1, 1);
    grid->setColumnStretch(2, 1);
    grid->addWidget(m_btnCancel, 1, 3, 1, 2, Qt::AlignRight);

    connect(m_btnCancel, &QPushButton::clicked, this, &CPowerTuningDlg::reject);
    connect(m_wndScroll, &QAbstractSlider::actionTriggered, this, &CPowerTuningDlg::OnSliderAction);
    connect(m_wndScroll, &CPowerScrollBar::EndScroll, this,
            [this] { OnHScroll(mr::ScrollCode::kEndScroll, m_wndScroll->sliderPosition()); });
}

void CPowerTuningDlg::showEvent(QShowEvent* event)
{
    if (!m_bInitialised) {
        m_bInitialised = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

bool CPowerTuningDlg::OnInitDialog()
{
    m_wndScroll->setRange(mr::kPowerSliderMin, m_kind.sliderMax);
    m_wndScroll->setSingleStep(1);
    m_wndScroll->setPageStep(10);
    // A value outside the range stands the slider at the nearer end; the label shows it as is.
    m_strValue = QString::number(m_nPos);
    DoDataExchange(false);
    m_wndScroll->setFocus();
    return true;
}

void CPowerTuningDlg::DoDataExchange(bool save)
{
    if (save) {
        m_nPos = m_wndScroll->sliderPosition();
        return;
    }
    // setValue, not setSliderPosition: moving the slider from here is no user action.
    m_wndScroll->setValue(m_nPos);
    m_staticValue->setText(m_strValue);
}

void CPowerTuningDlg::OnSliderAction(int action)
{
    OnHScroll(CodeOf(action), m_wndScroll->sliderPosition());
}

void CPowerTuningDlg::OnHScroll(mr::ScrollCode code, int thumbPosition)
{
    // Once closing has begun the slider is inert: nothing moves and nothing is written.
    if (m_bClosing)
        return;
    m_nPos = mr::ScrolledPowerValue(m_session.Level(), code, m_nPos, thumbPosition);
    m_strValue = QString::number(m_nPos);
    DoDataExchange(false);
    if (code != mr::ScrollCode::kEndScroll)
        return;
    const mr::PowerTuningSession::WriteResult result = m_session.RequestWrite(m_nPos);
    if (result == mr::PowerTuningSession::WriteResult::kQueued)
        return;  // the running write takes the value after its own
    if (m_session.LastWritten())
        m_nRadioValue = *m_session.LastWritten();
    // A value the radio did not take does not stay on show: the slider and the label go back
    // to what the radio holds.
    if (result == mr::PowerTuningSession::WriteResult::kNotWritten) {
        m_nPos = m_nRadioValue;
        m_strValue = QString::number(m_nPos);
        DoDataExchange(false);
    }
    if (m_bCloseAsked)
        FinishClose();
}

void CPowerTuningDlg::reject()
{
    OnCancel();
}

void CPowerTuningDlg::OnCancel()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    m_wndScroll->setEnabled(false);
    m_session.BeginClosing();
    // A live write whose exchange is under way ends first; the closing exchange follows it.
    if (m_session.IsWriting()) {
        m_bCloseAsked = true;
        return;
    }
    FinishClose();
}

void CPowerTuningDlg::FinishClose()
{
    m_bCloseAsked = false;
    m_session.Close();
    QDialog::reject();
}
