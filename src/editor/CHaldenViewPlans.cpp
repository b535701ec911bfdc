// Ready-made channel lists: the plans that come with the program and the user's own, kept as
// CHIRP CSV files in the plans folder of the user's data folder. Which band a plan needs and
// whether it fits the document is decided in the model; this file asks and moves the rows.
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QStringList>

#include "desktop/MessageBoxes.h"
#include "editor/CHaldenDoc.h"
#include "editor/CHaldenView.h"
#include "frontend/MessageText.h"
#include "model/ChannelPlans.h"
#include "model/FormTexts.h"

namespace {

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

}  // namespace

bool CHaldenView::AskChannelPlan(const QString& title, QString& name, std::string& text)
{
    const std::vector<mr::ChannelPlan> plans = mr::ListChannelPlans(mr::ChannelPlansFolder());
    QStringList names;
    for (const mr::ChannelPlan& plan : plans)
        names << Text(plan.name);
    QInputDialog ask(this);
    ask.setWindowTitle(title);
    ask.setLabelText(tr("频道方案（自带的方案，以及保存在 %1 中的方案）：")
                         .arg(QFile::decodeName(mr::ChannelPlansFolder().c_str())));
    ask.setComboBoxItems(names);
    ask.setComboBoxEditable(false);
    if (mr::ExecModal(ask) != QDialog::Accepted)
        return false;
    name = ask.textValue();
    const mr::ChannelPlan* plan = mr::FindChannelPlan(plans, name.toStdString());
    if (!plan)
        return false;
    mr::Message error;
    if (!mr::LoadChannelPlan(*plan, text, error)) {
        mr::Alert(this, tr("无法读取频道方案“%1”：%2").arg(name, mr::DisplayMessage(error)));
        return false;
    }
    return true;
}

void CHaldenView::OnApplyChannelPlan()
{
    if (IsLinkBusy())
        return;  // the transfer owns the table until it ends
    CommitCellEditor();
    QString name;
    std::string text;
    if (!AskChannelPlan(tr("应用频道方案"), name, text))
        return;
    const mr::ChirpImport applied = mr::ApplyChannelPlan(text, TableTexts(), BandIndex());
    const int needed = mr::ChannelPlanBand(text);
    if (!applied.fileError.empty() && needed >= 0) {
        // The plan is sound, only for another band: say which, and how to get there.
        mr::Alert(this, tr("频道方案“%1”的信道在 %2 频段，本文档的频段是 %3，不能应用。\n"
                           "请先把频段改为 %2，或用“新建自频道方案”建立新文档。")
                            .arg(name, Text(mr::kBandItems[needed]),
                                 BandIndex() >= 0 ? Text(mr::kBandItems[BandIndex()]) : tr("（未选）")));
        return;
    }
    RowsQuestion texts;
    texts.unreadable = tr("频道方案“%1”不能使用：%2").arg(name);
    texts.none = tr("频道方案“%1”中没有信道。").arg(name);
    texts.noneRows = tr("\n\n以下行无法导入：\n");
    texts.question = tr("用频道方案“%1”的 %2 个信道替换信道表中的全部信道。").arg(name).arg(applied.taken);
    // Nothing of the old channels stays: say what the plan's channels get besides its columns.
    if (!applied.assumed.empty()) {
        QStringList taken;
        for (const mr::ChirpNote& note : applied.assumed)
            taken << mr::DisplayMessage(mr::ChannelPlanNote(note));
        texts.question += tr("\n\n方案未给出的项取新信道的值：\n") + taken.join(QLatin1Char('\n'));
    }
    texts.skippedRows = tr("\n\n以下行无法导入，将被略过：\n");
    // A plan is a channel list of its own kind: what CHIRP files lack is no news here.
    texts.notes = false;
    if (!ConfirmRows(applied, texts))
        return;
    RecordStep({"CHaldenView", QT_TRANSLATE_NOOP("CHaldenView", "应用频道方案 %1"), {{nullptr, name}}},
               [&] { SetChangedRows(applied); });
    emit ResultMessage(tr("已应用频道方案“%1”").arg(name));
}

void CHaldenView::OnSaveAsChannelPlan()
{
    if (IsLinkBusy())
        return;
    CommitCellEditor();
    const mr::ChannelTable table = TableTexts();
    const mr::ChirpExport exported = mr::ExportChirpCsv(table);
    if (exported.text.find('\n') == exported.text.rfind('\n')) {  // the header line only
        mr::Alert(this, tr("信道表中没有可保存的信道。"));
        return;
    }
    QInputDialog ask(this);
    ask.setWindowTitle(tr("另存为频道方案"));
    ask.setLabelText(tr("方案名称（保存到 %1）：").arg(QFile::decodeName(mr::ChannelPlansFolder().c_str())));
    // The document's file name, when it has one.
    ask.setTextValue(QFileInfo(m_pDocument->GetPathName()).completeBaseName());
    if (mr::ExecModal(ask) != QDialog::Accepted)
        return;
    const QString name = ask.textValue().trimmed();
    // Channels a CHIRP file cannot hold would be missing from the plan: say so first.
    if (!exported.leftOut.empty()) {
        QStringList lines;
        for (const mr::ChirpLeftOut& leftOut : exported.leftOut)
            lines << mr::DisplayMessage(mr::LeftOutMessage(leftOut));
        if (mr::ShowMessage(this, QString::fromUtf8(mr::kAppName),
                            tr("以下信道 CHIRP CSV 无法表示，方案中将没有它们：\n%1\n\n仍然保存频道方案“%2”吗？")
                                .arg(lines.join(QLatin1Char('\n')), name),
                            QMessageBox::Question, QMessageBox::Save | QMessageBox::Cancel,
                            QMessageBox::Cancel) != QMessageBox::Save)
            return;
    }
    const std::filesystem::path folder = mr::ChannelPlansFolder();
    const std::vector<mr::ChannelPlan> plans = mr::ListChannelPlans(folder);
    const mr::ChannelPlan* existing = mr::FindChannelPlan(plans, name.toStdString());
    if (existing && !existing->shipped &&
        mr::ShowMessage(this, QString::fromUtf8(mr::kAppName), tr("频道方案“%1”已存在。要替换它吗？").arg(name),
                        QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    mr::Message error;
    if (!mr::SaveChannelPlan(folder, name.toStdString(), table, error)) {
        mr::Alert(this, tr("频道方案“%1”未保存：%2").arg(name, mr::DisplayMessage(error)));
        return;
    }
    emit StatusHint(tr("已保存频道方案“%1”").arg(name));
}
