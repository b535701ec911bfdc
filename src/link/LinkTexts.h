#pragma once
// Texts of the programming transfer, as the user sees them.
#include <string>

#include "link/TransferHost.h"
#include "model/Message.h"
#include "model/TrNoop.h"

namespace mr {

inline constexpr const char* kTextOpenFailed = MR_TR_NOOP("Link", "无法打开串口，请检查该设备是否正常，或是否被占用");
inline constexpr const char* kTextCheckingPort = MR_TR_NOOP("Link", "现在正在检查通信串口,请稍等...");
inline constexpr const char* kTextWaitingRadio = MR_TR_NOOP("Link", "正在等待对讲机响应....");
inline constexpr const char* kTextWaitingRadioAgain = MR_TR_NOOP("Link", "Waiting the response from radio....");
inline constexpr const char* kTextVersionTitle = MR_TR_NOOP("Link", "Korvan规划软件");
inline constexpr const char* kTextVersionQuestion = MR_TR_NOOP("Link", "请选择正确的软件版本。");
inline constexpr const char* kTextVersionContinue = MR_TR_NOOP("Link", "继续");
inline constexpr const char* kTextVersionCancel = MR_TR_NOOP("Link", "取消");
inline constexpr const char* kTextSendFailed = MR_TR_NOOP("Link", " 发送数据错误");
inline constexpr const char* kTextCommError =
    MR_TR_NOOP("Link", "通讯错误，请检查连接线是否接触良好或对讲机电源是否开启");
inline constexpr const char* kTextWriteBlockError = MR_TR_NOOP("Link", " 接收出错中断，请重试");
// A write that failed between its first and last block: the error, and what it left behind
// (one line: batch tables and records show it on one).
inline constexpr const char* kTextWriteBlockErrorIncomplete =
    MR_TR_NOOP("Link", " 接收出错中断，请重试 写频已中断，对讲机内的数据不完整，请重新写频。");
// A write cancelled between blocks.
inline constexpr const char* kTextWriteIncomplete =
    MR_TR_NOOP("Link", "写频已中断，对讲机内的数据不完整，请重新写频。");
inline constexpr const char* kTextShortAnswer = MR_TR_NOOP("Link", "未收到足够字节");
inline constexpr const char* kTextPasswordIncorrect = MR_TR_NOOP("Link", "Password incorrect");
inline constexpr const char* kTextReadAckError = MR_TR_NOOP("Link", "Error had happen,please try again");
inline constexpr const char* kTextProgressLabel = MR_TR_NOOP("Link", "现在完成：");
inline constexpr const char* kTextNotStarted = MR_TR_NOOP("Link", "未开始");
inline constexpr const char* kTextReadTitle = MR_TR_NOOP("Link", "正在读数据");
inline constexpr const char* kTextWriteTitle = MR_TR_NOOP("Link", "正在写数据");
inline constexpr const char* kTextVerifyTitle = MR_TR_NOOP("Link", "正在校验数据");
inline constexpr const char* kTextBackupTitle = MR_TR_NOOP("Link", "正在备份对讲机数据");
// The progress display's title for a stage.
inline const char* StageTitle(TransferStage stage)
{
    switch (stage) {
        case TransferStage::kRead:
            return kTextReadTitle;
        case TransferStage::kWrite:
            return kTextWriteTitle;
        case TransferStage::kVerify:
            return kTextVerifyTitle;
        case TransferStage::kBackup:
            return kTextBackupTitle;
    }
    return "";
}

// A text the link showed through its host, as a message to show again in the reader's
// language.
inline Message LinkMessage(const std::string& text)
{
    return Message::Of("Link", text.c_str());
}

// The copy of the radio before a write could not be made: the write does not start.
inline constexpr const char* kTextBackupFailed = MR_TR_NOOP("Link", "备份失败：没有写入任何数据");

// Every block was written and acknowledged, but the check after it could not start, broke
// off or was cancelled: what the radio holds is not known.
inline constexpr const char* kTextWrittenNotChecked = MR_TR_NOOP("Link", "已写入，未校验");
inline constexpr const char* kTextCheckCancelled = MR_TR_NOOP("Link", "校验已取消");

// The radio does not hold what was written to it.
inline constexpr const char* kTextVerifyFailed =
    MR_TR_NOOP("Link", "校验失败：对讲机中的数据与写入的数据不同，请重新写频");

}  // namespace mr
