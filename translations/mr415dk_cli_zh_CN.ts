<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Ani</name>
    <message>
        <source>an ANI has 1 to %1 characters</source>
        <translation>ANI 为 1 至 %1 个字符</translation>
    </message>
    <message>
        <source>an ANI takes only 0-9 and A-F</source>
        <translation>ANI 只能包含 0-9 和 A-F</translation>
    </message>
    <message>
        <source>the first ANI of a sequence is 1 to %1 decimal digits</source>
        <translation>ANI 序列的起始值为 1 至 %1 位十进制数字</translation>
    </message>
    <message>
        <source>the ANI step is a whole number from 1</source>
        <translation>ANI 步长为不小于 1 的整数</translation>
    </message>
</context>
<context>
    <name>Channel</name>
    <message>
        <source>频道</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>接收频率(MHz)</source>
        <translation>接收频率(MHz)</translation>
    </message>
    <message>
        <source>发射频率(MHz)</source>
        <translation>发射频率(MHz)</translation>
    </message>
    <message>
        <source>接收信令</source>
        <translation>接收信令</translation>
    </message>
    <message>
        <source>发射信令</source>
        <translation>发射信令</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>宽/窄</source>
        <translation>宽/窄</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>高</source>
        <translation>高</translation>
    </message>
    <message>
        <source>低</source>
        <translation>低</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>窄</source>
        <translation>窄</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in MHz</source>
        <translation>“%1”不是以 MHz 为单位的频率</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is outside 60 to 600 MHz</source>
        <translation>“%1”不在 60 至 600 MHz 之内</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is outside the band %2</source>
        <translation>“%1”不在频段 %2 之内</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a multiple of 6.25 kHz or 5 kHz</source>
        <translation>“%1”不是 6.25 kHz 或 5 kHz 的整数倍</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the radio&apos;s tone list</source>
        <translation>“%1”不在电台的亚音表中</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2 or %3</source>
        <translation>“%1”不是%2或%3</translation>
    </message>
    <message>
        <source>column %1 holds no value</source>
        <translation>第 %1 列不存放值</translation>
    </message>
    <message>
        <source>only a tone or a list column can be set in several channels at once</source>
        <translation>只有亚音列和列表列可以一次设置多个信道</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 channel(s) from channel %2 run past channel 16; none is placed</source>
        <translation>从信道 %2 起的 %1 个信道超出信道 16，一个也未放入</translation>
    </message>
    <message>
        <source>the text holds no channel rows</source>
        <translation>文本中没有信道行</translation>
    </message>
    <message>
        <source>the row has %1 cells; a channel has the table&apos;s 8 columns</source>
        <translation>该行有 %1 个单元格；一个信道有信道表的 8 列</translation>
    </message>
    <message>
        <source>the text holds no channels: tab-separated rows of the table&apos;s 8 columns, or CHIRP CSV with its header</source>
        <translation>文本中没有信道：应为以制表符分隔的信道表 8 列的行，或带标题行的 CHIRP CSV</translation>
    </message>
    <message>
        <source>输入数据错误，请按正确的格式及大小重新输入</source>
        <translation>输入数据错误，请按正确的格式及大小重新输入</translation>
    </message>
    <message>
        <source>Out of range!</source>
        <translation>Out of range!</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>输入数据错误，请按6.25K/5k/2.5k的倍数重新输入</source>
        <translation>输入数据错误，请按6.25K/5k/2.5k的倍数重新输入</translation>
    </message>
    <message>
        <source>输入数据错误，请按6.25K/5k/2.5K的倍数重新输入</source>
        <translation>输入数据错误，请按6.25K/5k/2.5K的倍数重新输入</translation>
    </message>
    <message>
        <source>请输入数据</source>
        <translation>请输入数据</translation>
    </message>
    <message>
        <source>Please directly double click inside the table</source>
        <translation>Please directly double click inside the table</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>选项 %1 需要一个值</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>选项 %1 给了两次</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>audit takes no file argument</source>
        <translation>audit 不接受文件参数</translation>
    </message>
    <message>
        <source>give either --json or --csv</source>
        <translation>--json 与 --csv 只能选一个</translation>
    </message>
    <message>
        <source>--since takes a UTC time: YYYY-MM-DD, YYYY-MM-DD HH:MM or YYYY-MM-DDTHH:MM:SS</source>
        <translation>--since 需要一个 UTC 时间：YYYY-MM-DD、YYYY-MM-DD HH:MM 或 YYYY-MM-DDTHH:MM:SS</translation>
    </message>
    <message>
        <source>not a record, left out</source>
        <translation>不是一条记录，已略过</translation>
    </message>
    <message>
        <source>backups takes no arguments</source>
        <translation>backups 不接受参数</translation>
    </message>
    <message>
        <source>no backups in %1</source>
        <translation>%1 中没有备份</translation>
    </message>
    <message>
        <source>write these changes into the radio? (y/n)</source>
        <translation>把这些改动写入对讲机吗？(y/n)</translation>
    </message>
    <message>
        <source>no terminal to ask on: nothing written</source>
        <translation>没有可询问的终端：未写入任何数据</translation>
    </message>
    <message>
        <source>%1 [y = %2, n = %3]</source>
        <translation>%1 [y = %2，n = %3]</translation>
    </message>
    <message>
        <source>%1 [r = retry, c = cancel]</source>
        <translation>%1 [r = 重试，c = 取消]</translation>
    </message>
    <message>
        <source>diff needs two files: A.sin B.sin</source>
        <translation>diff 需要两个文件：A.sin B.sin</translation>
    </message>
    <message>
        <source>export needs exactly one FILE.sin</source>
        <translation>export 需要且只需要一个 FILE.sin</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o 需要一个文件名</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>--plan replaces every channel; it takes no --at or --replace</source>
        <translation>--plan 替换所有频道，不能与 --at 或 --replace 同用</translation>
    </message>
    <message>
        <source>--at places the list&apos;s channels; it takes no --replace</source>
        <translation>--at 按位置放入列表的频道，不能与 --replace 同用</translation>
    </message>
    <message>
        <source>import --plan NAME needs FILE.sin</source>
        <translation>import --plan NAME 需要 FILE.sin</translation>
    </message>
    <message>
        <source>import needs IN.csv and FILE.sin</source>
        <translation>import 需要 IN.csv 和 FILE.sin</translation>
    </message>
    <message>
        <source>--at takes a channel from 1 to 16, not &quot;%1&quot;</source>
        <translation>--at 需要 1 到 16 之间的频道号，而不是“%1”</translation>
    </message>
    <message>
        <source>plan %1</source>
        <translation>频道方案 %1</translation>
    </message>
    <message>
        <source>there is no channel plan &quot;%1&quot; (&apos;mr415dk-cli plans&apos; lists them)</source>
        <translation>没有名为“%1”的频道方案（“mr415dk-cli plans”列出所有方案）</translation>
    </message>
    <message>
        <source>nothing written: %1 row(s) cannot be taken (--skip-bad leaves them out)</source>
        <translation>未写入任何数据：有 %1 行无法采用（--skip-bad 可略过这些行）</translation>
    </message>
    <message>
        <source>imported %1 channel(s); saved %2</source>
        <translation>已导入 %1 个频道；已保存 %2</translation>
    </message>
    <message>
        <source>%1: assumed: %2</source>
        <translation>%1：按默认处理：%2</translation>
    </message>
    <message>
        <source>%1: ignored: %2</source>
        <translation>%1：已忽略：%2</translation>
    </message>
    <message>
        <source>usage:
