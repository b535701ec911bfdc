<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutBoxDlg</name>
    <message>
        <source>关于 MR-415DK</source>
        <translation>关于 MR-415DK</translation>
    </message>
    <message>
        <source>Korvan写频软件</source>
        <translation>Korvan写频软件</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>程序图标</source>
        <translation>程序图标</translation>
    </message>
</context>
<context>
    <name>CBackupWordDlg</name>
    <message>
        <source>表单中的密码与对讲机原有的密码不同。
写频前备份要用对讲机当前的密码读取对讲机，请输入该密码；
或者不备份，直接写频。</source>
        <translation>表单中的密码与对讲机原有的密码不同。
写频前备份要用对讲机当前的密码读取对讲机，请输入该密码；
或者不备份，直接写频。</translation>
    </message>
    <message>
        <source>对讲机当前的密码</source>
        <translation>对讲机当前的密码</translation>
    </message>
    <message>
        <source>备份后写频</source>
        <translation>备份后写频</translation>
    </message>
    <message>
        <source>不备份，直接写频</source>
        <translation>不备份，直接写频</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CDtmfDlg</name>
    <message>
        <source>DTMF 设置</source>
        <translation>DTMF 设置</translation>
    </message>
    <message>
        <source>首位数码延迟时间</source>
        <translation>首位数码延迟时间</translation>
    </message>
    <message>
        <source>数码间隔时间</source>
        <translation>数码间隔时间</translation>
    </message>
    <message>
        <source>数码延迟时间</source>
        <translation>数码延迟时间</translation>
    </message>
</context>
<context>
    <name>CExitConfirmDlg</name>
    <message>
        <source>Korvan规划软件</source>
        <translation>Korvan规划软件</translation>
    </message>
    <message>
        <source>退出应用程序，所有未保存数据将会丢失  。
		确认要退出。</source>
        <translation>退出应用程序，所有未保存数据将会丢失  。
		确认要退出。</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CHaldenApp</name>
    <message>
        <source>没有安装打印机，无法打印。
No printer is installed.</source>
        <translation>没有安装打印机，无法打印。
No printer is installed.</translation>
    </message>
    <message>
        <source>没有默认打印机，无法打印。
There is no default printer.</source>
        <translation>没有默认打印机，无法打印。
There is no default printer.</translation>
    </message>
    <message>
        <source>找不到打印机“%1”。
Printer &quot;%1&quot; not found.</source>
        <translation>找不到打印机“%1”。
Printer &quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>是否保存对 %1 的更改？</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
    <message>
        <source>新建自频道方案</source>
        <translation>新建自频道方案</translation>
    </message>
    <message>
        <source>频道方案“%1”不能使用：%2</source>
        <translation>频道方案“%1”不能使用：%2</translation>
    </message>
</context>
<context>
    <name>CHaldenView</name>
    <message>
        <source>请点击组合框右边的箭头按钮以进行选择</source>
        <translation>请点击组合框右边的箭头按钮以进行选择</translation>
    </message>
    <message>
        <source>请单击格子进入编辑状态或直接输入数字,如需帮助，请按F1键</source>
        <translation>请单击格子进入编辑状态或直接输入数字,如需帮助，请按F1键</translation>
    </message>
    <message>
        <source>如需帮助，请按F1键</source>
        <translation>如需帮助，请按F1键</translation>
    </message>
    <message>
        <source>整机设置</source>
        <translation>整机设置</translation>
    </message>
    <message>
        <source>信道：</source>
        <translation>信道：</translation>
    </message>
    <message>
        <source>信道表</source>
        <translation>信道表</translation>
    </message>
    <message>
        <source>机型</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>命令字</source>
        <translation>命令字</translation>
    </message>
    <message>
        <source>PTTID</source>
        <translation>PTTID</translation>
    </message>
    <message>
        <source>ANI</source>
        <translation>ANI</translation>
    </message>
    <message>
        <source>Please input 0-F</source>
        <translation>Please input 0-F</translation>
    </message>
    <message>
        <source>正在写频。现在中断会使对讲机内的数据不完整。
要在写频及校验完成后关闭程序，还是中断写频？</source>
        <translation>正在写频。现在中断会使对讲机内的数据不完整。
要在写频及校验完成后关闭程序，还是中断写频？</translation>
    </message>
    <message>
        <source>完成后关闭</source>
        <translation>完成后关闭</translation>
    </message>
    <message>
        <source>中断写频</source>
        <translation>中断写频</translation>
    </message>
    <message>
        <source>不关闭</source>
        <translation>不关闭</translation>
    </message>
    <message>
        <source>……另有 %1 行
</source>
        <translation>……另有 %1 行
