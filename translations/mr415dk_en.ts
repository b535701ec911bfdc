<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAboutBoxDlg</name>
    <message>
        <source>关于 MR-415DK</source>
        <translation>About MR-415DK</translation>
    </message>
    <message>
        <source>Korvan写频软件</source>
        <translation>Korvan Programming Software</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>程序图标</source>
        <translation>Program icon</translation>
    </message>
</context>
<context>
    <name>CBackupWordDlg</name>
    <message>
        <source>表单中的密码与对讲机原有的密码不同。
写频前备份要用对讲机当前的密码读取对讲机，请输入该密码；
或者不备份，直接写频。</source>
        <translation>The password in the form differs from the one the radio holds.
The backup before writing reads the radio with its current password; enter it,
or write without a backup.</translation>
    </message>
    <message>
        <source>对讲机当前的密码</source>
        <translation>The radio&apos;s current password</translation>
    </message>
    <message>
        <source>备份后写频</source>
        <translation>Back up, then write</translation>
    </message>
    <message>
        <source>不备份，直接写频</source>
        <translation>Write without backup</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CDtmfDlg</name>
    <message>
        <source>DTMF 设置</source>
        <translation>DTMF Settings</translation>
    </message>
    <message>
        <source>首位数码延迟时间</source>
        <translation>First digit delay</translation>
    </message>
    <message>
        <source>数码间隔时间</source>
        <translation>Digit interval</translation>
    </message>
    <message>
        <source>数码延迟时间</source>
        <translation>Digit delay</translation>
    </message>
</context>
<context>
    <name>CExitConfirmDlg</name>
    <message>
        <source>Korvan规划软件</source>
        <translation>Korvan Programming Software</translation>
    </message>
    <message>
        <source>退出应用程序，所有未保存数据将会丢失  。
		确认要退出。</source>
        <translation>Exit the program? All unsaved data will be lost.
		Do you really want to exit?</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CHaldenApp</name>
    <message>
        <source>没有安装打印机，无法打印。
No printer is installed.</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <source>没有默认打印机，无法打印。
There is no default printer.</source>
        <translation>There is no default printer.</translation>
    </message>
    <message>
        <source>找不到打印机“%1”。
Printer &quot;%1&quot; not found.</source>
        <translation>Printer &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>是否保存对 %1 的更改？</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>新建自频道方案</source>
        <translation>New from channel plan</translation>
    </message>
    <message>
        <source>频道方案“%1”不能使用：%2</source>
        <translation>The channel plan “%1” cannot be used: %2</translation>
    </message>
</context>
<context>
    <name>CHaldenView</name>
    <message>
        <source>请点击组合框右边的箭头按钮以进行选择</source>
        <translation>Click the arrow at the right of the list to choose</translation>
    </message>
    <message>
        <source>请单击格子进入编辑状态或直接输入数字,如需帮助，请按F1键</source>
        <translation>Click a cell to edit it, or just type the digits. For help, press F1</translation>
    </message>
    <message>
        <source>如需帮助，请按F1键</source>
        <translation>For help, press F1</translation>
    </message>
    <message>
        <source>整机设置</source>
        <translation>Radio settings</translation>
    </message>
    <message>
        <source>信道：</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>信道表</source>
        <translation>Channel table</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>命令字</source>
        <translation>Command word</translation>
    </message>
    <message>
        <source>PTTID</source>
        <translation>PTT ID</translation>
    </message>
    <message>
        <source>ANI</source>
        <translation>ANI</translation>
    </message>
    <message>
        <source>Please input 0-F</source>
        <translation>Please enter 0-F</translation>
    </message>
    <message>
        <source>正在写频。现在中断会使对讲机内的数据不完整。
要在写频及校验完成后关闭程序，还是中断写频？</source>
        <translation>Writing to the radio. Stopping now leaves the radio&apos;s data incomplete.
Close the program when the write and its check are done, or stop the write?</translation>
    </message>
    <message>
        <source>完成后关闭</source>
        <translation>Close when done</translation>
    </message>
    <message>
        <source>中断写频</source>
        <translation>Stop writing</translation>
    </message>
    <message>
        <source>不关闭</source>
        <translation>Don&apos;t close</translation>
    </message>
    <message>
        <source>……另有 %1 行
</source>
        <translation>... and %1 more rows
</translation>
    </message>
    <message>
        <source>文件“%1”不是 CHIRP CSV 信道表：%2</source>
        <translation>The file &quot;%1&quot; is not a CHIRP CSV channel list: %2</translation>
    </message>
    <message>
        <source>文件“%1”中没有可导入的信道。</source>
        <translation>The file &quot;%1&quot; holds no channel that can be imported.</translation>
    </message>
    <message>
        <source>

