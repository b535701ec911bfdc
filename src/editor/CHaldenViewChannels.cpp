// Selecting whole channels and rearranging them: move, drag, insert, delete, clear and sort.
// The channels are rearranged in the image, record by record, so that a channel takes every
// byte of its record with it; the table then shows the result.
#include <QUndoStack>
#include <algorithm>

#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "editor/CMSFlexGrid.h"
#include "model/CellRules.h"
#include "model/ChannelOrder.h"
#include "model/ImageLayout.h"

std::vector<int> CHaldenView::SelectedChannels() const
{
    // Row n of the table is channel n.
    return m_grid->SelectedRows();
}

void CHaldenView::SelectChannels(const std::vector<int>& channels)
{
    m_grid->SelectRows(channels);
}

void CHaldenView::OnSelectAllChannels()
{
    std::vector<int> all;
    for (int channel = 1; channel <= mr::kChannelCount; ++channel)
        all.push_back(channel);
    SelectChannels(all);
}

std::vector<int> CHaldenView::ChannelsToRearrange() const
{
    std::vector<int> channels = SelectedChannels();
    if (channels.empty() && m_grid->GetRow() >= m_grid->FixedRows())
        channels.push_back(static_cast<int>(m_grid->GetRow()));
    return channels;
}

bool CHaldenView::RearrangeChannels(const StepName& name, const std::function<bool(mr::RadioImage&)>& change)
{
    // The image a transfer is filling or sending is not to be changed under it.
    if (IsLinkBusy() || !CommitCellEditorOrKeep())
        return false;
    // The table holds the channels as edited; the image holds the bytes no column shows.
    mr::RadioImage work = m_pDocument->Image();
    for (int channel = 1; channel <= mr::kChannelCount; ++channel)
        mr::StoreChannelRow(work, channel, RowTexts(channel));
    if (!change(work))
        return false;
    return RecordStep(name, [&] {
        m_pDocument->Image() = work;
        for (int channel = 1; channel <= mr::kChannelCount; ++channel)
            SetRowTexts(channel, mr::ChannelRowTexts(work, channel));
    });
}

void CHaldenView::FollowChannels(std::vector<int> from, const std::vector<int>& to, bool sorted)
{
    if (to.empty())
        return;
    if (sorted)
        std::sort(from.begin(), from.end());
    SelectChannels(to);
    // The current cell goes with its channel.
    const auto at = std::find(from.begin(), from.end(), static_cast<int>(m_grid->GetRow()));
    if (at != from.end())
        m_grid->SetRow(to[static_cast<std::size_t>(at - from.begin())]);
}

void CHaldenView::OnMoveChannelsUp()
{
    const std::vector<int> channels = ChannelsToRearrange();
    std::vector<int> moved;
    RearrangeChannels(CountedStep(QT_TR_N_NOOP("上移 %n 个信道"), channels.size()), [&](mr::RadioImage& image) {
        moved = mr::MoveChannelsByOne(image, channels, -1);
        return !moved.empty();
    });
    FollowChannels(channels, moved, false);
}

void CHaldenView::OnMoveChannelsDown()
{
    const std::vector<int> channels = ChannelsToRearrange();
    std::vector<int> moved;
    RearrangeChannels(CountedStep(QT_TR_N_NOOP("下移 %n 个信道"), channels.size()), [&](mr::RadioImage& image) {
        moved = mr::MoveChannelsByOne(image, channels, +1);
        return !moved.empty();
    });
    FollowChannels(channels, moved, false);
}

void CHaldenView::MoveChannelsTo(const std::vector<int>& channels, int before)
{
    std::vector<int> moved;
    RearrangeChannels(CountedStep(QT_TR_N_NOOP("移动 %n 个信道"), channels.size()), [&](mr::RadioImage& image) {
        const mr::RadioImage was = image;
        moved = mr::MoveChannelsTo(image, channels, before);
        return image != was;
    });
    FollowChannels(channels, moved, true);
}

void CHaldenView::OnInsertChannel()
{
    const int at = static_cast<int>(m_grid->GetRow());
    if (at < m_grid->FixedRows() || IsLinkBusy())
        return;
    bool refused = false;
    const bool inserted = RearrangeChannels(
        {"CHaldenView", QT_TRANSLATE_NOOP("CHaldenView", "插入信道 %1"), {{nullptr, QString::number(at)}}},
        [&](mr::RadioImage& image) {
            refused = !mr::InsertChannel(image, at);
            return !refused;
        });
    if (refused) {
        mr::Alert(this, tr("信道 16 已被使用：插入信道会把它挤出信道表。\n请先删除或清除信道 16。"));
        return;
    }
    if (inserted)
        SelectChannels({at});
}

void CHaldenView::OnDeleteChannels()
{
    const std::vector<int> channels = ChannelsToRearrange();
    if (channels.empty())
        return;
    if (RearrangeChannels(CountedStep(QT_TR_N_NOOP("删除 %n 个信道"), channels.size()), [&](mr::RadioImage& image) {
            // From the last, so that each number still names the channel it named.
            for (auto channel = channels.rbegin(); channel != channels.rend(); ++channel)
                mr::DeleteChannel(image, *channel);
            return true;
        }))
        SelectChannels({});
}

void CHaldenView::OnClearChannels()
{
    const std::vector<int> channels = SelectedChannels();
    if (IsCellEditorOpen() || IsLinkBusy())
        return;
    if (channels.empty()) {
        ClearCurrentCell();
        return;
    }
    RearrangeChannels(CountedStep(QT_TR_N_NOOP("清除 %n 个信道"), channels.size()), [&](mr::RadioImage& image) {
        mr::ClearChannels(image, channels);
        return true;
    });
}

void CHaldenView::OnSortChannels()
{
    if (RearrangeChannels({"CHaldenView", QT_TRANSLATE_NOOP("CHaldenView", "按接收频率排序信道")},
                          [](mr::RadioImage& image) {
                              mr::SortChannelsByRxFrequency(image);
                              return true;
                          }))
        SelectChannels({});
}

void CHaldenView::ClearCurrentCell()
{
    // The cell is emptied as an emptied editor leaving it would be: a frequency takes its
    // signalling along (and the flags, once the channel holds nothing), a tone of a channel
    // with a frequency becomes OFF. A flag of such a channel is one of two words and has no
    // empty value.
    const long r = m_grid->GetRow();
    const long c = m_grid->GetCol();
    if (r < 1 || c < mr::kColRxFreq || c > mr::kColScanAdd)
        return;
    mr::ChannelRow row = RowTexts(r);
    if (row[static_cast<std::size_t>(c)].empty())
        return;
    if (c == mr::kColRxFreq || c == mr::kColTxFreq)
        mr::CommitFrequency(row, static_cast<int>(c), std::string(), BandIndex(), mr::CommitPath::kLeave);
    else if (c == mr::kColRxTone || c == mr::kColTxTone)
        row[static_cast<std::size_t>(c)] = mr::ToneCommitValue(row, std::string());
    else if (row[mr::kColRxFreq].empty() && row[mr::kColTxFreq].empty())
        mr::CommitFlag(row, static_cast<int>(c), std::string(), mr::CommitPath::kLeave);
    if (row != RowTexts(r))
        RecordCellStep(r, c, row);
}