</translation>
    </message>
    <message>
        <source>文件“%1”不是 CHIRP CSV 信道表：%2</source>
        <translation>文件“%1”不是 CHIRP CSV 信道表：%2</translation>
    </message>
    <message>
        <source>文件“%1”中没有可导入的信道。</source>
        <translation>文件“%1”中没有可导入的信道。</translation>
    </message>
    <message>
        <source>

以下行无法导入：
</source>
        <translation>

以下行无法导入：
</translation>
    </message>
    <message>
        <source>从“%1”导入 %2 个信道，覆盖信道表中的同号信道。</source>
        <translation>从“%1”导入 %2 个信道，覆盖信道表中的同号信道。</translation>
    </message>
    <message>
        <source>

文件未写明以下内容，将按此导入：
</source>
        <translation>

文件未写明以下内容，将按此导入：
</translation>
    </message>
    <message>
        <source>

以下列不导入：
</source>
        <translation>

以下列不导入：
</translation>
    </message>
    <message>
        <source>

以下行无法导入，将被略过：
</source>
        <translation>

以下行无法导入，将被略过：
</translation>
    </message>
    <message>
        <source>信道 %1 的接收信令 %2 CHIRP 无法表示，未导出。</source>
        <translation>信道 %1 的接收信令 %2 CHIRP 无法表示，未导出。</translation>
    </message>
    <message>
        <source>信道 %1 的发射信令 %2 CHIRP 无法表示，未导出。</source>
        <translation>信道 %1 的发射信令 %2 CHIRP 无法表示，未导出。</translation>
    </message>
    <message>
        <source>信道 %1 只有发射频率，CHIRP 无法表示，未导出。</source>
        <translation>信道 %1 只有发射频率，CHIRP 无法表示，未导出。</translation>
    </message>
    <message>
        <source>、</source>
        <translation>、</translation>
    </message>
    <message>
        <source>无法在“%1”上打印。
Cannot print on &quot;%1&quot;.</source>
        <translation>无法在“%1”上打印。
Cannot print on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>修改信道 %1 %2</source>
        <translation>修改信道 %1 %2</translation>
    </message>
    <message>
        <source>修改%1</source>
        <translation>修改%1</translation>
    </message>
    <message>
        <source>修改整机设置</source>
        <translation>修改整机设置</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>插入信道 %1</source>
        <translation>插入信道 %1</translation>
    </message>
    <message>
        <source>信道 16 已被使用：插入信道会把它挤出信道表。
请先删除或清除信道 16。</source>
        <translation>信道 16 已被使用：插入信道会把它挤出信道表。
请先删除或清除信道 16。</translation>
    </message>
    <message>
        <source>按接收频率排序信道</source>
        <translation>按接收频率排序信道</translation>
    </message>
    <message>
        <source>已复制 %1 个信道</source>
        <translation>已复制 %1 个信道</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的信道或数值。</source>
        <translation>剪贴板中没有可粘贴的信道或数值。</translation>
    </message>
    <message>
        <source>无法粘贴：%1</source>
        <translation>无法粘贴：%1</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的信道。</source>
        <translation>剪贴板中没有可粘贴的信道。</translation>
    </message>
    <message>
        <source>

以下行无法粘贴：
</source>
        <translation>

以下行无法粘贴：
</translation>
    </message>
    <message>
        <source>从信道 %1 起粘贴 %2 个信道，覆盖这些信道原有的内容。</source>
        <translation>从信道 %1 起粘贴 %2 个信道，覆盖这些信道原有的内容。</translation>
    </message>
    <message>
        <source>

以下行无法粘贴，将被略过，其信道保持不变：
</source>
        <translation>

以下行无法粘贴，将被略过，其信道保持不变：
</translation>
    </message>
    <message>
        <source>“%1”不能粘贴到信道 %2 的%3：%4</source>
        <translation>“%1”不能粘贴到信道 %2 的%3：%4</translation>
    </message>
    <message>
        <source>频道方案（自带的方案，以及保存在 %1 中的方案）：</source>
        <translation>频道方案（自带的方案，以及保存在 %1 中的方案）：</translation>
    </message>
    <message>
        <source>无法读取频道方案“%1”：%2</source>
        <translation>无法读取频道方案“%1”：%2</translation>
    </message>
    <message>
        <source>应用频道方案</source>
        <translation>应用频道方案</translation>
    </message>
    <message>
        <source>频道方案“%1”的信道在 %2 频段，本文档的频段是 %3，不能应用。
请先把频段改为 %2，或用“新建自频道方案”建立新文档。</source>
        <translation>频道方案“%1”的信道在 %2 频段，本文档的频段是 %3，不能应用。