</source>
        <translation>用法：
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>没有给出命令</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>plans takes no arguments</source>
        <translation>plans 不接受参数</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>plan %1: %2</source>
        <translation>频道方案 %1：%2</translation>
    </message>
    <message>
        <source>ports takes no file or port argument</source>
        <translation>ports 不接受文件或串口参数</translation>
    </message>
    <message>
        <source>(no device)</source>
        <translation>（无设备）</translation>
    </message>
    <message>
        <source>Serial devices:</source>
        <translation>串口设备：</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>（未找到）</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>--trace works with one --port only</source>
        <translation>--trace 只能用于单个 --port</translation>
    </message>
    <message>
        <source>give either --port or --all-ports</source>
        <translation>--port 与 --all-ports 只能选一个</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>串口 %1 给了两次</translation>
    </message>
    <message>
        <source>ports %1 and %2 are the same device (%3)</source>
        <translation>串口 %1 和 %2 是同一个设备（%3）</translation>
    </message>
    <message>
        <source>backup: %1</source>
        <translation>备份：%1</translation>
    </message>
    <message>
        <source>audit log: %1</source>
        <translation>写频记录：%1</translation>
    </message>
    <message>
        <source>the radio already holds this image: nothing written</source>
        <translation>对讲机中已是这些数据：未写入任何数据</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>未写入任何数据</translation>
    </message>
    <message>
        <source>(--force sends its first %1 bytes all the same)</source>
        <translation>（--force 仍会发送其前 %1 个字节）</translation>
    </message>
    <message>
        <source>--command-word takes up to 6 digits</source>
        <translation>--command-word 最多 6 位数字</translation>
    </message>
    <message>
        <source>no serial device found</source>
        <translation>未找到串口设备</translation>
    </message>
    <message>
        <source>ports %1 and %2 would both be saved to %3</source>
        <translation>串口 %1 和 %2 会保存到同一个文件 %3</translation>
    </message>
    <message>
        <source>the log %1 is the file port %2 is saved to</source>
        <translation>日志 %1 正是串口 %2 要保存到的文件</translation>
    </message>
    <message>
        <source>not a folder (reading several radios needs -o FOLDER/)</source>
        <translation>不是文件夹（读取多台对讲机需要 -o FOLDER/）</translation>
    </message>
    <message>
        <source>read takes no file argument (use -o FILE.sin)</source>
        <translation>read 不接受文件参数（请用 -o FILE.sin）</translation>
    </message>
    <message>
        <source>read needs --port or --all-ports</source>
        <translation>read 需要 --port 或 --all-ports</translation>
    </message>
    <message>
        <source>read needs -o FILE.sin</source>
        <translation>read 需要 -o FILE.sin</translation>
    </message>
    <message>
        <source>report needs exactly one FILE.sin</source>
        <translation>report 需要且只需要一个 FILE.sin</translation>
    </message>
    <message>
        <source>report needs -o OUT.pdf or --text</source>
        <translation>report 需要 -o OUT.pdf 或 --text</translation>
    </message>
    <message>
        <source>report needs a file name after -o</source>
        <translation>report 的 -o 后面需要一个文件名</translation>
    </message>
    <message>
        <source>--page takes a4 or letter</source>
        <translation>--page 只能是 a4 或 letter</translation>
    </message>
    <message>
        <source>restore needs --port</source>
        <translation>restore 需要 --port</translation>
    </message>
    <message>
        <source>restore needs exactly one BACKUP (a file, or a name that &apos;backups&apos; lists)</source>
        <translation>restore 需要且只需要一个 BACKUP（一个文件，或“backups”列出的一个名字）</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot; (&apos;settings&apos; lists them)</source>
        <translation>未知设置项“%1”（“settings”列出所有设置项）</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; is on or off, not &quot;%2&quot;</source>
        <translation>设置项“%1”只能是 on 或 off，而不是“%2”</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; has no item &quot;%2&quot;; it takes %3 or #0 ... #%4</source>
        <translation>设置项“%1”没有“%2”这一项；可选 %3 或 #0 ... #%4</translation>
    </message>
    <message>
        <source>set needs FILE.sin and at least one KEY=VALUE</source>
        <translation>set 需要 FILE.sin 和至少一个 KEY=VALUE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not KEY=VALUE</source>
        <translation>“%1”不是 KEY=VALUE 的形式</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; is given twice</source>
        <translation>设置项“%1”给了两次</translation>
    </message>
    <message>
        <source>settings needs exactly one FILE.sin</source>
        <translation>settings 需要且只需要一个 FILE.sin</translation>
    </message>
    <message>
        <source>show needs exactly one FILE.sin</source>
        <translation>show 需要且只需要一个 FILE.sin</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>无法写出输出：%1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>tune needs --port</source>
        <translation>tune 需要 --port</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>--set takes a whole number, not &quot;%1&quot;</source>
        <translation>--set 需要一个整数，而不是“%1”</translation>
    </message>
    <message>
        <source>current value: %1</source>
        <translation>当前值：%1</translation>
    </message>
    <message>
        <source>written value: %1</source>
        <translation>已写入的值：%1</translation>
    </message>
    <message>
        <source>cancelled: the value was not written</source>
        <translation>已取消：未写入该值</translation>
    </message>
    <message>
        <source>tune needs what to tune: high, low or online</source>
        <translation>tune 需要指明调试什么：high、low 或 online</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot;</source>
        <translation>未知调试“%1”</translation>
    </message>
    <message>
        <source>tune online needs %1</source>
        <translation>tune online 需要 %1</translation>
    </message>
    <message>
        <source>tune online takes no file: &quot;%1&quot;</source>
        <translation>tune online 不接受文件：“%1”</translation>
    </message>
    <message>
        <source>unknown item &quot;%1&quot;</source>
        <translation>未知调试项“%1”</translation>
    </message>
    <message>
        <source>unknown point &quot;%1&quot;</source>
        <translation>未知频点“%1”</translation>
    </message>
    <message>
        <source>--value takes a whole number from 0 to 255, not &quot;%1&quot;</source>
        <translation>--value 需要 0 到 255 之间的整数，而不是“%1”</translation>
    </message>
    <message>
        <source>--grid takes 5 or 6.25, not &quot;%1&quot;</source>
        <translation>--grid 只能是 5 或 6.25，而不是“%1”</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is in neither the tone nor the code list</source>
        <translation>%1：“%2”既不在亚音频列表中，也不在数字亚音列表中</translation>
    </message>
    <message>
        <source>%1 takes a frequency in MHz such as 460.0125, not &quot;%2&quot;</source>
        <translation>%1 需要以 MHz 为单位的频率，例如 460.0125，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 = %2 at %3: rx %4 MHz %5, tx %6 MHz %7, on %8</source>
        <translation>%1 = %2，%3：接收 %4 MHz %5，发射 %6 MHz %7，串口 %8</translation>
    </message>
    <message>
        <source>write needs --port or --all-ports</source>
        <translation>write 需要 --port 或 --all-ports</translation>
    </message>
    <message>
        <source>write needs exactly one FILE.sin</source>
        <translation>write 需要且只需要一个 FILE.sin</translation>
    </message>
    <message>
        <source>give either --ani or --ani-from</source>
        <translation>--ani 与 --ani-from 只能选一个</translation>
    </message>
    <message>
        <source>--ani-step goes with --ani-from</source>
        <translation>--ani-step 需与 --ani-from 同用</translation>
    </message>
    <message>
        <source>--ani names one radio&apos;s ANI: several radios take --ani-from START</source>
        <translation>--ani 只给一台对讲机的 ANI：多台对讲机请用 --ani-from START</translation>
    </message>
    <message>
        <source>--ani-step takes a whole number from 1</source>
        <translation>--ani-step 需要一个不小于 1 的整数</translation>
    </message>
    <message>
        <source>--preview and --confirm work with one --port only</source>
        <translation>--preview 和 --confirm 只能用于单个 --port</translation>
    </message>
    <message>
        <source>the radio answered the programming request with %1; online tuning needs the other handshake answer, 0x06</source>
        <translation>对讲机对编程请求的应答是 %1，而在线调试需要另一种握手应答：0x06。</translation>
    </message>
    <message>
        <source> (--yes)</source>
        <translation> (--yes)</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>无变化</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>已拒绝</translation>
    </message>
    <message>
        <source>check needs exactly one FILE.sin</source>
        <translation>check 需要且只需要一个 FILE.sin</translation>
    </message>
    <message>
        <source>check lists what FILE would set up wrongly, one finding per line (severity, place, what is
wrong, what would be right): always the radio&apos;s own band and model and the general warnings,
and the rules of each --rules NAME: pmr446, frs, or a set of your own in
~/.local/share/mr415dk/rules/NAME.rules; --rules none checks no service&apos;s rules; without
--rules the sets the window has in force. It exits 0 without findings, 1 with warnings only,
3 with errors, 2 on trouble; --json lists them in the same form in every language.
write runs the same check before it opens the port: warnings are printed and the write goes
on; errors stop it (exit 3) unless --accept-findings, which the audit record notes.
</source>
        <translation>check 列出 FILE 中设置不当之处，每行一条（严重程度、位置、问题、正确的值）：总是检查对讲机