以下行无法导入：
</source>
        <translation>

These rows cannot be imported:
</translation>
    </message>
    <message>
        <source>从“%1”导入 %2 个信道，覆盖信道表中的同号信道。</source>
        <translation>Import %2 channels from &quot;%1&quot;, replacing the channels with the same numbers in the table.</translation>
    </message>
    <message>
        <source>

文件未写明以下内容，将按此导入：
</source>
        <translation>

The file does not say the following; it is imported as:
</translation>
    </message>
    <message>
        <source>

以下列不导入：
</source>
        <translation>

These columns are not imported:
</translation>
    </message>
    <message>
        <source>

以下行无法导入，将被略过：
</source>
        <translation>

These rows cannot be imported and will be skipped:
</translation>
    </message>
    <message>
        <source>信道 %1 的接收信令 %2 CHIRP 无法表示，未导出。</source>
        <translation>Channel %1: CHIRP cannot hold the receive signalling %2; not exported.</translation>
    </message>
    <message>
        <source>信道 %1 的发射信令 %2 CHIRP 无法表示，未导出。</source>
        <translation>Channel %1: CHIRP cannot hold the transmit signalling %2; not exported.</translation>
    </message>
    <message>
        <source>信道 %1 只有发射频率，CHIRP 无法表示，未导出。</source>
        <translation>Channel %1 has only a transmit frequency, which CHIRP cannot hold; not exported.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无法在“%1”上打印。
Cannot print on &quot;%1&quot;.</source>
        <translation>Cannot print on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>Page number</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>修改信道 %1 %2</source>
        <translation>Change %2 of channel %1</translation>
    </message>
    <message>
        <source>修改%1</source>
        <translation>Change %1</translation>
    </message>
    <message>
        <source>修改整机设置</source>
        <translation>Change radio settings</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read from radio</translation>
    </message>
    <message>
        <source>插入信道 %1</source>
        <translation>Insert channel %1</translation>
    </message>
    <message>
        <source>信道 16 已被使用：插入信道会把它挤出信道表。
请先删除或清除信道 16。</source>
        <translation>Channel 16 is in use: inserting a channel would push it out of the table.
Delete or clear channel 16 first.</translation>
    </message>
    <message>
        <source>按接收频率排序信道</source>
        <translation>Sort channels by receive frequency</translation>
    </message>
    <message>
        <source>已复制 %1 个信道</source>
        <translation>%1 channel(s) copied</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的信道或数值。</source>
        <translation>The clipboard holds no channels and no value to paste.</translation>
    </message>
    <message>
        <source>无法粘贴：%1</source>
        <translation>Cannot paste: %1</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的信道。</source>
        <translation>The clipboard holds no channel that can be pasted.</translation>
    </message>
    <message>
        <source>

以下行无法粘贴：
</source>
        <translation>

These rows cannot be pasted:
</translation>
    </message>
    <message>
        <source>从信道 %1 起粘贴 %2 个信道，覆盖这些信道原有的内容。</source>
        <translation>Paste %2 channel(s) from channel %1 on, replacing what those channels hold.</translation>
    </message>
    <message>
        <source>

以下行无法粘贴，将被略过，其信道保持不变：
</source>
        <translation>

These rows cannot be pasted and are skipped; their channels stay as they are:
</translation>
    </message>
    <message>
        <source>“%1”不能粘贴到信道 %2 的%3：%4</source>
        <translation>“%1” cannot be pasted into %3 of channel %2: %4</translation>
    </message>
    <message>
        <source>频道方案（自带的方案，以及保存在 %1 中的方案）：</source>
        <translation>Channel plan (those that come with the program, and those saved in %1):</translation>
    </message>
    <message>
        <source>无法读取频道方案“%1”：%2</source>
        <translation>Cannot read the channel plan “%1”: %2</translation>
    </message>
    <message>
        <source>应用频道方案</source>
        <translation>Apply Channel Plan</translation>
    </message>
    <message>
        <source>频道方案“%1”的信道在 %2 频段，本文档的频段是 %3，不能应用。
请先把频段改为 %2，或用“新建自频道方案”建立新文档。</source>
        <translation>The channels of the plan “%1” are in the band %2, and this document&apos;s band is %3: the plan cannot be applied.