请先把频段改为 %2，或用“新建自频道方案”建立新文档。</translation>
    </message>
    <message>
        <source>（未选）</source>
        <translation>（未选）</translation>
    </message>
    <message>
        <source>频道方案“%1”不能使用：%2</source>
        <translation>频道方案“%1”不能使用：%2</translation>
    </message>
    <message>
        <source>频道方案“%1”中没有信道。</source>
        <translation>频道方案“%1”中没有信道。</translation>
    </message>
    <message>
        <source>用频道方案“%1”的 %2 个信道替换信道表中的全部信道。</source>
        <translation>用频道方案“%1”的 %2 个信道替换信道表中的全部信道。</translation>
    </message>
    <message>
        <source>应用频道方案 %1</source>
        <translation>应用频道方案 %1</translation>
    </message>
    <message>
        <source>信道表中没有可保存的信道。</source>
        <translation>信道表中没有可保存的信道。</translation>
    </message>
    <message>
        <source>另存为频道方案</source>
        <translation>另存为频道方案</translation>
    </message>
    <message>
        <source>方案名称（保存到 %1）：</source>
        <translation>方案名称（保存到 %1）：</translation>
    </message>
    <message>
        <source>以下信道 CHIRP CSV 无法表示，方案中将没有它们：
%1

仍然保存频道方案“%2”吗？</source>
        <translation>以下信道 CHIRP CSV 无法表示，方案中将没有它们：
%1

仍然保存频道方案“%2”吗？</translation>
    </message>
    <message>
        <source>频道方案“%1”已存在。要替换它吗？</source>
        <translation>频道方案“%1”已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>频道方案“%1”未保存：%2</source>
        <translation>频道方案“%1”未保存：%2</translation>
    </message>
    <message>
        <source>已保存频道方案“%1”</source>
        <translation>已保存频道方案“%1”</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>%1 = %2（设备不存在）</source>
        <translation>%1 = %2（设备不存在）</translation>
    </message>
    <message>
        <source>无法恢复这个备份：%1</source>
        <translation>无法恢复这个备份：%1</translation>
    </message>
    <message>
        <source>把 %1 (UTC) 从 %2 读出的备份写入 %3 上的对讲机？
对讲机中现有的数据将被替换，写入后读回校验。文档不变。</source>
        <translation>把 %1 (UTC) 从 %2 读出的备份写入 %3 上的对讲机？
对讲机中现有的数据将被替换，写入后读回校验。文档不变。</translation>
    </message>
    <message>
        <source>已把备份写回对讲机，校验无误：%1</source>
        <translation>已把备份写回对讲机，校验无误：%1</translation>
    </message>
    <message>
        <source>从备份恢复</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>与对讲机比较</source>
        <translation>与对讲机比较</translation>
    </message>
    <message numerus="yes">
        <source>上移 %n 个信道</source>
        <translation>
            <numerusform>上移 %n 个信道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>下移 %n 个信道</source>
        <translation>
            <numerusform>下移 %n 个信道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>移动 %n 个信道</source>
        <translation>
            <numerusform>移动 %n 个信道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>删除 %n 个信道</source>
        <translation>
            <numerusform>删除 %n 个信道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>清除 %n 个信道</source>
        <translation>
            <numerusform>清除 %n 个信道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>剪切 %n 个信道</source>
        <translation>
            <numerusform>剪切 %n 个信道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>粘贴 %n 个信道</source>
        <translation>
            <numerusform>粘贴 %n 个信道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 个信道</source>
        <translation>
            <numerusform>导入 %n 个信道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个信道的%1</source>
        <translation>
            <numerusform>修改 %n 个信道的%1</numerusform>
        </translation>
    </message>
    <message>
        <source>对讲机中已是这些数据，没有写入。</source>
        <translation>对讲机中已是这些数据，没有写入。</translation>
    </message>
    <message>
        <source>未写入 %1：%2</source>
        <translation>未写入 %1：%2</translation>
    </message>
    <message>
        <source>恢复完成，已校验，用时 %1 秒</source>
        <translation>恢复完成，已校验，用时 %1 秒</translation>
    </message>
    <message>
        <source>已应用频道方案“%1”</source>
        <translation>已应用频道方案“%1”</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a transfer&apos;s result, then why the dump was skipped</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>读频完成，用时 %1 秒</source>
        <translation>读频完成，用时 %1 秒</translation>
    </message>
    <message>
        <source>写频完成，已校验，用时 %1 秒</source>
        <translation>写频完成，已校验，用时 %1 秒</translation>
    </message>
    <message>
        <source>写频完成（未校验），用时 %1 秒</source>
        <translation>写频完成（未校验），用时 %1 秒</translation>
    </message>
    <message>
        <source>