自身的频段和机型以及一般警告，另加每个 --rules NAME 的规则：pmr446、frs，或自己的规则集
~/.local/share/mr415dk/rules/NAME.rules；--rules none 不检查任何业务规则；不给 --rules 时
使用窗口中选定的规则。无发现时退出码为 0，只有警告时为 1，有错误时为 3，出问题时为 2；
--json 以各语言相同的形式列出。
write 在打开端口之前进行同样的检查：警告会打印出来，写频继续；有错误时停止（退出码 3），
除非给出 --accept-findings，审计记录会注明这一点。
</translation>
    </message>
    <message>
        <source>the check found errors: nothing written (--accept-findings writes all the same)</source>
        <translation>检查发现错误：未写入任何数据（--accept-findings 仍然写入）</translation>
    </message>
    <message>
        <source>import of a .yaml configuration takes only -o</source>
        <translation>导入 .yaml 配置文件只接受 -o</translation>
    </message>
    <message>
        <source>--lang zh|en chooses the language of the messages (else MR415DK_LANG, else the window&apos;s
choice, else zh); files and JSON are the same in every language.
COMMAND --help (or help COMMAND) says what one command takes.
</source>
        <translation>--lang zh|en 选择提示信息的语言（否则看 MR415DK_LANG，再否则看窗口程序中的选择，都没有则为 zh）；
文件和 JSON 在各种语言下完全相同。
COMMAND --help（或 help COMMAND）说明一个命令的用法。
</translation>
    </message>
    <message>
        <source>KEY is a setting as &apos;settings&apos; lists it; VALUE is an item&apos;s text in either language, #N
for the item at position N (counting from 0), or on/off for a check box or an on/off list.
set changes only the settings it names. Without -o the file is changed in place.
settings --values KEY lists the items KEY takes, one a line.
</source>
        <translation>KEY 是“settings”列出的设置项；VALUE 是某一项的文字（中文或英文均可）、#N 表示第 N 项（从 0 开始数），
复选框或开/关列表也可用 on/off。set 只修改给出的设置项。不带 -o 时直接修改原文件。
settings --values KEY 逐行列出 KEY 可取的各项。
</translation>
    </message>
    <message>
        <source>export and import read and write channel lists in CHIRP&apos;s CSV format; import writes
FILE.sin unless -o is given, --replace clears the channels the list does not name, --at N
puts the list&apos;s channels into channels N, N+1, ... in order, whatever their Location.
</source>
        <translation>export 和 import 以 CHIRP 的 CSV 格式读写频道列表；import 不带 -o 时写入 FILE.sin，--replace 清空列表中
未出现的频道，--at N 把列表中的频道依次放入第 N、N+1……个频道，不论其 Location。
</translation>
    </message>
    <message>
        <source>plans lists the channel plans (name, band, channels, file): PMR446 and the CHIRP CSV files
of ~/.local/share/mr415dk/plans/; import --plan puts one in place of every channel.
</source>
        <translation>plans 列出频道方案（名称、频段、频道数、文件）：PMR446 及 ~/.local/share/mr415dk/plans/ 中的 CHIRP CSV
文件；import --plan 用其中一个替换所有频道。
</translation>
    </message>
    <message>
        <source>tune online sends one tuning value with a test channel; ITEM is tx-frequency,
low-power-voltage, squelch or tx-power. Frequencies are held to 450..470 MHz and the
grid; they default to the point&apos;s, the tones to OFF.
</source>
        <translation>tune online 以一个测试频道发送一个调试值；ITEM 为 tx-frequency、low-power-voltage、squelch 或 tx-power。
频率限定在 450..470 MHz 并对齐步进；默认为该频点的频率，亚音默认为 OFF。
</translation>
    </message>
    <message>
        <source>write reads the radio back and compares (exit 1 on a difference) unless --no-verify.
--backup first reads the radio into the backup folder (the newest 50 are kept); a failed
read stops the write before anything is written. restore writes a backup back, checked.
write and restore send a file of exactly 1024 bytes; --force sends the first 1024 bytes of a
longer one.
</source>
        <translation>write 写完后读回对讲机并比较（有不同时退出码为 1），除非给出 --no-verify。
--backup 先把对讲机读入备份文件夹（保留最新的 50 个）；读取失败则在写入任何数据之前停止写频。
restore 把一个备份写回对讲机，并校验。
write 和 restore 发送恰好 1024 字节的文件；--force 发送较长文件的前 1024 字节。
</translation>
    </message>
    <message>
        <source>With several ports every radio runs at once on its own line; --log appends one JSON
object per radio; exit 1 when any radio failed.
</source>
        <translation>多个串口时每台对讲机在各自的线路上同时进行；--log 为每台对讲机追加一个 JSON 对象；任何一台失败则退出码为 1。
</translation>
    </message>
    <message>
        <source>tune high|low prints the radio&apos;s transmit power value; --set writes VALUE live (kept within
1..250 for high, 1..200 for low); the radio always leaves tuning mode at the end.
</source>
        <translation>tune high|low 显示对讲机的发射功率值；--set 实时写入 VALUE（high 限定在 1..250，low 限定在 1..200）；
结束时对讲机总会退出调试模式。
</translation>
    </message>
    <message>
        <source>report writes the one-page settings report as a PDF (A4 unless --page letter); --text prints
its texts in drawing order, one per line.
</source>
        <translation>report 把一页的设置报告写成 PDF（默认 A4，--page letter 为 Letter）；--text 按绘制顺序逐行显示其文字。
</translation>
    </message>
    <message>
        <source>--preview reads the radio and lists what the write would change (as diff lists two files:
the radio&apos;s value, then the file&apos;s) and writes nothing: exit 0 when equal, 1 when not, 2 on
trouble; with --confirm it asks on the terminal and writes on y. --ani gives the radio its
own ANI (1 to 8 characters 0-9, A-F); --ani-from START numbers several radios in decimal in
the order of the ports, keeping START&apos;s width (0099, 0100...), --ani-step N apart.
Every write is recorded in the audit log.
</source>
        <translation>--preview 读取对讲机并列出写频会改变的内容（与 diff 列出两个文件的方式相同：先是对讲机中的值，再是文件中的值），
不写入任何数据：相同时退出码为 0，不同时为 1，出错时为 2；加 --confirm 时在终端上询问，回答 y 才写入。
--ani 给对讲机一个自己的 ANI（1 到 8 个字符 0-9、A-F）；--ani-from START 按串口顺序以十进制给多台对讲机编号，
保持 START 的位数（0099、0100……），相隔 --ani-step N。
每次写频都记入写频记录。
</translation>
    </message>
    <message>
        <source>audit lists the record of every write (audit.jsonl in the user&apos;s data folder): start, port,
ANI, outcome, the image&apos;s SHA-256 (first 12 digits) and the message; --since a UTC time
(YYYY-MM-DD[ HH:MM[:SS]]); --json the records as stored, --csv every field.
</source>
        <translation>audit 列出每次写频的记录（用户数据文件夹中的 audit.jsonl）：开始时间、串口、ANI、结果、数据的 SHA-256
（前 12 位）和提示信息；--since 一个 UTC 时间（YYYY-MM-DD[ HH:MM[:SS]]）；--json 按原样列出记录，--csv 列出所有字段。
</translation>
    </message>
    <message>
        <source>PORT is COM1..COM4 (see &apos;ports&apos;; MR415DK_COMn overrides) or a device path.
</source>
        <translation>PORT 为 COM1..COM4（见“ports”；MR415DK_COMn 可改变其对应）或设备路径。
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed or abandoned, 2 bad usage.
</source>
        <translation>退出码：0 完成，1 失败或放弃，2 用法错误。
</translation>
    </message>
    <message>
        <source>diff exits 0 when the files are equal, 1 when they differ, 2 on trouble.
</source>
        <translation>diff 在两个文件相同时退出码为 0，不同时为 1，出错时为 2。