Change the band to %2 first, or start a new document with “New from channel plan”.</translation>
    </message>
    <message>
        <source>（未选）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>频道方案“%1”不能使用：%2</source>
        <translation>The channel plan “%1” cannot be used: %2</translation>
    </message>
    <message>
        <source>频道方案“%1”中没有信道。</source>
        <translation>The channel plan “%1” holds no channels.</translation>
    </message>
    <message>
        <source>用频道方案“%1”的 %2 个信道替换信道表中的全部信道。</source>
        <translation>Replace every channel of the table with the %2 channel(s) of the plan “%1”.</translation>
    </message>
    <message>
        <source>应用频道方案 %1</source>
        <translation>Apply channel plan %1</translation>
    </message>
    <message>
        <source>信道表中没有可保存的信道。</source>
        <translation>The channel table holds no channel to save.</translation>
    </message>
    <message>
        <source>另存为频道方案</source>
        <translation>Save as Channel Plan</translation>
    </message>
    <message>
        <source>方案名称（保存到 %1）：</source>
        <translation>Plan name (saved in %1):</translation>
    </message>
    <message>
        <source>以下信道 CHIRP CSV 无法表示，方案中将没有它们：
%1

仍然保存频道方案“%2”吗？</source>
        <translation>CHIRP CSV cannot hold these channels, so the plan will not have them:
%1

Save the channel plan “%2” anyway?</translation>
    </message>
    <message>
        <source>频道方案“%1”已存在。要替换它吗？</source>
        <translation>The channel plan “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <source>频道方案“%1”未保存：%2</source>
        <translation>The channel plan “%1” was not saved: %2</translation>
    </message>
    <message>
        <source>已保存频道方案“%1”</source>
        <translation>Channel plan “%1” saved</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>%1 = %2（设备不存在）</source>
        <translation>%1 = %2 (no such device)</translation>
    </message>
    <message>
        <source>无法恢复这个备份：%1</source>
        <translation>This backup cannot be restored: %1</translation>
    </message>
    <message>
        <source>把 %1 (UTC) 从 %2 读出的备份写入 %3 上的对讲机？
对讲机中现有的数据将被替换，写入后读回校验。文档不变。</source>
        <translation>Write the backup read from %2 at %1 (UTC) into the radio on %3?
What the radio holds now is replaced; the write is read back and checked. The document stays as it is.</translation>
    </message>
    <message>
        <source>已把备份写回对讲机，校验无误：%1</source>
        <translation>The backup was written back into the radio and checked: %1</translation>
    </message>
    <message>
        <source>从备份恢复</source>
        <translation>Restore from backup</translation>
    </message>
    <message>
        <source>与对讲机比较</source>
        <translation>Compare with radio</translation>
    </message>
    <message numerus="yes">
        <source>上移 %n 个信道</source>
        <translation>
            <numerusform>Move %n channel up</numerusform>
            <numerusform>Move %n channels up</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>下移 %n 个信道</source>
        <translation>
            <numerusform>Move %n channel down</numerusform>
            <numerusform>Move %n channels down</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>移动 %n 个信道</source>
        <translation>
            <numerusform>Move %n channel</numerusform>
            <numerusform>Move %n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>删除 %n 个信道</source>
        <translation>
            <numerusform>Delete %n channel</numerusform>
            <numerusform>Delete %n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>清除 %n 个信道</source>
        <translation>
            <numerusform>Clear %n channel</numerusform>
            <numerusform>Clear %n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>剪切 %n 个信道</source>
        <translation>
            <numerusform>Cut %n channel</numerusform>
            <numerusform>Cut %n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>粘贴 %n 个信道</source>
        <translation>
            <numerusform>Paste %n channel</numerusform>
            <numerusform>Paste %n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 个信道</source>
        <translation>
            <numerusform>Import %n channel</numerusform>
            <numerusform>Import %n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个信道的%1</source>
        <translation>
            <numerusform>Change %1 of %n channel</numerusform>
            <numerusform>Change %1 of %n channels</numerusform>
        </translation>
    </message>
    <message>
        <source>对讲机中已是这些数据，没有写入。</source>
        <translation>The radio already holds this data: nothing was written.</translation>
    </message>
    <message>
        <source>未写入 %1：%2</source>
        <translation>%1 not written: %2</translation>
    </message>
    <message>
        <source>恢复完成，已校验，用时 %1 秒</source>
        <translation>Restore done, checked; took %1 s</translation>
    </message>
    <message>
        <source>已应用频道方案“%1”</source>
        <translation>Channel plan &quot;%1&quot; applied</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a transfer&apos;s result, then why the dump was skipped</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>读频完成，用时 %1 秒</source>
        <translation>Read done; took %1 s</translation>
    </message>
    <message>
        <source>写频完成，已校验，用时 %1 秒</source>
        <translation>Write done, checked; took %1 s</translation>
    </message>
    <message>
        <source>写频完成（未校验），用时 %1 秒</source>
        <translation>Write done (not checked); took %1 s</translation>
    </message>
    <message>
        <source>