方案未给出的项取新信道的值：
</source>
        <translation>

方案未给出的项取新信道的值：
</translation>
    </message>
    <message>
        <source>空</source>
        <comment>no tone</comment>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>CHelpWindow</name>
    <message>
        <source>帮助首页</source>
        <translation>帮助首页</translation>
    </message>
    <message>
        <source>文件：新建、打开、保存</source>
        <translation>文件：新建、打开、保存</translation>
    </message>
    <message>
        <source>信道表的编辑</source>
        <translation>信道表的编辑</translation>
    </message>
    <message>
        <source>整机设置</source>
        <translation>整机设置</translation>
    </message>
    <message>
        <source>读频与写频、端口设置</source>
        <translation>读频与写频、端口设置</translation>
    </message>
    <message>
        <source>快捷键一览</source>
        <translation>快捷键一览</translation>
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
        <translation>COM 端口</translation>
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
        <translation>PTTID</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>功率调试</source>
        <translation>功率调试</translation>
    </message>
    <message>
        <source>宽/窄</source>
        <translation>宽/窄</translation>
    </message>
    <message>
        <source>快捷键</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>命令字</source>
        <translation>命令字</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>信令</source>
        <translation>信令</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>最近文件</translation>
    </message>
    <message>
        <source>MR-415DK 中文写频软件 帮助</source>
        <translation>MR-415DK 中文写频软件 帮助</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>输入要查找的关键字</source>
        <translation>输入要查找的关键字</translation>
    </message>
    <message>
        <source>索引</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>CSV 导入与导出</source>
        <translation>CSV 导入与导出</translation>
    </message>
    <message>
        <source>打印与 PDF</source>
        <translation>打印与 PDF</translation>
    </message>
    <message>
        <source>写频后校验</source>
        <translation>写频后校验</translation>
    </message>
    <message>
        <source>写频前备份</source>
        <translation>写频前备份</translation>
    </message>
    <message>
        <source>批量写频</source>
        <translation>批量写频</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>界面语言</translation>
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
        <translation>校验</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>help/</source>
        <translation>help/</translation>
    </message>
</context>
<context>
    <name>CMSFlexGrid</name>
    <message>
        <source>%1 %2，%3：%4</source>
        <translation>%1 %2，%3：%4</translation>
    </message>
    <message>
        <source>空</source>
        <comment>an empty cell</comment>
        <translation>空</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>MR-415DK 中文写频软件</source>
        <translation>MR-415DK 中文写频软件</translation>
    </message>
    <message>
        <source>For Help，Please Press F1</source>
        <translation>For Help，Please Press F1</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>建立新文档</source>
        <translation>建立新文档</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>打开一个现有文档</source>
        <translation>打开一个现有文档</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation>保存活动文档</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>将活动文档以一个新文件名保存</source>
        <translation>将活动文档以一个新文件名保存</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>从 CHIRP CSV 文件导入信道到信道表</source>
        <translation>从 CHIRP CSV 文件导入信道到信道表</translation>
    </message>
    <message>
        <source>将信道表导出为 CHIRP CSV 文件</source>
        <translation>将信道表导出为 CHIRP CSV 文件</translation>
    </message>
    <message>
        <source>打印活动文档</source>
        <translation>打印活动文档</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>显示整页</source>
        <translation>显示整页</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>改变打印机及打印选项</source>
        <translation>改变打印机及打印选项</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>将整机设置报告保存为 PDF 文件</source>
        <translation>将整机设置报告保存为 PDF 文件</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>最近文件</translation>
    </message>
    <message>
        <source>打开该文档</source>
        <translation>打开该文档</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档</source>
        <translation>退出应用程序；提示保存文档</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>编辑信道数据 </source>
        <translation>编辑信道数据 </translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>设置侧键功能</source>
        <translation>设置侧键功能</translation>
    </message>
    <message>
        <source>设置整机参数功能</source>
        <translation>设置整机参数功能</translation>
    </message>
    <message>
        <source>编程(&amp;E)</source>
        <translation>编程(&amp;E)</translation>
    </message>
    <message>
        <source>读取对讲机频率</source>
        <translation>读取对讲机频率</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>读频</translation>
    </message>
    <message>
        <source>写频率数据至对讲机</source>
        <translation>写频率数据至对讲机</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>写频</translation>
    </message>
    <message>
        <source>选择串口1</source>
        <translation>选择串口1</translation>
    </message>
    <message>
        <source>选择串口2</source>
        <translation>选择串口2</translation>
    </message>
    <message>
        <source>选择串口3</source>
        <translation>选择串口3</translation>
    </message>
    <message>
        <source>选择串口4</source>
        <translation>选择串口4</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation>显示或隐藏工具栏</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation>显示或隐藏状态栏</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>帮助主题(&amp;H)</source>
        <translation>帮助主题(&amp;H)</translation>
    </message>
    <message>
        <source>列出帮助主题</source>
        <translation>列出帮助主题</translation>
    </message>
    <message>
        <source>关于 本软件(&amp;A)...</source>
        <translation>关于 本软件(&amp;A)...</translation>
    </message>
    <message>
        <source>Displ显示程序信息，版本号和版权</source>
        <translation>Displ显示程序信息，版本号和版权</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>在线调试</source>
        <translation>在线调试</translation>
    </message>
    <message>
        <source>实时修改对讲机发射功率，静燥等级，电池低压报警</source>
        <translation>实时修改对讲机发射功率，静燥等级，电池低压报警</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Display help for clicked on buttons, menus and windows</source>
        <translation>Display help for clicked on buttons, menus and windows</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>写频后校验(&amp;V)</source>
        <translation>写频后校验(&amp;V)</translation>
    </message>
    <message>
        <source>写频后读回对讲机数据并与写入的数据比较</source>
        <translation>写频后读回对讲机数据并与写入的数据比较</translation>
    </message>
    <message>
        <source>写频前备份(&amp;B)</source>
        <translation>写频前备份(&amp;B)</translation>
    </message>
    <message>
        <source>写频前先读取对讲机数据并保存到备份文件夹</source>
        <translation>写频前先读取对讲机数据并保存到备份文件夹</translation>
    </message>
    <message>
        <source>没有可以打开文件夹的程序，无法打开备份文件夹。