</translation>
    </message>
    <message>
        <source>help takes one COMMAND</source>
        <translation>help 只接受一个 COMMAND</translation>
    </message>
    <message>
        <source>no serial device found; give a device path</source>
        <translation>没有找到串口设备；请给出设备路径</translation>
    </message>
    <message>
        <source>ports here: %1, or a device path</source>
        <translation>此处的串口：%1，或设备路径</translation>
    </message>
    <message>
        <source>--log needs a file name</source>
        <translation>--log 需要一个文件名</translation>
    </message>
    <message>
        <source>the log %1 is the file the radio is saved to</source>
        <translation>记录文件 %1 正是保存对讲机数据的文件</translation>
    </message>
    <message>
        <source>settings --values KEY takes nothing else</source>
        <translation>settings --values KEY 不接受其他参数</translation>
    </message>
    <message>
        <source>the ANI sequence from %1 would need more than its %2 digits for %3 radios</source>
        <translation>从 %1 开始的 ANI 序列给 %3 台对讲机编号时会超出其 %2 位</translation>
    </message>
    <message>
        <source>the last line is cut short (the program was stopped while writing it), left out</source>
        <translation>最后一行不完整（写入时程序被中止），已略过</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>--log %1 is the audit log; give another file</source>
        <translation>--log %1 就是审计日志，请另选一个文件</translation>
    </message>
    <message>
        <source>%1 is both a backup (%2) and a file in this folder: give ./%1 for the file</source>
        <translation>%1 既是备份（%2）又是当前文件夹中的文件：要用该文件请写 ./%1</translation>
    </message>
    <message>
        <source>there is no backup %1 (&apos;mr415dk-cli backups&apos; lists them; a file in this folder is ./%1)</source>
        <translation>没有备份 %1（&apos;mr415dk-cli backups&apos; 列出备份；当前文件夹中的文件请写 ./%1）</translation>
    </message>
    <message>
        <source>previewed</source>
        <translation>已预览</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>未校验</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>位置</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>header</source>
        <translation>整机设置</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>功能设置</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>&quot;%1&quot; takes %2, not &quot;%3&quot;</source>
        <translation>“%1”取值为 %2，不能是“%3”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a frequency in MHz with up to 5 decimals, such as &quot;446.00625&quot;, or &quot;&quot; for none; not &quot;%2&quot;</source>
        <translation>“%1”取值为以 MHz 为单位、最多 5 位小数的频率（如 &quot;446.00625&quot;），或 &quot;&quot; 表示无；不能是“%2”</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 MHz is outside the band %3 (%4 to %5 MHz)</source>
        <translation>“%1”：%2 MHz 超出频段 %3（%4 至 %5 MHz）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a tone of the radio&apos;s list (&quot;&quot;, %2 ... %3), not &quot;%4&quot;</source>
        <translation>“%1”取值为对讲机信令表中的一项（&quot;&quot;、%2 ... %3），不能是“%4”</translation>
    </message>
    <message>
        <source>%1:%2:%3: %4</source>
        <translation>%1:%2:%3: %4</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; allowed: %2</source>
        <translation>未知的键“%1”；可用的键：%2</translation>
    </message>
    <message>
        <source>a configuration is a mapping of keys (format, band, settings, channels ...)</source>
        <translation>配置文件应为键的映射（format、band、settings、channels ...）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>“%1”出现了两次</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a single value</source>
        <translation>“%1”只取一个值</translation>
    </message>
    <message>
        <source>this file is format version %1; this program reads versions up to %2: use a newer version of the program</source>
        <translation>此文件的格式版本为 %1；本程序只能读取 %2 及以下版本：请使用更新版本的程序</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value</source>
        <translation>“%1”需要一个值</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a mapping of keys</source>
        <translation>“%1”取值为键的映射</translation>
    </message>
    <message>
        <source>&quot;channels&quot; takes a list of channels, each with its &quot;channel&quot; number</source>
        <translation>“channels”取值为信道列表，每个信道带有其“channel”编号</translation>
    </message>
    <message>
        <source>a channel needs its number: &quot;channel: 1&quot; to &quot;channel: 16&quot;</source>
        <translation>信道需要编号：“channel: 1”至“channel: 16”</translation>
    </message>
    <message>
        <source>channel %1 is given twice</source>
        <translation>信道 %1 出现了两次</translation>
    </message>
    <message>
        <source>a bytes row is &quot;0xNN0&quot;: followed by 16 hex bytes or .. each, such as &quot;FF .. 00 ...&quot;</source>
        <translation>字节行的格式为 &quot;0xNN0&quot;: 后跟 16 个十六进制字节，未设置的字节写作 ..，如 &quot;FF .. 00 ...&quot;</translation>
    </message>
    <message>
        <source>%1: a configuration file is at most 1 MB</source>
        <translation>%1：配置文件最大为 1 MB</translation>
    </message>
    <message>
        <source>extends makes a loop: %1</source>
        <translation>extends 形成循环：%1</translation>
    </message>
    <message>
        <source>cannot extend &quot;%1&quot;: %2</source>
        <translation>无法继承“%1”：%2</translation>
    </message>
    <message>
        <source>MR-415DK configuration, band %1</source>
        <translation>MR-415DK 配置，频段 %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>line %1, %2: %3</source>
        <translation>第 %1 行，%2：%3</translation>
    </message>
    <message>
        <source>%1: %2 (line %3)</source>
        <translation>%1：%2（第 %3 行）</translation>
    </message>
    <message>
        <source>%1: %2 (lines %3)</source>
        <translation>%1：%2（第 %3 行）</translation>
    </message>
    <message>
        <source>not imported, the radio stores no channel names</source>
        <translation>不导入，电台不存储信道名称</translation>
    </message>
    <message>
        <source>not imported, the radio stores no comments</source>
        <translation>不导入，电台不存储备注</translation>
    </message>
    <message>
        <source>not imported, the radio takes the channel step from the frequency</source>
        <translation>不导入，电台按频率决定信道步进</translation>
    </message>
    <message>
        <source>not imported, the radio has no digital voice</source>
        <translation>不导入，电台没有数字语音</translation>
    </message>
    <message>
        <source>not imported, the radio has no such setting</source>
        <translation>不导入，电台没有此项设置</translation>
    </message>
    <message>
        <source>no such column; %1</source>
        <translation>无此列；%1</translation>
    </message>
    <message>
        <source>busy-channel lockout</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>%1 MHz is outside 60 to 600 MHz</source>
        <translation>%1 MHz 不在 60 至 600 MHz 之内</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2</source>
        <translation>%1 MHz 不在频段 %2 之内</translation>
    </message>
    <message>
        <source>%1 MHz is not a multiple of 6.25 kHz or 5 kHz</source>
        <translation>%1 MHz 不是 6.25 kHz 或 5 kHz 的整数倍</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone frequency</source>
        <translation>“%1”不是亚音频率</translation>
    </message>
    <message>
        <source>%1 Hz is not in the radio&apos;s tone list</source>
        <translation>%1 Hz 不在电台的亚音表中</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a DCS code</source>
        <translation>“%1”不是数字亚音码</translation>
    </message>
    <message>
        <source>DCS code %1 is not in the radio&apos;s tone list</source>
        <translation>数字亚音码 %1 不在电台的亚音表中</translation>
    </message>
    <message>
        <source>no signalling</source>
        <translation>无信令</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1&apos;s tone</source>
        <translation>%1 的亚音</translation>
    </message>
    <message>
        <source>DCS code %1</source>
        <translation>数字亚音码 %1</translation>
    </message>
    <message>
        <source>unknown cross mode &quot;%1&quot;</source>
        <translation>未知的交叉模式“%1”</translation>
    </message>
    <message>
        <source>the radio has no reverse tone squelch (%1)</source>
        <translation>电台没有反向亚音静噪（%1）</translation>
    </message>
    <message>
        <source>unknown tone mode &quot;%1&quot;</source>
        <translation>未知的亚音模式“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a polarity pair (NN, NR, RN or RR)</source>
        <translation>“%1”不是极性组合（NN、NR、RN 或 RR）</translation>
    </message>
    <message>
        <source>empty; %1</source>
        <translation>为空；%1</translation>
    </message>
    <message>
        <source>a new channel gets high power</source>
        <translation>新信道为高功率</translation>
    </message>
    <message>
        <source>a new channel gets low power</source>
        <translation>新信道为低功率</translation>
    </message>
    <message>
        <source>the channel keeps its power</source>
        <translation>信道保留原功率</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a power level</source>
        <translation>“%1”不是功率档位</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>not imported, the column is named a second time</source>
        <translation>不导入，该列名重复出现</translation>
    </message>
    <message>
        <source>missing: the row has %1 fields, the header %2</source>
        <translation>缺少：该行有 %1 个字段，标题行有 %2 个</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number</source>
        <translation>“%1”不是信道号</translation>
    </message>
    <message>
        <source>%1 is not a channel of the radio (1 to 16)</source>
        <translation>%1 不是电台的信道（1 至 16）</translation>
    </message>
    <message>
        <source>channel %1 is already given on line %2</source>
        <translation>信道 %1 已在第 %2 行给出</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>“%1”不是频率</translation>
    </message>
    <message>
        <source>transmit on the receive frequency</source>
        <translation>以接收频率发射</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>unknown duplex &quot;%1&quot;</source>
        <translation>未知的双工方式“%1”</translation>
    </message>
    <message>
        <source>FM, a wide channel</source>
        <translation>FM，宽带信道</translation>
    </message>
    <message>
        <source>the radio has no mode &quot;%1&quot; (FM or NFM)</source>
        <translation>电台没有模式“%1”（FM 或 NFM）</translation>
    </message>
    <message>
        <source>the channel is scanned</source>
        <translation>信道参与扫描</translation>
    </message>
    <message>
        <source>unknown skip value &quot;%1&quot; (empty or S)</source>
        <translation>未知的跳过值“%1”（空或 S）</translation>
    </message>
    <message>
        <source>not in CHIRP files; a new channel gets on</source>
        <translation>CHIRP 文件中没有此项；新信道为开</translation>
    </message>
    <message>
        <source>not in CHIRP files; a new channel gets off</source>
        <translation>CHIRP 文件中没有此项；新信道为关</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>the file has no header line</source>
        <translation>文件没有标题行</translation>
    </message>
    <message>
        <source>line %1: the header has no %2 column</source>
        <translation>第 %1 行：标题行没有 %2 列</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>引号中的字段没有结束</translation>
    </message>
    <message>
        <source>channel %1 has a receive tone (%2) a CHIRP file cannot hold: left out</source>
        <translation>信道 %1 的接收信令（%2）CHIRP 文件无法表示：未写入</translation>
    </message>
    <message>
        <source>channel %1 has a transmit tone (%2) a CHIRP file cannot hold: left out</source>
        <translation>信道 %1 的发射信令（%2）CHIRP 文件无法表示：未写入</translation>
    </message>
    <message>
        <source>channel %1 has a transmit but no receive frequency: left out</source>
        <translation>信道 %1 只有发射频率，没有接收频率：未写入</translation>
    </message>
    <message>
        <source>channel %1 has frequency bytes (%2) that are no decimal number: left out</source>
        <translation>信道 %1 的频率字节（%2）不是十进制数：未写入</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>the record was cut short</source>
        <translation>记录没有写完整</translation>
    </message>
    <message>
        <source>文件“%1”太大，不是信道表。</source>
        <translation>文件“%1”太大，不是信道表。</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2</source>
        <translation>无法打开文件“%1”：%2</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2</source>
        <translation>无法保存文件“%1”：%2</translation>
    </message>
    <message>
        <source>它就是输入文件“%1”</source>
        <translation>它就是输入文件“%1”</translation>
    </message>
    <message>
        <source>文件“%1”不是 MR-415DK 数据文件（应为 1024 字节%2）。</source>
        <translation>文件“%1”不是 MR-415DK 数据文件（应为 1024 字节%2）。</translation>
    </message>
    <message>
        <source>，此文件更长</source>
        <translation>，此文件更长</translation>
    </message>
    <message>
        <source>，此文件为 %1 字节</source>
        <translation>，此文件为 %1 字节</translation>
    </message>
    <message>
        <source>已有同名文件，它不是本程序写的数据转储，未覆盖</source>
        <translation>已有同名文件，它不是本程序写的数据转储，未覆盖</translation>
    </message>
    <message>
        <source>设置文件“%1”不是普通文件，本次运行的设置不会保存。</source>
        <translation>设置文件“%1”不是普通文件，本次运行的设置不会保存。</translation>
    </message>
    <message>
        <source>这是文件夹</source>
        <translation>这是文件夹</translation>
    </message>
    <message>
        <source>这是命名管道</source>
        <translation>这是命名管道</translation>
    </message>
    <message>
        <source>这是设备</source>
        <translation>这是设备</translation>
    </message>
    <message>
        <source>这是符号链接</source>
        <translation>这是符号链接</translation>
    </message>
    <message>
        <source>这是套接字</source>
        <translation>这是套接字</translation>
    </message>
    <message>
        <source>没有主文件夹：HOME 与 XDG_DATA_HOME 均未设置，系统帐户也没有主文件夹</source>
        <translation>没有主文件夹：HOME 与 XDG_DATA_HOME 均未设置，系统帐户也没有主文件夹</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>无法打开串口，请检查该设备是否正常，或是否被占用</source>
        <translation>无法打开串口，请检查该设备是否正常，或是否被占用</translation>
    </message>
    <message>
        <source>现在正在检查通信串口,请稍等...</source>
        <translation>现在正在检查通信串口,请稍等...</translation>
    </message>
    <message>
        <source>正在等待对讲机响应....</source>
        <translation>正在等待对讲机响应....</translation>
    </message>
    <message>
        <source>Waiting the response from radio....</source>
        <translation>Waiting the response from radio....</translation>
    </message>
    <message>
        <source>Korvan规划软件</source>
        <translation>Korvan规划软件</translation>
    </message>
    <message>
        <source>请选择正确的软件版本。</source>
        <translation>请选择正确的软件版本。</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source> 发送数据错误</source>
        <translation> 发送数据错误</translation>
    </message>
    <message>
        <source>通讯错误，请检查连接线是否接触良好或对讲机电源是否开启</source>
        <translation>通讯错误，请检查连接线是否接触良好或对讲机电源是否开启</translation>
    </message>
    <message>
        <source> 接收出错中断，请重试</source>
        <translation> 接收出错中断，请重试</translation>
    </message>
    <message>
        <source>写频已中断，对讲机内的数据不完整，请重新写频。</source>
        <translation>写频已中断，对讲机内的数据不完整，请重新写频。</translation>
    </message>
    <message>
        <source>未收到足够字节</source>
        <translation>未收到足够字节</translation>
    </message>
    <message>
        <source>Password incorrect</source>
        <translation>Password incorrect</translation>
    </message>
    <message>
        <source>Error had happen,please try again</source>
        <translation>Error had happen,please try again</translation>
    </message>
    <message>
        <source>现在完成：</source>
        <translation>现在完成：</translation>
    </message>
    <message>
        <source>未开始</source>
        <translation>未开始</translation>
    </message>
    <message>
        <source>正在读数据</source>
        <translation>正在读数据</translation>
    </message>
    <message>
        <source>正在写数据</source>
        <translation>正在写数据</translation>
    </message>
    <message>
        <source>正在校验数据</source>
        <translation>正在校验数据</translation>
    </message>
    <message>
        <source>正在备份对讲机数据</source>
        <translation>正在备份对讲机数据</translation>
    </message>
    <message>
        <source>备份失败：没有写入任何数据</source>
        <translation>备份失败：没有写入任何数据</translation>
    </message>
    <message>
        <source>校验失败：对讲机中的数据与写入的数据不同，请重新写频</source>
        <translation>校验失败：对讲机中的数据与写入的数据不同，请重新写频</translation>
    </message>
    <message>
        <source>Communication Error，Please check all the connections and the radio power</source>
        <translation>Communication Error，Please check all the connections and the radio power</translation>
    </message>
    <message>
        <source>Not received enough  byte</source>
        <translation>Not received enough  byte</translation>
    </message>
    <message>
        <source>Power debug Could not Open the Port,Please check whether the Port are occupied or the device are ok</source>
        <translation>Power debug Could not Open the Port,Please check whether the Port are occupied or the device are ok</translation>
    </message>
    <message>
        <source>mydebug Could not Open the Port,Please check whether the Port are occupied or the device are ok</source>
        <translation>mydebug Could not Open the Port,Please check whether the Port are occupied or the device are ok</translation>
    </message>
    <message>
        <source> Error had happen L1,need try again</source>
        <translation> Error had happen L1,need try again</translation>
    </message>
    <message>
        <source> Error had happen L2,need try again</source>
        <translation> Error had happen L2,need try again</translation>
    </message>
    <message>
        <source>The radio did not confirm leaving tuning mode. Switch it off and on again before you use it.</source>
        <translation>对讲机没有确认退出调试模式。使用前请先关机再重新开机。</translation>
    </message>
    <message>
        <source>Could not Open the Port,Please check whether the Port are occupied or the device are ok</source>
        <translation>Could not Open the Port,Please check whether the Port are occupied or the device are ok</translation>
    </message>
    <message>
        <source> Error had happen ,need try again</source>
        <translation> Error had happen ,need try again</translation>
    </message>
    <message>
        <source>Finish successfully!</source>
        <translation>Finish successfully!</translation>
    </message>
    <message>
        <source>写入的值</source>
        <translation>写入的值</translation>
    </message>
    <message>
        <source>对讲机中的值</source>
        <translation>对讲机中的值</translation>
    </message>
    <message>
        <source>在版本确认处选择了取消%1</source>
        <translation>在版本确认处选择了取消%1</translation>
    </message>
    <message>
        <source> 接收出错中断，请重试 写频已中断，对讲机内的数据不完整，请重新写频。</source>
        <translation> 接收出错中断，请重试 写频已中断，对讲机内的数据不完整，请重新写频。</translation>
    </message>
    <message>
        <source>已写入，未校验</source>
        <translation>已写入，未校验</translation>
    </message>
    <message>
        <source>校验已取消</source>
        <translation>校验已取消</translation>
    </message>