方案未给出的项取新信道的值：
</source>
        <translation>

What the plan does not give takes a new channel&apos;s value:
</translation>
    </message>
    <message>
        <source>空</source>
        <comment>no tone</comment>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>帮助首页</source>
        <translation>Help home</translation>
    </message>
    <message>
        <source>文件：新建、打开、保存</source>
        <translation>Files: new, open, save</translation>
    </message>
    <message>
        <source>信道表的编辑</source>
        <translation>Editing the channel table</translation>
    </message>
    <message>
        <source>整机设置</source>
        <translation>Radio settings</translation>
    </message>
    <message>
        <source>读频与写频、端口设置</source>
        <translation>Reading and writing the radio, port settings</translation>
    </message>
    <message>
        <source>快捷键一览</source>
        <translation>Shortcut keys</translation>
    </message>
    <message>
        <source>1.txt</source>
        <translation>1.txt</translation>
    </message>
    <message>
        <source>ANI</source>
        <translation>ANI</translation>
    </message>
    <message>
        <source>COM 端口</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>CTCSS</source>
        <translation>CTCSS</translation>
    </message>
    <message>
        <source>DCS</source>
        <translation>DCS</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>PTTID</source>
        <translation>PTT ID</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>Transmit power</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>Busy lock</translation>
    </message>
    <message>
        <source>功率调试</source>
        <translation>Power tuning</translation>
    </message>
    <message>
        <source>宽/窄</source>
        <translation>Wide/narrow</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>Shortcut keys</translation>
    </message>
    <message>
        <source>命令字</source>
        <translation>Command word</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>Scan add</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>信令</source>
        <translation>Signalling</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>MR-415DK 中文写频软件 帮助</source>
        <translation>MR-415DK Programming Software Help</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>输入要查找的关键字</source>
        <translation>Type the keyword to find</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>CSV 导入与导出</source>
        <translation>CSV import and export</translation>
    </message>
    <message>
        <source>打印与 PDF</source>
        <translation>Printing and PDF</translation>
    </message>
    <message>
        <source>写频后校验</source>
        <translation>Verify after writing</translation>
    </message>
    <message>
        <source>写频前备份</source>
        <translation>Backup before writing</translation>
    </message>
    <message>
        <source>批量写频</source>
        <translation>Programming several radios</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>校验</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>help/</source>
        <translation>help/en/</translation>
    </message>