备份文件夹的路径（可选中复制）：
%1</source>
        <translation>没有可以打开文件夹的程序，无法打开备份文件夹。
备份文件夹的路径（可选中复制）：
%1</translation>
    </message>
    <message>
        <source>打开保存写频前备份的文件夹</source>
        <translation>打开保存写频前备份的文件夹</translation>
    </message>
    <message>
        <source>整机设置与信道表</source>
        <translation>整机设置与信道表</translation>
    </message>
    <message>
        <source>把同一配置写入多台对讲机，每台可有自己的 ANI</source>
        <translation>把同一配置写入多台对讲机，每台可有自己的 ANI</translation>
    </message>
    <message>
        <source>写频前先读取对讲机，列出将改变的内容，确认后才写入</source>
        <translation>写频前先读取对讲机，列出将改变的内容，确认后才写入</translation>
    </message>
    <message>
        <source>撤销上一步更改</source>
        <translation>撤销上一步更改</translation>
    </message>
    <message>
        <source>重做撤销的更改</source>
        <translation>重做撤销的更改</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>修改可选功能</source>
        <translation>修改可选功能</translation>
    </message>
    <message>
        <source>修改侧键功能</source>
        <translation>修改侧键功能</translation>
    </message>
    <message>
        <source>修改 DTMF</source>
        <translation>修改 DTMF</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>打印(&amp;P)...</translation>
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
        <translation>全选信道(&amp;A)</translation>
    </message>
    <message>
        <source>选中全部 16 个信道</source>
        <translation>选中全部 16 个信道</translation>
    </message>
    <message>
        <source>将选中的信道上移一位</source>
        <translation>将选中的信道上移一位</translation>
    </message>
    <message>
        <source>将选中的信道下移一位</source>
        <translation>将选中的信道下移一位</translation>
    </message>
    <message>
        <source>插入信道(&amp;I)</source>
        <translation>插入信道(&amp;I)</translation>
    </message>
    <message>
        <source>在当前行插入一个空信道，其后的信道下移</source>
        <translation>在当前行插入一个空信道，其后的信道下移</translation>
    </message>
    <message>
        <source>删除选中的信道，其后的信道上移</source>
        <translation>删除选中的信道，其后的信道上移</translation>
    </message>
    <message>
        <source>清空选中的信道</source>
        <translation>清空选中的信道</translation>
    </message>
    <message>
        <source>按接收频率从低到高排列信道，空信道排在最后</source>
        <translation>按接收频率从低到高排列信道，空信道排在最后</translation>
    </message>
    <message>
        <source>以一个频道方案的信道和所需频段建立新文档</source>
        <translation>以一个频道方案的信道和所需频段建立新文档</translation>
    </message>
    <message>
        <source>用一个频道方案的信道替换信道表中的信道</source>
        <translation>用一个频道方案的信道替换信道表中的信道</translation>
    </message>
    <message>
        <source>将信道表保存为自己的频道方案</source>
        <translation>将信道表保存为自己的频道方案</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>将选中的信道复制到剪贴板，然后清空它们</source>
        <translation>将选中的信道复制到剪贴板，然后清空它们</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>将选中的信道复制到剪贴板（表格文本与 CHIRP CSV）</source>
        <translation>将选中的信道复制到剪贴板（表格文本与 CHIRP CSV）</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>从当前行起粘贴剪贴板中的信道，或将一个值粘贴到当前格</source>
        <translation>从当前行起粘贴剪贴板中的信道，或将一个值粘贴到当前格</translation>
    </message>
    <message>
        <source>选择一个备份，写回对讲机并校验</source>
        <translation>选择一个备份，写回对讲机并校验</translation>
    </message>
    <message>
        <source>读取对讲机，列出它与文档的不同之处，不写入任何数据</source>
        <translation>读取对讲机，列出它与文档的不同之处，不写入任何数据</translation>
    </message>
    <message>
        <source>撤销(&amp;U)</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>撤销 %1(&amp;U)</source>
        <translation>撤销 %1(&amp;U)</translation>
    </message>
    <message>
        <source>撤销 %1</source>
        <translation>撤销 %1</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>重做 %1(&amp;R)</source>
        <translation>重做 %1(&amp;R)</translation>
    </message>
    <message>
        <source>重做 %1</source>
        <translation>重做 %1</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>文档</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>%1 *</source>
        <comment>the document&apos;s name, changed since it was saved</comment>
        <translation>%1 *</translation>
    </message>
    <message>
        <source>%1（有未保存的修改）</source>
        <translation>%1（有未保存的修改）</translation>
    </message>
    <message>
        <source>状态栏</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>新建自频道方案(&amp;L)</source>
        <translation>新建自频道方案(&amp;L)</translation>
    </message>
    <message>
        <source>导入 CSV(&amp;I)...</source>
        <translation>导入 CSV(&amp;I)...</translation>
    </message>
    <message>
        <source>导出 CSV(&amp;E)...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>应用频道方案(&amp;Y)...</source>
        <translation>应用频道方案(&amp;Y)...</translation>
    </message>
    <message>
        <source>另存为频道方案(&amp;H)...</source>
        <translation>另存为频道方案(&amp;H)...</translation>
    </message>
    <message>
        <source>导出 PDF(&amp;D)...</source>
        <translation>导出 PDF(&amp;D)...</translation>
    </message>
    <message>
        <source>上移信道(&amp;M)</source>
        <translation>上移信道(&amp;M)</translation>
    </message>
    <message>
        <source>下移信道(&amp;W)</source>
        <translation>下移信道(&amp;W)</translation>
    </message>
    <message>
        <source>删除信道(&amp;L)</source>
        <translation>删除信道(&amp;L)</translation>
    </message>
    <message>
        <source>清除信道(&amp;E)</source>
        <translation>清除信道(&amp;E)</translation>
    </message>
    <message>
        <source>按接收频率排序(&amp;S)</source>
        <translation>按接收频率排序(&amp;S)</translation>
    </message>
    <message>
        <source>编辑信道(&amp;H)</source>
        <translation>编辑信道(&amp;H)</translation>
    </message>
    <message>
        <source>侧键功能(&amp;K)</source>
        <translation>侧键功能(&amp;K)</translation>
    </message>
    <message>
        <source>可选功能(&amp;O)</source>
        <translation>可选功能(&amp;O)</translation>
    </message>
    <message>
        <source>读频(&amp;U)</source>
        <translation>读频(&amp;U)</translation>
    </message>
    <message>
        <source>写频(&amp;W)</source>
        <translation>写频(&amp;W)</translation>
    </message>
    <message>
        <source>写频前预览(&amp;P)</source>
        <translation>写频前预览(&amp;P)</translation>
    </message>
    <message>
        <source>打开备份文件夹(&amp;F)...</source>
        <translation>打开备份文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>从备份恢复(&amp;T)...</source>
        <translation>从备份恢复(&amp;T)...</translation>
    </message>
    <message>
        <source>与对讲机比较(&amp;C)...</source>
        <translation>与对讲机比较(&amp;C)...</translation>
    </message>
    <message>
        <source>批量写频(&amp;S)...</source>
        <translation>批量写频(&amp;S)...</translation>
    </message>
    <message>
        <source>高功率调试(&amp;H)</source>
        <translation>高功率调试(&amp;H)</translation>
    </message>
    <message>
        <source>低功率调试(&amp;L)</source>
        <translation>低功率调试(&amp;L)</translation>
    </message>
    <message>
        <source>编辑(&amp;D)</source>
        <translation>编辑(&amp;D)</translation>
    </message>
    <message>
        <source>端口设置(&amp;P)</source>
        <translation>端口设置(&amp;P)</translation>
    </message>