</context>
<context>
    <name>Plans</name>
    <message>
        <source>the plan fits no band of the radio: %1</source>
        <translation>该频道方案不适合电台的任何频段：%1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>no plan &quot;%1&quot; comes with the program</source>
        <translation>程序没有自带名为“%1”的频道方案</translation>
    </message>
    <message>
        <source>the plan needs the band %1, the document&apos;s band is %2</source>
        <translation>该频道方案需要频段 %1，本文档的频段是 %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a plan&apos;s name (no &apos;/&apos;, &apos;\&apos;, control characters or leading &apos;.&apos;)</source>
        <translation>“%1”不能作为频道方案的名称（不能含“/”、“\”或控制字符，也不能以“.”开头）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a plan that comes with the program</source>
        <translation>“%1”是程序自带的频道方案的名称</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: not in the plan; every channel gets on</source>
        <translation>%1：方案中没有此项；每个信道为开</translation>
    </message>
    <message>
        <source>%1: not in the plan; every channel gets off</source>
        <translation>%1：方案中没有此项；每个信道为关</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>install the udev rule %1 that comes with the program (cmake --install), which gives the logged-in user access to USB programming cables, then plug the cable in again</source>
        <translation>安装程序自带的 udev 规则 %1（cmake --install），它让已登录的用户可以使用 USB 写频线，然后重新插入写频线</translation>
    </message>
    <message>
        <source>This user may not open the device: %1.</source>
        <translation>当前用户无权打开该设备：%1。</translation>
    </message>
    <message>
        <source>You are a member of the group &quot;%1&quot; that owns the device, but this login began before you joined it: log out and in again.</source>
        <translation>您属于拥有该设备的用户组“%1”，但本次登录早于加入该组：请注销后重新登录。</translation>
    </message>
    <message>
        <source>This user may not open the device: join the group &quot;%1&quot; that owns it (sudo usermod -aG %1 %2) and log in again; or %3.</source>
        <translation>当前用户无权打开该设备：加入拥有它的用户组“%1”（sudo usermod -aG %1 %2）后重新登录；或者%3。</translation>
    </message>
    <message>
        <source>The device does not exist: the cable is unplugged, or the system did not recognise the adapter.</source>
        <translation>设备不存在：写频线未插入，或系统未识别该适配器。</translation>
    </message>
    <message>
        <source>It is in use by %1 (process %2): close that program first.</source>
        <translation>它正被 %1（进程 %2）占用：请先关闭该程序。</translation>
    </message>
    <message>
        <source>ModemManager is running: it may hold a USB serial adapter for some seconds after it is plugged in. Wait a little, or install the udev rule, which tells it to leave programming cables alone.</source>
        <translation>ModemManager 正在运行：USB 串口适配器插入后的几秒内它可能占用该适配器。请稍候，或安装 udev 规则，让它不再触碰写频线。</translation>
    </message>
    <message>
        <source>brltty (the braille display service) is running and takes CH340 and CP210x adapters for itself, so the port disappears; without a braille display, remove it (sudo apt remove brltty).</source>
        <translation>brltty（盲文显示服务）正在运行，会占用 CH340 和 CP210x 适配器，导致端口消失；如果没有盲文显示器，请卸载它（sudo apt remove brltty）。</translation>
    </message>
    <message>
        <source>  by-id: %1