</context>
<context>
    <name>CMSFlexGrid</name>
    <message>
        <source>%1 %2，%3：%4</source>
        <translation>%1 %2, %3: %4</translation>
    </message>
    <message>
        <source>空</source>
        <comment>an empty cell</comment>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>MR-415DK 中文写频软件</source>
        <translation>MR-415DK Programming Software</translation>
    </message>
    <message>
        <source>For Help，Please Press F1</source>
        <translation>For help, press F1</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation>Create a new document</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开一个现有文档</source>
        <translation>Open an existing document</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>Save the active document</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>将活动文档以一个新文件名保存</source>
        <translation>Save the active document under a new name</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>从 CHIRP CSV 文件导入信道到信道表</source>
        <translation>Import channels from a CHIRP CSV file into the channel table</translation>
    </message>
    <message>
        <source>将信道表导出为 CHIRP CSV 文件</source>
        <translation>Export the channel table as a CHIRP CSV file</translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation>Print the active document</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>显示整页</source>
        <translation>Display full pages</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>改变打印机及打印选项</source>
        <translation>Change the printer and printing options</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>将整机设置报告保存为 PDF 文件</source>
        <translation>Save the radio settings report as a PDF file</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>打开该文档</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation>Quit the program; prompts to save the document</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>编辑信道数据 </source>
        <translation>Edit the channel data</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>设置侧键功能</source>
        <translation>Set the side key functions</translation>
    </message>
    <message>
        <source>设置整机参数功能</source>
        <translation>Set the radio&apos;s optional functions</translation>
    </message>
    <message>
        <source>编程(&amp;E)</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>读取对讲机频率</source>
        <translation>Read the data from the radio</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>写频率数据至对讲机</source>
        <translation>Write the data to the radio</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>Write to radio</translation>
    </message>
    <message>
        <source>选择串口1</source>
        <translation>Use serial port 1</translation>
    </message>
    <message>
        <source>选择串口2</source>
        <translation>Use serial port 2</translation>
    </message>
    <message>
        <source>选择串口3</source>
        <translation>Use serial port 3</translation>
    </message>
    <message>
        <source>选择串口4</source>
        <translation>Use serial port 4</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>帮助主题(&amp;H)</source>
        <translation>&amp;Help Topics</translation>
    </message>
    <message>
        <source>列出帮助主题</source>
        <translation>List the help topics</translation>
    </message>
    <message>
        <source>关于 本软件(&amp;A)...</source>
        <translation>&amp;About this program...</translation>
    </message>
    <message>
        <source>Displ显示程序信息，版本号和版权</source>
        <translation>Display program information, version number and copyright</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>在线调试</source>
        <translation>Online tuning</translation>
    </message>
    <message>
        <source>实时修改对讲机发射功率，静燥等级，电池低压报警</source>
        <translation>Change the radio&apos;s transmit power, squelch level and low-battery alarm in real time</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Display help for the buttons, menus and windows clicked on</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>写频后校验(&amp;V)</source>
        <translation>&amp;Verify after writing</translation>
    </message>
    <message>
        <source>写频后读回对讲机数据并与写入的数据比较</source>
        <translation>After writing, read the radio&apos;s data back and compare it with what was written</translation>
    </message>
    <message>
        <source>写频前备份(&amp;B)</source>
        <translation>&amp;Back up before writing</translation>
    </message>
    <message>
        <source>写频前先读取对讲机数据并保存到备份文件夹</source>
        <translation>Before writing, read the radio&apos;s data and save it to the backup folder</translation>
    </message>
    <message>
        <source>没有可以打开文件夹的程序，无法打开备份文件夹。
备份文件夹的路径（可选中复制）：
%1</source>
        <translation>No program can open folders here, so the backup folder cannot be opened.
