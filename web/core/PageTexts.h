/*
 * Lists the page's texts as context and source pairs, all under the "Web" context and written in
 * Chinese; being an inline constexpr array, every file that includes it sees the same one.
 */
#pragma once
// The page's own words: its buttons, labels and messages, in the program's catalogue under
// the "Web" context. The page asks for all of them at once in the reader's language.
#include "model/TrNoop.h"

namespace mr::web {

// When a text is looked up through PageTr, the translation is found by the exact context and
// source text, so an entry must match, character for character, the text the page passes for it. A
// reworded entry has no translation until the catalogue carries the new source, and it is shown as
// written. Entries containing %1 are keyed with the %1 in place.
inline constexpr const char* kPageTexts[] = {
    MR_TR_NOOP("Web", "Korvan写频软件"),
    MR_TR_NOOP("Web", "对讲机"),
    MR_TR_NOOP("Web", "连接对讲机"),
    MR_TR_NOOP("Web", "演示对讲机"),
    MR_TR_NOOP("Web", "读频"),
    MR_TR_NOOP("Web", "写频"),
    MR_TR_NOOP("Web", "新建"),
    MR_TR_NOOP("Web", "打开"),
    MR_TR_NOOP("Web", "保存"),
    MR_TR_NOOP("Web", "语言"),
    MR_TR_NOOP("Web", "确定"),
    MR_TR_NOOP("Web", "重试"),
    MR_TR_NOOP("Web", "取消"),
    MR_TR_NOOP("Web", "机型"),
    MR_TR_NOOP("Web", "频段"),
    MR_TR_NOOP("Web", "命令字"),
    MR_TR_NOOP("Web", "PTTID"),
    MR_TR_NOOP("Web", "ANI"),
    MR_TR_NOOP("Web", "频道表"),
    MR_TR_NOOP("Web", "未连接"),
    MR_TR_NOOP("Web", "已连接：USB 串口线"),
    MR_TR_NOOP("Web", "已连接：演示对讲机（页面内的软件对讲机）"),
    MR_TR_NOOP("Web", "请先连接对讲机，或选用演示对讲机。"),
    MR_TR_NOOP("Web", "没有选择串口：请再点“连接对讲机”，在列表中选择写频线。"),
    MR_TR_NOOP("Web", "串口已断开（写频线被拔出？）：请插好后再连接。"),
    MR_TR_NOOP("Web",
               "此浏览器不能连接写频线（不支持 Web Serial）。请使用 Chrome、Edge 或 Opera "
               "的桌面版；在本浏览器中仍可打开、编辑和保存文件，也可试用演示对讲机。"),
    MR_TR_NOOP("Web", "正在写频：关闭或刷新页面会使对讲机的设置不完整。"),
    MR_TR_NOOP("Web", "写频前的备份"),
    MR_TR_NOOP("Web", "恢复"),
    MR_TR_NOOP("Web", "没有备份"),
    MR_TR_NOOP("Web", "备份已载入：检查后可写入对讲机。"),
    MR_TR_NOOP("Web", "读频完成。"),
    MR_TR_NOOP("Web", "写频完成，已校验。"),
    MR_TR_NOOP("Web", "已取消。"),
    MR_TR_NOOP("Web", "页面出错：%1。请刷新页面后再试。"),
    MR_TR_NOOP("Web", "串口无法打开：%1"),
    MR_TR_NOOP("Web", "设置"),
    MR_TR_NOOP("Web", "可选功能设置"),
    MR_TR_NOOP("Web", "侧键设置"),
    MR_TR_NOOP("Web", "DTMF设置"),
    MR_TR_NOOP("Web", "导入 CHIRP CSV"),
    MR_TR_NOOP("Web", "导出 CHIRP CSV"),
    MR_TR_NOOP("Web", "已导入 %1 个频道。"),
    MR_TR_NOOP("Web", "以下频道未导出："),
    MR_TR_NOOP("Web", "写频前的检查发现："),
    MR_TR_NOOP("Web", "仍然写频"),
    MR_TR_NOOP("Web", "撤销"),
    MR_TR_NOOP("Web", "重做"),
    MR_TR_NOOP("Web", "以下行未粘贴："),
    MR_TR_NOOP("Web", "其中有错误：这样写入的对讲机违反规定或与其硬件不符。"),
};

}  // namespace mr::web