</source>
        <translation>  by-id：%1
</translation>
    </message>
    <message>
        <source>  adapter: %1
</source>
        <translation>  适配器：%1
</translation>
    </message>
    <message>
        <source>  adapter: %1 (%2)
</source>
        <translation>  适配器：%1（%2）
</translation>
    </message>
    <message>
        <source>  access: yes (group %1)
</source>
        <translation>  访问权限：有（用户组 %1）
</translation>
    </message>
    <message>
        <source>  access: no (group %1)
</source>
        <translation>  访问权限：无（用户组 %1）
</translation>
    </message>
    <message>
        <source>  in use by: %1 (pid %2)
</source>
        <translation>  占用者：%1（进程 %2）
</translation>
    </message>
    <message>
        <source>  %1
</source>
        <translation>  %1
</translation>
    </message>
    <message>
        <source>unknown port &quot;%1&quot; (use COM1..COM4 or a device path)</source>
        <translation>未知端口“%1”（请用 COM1..COM4 或设备路径）</translation>
    </message>
    <message>
        <source>%1: no serial device found for it (set %2 or plug in the cable)</source>
        <translation>%1：未找到对应的串口设备（请设置 %2 或插上数据线）</translation>
    </message>
    <message>
        <source>%1: not a serial device</source>
        <translation>%1：不是串口设备</translation>
    </message>
    <message>
        <source>%1: in use by another program</source>
        <translation>%1：正被其他程序占用</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1; join the group &quot;%2&quot; that owns the device (sudo usermod -aG %2 $USER) and log in again</source>
        <translation>%1；请加入拥有该设备的用户组“%2”（sudo usermod -aG %2 $USER）后重新登录</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>整机设置</source>
        <translation>整机设置</translation>
    </message>
    <message>
        <source>功能设置:</source>
        <translation>功能设置:</translation>
    </message>
    <message>
        <source>型号:               </source>
        <translation>型号:               </translation>
    </message>
    <message>
        <source>频段:          </source>
        <translation>频段:          </translation>
    </message>
    <message>
        <source>发射限时:      </source>
        <translation>发射限时:      </translation>
    </message>
    <message>
        <source>发射功率等级:      </source>
        <translation>发射功率等级:      </translation>
    </message>
    <message>
        <source>静噪等级(SQ):        </source>
        <translation>静噪等级(SQ):        </translation>
    </message>
    <message>
        <source>报警音提示:               </source>
        <translation>报警音提示:               </translation>
    </message>
    <message>
        <source>Voice Announcement: </source>
        <translation>Voice Announcement: </translation>
    </message>
    <message>
        <source>扰频器激活:          </source>
        <translation>扰频器激活:          </translation>
    </message>
    <message>
        <source>VOX增益电平:     </source>
        <translation>VOX增益电平:     </translation>
    </message>
    <message>
        <source>    侧键功能 2   </source>
        <translation>    侧键功能 2   </translation>
    </message>
    <message>
        <source>    侧键功能 3   </source>
        <translation>    侧键功能 3   </translation>
    </message>
    <message>
        <source>短按:     </source>
        <translation>短按:     </translation>
    </message>
    <message>
        <source>长按:     </source>
        <translation>长按:     </translation>
    </message>
    <message>
        <source>信道:</source>
        <translation>信道:</translation>
    </message>
    <message>
        <source>频道</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>接收信令</source>
        <translation>接收信令</translation>
    </message>
    <message>
        <source>发射信令</source>
        <translation>发射信令</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>繁忙锁定</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>宽/窄</source>
        <translation>宽/窄</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>扫描添加</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>监测</source>
        <translation>监测</translation>
    </message>
    <message>
        <source>扫描  开/关</source>
        <translation>扫描  开/关</translation>
    </message>
    <message>
        <source>扫描暂时取消</source>
        <translation>扫描暂时取消</translation>
    </message>
    <message>
        <source>高/低 功率</source>
        <translation>高/低 功率</translation>
    </message>
    <message>
        <source>循环对话</source>
        <translation>循环对话</translation>
    </message>
    <message>
        <source>转换频率</source>
        <translation>转换频率</translation>
    </message>
    <message>
        <source>发射限时 开/关</source>
        <translation>发射限时 开/关</translation>
    </message>
    <message>
        <source>扰频器  开/关</source>
        <translation>扰频器  开/关</translation>
    </message>
    <message>
        <source>批次报告</source>
        <translation>批次报告</translation>
    </message>
    <message>
        <source>批次报告（续）</source>
        <translation>批次报告（续）</translation>
    </message>
    <message>
        <source>主镜像 SHA-256: %1</source>
        <translation>主镜像 SHA-256: %1</translation>
    </message>
    <message>
        <source>对讲机 %1 台:  完成 %2  其他 %3</source>
        <translation>对讲机 %1 台:  完成 %2  其他 %3</translation>
    </message>
    <message>
        <source>整机设置:</source>
        <translation>整机设置:</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>完成（未改变）</source>
        <translation>完成（未改变）</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>未写入</source>
        <translation>未写入</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>bytes %1 are no frequency the radio can tune</source>
        <translation>字节 %1 不是对讲机能调谐的频率</translation>
    </message>
    <message>
        <source>a frequency, or no frequency</source>
        <translation>一个频率，或不设频率</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s band %2</source>
        <translation>%1 MHz 超出对讲机的频段 %2</translation>
    </message>
    <message>
        <source>a frequency from %1 to %2 MHz</source>
        <translation>%1 至 %2 MHz 之间的频率</translation>
    </message>
    <message>
        <source>%1 MHz is not a multiple of 6.25 kHz or 5 kHz</source>
        <translation>%1 MHz 不是 6.25 kHz 或 5 kHz 的倍数</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>band byte %1 names no band of this radio</source>
        <translation>频段字节 %1 不是本对讲机的任何频段</translation>
    </message>
    <message>
        <source>one of the bands %1</source>
        <translation>以下频段之一：%1</translation>
    </message>
    <message>
        <source>model byte %1 is not this radio&apos;s</source>
        <translation>机型字节 %1 不是本对讲机的机型</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>a transmit frequency without a receive frequency</source>
        <translation>有发射频率而没有接收频率</translation>
    </message>
    <message>
        <source>a receive frequency too, or no transmit frequency</source>
        <translation>同时设接收频率，或不设发射频率</translation>
    </message>
    <message>
        <source>signalling %1 on transmit only</source>
        <translation>信令 %1 只用于发射</translation>
    </message>
    <message>
        <source>the same signalling on receive, or none on transmit</source>
        <translation>接收也用同一信令，或发射不用信令</translation>
    </message>
    <message>
        <source>the same as channel %1 in every column</source>
        <translation>每一栏都与频道 %1 相同</translation>
    </message>
    <message>
        <source>a channel of its own, or an empty one</source>
        <translation>不同的频道，或空频道</translation>
    </message>
    <message>
        <source>%1 MHz is not a transmit frequency of %2</source>
        <translation>%1 MHz 不是 %2 的发射频率</translation>
    </message>
    <message>
        <source>%1 MHz, the nearest one allowed</source>
        <translation>%1 MHz（最近的允许频率）</translation>
    </message>
    <message>
        <source>receive %1 differs from transmit %2 MHz: %3 allows no split</source>
        <translation>接收 %1 与发射 %2 MHz 不同：%3 不允许收发异频</translation>
    </message>
    <message>
        <source>no receive frequency: %1 receives where it transmits</source>
        <translation>没有接收频率：%1 要求收发同频</translation>
    </message>
    <message>
        <source>%1 allows only low power on %2 MHz</source>
        <translation>%1 在 %2 MHz 只允许低功率</translation>
    </message>
    <message>
        <source>%1 allows at most %2 on %3 MHz: high power is more</source>
        <translation>%1 在 %3 MHz 最多允许 %2：高功率超过此值</translation>
    </message>
    <message>
        <source>%1 asks for high power on %2 MHz</source>
        <translation>%1 在 %2 MHz 要求高功率</translation>
    </message>
    <message>
        <source>%1 allows at most %2 on %3 MHz: high power may be more</source>
        <translation>%1 在 %3 MHz 最多允许 %2：高功率可能超过此值</translation>
    </message>
    <message>
        <source>%1 allows only %2 on %3 MHz</source>
        <translation>%1 在 %3 MHz 只允许%2</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>频道 %1</translation>
    </message>
    <message>
        <source>channel %1, %2</source>
        <translation>频道 %1，%2</translation>
    </message>
    <message>
        <source>rule set %1, line %2: %3</source>
        <translation>规则集 %1，第 %2 行：%3</translation>
    </message>
    <message>
        <source>frequency needs at least one frequency in MHz</source>
        <translation>frequency 至少需要一个以 MHz 为单位的频率</translation>
    </message>
    <message>
        <source>%1 is not a frequency in MHz</source>
        <translation>%1 不是以 MHz 为单位的频率</translation>
    </message>
    <message>
        <source>range needs a low and a high frequency in MHz and may give a step in kHz</source>
        <translation>range 需要以 MHz 为单位的下限和上限频率，可另给以 kHz 为单位的步进</translation>
    </message>
    <message>
        <source>%1 is not a step in kHz</source>
        <translation>%1 不是以 kHz 为单位的步进</translation>
    </message>
    <message>
        <source>%1 takes one of: %2</source>
        <translation>%1 只能取以下之一：%2</translation>
    </message>
    <message>
        <source>unknown keyword %1</source>
        <translation>未知的关键字 %1</translation>
    </message>
    <message>
        <source>rule set %1 names no frequency and no range</source>
        <translation>规则集 %1 没有给出任何频率或范围</translation>
    </message>
    <message>
        <source>no rule set called %1 (file %2)</source>
        <translation>没有名为 %1 的规则集（文件 %2）</translation>
    </message>
    <message>
        <source>rule set %1 is too large</source>
        <translation>规则集 %1 太大</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>关</source>
        <translation>关</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>开</source>
        <translation>开</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>监听</translation>
    </message>
    <message>
        <source>扫描  开/关</source>
        <translation>扫描  开/关</translation>
    </message>
    <message>
        <source>扫描暂时取消</source>
        <translation>扫描暂时取消</translation>
    </message>
    <message>
        <source>高/低 功率</source>
        <translation>高/低 功率</translation>
    </message>
    <message>
        <source>脱网</source>
        <translation>脱网</translation>
    </message>
    <message>
        <source>频率反转</source>
        <translation>频率反转</translation>
    </message>
    <message>
        <source>声控 开/关</source>
        <translation>声控 开/关</translation>
    </message>
    <message>
        <source>扰频器 开/关</source>
        <translation>扰频器 开/关</translation>
    </message>
    <message>
        <source>结束提示音</source>
        <translation>结束提示音</translation>
    </message>
    <message>
        <source>DTMF 侧音</source>
        <translation>DTMF 侧音</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>开始发射</source>
        <translation>开始发射</translation>
    </message>
    <message>
        <source>结束发射</source>
        <translation>结束发射</translation>
    </message>
    <message>
        <source>两者</source>
        <translation>两者</translation>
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
        <source>timeout</source>
        <translation>发射限时</translation>
    </message>
    <message>
        <source>vox</source>
        <translation>声控增益电平</translation>
    </message>
    <message>
        <source>squelch</source>
        <translation>静噪等级</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>报警音提示</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>报号选择</translation>
    </message>
    <message>
        <source>battery-save</source>
        <translation>电池省电</translation>
    </message>
    <message>
        <source>end-tone</source>
        <translation>结束提示音</translation>
    </message>
    <message>
        <source>power</source>
        <translation>发射功率</translation>
    </message>
    <message>
        <source>scrambler</source>
        <translation>扰频器激活</translation>
    </message>
    <message>
        <source>side-key-2-short</source>
        <translation>侧键2 - 短按</translation>
    </message>
    <message>
        <source>side-key-2-long</source>
        <translation>侧键2 - 长按</translation>
    </message>
    <message>
        <source>side-key-3-short</source>
        <translation>侧键3 - 短按</translation>
    </message>
    <message>
        <source>side-key-3-long</source>
        <translation>侧键3 - 长按</translation>
    </message>
    <message>
        <source>dtmf-side-tone</source>
        <translation>DTMF 侧音</translation>
    </message>
    <message>
        <source>dtmf-first-delay</source>
        <translation>首位数码延迟时间</translation>
    </message>
    <message>
        <source>dtmf-interval</source>
        <translation>数码间隔时间</translation>
    </message>
    <message>
        <source>dtmf-delay</source>
        <translation>数码延迟时间</translation>
    </message>