The backup folder&apos;s path (select it to copy):
%1</translation>
    </message>
    <message>
        <source>打开保存写频前备份的文件夹</source>
        <translation>Open the folder that holds the backups made before writing</translation>
    </message>
    <message>
        <source>整机设置与信道表</source>
        <translation>Radio settings and channel table</translation>
    </message>
    <message>
        <source>把同一配置写入多台对讲机，每台可有自己的 ANI</source>
        <translation>Write the same data to several radios, each with its own ANI</translation>
    </message>
    <message>
        <source>写频前先读取对讲机，列出将改变的内容，确认后才写入</source>
        <translation>Before writing, read the radio, list what would change, and write only when confirmed</translation>
    </message>
    <message>
        <source>撤销上一步更改</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <source>重做撤销的更改</source>
        <translation>Redo the undone change</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>修改可选功能</source>
        <translation>Change optional functions</translation>
    </message>
    <message>
        <source>修改侧键功能</source>
        <translation>Change side keys</translation>
    </message>
    <message>
        <source>修改 DTMF</source>
        <translation>Change DTMF</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>&amp;DTMF </source>
        <translation>&amp;DTMF </translation>
    </message>
    <message>
        <source>COM1(&amp;P)</source>
        <translation>COM1(&amp;P)</translation>
    </message>
    <message>
        <source>COM2(&amp;Q)</source>
        <translation>COM2(&amp;Q)</translation>
    </message>
    <message>
        <source>COM3(&amp;S)</source>
        <translation>COM3(&amp;S)</translation>
    </message>
    <message>
        <source>COM4(&amp;T)</source>
        <translation>COM4(&amp;T)</translation>
    </message>
    <message>
        <source>全选信道(&amp;A)</source>
        <translation>Select &amp;all channels</translation>
    </message>
    <message>
        <source>选中全部 16 个信道</source>
        <translation>Select all 16 channels</translation>
    </message>
    <message>
        <source>将选中的信道上移一位</source>
        <translation>Move the selected channels up one place</translation>
    </message>
    <message>
        <source>将选中的信道下移一位</source>
        <translation>Move the selected channels down one place</translation>
    </message>
    <message>
        <source>插入信道(&amp;I)</source>
        <translation>&amp;Insert channel</translation>
    </message>
    <message>
        <source>在当前行插入一个空信道，其后的信道下移</source>
        <translation>Insert an empty channel at the current row; the channels after it move down</translation>
    </message>
    <message>
        <source>删除选中的信道，其后的信道上移</source>
        <translation>Delete the selected channels; the channels after them move up</translation>
    </message>
    <message>
        <source>清空选中的信道</source>
        <translation>Empty the selected channels</translation>
    </message>
    <message>
        <source>按接收频率从低到高排列信道，空信道排在最后</source>
        <translation>Order the channels by receive frequency, lowest first, empty channels last</translation>
    </message>
    <message>
        <source>以一个频道方案的信道和所需频段建立新文档</source>
        <translation>Start a new document with the channels of a channel plan and the band it needs</translation>
    </message>
    <message>
        <source>用一个频道方案的信道替换信道表中的信道</source>
        <translation>Replace the table&apos;s channels with those of a channel plan</translation>
    </message>
    <message>
        <source>将信道表保存为自己的频道方案</source>
        <translation>Save the channel table as a channel plan of your own</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>将选中的信道复制到剪贴板，然后清空它们</source>
        <translation>Copy the selected channels to the clipboard, then empty them</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>将选中的信道复制到剪贴板（表格文本与 CHIRP CSV）</source>
        <translation>Copy the selected channels to the clipboard (table text and CHIRP CSV)</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>从当前行起粘贴剪贴板中的信道，或将一个值粘贴到当前格</source>
        <translation>Paste the clipboard&apos;s channels from the current row on, or one value into the current cell</translation>
    </message>
    <message>
        <source>选择一个备份，写回对讲机并校验</source>
        <translation>Choose a backup, write it back into the radio and check it</translation>
    </message>
    <message>
        <source>读取对讲机，列出它与文档的不同之处，不写入任何数据</source>
        <translation>Read the radio and list how it differs from the document, writing nothing</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>撤销 %1(&amp;U)</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>撤销 %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>重做 %1(&amp;R)</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>重做 %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>%1 *</source>
        <comment>the document&apos;s name, changed since it was saved</comment>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>%1（有未保存的修改）</source>
        <translation>%1 (unsaved changes)</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>新建自频道方案(&amp;L)</source>
        <translation>New from channel p&amp;lan</translation>
    </message>
    <message>
        <source>导入 CSV(&amp;I)...</source>
        <translation>&amp;Import CSV...</translation>
    </message>
    <message>
        <source>导出 CSV(&amp;E)...</source>
        <translation>&amp;Export CSV...</translation>
    </message>
    <message>
        <source>应用频道方案(&amp;Y)...</source>
        <translation>Appl&amp;y channel plan...</translation>
    </message>
    <message>
        <source>另存为频道方案(&amp;H)...</source>
        <translation>Save as c&amp;hannel plan...</translation>
    </message>
    <message>
        <source>导出 PDF(&amp;D)...</source>
        <translation>Export P&amp;DF...</translation>
    </message>
    <message>
        <source>上移信道(&amp;M)</source>
        <translation>&amp;Move channels up</translation>
    </message>
    <message>
        <source>下移信道(&amp;W)</source>
        <translation>Move channels do&amp;wn</translation>
    </message>
    <message>
        <source>删除信道(&amp;L)</source>
        <translation>De&amp;lete channels</translation>
    </message>
    <message>
        <source>清除信道(&amp;E)</source>
        <translation>Cl&amp;ear channels</translation>
    </message>
    <message>
        <source>按接收频率排序(&amp;S)</source>
        <translation>&amp;Sort by receive frequency</translation>
    </message>
    <message>
        <source>编辑信道(&amp;H)</source>
        <translation>Edit c&amp;hannels</translation>
    </message>
    <message>
        <source>侧键功能(&amp;K)</source>
        <translation>Side &amp;keys</translation>
    </message>
    <message>
        <source>可选功能(&amp;O)</source>
        <translation>&amp;Optional functions</translation>
    </message>
    <message>
        <source>读频(&amp;U)</source>
        <translation>&amp;Read from radio</translation>
    </message>
    <message>
        <source>写频(&amp;W)</source>
        <translation>&amp;Write to radio</translation>
    </message>
    <message>
        <source>写频前预览(&amp;P)</source>
        <translation>&amp;Preview before writing</translation>
    </message>
    <message>
        <source>打开备份文件夹(&amp;F)...</source>
        <translation>Open backup &amp;folder...</translation>
    </message>
    <message>
        <source>从备份恢复(&amp;T)...</source>
        <translation>Res&amp;tore from backup...</translation>
    </message>
    <message>
        <source>与对讲机比较(&amp;C)...</source>
        <translation>&amp;Compare with radio...</translation>
    </message>
    <message>
        <source>批量写频(&amp;S)...</source>
        <translation>Program &amp;several radios...</translation>
    </message>
    <message>
        <source>高功率调试(&amp;H)</source>
        <translation>&amp;High power tuning</translation>
    </message>
    <message>
        <source>低功率调试(&amp;L)</source>
        <translation>&amp;Low power tuning</translation>
    </message>
    <message>
        <source>编辑(&amp;D)</source>
        <translation>E&amp;dit</translation>
    </message>
    <message>
        <source>端口设置(&amp;P)</source>
        <translation>P&amp;ort</translation>
    </message>