</context>
<context>
    <name>COnlineTuningDlg</name>
    <message>
        <source>Please Choose Frequency first</source>
        <translation>Please Choose Frequency first</translation>
    </message>
    <message>
        <source>Debug Frequency</source>
        <translation>Debug Frequency</translation>
    </message>
    <message>
        <source>Debug Item</source>
        <translation>Debug Item</translation>
    </message>
    <message>
        <source>Exit Debug</source>
        <translation>Exit Debug</translation>
    </message>
    <message>
        <source>Current Position:</source>
        <translation>Current Position:</translation>
    </message>
    <message>
        <source> There are no Visible information</source>
        <translation> There are no Visible information</translation>
    </message>
    <message>
        <source>Online Tuning</source>
        <translation>在线调试</translation>
    </message>
    <message>
        <source>Tuning points and items</source>
        <translation>调试频点与项目</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Back to the factory values of what is shown</source>
        <translation>将所显示的内容恢复为出厂值</translation>
    </message>
    <message>
        <source>Test channel</source>
        <translation>测试信道</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>模拟亚音</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>数字亚音</translation>
    </message>
    <message>
        <source>%1: tone or code</source>
        <translation>%1：亚音</translation>
    </message>
    <message>
        <source>RX frequency</source>
        <translation>接收频率</translation>
    </message>
    <message>
        <source>TX frequency</source>
        <translation>发射频率</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步进</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Tuning value</source>
        <translation>调试值</translation>
    </message>
    <message>
        <source>Write to radio</source>
        <translation>写入对讲机</translation>
    </message>
    <message>
        <source>对讲机对编程请求的应答是 %1，而在线调试需要另一种握手应答：0x06。</source>
        <translation>对讲机对编程请求的应答是 %1，而在线调试需要另一种握手应答：0x06。</translation>
    </message>