</context>
<context>
    <name>Sim</name>
    <message>
        <source>exists and is not a symbolic link</source>
        <translation>已存在，且不是符号链接</translation>
    </message>
    <message>
        <source>hang-up fault: line closed when block %1 was requested</source>
        <translation>挂断故障：请求第 %1 块时关闭了线路</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--answer takes 16 or 06, not %1</source>
        <translation>--answer 只能是 16 或 06，而不是 %1</translation>
    </message>
    <message>
        <source>unknown fault: %1</source>
        <translation>未知故障：%1</translation>
    </message>
    <message>
        <source>unknown argument: %1</source>
        <translation>未知参数：%1</translation>
    </message>
    <message>
        <source>--save needs --load FILE.sin</source>
        <translation>--save 需要 --load FILE.sin</translation>
    </message>
    <message>
        <source>usage: mr415dk-sim [--load FILE.sin [--save]] [--link PATH] [--answer 16|06] [--pace]
                   [--trace] [--stats] [--fault FAULT]... [--lang zh|en]
Faults (K is a block number from 0, ADDR a memory address in decimal or 0x hex):
  silent            never answers
  garbage           a stray byte before every answer to the program-mode request
  short:K           the read answer of block K lacks its last byte
  wrong-ack:K       0x15 instead of 0x06 at block K
  hangup:K          stops dead when block K is asked for
  slow:MS           waits MS milliseconds before every answer
  wrong-byte:ADDR   a write stores the byte at ADDR with its low bit flipped
  short-value       the power-tuning value query is answered without the value
  live-write:L1     hangs up at the tuning-mode request
  live-write:L2     refuses the tuning-mode request (0x15)
  live-write:L3     refuses the live value (0x15) and keeps the old one
  no-close-ack      never answers the close-tuning request
  online-mute:K     takes online tuning part K (1 header, 2 frequency, 3 settings)
                    and never answers it