</context>
<context>
    <name>COnlineTuningDlg</name>
    <message>
        <source>Please Choose Frequency first</source>
        <translation>Please choose a frequency first</translation>
    </message>
    <message>
        <source>Debug Frequency</source>
        <translation>Tuning frequencies</translation>
    </message>
    <message>
        <source>Debug Item</source>
        <translation>Tuning items</translation>
    </message>
    <message>
        <source>Exit Debug</source>
        <translation>Exit tuning</translation>
    </message>
    <message>
        <source>Current Position:</source>
        <translation>Current position: </translation>
    </message>
    <message>
        <source> There are no Visible information</source>
        <translation>There is nothing shown to reset</translation>
    </message>
    <message>
        <source>Online Tuning</source>
        <translation>Online Tuning</translation>
    </message>
    <message>
        <source>Tuning points and items</source>
        <translation>Tuning points and items</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Back to the factory values of what is shown</source>
        <translation>Back to the factory values of what is shown</translation>
    </message>
    <message>
        <source>Test channel</source>
        <translation>Test channel</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>%1: tone or code</source>
        <translation>%1: tone or code</translation>
    </message>
    <message>
        <source>RX frequency</source>
        <translation>RX frequency</translation>
    </message>
    <message>
        <source>TX frequency</source>
        <translation>TX frequency</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Tuning value</source>
        <translation>Tuning value</translation>
    </message>
    <message>
        <source>Write to radio</source>
        <translation>Write to radio</translation>
    </message>
    <message>
        <source>对讲机对编程请求的应答是 %1，而在线调试需要另一种握手应答：0x06。</source>
        <translation>The radio answered the programming request with %1; online tuning needs the other handshake answer, 0x06.</translation>
    </message>
</context>
<context>
    <name>COptionalFunctionsDlg</name>
    <message>
        <source>可选功能</source>
        <translation>Optional Functions</translation>
    </message>
    <message>
        <source>发射限时</source>
        <translation>Time-out timer</translation>
    </message>
    <message>
        <source>声控增益电平</source>
        <translation>VOX level</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>Squelch level</translation>
    </message>
    <message>
        <source>报警音提示</source>
        <translation>Alarm tone</translation>
    </message>
    <message>
        <source>报号选择</source>
        <translation>Voice prompt</translation>
    </message>
    <message>
        <source>电池省电</source>
        <translation>Battery save</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>Transmit power</translation>
    </message>
    <message>
        <source>频带宽度</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>扰频器激活</source>
        <translation>Scrambler</translation>
    </message>
</context>
<context>
    <name>CPowerTuningDlg</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>当前状态:</source>
        <translation>Current value:</translation>
    </message>
</context>
<context>
    <name>CProgressDlg</name>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>传输进度</source>
        <translation>Transfer progress</translation>
    </message>
</context>
<context>
    <name>CRestoreBackupDlg</name>
    <message>
        <source>从备份恢复</source>
        <translation>Restore from backup</translation>
    </message>
    <message>
        <source>备份文件夹中没有备份：%1</source>
        <translation>There are no backups in the backup folder: %1</translation>
    </message>
    <message>
        <source>选择要写回对讲机的备份（%1）：</source>
        <translation>Choose the backup to write back into the radio (%1):</translation>
    </message>
    <message>
        <source>时间 (UTC)</source>
        <translation>Time (UTC)</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>恢复...</source>
        <translation>Restore...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CSideKeyDlg</name>
    <message>
        <source>侧键功能</source>
        <translation>Side Keys</translation>
    </message>
    <message>
        <source>侧键功能2： </source>
        <translation>Side key 2: </translation>
    </message>
    <message>
        <source>短按</source>
        <translation>Short press</translation>
    </message>
    <message>
        <source>侧键%1 - 短按</source>
        <translation>Side key %1 - short press</translation>
    </message>
    <message>
        <source>长按</source>
        <translation>Long press</translation>
    </message>
    <message>
        <source>侧键%1 - 长按</source>
        <translation>Side key %1 - long press</translation>
    </message>
    <message>
        <source>侧键功能3：</source>
        <translation>Side key 3:</translation>
    </message>