</context>
<context>
    <name>COptionalFunctionsDlg</name>
    <message>
        <source>可选功能</source>
        <translation>可选功能</translation>
    </message>
    <message>
        <source>发射限时</source>
        <translation>发射限时</translation>
    </message>
    <message>
        <source>声控增益电平</source>
        <translation>声控增益电平</translation>
    </message>
    <message>
        <source>静噪等级</source>
        <translation>静噪等级</translation>
    </message>
    <message>
        <source>报警音提示</source>
        <translation>报警音提示</translation>
    </message>
    <message>
        <source>报号选择</source>
        <translation>报号选择</translation>
    </message>
    <message>
        <source>电池省电</source>
        <translation>电池省电</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>频带宽度</source>
        <translation>频带宽度</translation>
    </message>
    <message>
        <source>扰频器激活</source>
        <translation>扰频器激活</translation>
    </message>
</context>
<context>
    <name>CPowerTuningDlg</name>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>当前状态:</source>
        <translation>当前状态:</translation>
    </message>
</context>
<context>
    <name>CProgressDlg</name>
    <message>
        <source>开始</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>传输进度</source>
        <translation>传输进度</translation>
    </message>
</context>
<context>
    <name>CRestoreBackupDlg</name>
    <message>
        <source>从备份恢复</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>备份文件夹中没有备份：%1</source>
        <translation>备份文件夹中没有备份：%1</translation>
    </message>
    <message>
        <source>选择要写回对讲机的备份（%1）：</source>
        <translation>选择要写回对讲机的备份（%1）：</translation>
    </message>
    <message>
        <source>时间 (UTC)</source>
        <translation>时间 (UTC)</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>%1 字节</source>
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>恢复...</source>
        <translation>恢复...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CSideKeyDlg</name>
    <message>
        <source>侧键功能</source>
        <translation>侧键功能</translation>
    </message>
    <message>
        <source>侧键功能2： </source>
        <translation>侧键功能2： </translation>
    </message>
    <message>
        <source>短按</source>
        <translation>短按</translation>
    </message>
    <message>
        <source>侧键%1 - 短按</source>
        <translation>侧键%1 - 短按</translation>
    </message>
    <message>
        <source>长按</source>
        <translation>长按</translation>
    </message>
    <message>
        <source>侧键%1 - 长按</source>
        <translation>侧键%1 - 长按</translation>
    </message>
    <message>
        <source>侧键功能3：</source>
        <translation>侧键功能3：</translation>
    </message>