An online tuning write is reported on stderr as it arrives.
Prints the pseudo-terminal&apos;s device path, then acts as an MR-415DK on it until
SIGTERM or SIGINT.
</source>
        <translation>用法：mr415dk-sim [--load FILE.sin [--save]] [--link PATH] [--answer 16|06] [--pace]
                   [--trace] [--stats] [--fault FAULT]... [--lang zh|en]
故障（K 为从 0 开始的块号，ADDR 为十进制或 0x 十六进制的存储地址）：
  silent            从不应答
  garbage           每次应答编程模式请求之前多发一个杂散字节
  short:K           第 K 块的读应答缺少最后一个字节
  wrong-ack:K       在第 K 块以 0x15 代替 0x06
  hangup:K          请求第 K 块时立即停止
  slow:MS           每次应答前等待 MS 毫秒
  wrong-byte:ADDR   写频时把 ADDR 处字节的最低位取反后保存
  short-value       功率调试的取值请求得到的应答中没有该值
  live-write:L1     在调试模式请求时挂断
  live-write:L2     拒绝调试模式请求（0x15）
  live-write:L3     拒绝实时写入的值（0x15）并保留原值
  no-close-ack      从不应答退出调试请求
  online-mute:K     接收在线调试的第 K 部分（1 头部，2 频率，3 设置）
                    但从不应答
在线调试的写入一到达即在 stderr 上报告。
先显示伪终端的设备路径，然后在其上充当一台 MR-415DK，直到收到 SIGTERM 或 SIGINT。
</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>No such file or directory</source>
        <translation>没有这个文件或目录</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>没有访问权限</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许此操作</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一个目录</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是目录</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有剩余空间</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名太长</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符号链接层数过多</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>没有这个设备或地址</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>没有这个设备</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>文本文件忙</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
</context>
<context>
    <name>Tuning</name>
    <message>
        <source>高功率调试</source>
        <translation>高功率调试</translation>
    </message>
    <message>
        <source>低功率调试</source>
        <translation>低功率调试</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Korvan写频软件</source>
        <translation>Korvan写频软件</translation>
    </message>
    <message>
        <source>对讲机</source>
        <translation>对讲机</translation>
    </message>
    <message>
        <source>连接对讲机</source>
        <translation>连接对讲机</translation>
    </message>
    <message>
        <source>演示对讲机</source>
        <translation>演示对讲机</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>读频</translation>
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
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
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
        <source>频道表</source>
        <translation>频道表</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>已连接：USB 串口线</source>
        <translation>已连接：USB 串口线</translation>
    </message>
    <message>
        <source>已连接：演示对讲机（页面内的软件对讲机）</source>
        <translation>已连接：演示对讲机（页面内的软件对讲机）</translation>
    </message>
    <message>
        <source>请先连接对讲机，或选用演示对讲机。</source>
        <translation>请先连接对讲机，或选用演示对讲机。</translation>
    </message>
    <message>
        <source>没有选择串口：请再点“连接对讲机”，在列表中选择写频线。</source>
        <translation>没有选择串口：请再点“连接对讲机”，在列表中选择写频线。</translation>
    </message>
    <message>
        <source>串口已断开（写频线被拔出？）：请插好后再连接。</source>
        <translation>串口已断开（写频线被拔出？）：请插好后再连接。</translation>
    </message>
    <message>
        <source>此浏览器不能连接写频线（不支持 Web Serial）。请使用 Chrome、Edge 或 Opera 的桌面版；在本浏览器中仍可打开、编辑和保存文件，也可试用演示对讲机。</source>
        <translation>此浏览器不能连接写频线（不支持 Web Serial）。请使用 Chrome、Edge 或 Opera 的桌面版；在本浏览器中仍可打开、编辑和保存文件，也可试用演示对讲机。</translation>
    </message>
    <message>
        <source>正在写频：关闭或刷新页面会使对讲机的设置不完整。</source>
        <translation>正在写频：关闭或刷新页面会使对讲机的设置不完整。</translation>
    </message>
    <message>
        <source>写频前的备份</source>
        <translation>写频前的备份</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>没有备份</source>
        <translation>没有备份</translation>
    </message>
    <message>
        <source>备份已载入：检查后可写入对讲机。</source>
        <translation>备份已载入：检查后可写入对讲机。</translation>
    </message>
    <message>
        <source>读频完成。</source>
        <translation>读频完成。</translation>
    </message>
    <message>
        <source>写频完成，已校验。</source>
        <translation>写频完成，已校验。</translation>
    </message>
    <message>
        <source>已取消。</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>页面出错：%1。请刷新页面后再试。</source>
        <translation>页面出错：%1。请刷新页面后再试。</translation>
    </message>
    <message>
        <source>串口无法打开：%1</source>
        <translation>串口无法打开：%1</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>可选功能设置</source>
        <translation>可选功能设置</translation>
    </message>
    <message>
        <source>侧键设置</source>
        <translation>侧键设置</translation>
    </message>
    <message>
        <source>DTMF设置</source>
        <translation>DTMF设置</translation>
    </message>
    <message>
        <source>导入 CHIRP CSV</source>
        <translation>导入 CHIRP CSV</translation>
    </message>
    <message>
        <source>导出 CHIRP CSV</source>
        <translation>导出 CHIRP CSV</translation>
    </message>
    <message>
        <source>已导入 %1 个频道。</source>
        <translation>已导入 %1 个频道。</translation>
    </message>
    <message>
        <source>以下频道未导出：</source>
        <translation>以下频道未导出：</translation>
    </message>
    <message>
        <source>写频前的检查发现：</source>
        <translation>写频前的检查发现：</translation>
    </message>
    <message>
        <source>仍然写频</source>
        <translation>仍然写频</translation>
    </message>
    <message>
        <source>其中有错误：这样写入的对讲机违反规定或与其硬件不符。</source>
        <translation>其中有错误：这样写入的对讲机违反规定或与其硬件不符。</translation>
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
        <source>以下行未粘贴：</source>
        <translation>以下行未粘贴：</translation>
    </message>
</context>
<context>
    <name>mr::ReportPdf</name>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>无法写入文件“%1”：%2</translation>
    </message>
    <message>
        <source>整机设置</source>
        <translation>整机设置</translation>
    </message>
    <message>
        <source>批次报告</source>
        <translation>批次报告</translation>
    </message>
</context>
</TS>