</context>
<context>
    <name>CStationDlg</name>
    <message>
        <source>当前文档</source>
        <translation>Current document</translation>
    </message>
    <message>
        <source>文件:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>按序列分配 ANI</source>
        <translation>ANI from a sequence</translation>
    </message>
    <message>
        <source>写频前备份</source>
        <translation>Backup before writing</translation>
    </message>
    <message>
        <source>写频后校验</source>
        <translation>Verify after writing</translation>
    </message>
    <message>
        <source>版本询问时继续</source>
        <translation>Continue at the version question</translation>
    </message>
    <message>
        <source>包括内置串口</source>
        <translation>Include built-in serial ports</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>批量写频</source>
        <translation>Programming several radios</translation>
    </message>
    <message>
        <source>主镜像</source>
        <translation>Master data</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>主镜像文件</source>
        <translation>Master data file</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>起始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>ANI 起始</source>
        <translation>ANI start</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>ANI 步长</source>
        <translation>ANI step</translation>
    </message>
    <message>
        <source>全部写入</source>
        <translation>Write all</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>Cancel all</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>没有可写入的主镜像</source>
        <translation>No master data to write</translation>
    </message>
    <message>
        <source>ANI 序列无效</source>
        <translation>Invalid ANI sequence</translation>
    </message>
    <message>
        <source>ANI 序列已用完</source>
        <translation>ANI sequence used up</translation>
    </message>
    <message>
        <source>已写入 %1    失败 %2    剩余 ANI %3</source>
        <translation>Written %1    Failed %2    ANIs left %3</translation>
    </message>
    <message>
        <source>导出记录...</source>
        <translation>Export records...</translation>
    </message>
    <message>
        <source>打印批次报告...</source>
        <translation>Print batch report...</translation>
    </message>
    <message>
        <source>导出 PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <source>将批次报告保存为 PDF 文件</source>
        <translation>Save the batch report as a PDF file</translation>
    </message>
    <message>
        <source>此窗口还没有写入任何对讲机，没有记录。</source>
        <translation>No radio has been written from this window yet: there are no records.</translation>
    </message>
    <message>
        <source>写频记录.csv</source>
        <translation>write-records.csv</translation>
    </message>
    <message>
        <source>无法在“%1”上打印。</source>
        <translation>Cannot print on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>批次报告.pdf</source>
        <translation>batch-report.pdf</translation>
    </message>
    <message>
        <source>各串口的对讲机</source>
        <translation>Radios, one per port</translation>
    </message>
</context>
<context>
    <name>CStationTile</name>
    <message>
        <source>空闲</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>正在读</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>正在写</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>正在校验</source>
        <translation>Verifying</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>%1 进度</source>
        <translation>%1 progress</translation>
    </message>
    <message>
        <source>%1：%2，%3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>CWriteChangesDlg</name>
    <message>
        <source>写频前预览</source>
        <translation>Preview before writing</translation>
    </message>
    <message>
        <source>与对讲机比较</source>
        <translation>Compare with radio</translation>
    </message>
    <message>
        <source>写频将改变对讲机中的以下 %1 处：</source>
        <translation>Writing changes these %1 places in the radio:</translation>
    </message>
    <message>
        <source>对讲机与文档有 %1 处不同：</source>
        <translation>The radio differs from the document in %1 places:</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>对讲机中</source>
        <translation>In the radio</translation>
    </message>
    <message>
        <source>写入后</source>
        <translation>After writing</translation>
    </message>
    <message>
        <source>文档中</source>
        <translation>In the document</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>对讲机中的数据与文档相同，没有不同之处。</source>
        <translation>The radio holds what the document holds: there are no differences.</translation>
    </message>
    <message numerus="yes">
        <source>写入已完成，但写后校验发现 %n 处与写入的数据不同，请重新写频。</source>
        <translation>
            <numerusform>The write completed, but the check after it found %n place that differs from what was written. Please write again.</numerusform>
            <numerusform>The write completed, but the check after it found %n places that differ from what was written. Please write again.</numerusform>
        </translation>
    </message>
    <message>
        <source>写入已完成，对讲机中已是新数据，但写后校验未能完成：%1
可用“与对讲机比较”核对。</source>
        <translation>The write completed and the radio holds the new data, but the check after it could not finish: %1
Use &quot;Compare with radio&quot; to check it.</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>导入 CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>导出记录</source>
        <translation>Export records</translation>
    </message>
</context>
<context>
    <name>mr::DialogPlacer</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