</context>
<context>
    <name>CStationDlg</name>
    <message>
        <source>当前文档</source>
        <translation>当前文档</translation>
    </message>
    <message>
        <source>文件:</source>
        <translation>文件:</translation>
    </message>
    <message>
        <source>按序列分配 ANI</source>
        <translation>按序列分配 ANI</translation>
    </message>
    <message>
        <source>写频前备份</source>
        <translation>写频前备份</translation>
    </message>
    <message>
        <source>写频后校验</source>
        <translation>写频后校验</translation>
    </message>
    <message>
        <source>版本询问时继续</source>
        <translation>版本询问时继续</translation>
    </message>
    <message>
        <source>包括内置串口</source>
        <translation>包括内置串口</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>批量写频</source>
        <translation>批量写频</translation>
    </message>
    <message>
        <source>主镜像</source>
        <translation>主镜像</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>主镜像文件</source>
        <translation>主镜像文件</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>起始</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>ANI 起始</source>
        <translation>ANI 起始</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>ANI 步长</source>
        <translation>ANI 步长</translation>
    </message>
    <message>
        <source>全部写入</source>
        <translation>全部写入</translation>
    </message>
    <message>
        <source>全部取消</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>没有可写入的主镜像</source>
        <translation>没有可写入的主镜像</translation>
    </message>
    <message>
        <source>ANI 序列无效</source>
        <translation>ANI 序列无效</translation>
    </message>
    <message>
        <source>ANI 序列已用完</source>
        <translation>ANI 序列已用完</translation>
    </message>
    <message>
        <source>已写入 %1    失败 %2    剩余 ANI %3</source>
        <translation>已写入 %1    失败 %2    剩余 ANI %3</translation>
    </message>
    <message>
        <source>导出记录...</source>
        <translation>导出记录...</translation>
    </message>
    <message>
        <source>打印批次报告...</source>
        <translation>打印批次报告...</translation>
    </message>
    <message>
        <source>导出 PDF...</source>
        <translation>导出 PDF...</translation>
    </message>
    <message>
        <source>将批次报告保存为 PDF 文件</source>
        <translation>将批次报告保存为 PDF 文件</translation>
    </message>
    <message>
        <source>此窗口还没有写入任何对讲机，没有记录。</source>
        <translation>此窗口还没有写入任何对讲机，没有记录。</translation>
    </message>
    <message>
        <source>写频记录.csv</source>
        <translation>写频记录.csv</translation>
    </message>
    <message>
        <source>无法在“%1”上打印。</source>
        <translation>无法在“%1”上打印。</translation>
    </message>
    <message>
        <source>批次报告.pdf</source>
        <translation>批次报告.pdf</translation>
    </message>
    <message>
        <source>各串口的对讲机</source>
        <translation>各串口的对讲机</translation>
    </message>
</context>
<context>
    <name>CStationTile</name>
    <message>
        <source>空闲</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>正在读</source>
        <translation>正在读</translation>
    </message>
    <message>
        <source>正在写</source>
        <translation>正在写</translation>
    </message>
    <message>
        <source>正在校验</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>%1 进度</source>
        <translation>%1 进度</translation>
    </message>
    <message>
        <source>%1：%2，%3</source>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>CWriteChangesDlg</name>
    <message>
        <source>写频前预览</source>
        <translation>写频前预览</translation>
    </message>
    <message>
        <source>与对讲机比较</source>
        <translation>与对讲机比较</translation>
    </message>
    <message>
        <source>写频将改变对讲机中的以下 %1 处：</source>
        <translation>写频将改变对讲机中的以下 %1 处：</translation>
    </message>
    <message>
        <source>对讲机与文档有 %1 处不同：</source>
        <translation>对讲机与文档有 %1 处不同：</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>对讲机中</source>
        <translation>对讲机中</translation>
    </message>
    <message>
        <source>写入后</source>
        <translation>写入后</translation>
    </message>
    <message>
        <source>文档中</source>
        <translation>文档中</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>对讲机中的数据与文档相同，没有不同之处。</source>
        <translation>对讲机中的数据与文档相同，没有不同之处。</translation>
    </message>
    <message numerus="yes">
        <source>写入已完成，但写后校验发现 %n 处与写入的数据不同，请重新写频。</source>
        <translation>
            <numerusform>写入已完成，但写后校验发现 %n 处与写入的数据不同，请重新写频。</numerusform>
        </translation>
    </message>
    <message>
        <source>写入已完成，对讲机中已是新数据，但写后校验未能完成：%1
可用“与对讲机比较”核对。</source>
        <translation>写入已完成，对讲机中已是新数据，但写后校验未能完成：%1
可用“与对讲机比较”核对。</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>导入 CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>导出 CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>导出 PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>导出记录</source>
        <translation>导出记录</translation>
    </message>
</context>
<context>
    <name>mr::DialogPlacer</name>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
