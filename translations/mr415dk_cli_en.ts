<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Ani</name>
    <message>
        <source>an ANI has 1 to %1 characters</source>
        <translation>an ANI has 1 to %1 characters</translation>
    </message>
    <message>
        <source>an ANI takes only 0-9 and A-F</source>
        <translation>an ANI takes only 0-9 and A-F</translation>
    </message>
    <message>
        <source>the first ANI of a sequence is 1 to %1 decimal digits</source>
        <translation>the first ANI of a sequence is 1 to %1 decimal digits</translation>
    </message>
    <message>
        <source>the ANI step is a whole number from 1</source>
        <translation>the ANI step is a whole number from 1</translation>
    </message>
</context>
<context>
    <name>Channel</name>
    <message>
        <source>频道</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>接收频率(MHz)</source>
        <translation>Receive frequency (MHz)</translation>
    </message>
    <message>
        <source>发射频率(MHz)</source>
        <translation>Transmit frequency (MHz)</translation>
    </message>
    <message>
        <source>接收信令</source>
        <translation>Receive tone</translation>
    </message>
    <message>
        <source>发射信令</source>
        <translation>Transmit tone</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>Busy lock</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>宽/窄</source>
        <translation>Wide/narrow</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>Scan add</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>高</source>
        <translation>High</translation>
    </message>
    <message>
        <source>低</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Wide</translation>
    </message>
    <message>
        <source>窄</source>
        <translation>Narrow</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency in MHz</source>
        <translation>&quot;%1&quot; is not a frequency in MHz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is outside 60 to 600 MHz</source>
        <translation>&quot;%1&quot; is outside 60 to 600 MHz</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is outside the band %2</source>
        <translation>&quot;%1&quot; is outside the band %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a multiple of 6.25 kHz or 5 kHz</source>
        <translation>&quot;%1&quot; is not a multiple of 6.25 kHz or 5 kHz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the radio&apos;s tone list</source>
        <translation>&quot;%1&quot; is not in the radio&apos;s tone list</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not %2 or %3</source>
        <translation>&quot;%1&quot; is not %2 or %3</translation>
    </message>
    <message>
        <source>column %1 holds no value</source>
        <translation>column %1 holds no value</translation>
    </message>
    <message>
        <source>only a tone or a list column can be set in several channels at once</source>
        <translation>only a tone or a list column can be set in several channels at once</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 channel(s) from channel %2 run past channel 16; none is placed</source>
        <translation>%1 channel(s) from channel %2 run past channel 16; none is placed</translation>
    </message>
    <message>
        <source>the text holds no channel rows</source>
        <translation>the text holds no channel rows</translation>
    </message>
    <message>
        <source>the row has %1 cells; a channel has the table&apos;s 8 columns</source>
        <translation>the row has %1 cells; a channel has the table&apos;s 8 columns</translation>
    </message>
    <message>
        <source>the text holds no channels: tab-separated rows of the table&apos;s 8 columns, or CHIRP CSV with its header</source>
        <translation>the text holds no channels: tab-separated rows of the table&apos;s 8 columns, or CHIRP CSV with its header</translation>
    </message>
    <message>
        <source>输入数据错误，请按正确的格式及大小重新输入</source>
        <translation>Wrong input: enter the value again, in the right format and range.</translation>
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
        <translation>Wrong input: enter a multiple of 6.25 kHz or 5 kHz.</translation>
    </message>
    <message>
        <source>输入数据错误，请按6.25K/5k/2.5K的倍数重新输入</source>
        <translation>Wrong input: enter a multiple of 6.25 kHz or 5 kHz.</translation>
    </message>
    <message>
        <source>请输入数据</source>
        <translation>Please enter a number.</translation>
    </message>
    <message>
        <source>Please directly double click inside the table</source>
        <translation>Please double-click directly inside the table.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>option %1 needs a value</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>option %1 given twice</source>
        <translation>option %1 given twice</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>audit takes no file argument</source>
        <translation>audit takes no file argument</translation>
    </message>
    <message>
        <source>give either --json or --csv</source>
        <translation>give either --json or --csv</translation>
    </message>
    <message>
        <source>--since takes a UTC time: YYYY-MM-DD, YYYY-MM-DD HH:MM or YYYY-MM-DDTHH:MM:SS</source>
        <translation>--since takes a UTC time: YYYY-MM-DD, YYYY-MM-DD HH:MM or YYYY-MM-DDTHH:MM:SS</translation>
    </message>
    <message>
        <source>not a record, left out</source>
        <translation>not a record, left out</translation>
    </message>
    <message>
        <source>backups takes no arguments</source>
        <translation>backups takes no arguments</translation>
    </message>
    <message>
        <source>no backups in %1</source>
        <translation>no backups in %1</translation>
    </message>
    <message>
        <source>write these changes into the radio? (y/n)</source>
        <translation>write these changes into the radio? (y/n)</translation>
    </message>
    <message>
        <source>no terminal to ask on: nothing written</source>
        <translation>no terminal to ask on: nothing written</translation>
    </message>
    <message>
        <source>%1 [y = %2, n = %3]</source>
        <translation>%1 [y = %2, n = %3]</translation>
    </message>
    <message>
        <source>%1 [r = retry, c = cancel]</source>
        <translation>%1 [r = retry, c = cancel]</translation>
    </message>
    <message>
        <source>diff needs two files: A.sin B.sin</source>
        <translation>diff needs two files: A.sin B.sin</translation>
    </message>
    <message>
        <source>export needs exactly one FILE.sin</source>
        <translation>export needs exactly one FILE.sin</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o needs a file name</translation>
    </message>
    <message>
        <source>saved %1</source>
        <translation>saved %1</translation>
    </message>
    <message>
        <source>--plan replaces every channel; it takes no --at or --replace</source>
        <translation>--plan replaces every channel; it takes no --at or --replace</translation>
    </message>
    <message>
        <source>--at places the list&apos;s channels; it takes no --replace</source>
        <translation>--at places the list&apos;s channels; it takes no --replace</translation>
    </message>
    <message>
        <source>import --plan NAME needs FILE.sin</source>
        <translation>import --plan NAME needs FILE.sin</translation>
    </message>
    <message>
        <source>import needs IN.csv and FILE.sin</source>
        <translation>import needs IN.csv and FILE.sin</translation>
    </message>
    <message>
        <source>--at takes a channel from 1 to 16, not &quot;%1&quot;</source>
        <translation>--at takes a channel from 1 to 16, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>plan %1</source>
        <translation>plan %1</translation>
    </message>
    <message>
        <source>there is no channel plan &quot;%1&quot; (&apos;mr415dk-cli plans&apos; lists them)</source>
        <translation>there is no channel plan &quot;%1&quot; (&apos;mr415dk-cli plans&apos; lists them)</translation>
    </message>
    <message>
        <source>nothing written: %1 row(s) cannot be taken (--skip-bad leaves them out)</source>
        <translation>nothing written: %1 row(s) cannot be taken (--skip-bad leaves them out)</translation>
    </message>
    <message>
        <source>imported %1 channel(s); saved %2</source>
        <translation>imported %1 channel(s); saved %2</translation>
    </message>
    <message>
        <source>%1: assumed: %2</source>
        <translation>%1: assumed: %2</translation>
    </message>
    <message>
        <source>%1: ignored: %2</source>
        <translation>%1: ignored: %2</translation>
    </message>
    <message>
        <source>usage:
</source>
        <translation>usage:
</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>plans takes no arguments</source>
        <translation>plans takes no arguments</translation>
    </message>
    <message>
        <source>built-in</source>
        <translation>built-in</translation>
    </message>
    <message>
        <source>plan %1: %2</source>
        <translation>plan %1: %2</translation>
    </message>
    <message>
        <source>ports takes no file or port argument</source>
        <translation>ports takes no file or port argument</translation>
    </message>
    <message>
        <source>(no device)</source>
        <translation>(no device)</translation>
    </message>
    <message>
        <source>Serial devices:</source>
        <translation>Serial devices:</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(none found)</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>--trace works with one --port only</source>
        <translation>--trace works with one --port only</translation>
    </message>
    <message>
        <source>give either --port or --all-ports</source>
        <translation>give either --port or --all-ports</translation>
    </message>
    <message>
        <source>port %1 given twice</source>
        <translation>port %1 given twice</translation>
    </message>
    <message>
        <source>ports %1 and %2 are the same device (%3)</source>
        <translation>ports %1 and %2 are the same device (%3)</translation>
    </message>
    <message>
        <source>backup: %1</source>
        <translation>backup: %1</translation>
    </message>
    <message>
        <source>audit log: %1</source>
        <translation>audit log: %1</translation>
    </message>
    <message>
        <source>the radio already holds this image: nothing written</source>
        <translation>the radio already holds this image: nothing written</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nothing written</translation>
    </message>
    <message>
        <source>(--force sends its first %1 bytes all the same)</source>
        <translation>(--force sends its first %1 bytes all the same)</translation>
    </message>
    <message>
        <source>--command-word takes up to 6 digits</source>
        <translation>--command-word takes up to 6 digits</translation>
    </message>
    <message>
        <source>no serial device found</source>
        <translation>no serial device found</translation>
    </message>
    <message>
        <source>ports %1 and %2 would both be saved to %3</source>
        <translation>ports %1 and %2 would both be saved to %3</translation>
    </message>
    <message>
        <source>the log %1 is the file port %2 is saved to</source>
        <translation>the log %1 is the file port %2 is saved to</translation>
    </message>
    <message>
        <source>not a folder (reading several radios needs -o FOLDER/)</source>
        <translation>not a folder (reading several radios needs -o FOLDER/)</translation>
    </message>
    <message>
        <source>read takes no file argument (use -o FILE.sin)</source>
        <translation>read takes no file argument (use -o FILE.sin)</translation>
    </message>
    <message>
        <source>read needs --port or --all-ports</source>
        <translation>read needs --port or --all-ports</translation>
    </message>
    <message>
        <source>read needs -o FILE.sin</source>
        <translation>read needs -o FILE.sin</translation>
    </message>
    <message>
        <source>report needs exactly one FILE.sin</source>
        <translation>report needs exactly one FILE.sin</translation>
    </message>
    <message>
        <source>report needs -o OUT.pdf or --text</source>
        <translation>report needs -o OUT.pdf or --text</translation>
    </message>
    <message>
        <source>report needs a file name after -o</source>
        <translation>report needs a file name after -o</translation>
    </message>
    <message>
        <source>--page takes a4 or letter</source>
        <translation>--page takes a4 or letter</translation>
    </message>
    <message>
        <source>restore needs --port</source>
        <translation>restore needs --port</translation>
    </message>
    <message>
        <source>restore needs exactly one BACKUP (a file, or a name that &apos;backups&apos; lists)</source>
        <translation>restore needs exactly one BACKUP (a file, or a name that &apos;backups&apos; lists)</translation>
    </message>
    <message>
        <source>unknown setting &quot;%1&quot; (&apos;settings&apos; lists them)</source>
        <translation>unknown setting &quot;%1&quot; (&apos;settings&apos; lists them)</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; is on or off, not &quot;%2&quot;</source>
        <translation>setting &quot;%1&quot; is on or off, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; has no item &quot;%2&quot;; it takes %3 or #0 ... #%4</source>
        <translation>setting &quot;%1&quot; has no item &quot;%2&quot;; it takes %3 or #0 ... #%4</translation>
    </message>
    <message>
        <source>set needs FILE.sin and at least one KEY=VALUE</source>
        <translation>set needs FILE.sin and at least one KEY=VALUE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not KEY=VALUE</source>
        <translation>&quot;%1&quot; is not KEY=VALUE</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; is given twice</source>
        <translation>setting &quot;%1&quot; is given twice</translation>
    </message>
    <message>
        <source>settings needs exactly one FILE.sin</source>
        <translation>settings needs exactly one FILE.sin</translation>
    </message>
    <message>
        <source>show needs exactly one FILE.sin</source>
        <translation>show needs exactly one FILE.sin</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>cannot write the output: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>tune needs --port</source>
        <translation>tune needs --port</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--set takes a whole number, not &quot;%1&quot;</source>
        <translation>--set takes a whole number, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>current value: %1</source>
        <translation>current value: %1</translation>
    </message>
    <message>
        <source>written value: %1</source>
        <translation>written value: %1</translation>
    </message>
    <message>
        <source>cancelled: the value was not written</source>
        <translation>cancelled: the value was not written</translation>
    </message>
    <message>
        <source>tune needs what to tune: high, low or online</source>
        <translation>tune needs what to tune: high, low or online</translation>
    </message>
    <message>
        <source>unknown tuning &quot;%1&quot;</source>
        <translation>unknown tuning &quot;%1&quot;</translation>
    </message>
    <message>
        <source>tune online needs %1</source>
        <translation>tune online needs %1</translation>
    </message>
    <message>
        <source>tune online takes no file: &quot;%1&quot;</source>
        <translation>tune online takes no file: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown item &quot;%1&quot;</source>
        <translation>unknown item &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown point &quot;%1&quot;</source>
        <translation>unknown point &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--value takes a whole number from 0 to 255, not &quot;%1&quot;</source>
        <translation>--value takes a whole number from 0 to 255, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--grid takes 5 or 6.25, not &quot;%1&quot;</source>
        <translation>--grid takes 5 or 6.25, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is in neither the tone nor the code list</source>
        <translation>%1: &quot;%2&quot; is in neither the tone nor the code list</translation>
    </message>
    <message>
        <source>%1 takes a frequency in MHz such as 460.0125, not &quot;%2&quot;</source>
        <translation>%1 takes a frequency in MHz such as 460.0125, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 = %2 at %3: rx %4 MHz %5, tx %6 MHz %7, on %8</source>
        <translation>%1 = %2 at %3: rx %4 MHz %5, tx %6 MHz %7, on %8</translation>
    </message>
    <message>
        <source>write needs --port or --all-ports</source>
        <translation>write needs --port or --all-ports</translation>
    </message>
    <message>
        <source>write needs exactly one FILE.sin</source>
        <translation>write needs exactly one FILE.sin</translation>
    </message>
    <message>
        <source>give either --ani or --ani-from</source>
        <translation>give either --ani or --ani-from</translation>
    </message>
    <message>
        <source>--ani-step goes with --ani-from</source>
        <translation>--ani-step goes with --ani-from</translation>
    </message>
    <message>
        <source>--ani names one radio&apos;s ANI: several radios take --ani-from START</source>
        <translation>--ani names one radio&apos;s ANI: several radios take --ani-from START</translation>
    </message>
    <message>
        <source>--ani-step takes a whole number from 1</source>
        <translation>--ani-step takes a whole number from 1</translation>
    </message>
    <message>
        <source>--preview and --confirm work with one --port only</source>
        <translation>--preview and --confirm work with one --port only</translation>
    </message>
    <message>
        <source>the radio answered the programming request with %1; online tuning needs the other handshake answer, 0x06</source>
        <translation>the radio answered the programming request with %1; online tuning needs the other handshake answer, 0x06</translation>
    </message>
    <message>
        <source> (--yes)</source>
        <translation>; --yes answers Continue</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>declined</translation>
    </message>
    <message>
        <source>check needs exactly one FILE.sin</source>
        <translation>check needs exactly one FILE.sin</translation>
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
        <translation>check lists what FILE would set up wrongly, one finding per line (severity, place, what is
wrong, what would be right): always the radio&apos;s own band and model and the general warnings,
and the rules of each --rules NAME: pmr446, frs, or a set of your own in
~/.local/share/mr415dk/rules/NAME.rules; --rules none checks no service&apos;s rules; without
--rules the sets the window has in force. It exits 0 without findings, 1 with warnings only,
3 with errors, 2 on trouble; --json lists them in the same form in every language.
write runs the same check before it opens the port: warnings are printed and the write goes
on; errors stop it (exit 3) unless --accept-findings, which the audit record notes.
</translation>
    </message>
    <message>
        <source>the check found errors: nothing written (--accept-findings writes all the same)</source>
        <translation>the check found errors: nothing written (--accept-findings writes all the same)</translation>
    </message>
    <message>
        <source>import of a .yaml configuration takes only -o</source>
        <translation>import of a .yaml configuration takes only -o</translation>
    </message>
    <message>
        <source>--lang zh|en chooses the language of the messages (else MR415DK_LANG, else the window&apos;s
choice, else zh); files and JSON are the same in every language.
COMMAND --help (or help COMMAND) says what one command takes.
</source>
        <translation>--lang zh|en chooses the language of the messages (else MR415DK_LANG, else the window&apos;s
choice, else zh); files and JSON are the same in every language.
COMMAND --help (or help COMMAND) says what one command takes.
</translation>
    </message>
    <message>
        <source>KEY is a setting as &apos;settings&apos; lists it; VALUE is an item&apos;s text in either language, #N
for the item at position N (counting from 0), or on/off for a check box or an on/off list.
set changes only the settings it names. Without -o the file is changed in place.
settings --values KEY lists the items KEY takes, one a line.
</source>
        <translation>KEY is a setting as &apos;settings&apos; lists it; VALUE is an item&apos;s text in either language, #N
for the item at position N (counting from 0), or on/off for a check box or an on/off list.
set changes only the settings it names. Without -o the file is changed in place.
settings --values KEY lists the items KEY takes, one a line.
</translation>
    </message>
    <message>
        <source>export and import read and write channel lists in CHIRP&apos;s CSV format; import writes
FILE.sin unless -o is given, --replace clears the channels the list does not name, --at N
puts the list&apos;s channels into channels N, N+1, ... in order, whatever their Location.
</source>
        <translation>export and import read and write channel lists in CHIRP&apos;s CSV format; import writes
FILE.sin unless -o is given, --replace clears the channels the list does not name, --at N
puts the list&apos;s channels into channels N, N+1, ... in order, whatever their Location.
</translation>
    </message>
    <message>
        <source>plans lists the channel plans (name, band, channels, file): PMR446 and the CHIRP CSV files
of ~/.local/share/mr415dk/plans/; import --plan puts one in place of every channel.
</source>
        <translation>plans lists the channel plans (name, band, channels, file): PMR446 and the CHIRP CSV files
of ~/.local/share/mr415dk/plans/; import --plan puts one in place of every channel.
</translation>
    </message>
    <message>
        <source>tune online sends one tuning value with a test channel; ITEM is tx-frequency,
low-power-voltage, squelch or tx-power. Frequencies are held to 450..470 MHz and the
grid; they default to the point&apos;s, the tones to OFF.
</source>
        <translation>tune online sends one tuning value with a test channel; ITEM is tx-frequency,
low-power-voltage, squelch or tx-power. Frequencies are held to 450..470 MHz and the
grid; they default to the point&apos;s, the tones to OFF.
</translation>
    </message>
    <message>
        <source>write reads the radio back and compares (exit 1 on a difference) unless --no-verify.
--backup first reads the radio into the backup folder (the newest 50 are kept); a failed
read stops the write before anything is written. restore writes a backup back, checked.
write and restore send a file of exactly 1024 bytes; --force sends the first 1024 bytes of a
longer one.
</source>
        <translation>write reads the radio back and compares (exit 1 on a difference) unless --no-verify.
--backup first reads the radio into the backup folder (the newest 50 are kept); a failed
read stops the write before anything is written. restore writes a backup back, checked.
write and restore send a file of exactly 1024 bytes; --force sends the first 1024 bytes of a
longer one.
</translation>
    </message>
    <message>
        <source>With several ports every radio runs at once on its own line; --log appends one JSON
object per radio; exit 1 when any radio failed.
</source>
        <translation>With several ports every radio runs at once on its own line; --log appends one JSON
object per radio; exit 1 when any radio failed.
</translation>
    </message>
    <message>
        <source>tune high|low prints the radio&apos;s transmit power value; --set writes VALUE live (kept within
1..250 for high, 1..200 for low); the radio always leaves tuning mode at the end.
</source>
        <translation>tune high|low prints the radio&apos;s transmit power value; --set writes VALUE live (kept within
1..250 for high, 1..200 for low); the radio always leaves tuning mode at the end.
</translation>
    </message>
    <message>
        <source>report writes the one-page settings report as a PDF (A4 unless --page letter); --text prints
its texts in drawing order, one per line.
</source>
        <translation>report writes the one-page settings report as a PDF (A4 unless --page letter); --text prints
its texts in drawing order, one per line.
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
        <translation>--preview reads the radio and lists what the write would change (as diff lists two files:
the radio&apos;s value, then the file&apos;s) and writes nothing: exit 0 when equal, 1 when not, 2 on
trouble; with --confirm it asks on the terminal and writes on y. --ani gives the radio its
own ANI (1 to 8 characters 0-9, A-F); --ani-from START numbers several radios in decimal in
the order of the ports, keeping START&apos;s width (0099, 0100...), --ani-step N apart.
Every write is recorded in the audit log.
</translation>
    </message>
    <message>
        <source>audit lists the record of every write (audit.jsonl in the user&apos;s data folder): start, port,
ANI, outcome, the image&apos;s SHA-256 (first 12 digits) and the message; --since a UTC time
(YYYY-MM-DD[ HH:MM[:SS]]); --json the records as stored, --csv every field.
</source>
        <translation>audit lists the record of every write (audit.jsonl in the user&apos;s data folder): start, port,
ANI, outcome, the image&apos;s SHA-256 (first 12 digits) and the message; --since a UTC time
(YYYY-MM-DD[ HH:MM[:SS]]); --json the records as stored, --csv every field.
</translation>
    </message>
    <message>
        <source>PORT is COM1..COM4 (see &apos;ports&apos;; MR415DK_COMn overrides) or a device path.
</source>
        <translation>PORT is COM1..COM4 (see &apos;ports&apos;; MR415DK_COMn overrides) or a device path.
</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed or abandoned, 2 bad usage.
</source>
        <translation>Exit status: 0 done, 1 failed or abandoned, 2 bad usage.
</translation>
    </message>
    <message>
        <source>diff exits 0 when the files are equal, 1 when they differ, 2 on trouble.
</source>
        <translation>diff exits 0 when the files are equal, 1 when they differ, 2 on trouble.
</translation>
    </message>
    <message>
        <source>help takes one COMMAND</source>
        <translation>help takes one COMMAND</translation>
    </message>
    <message>
        <source>no serial device found; give a device path</source>
        <translation>no serial device found; give a device path</translation>
    </message>
    <message>
        <source>ports here: %1, or a device path</source>
        <translation>ports here: %1, or a device path</translation>
    </message>
    <message>
        <source>--log needs a file name</source>
        <translation>--log needs a file name</translation>
    </message>
    <message>
        <source>the log %1 is the file the radio is saved to</source>
        <translation>the log %1 is the file the radio is saved to</translation>
    </message>
    <message>
        <source>settings --values KEY takes nothing else</source>
        <translation>settings --values KEY takes nothing else</translation>
    </message>
    <message>
        <source>the ANI sequence from %1 would need more than its %2 digits for %3 radios</source>
        <translation>the ANI sequence from %1 would need more than its %2 digits for %3 radios</translation>
    </message>
    <message>
        <source>the last line is cut short (the program was stopped while writing it), left out</source>
        <translation>the last line is cut short (the program was stopped while writing it), left out</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>--log %1 is the audit log; give another file</source>
        <translation>--log %1 is the audit log; give another file</translation>
    </message>
    <message>
        <source>%1 is both a backup (%2) and a file in this folder: give ./%1 for the file</source>
        <translation>%1 is both a backup (%2) and a file in this folder: give ./%1 for the file</translation>
    </message>
    <message>
        <source>there is no backup %1 (&apos;mr415dk-cli backups&apos; lists them; a file in this folder is ./%1)</source>
        <translation>there is no backup %1 (&apos;mr415dk-cli backups&apos; lists them; a file in this folder is ./%1)</translation>
    </message>
    <message>
        <source>previewed</source>
        <translation>previewed</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>not checked</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>项目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Radio settings</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Functions</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>&quot;%1&quot; takes %2, not &quot;%3&quot;</source>
        <translation>&quot;%1&quot; takes %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a frequency in MHz with up to 5 decimals, such as &quot;446.00625&quot;, or &quot;&quot; for none; not &quot;%2&quot;</source>
        <translation>&quot;%1&quot; takes a frequency in MHz with up to 5 decimals, such as &quot;446.00625&quot;, or &quot;&quot; for none; not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 MHz is outside the band %3 (%4 to %5 MHz)</source>
        <translation>&quot;%1&quot;: %2 MHz is outside the band %3 (%4 to %5 MHz)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a tone of the radio&apos;s list (&quot;&quot;, %2 ... %3), not &quot;%4&quot;</source>
        <translation>&quot;%1&quot; takes a tone of the radio&apos;s list (&quot;&quot;, %2 ... %3), not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1:%2:%3: %4</source>
        <translation>%1:%2:%3: %4</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;; allowed: %2</source>
        <translation>unknown key &quot;%1&quot;; allowed: %2</translation>
    </message>
    <message>
        <source>a configuration is a mapping of keys (format, band, settings, channels ...)</source>
        <translation>a configuration is a mapping of keys (format, band, settings, channels ...)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is given twice</source>
        <translation>&quot;%1&quot; is given twice</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a single value</source>
        <translation>&quot;%1&quot; takes a single value</translation>
    </message>
    <message>
        <source>this file is format version %1; this program reads versions up to %2: use a newer version of the program</source>
        <translation>this file is format version %1; this program reads versions up to %2: use a newer version of the program</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value</source>
        <translation>&quot;%1&quot; needs a value</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes a mapping of keys</source>
        <translation>&quot;%1&quot; takes a mapping of keys</translation>
    </message>
    <message>
        <source>&quot;channels&quot; takes a list of channels, each with its &quot;channel&quot; number</source>
        <translation>&quot;channels&quot; takes a list of channels, each with its &quot;channel&quot; number</translation>
    </message>
    <message>
        <source>a channel needs its number: &quot;channel: 1&quot; to &quot;channel: 16&quot;</source>
        <translation>a channel needs its number: &quot;channel: 1&quot; to &quot;channel: 16&quot;</translation>
    </message>
    <message>
        <source>channel %1 is given twice</source>
        <translation>channel %1 is given twice</translation>
    </message>
    <message>
        <source>a bytes row is &quot;0xNN0&quot;: followed by 16 hex bytes or .. each, such as &quot;FF .. 00 ...&quot;</source>
        <translation>a bytes row is &quot;0xNN0&quot;: followed by 16 hex bytes or .. each, such as &quot;FF .. 00 ...&quot;</translation>
    </message>
    <message>
        <source>%1: a configuration file is at most 1 MB</source>
        <translation>%1: a configuration file is at most 1 MB</translation>
    </message>
    <message>
        <source>extends makes a loop: %1</source>
        <translation>extends makes a loop: %1</translation>
    </message>
    <message>
        <source>cannot extend &quot;%1&quot;: %2</source>
        <translation>cannot extend &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>MR-415DK configuration, band %1</source>
        <translation>MR-415DK configuration, band %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>line %1, %2: %3</source>
        <translation>line %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 (line %3)</source>
        <translation>%1: %2 (line %3)</translation>
    </message>
    <message>
        <source>%1: %2 (lines %3)</source>
        <translation>%1: %2 (lines %3)</translation>
    </message>
    <message>
        <source>not imported, the radio stores no channel names</source>
        <translation>not imported, the radio stores no channel names</translation>
    </message>
    <message>
        <source>not imported, the radio stores no comments</source>
        <translation>not imported, the radio stores no comments</translation>
    </message>
    <message>
        <source>not imported, the radio takes the channel step from the frequency</source>
        <translation>not imported, the radio takes the channel step from the frequency</translation>
    </message>
    <message>
        <source>not imported, the radio has no digital voice</source>
        <translation>not imported, the radio has no digital voice</translation>
    </message>
    <message>
        <source>not imported, the radio has no such setting</source>
        <translation>not imported, the radio has no such setting</translation>
    </message>
    <message>
        <source>no such column; %1</source>
        <translation>no such column; %1</translation>
    </message>
    <message>
        <source>busy-channel lockout</source>
        <translation>busy-channel lockout</translation>
    </message>
    <message>
        <source>%1 MHz is outside 60 to 600 MHz</source>
        <translation>%1 MHz is outside 60 to 600 MHz</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 MHz is outside the band %2</source>
        <translation>%1 MHz is outside the band %2</translation>
    </message>
    <message>
        <source>%1 MHz is not a multiple of 6.25 kHz or 5 kHz</source>
        <translation>%1 MHz is not a multiple of 6.25 kHz or 5 kHz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a tone frequency</source>
        <translation>&quot;%1&quot; is not a tone frequency</translation>
    </message>
    <message>
        <source>%1 Hz is not in the radio&apos;s tone list</source>
        <translation>%1 Hz is not in the radio&apos;s tone list</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a DCS code</source>
        <translation>&quot;%1&quot; is not a DCS code</translation>
    </message>
    <message>
        <source>DCS code %1 is not in the radio&apos;s tone list</source>
        <translation>DCS code %1 is not in the radio&apos;s tone list</translation>
    </message>
    <message>
        <source>no signalling</source>
        <translation>no signalling</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1&apos;s tone</source>
        <translation>%1&apos;s tone</translation>
    </message>
    <message>
        <source>DCS code %1</source>
        <translation>DCS code %1</translation>
    </message>
    <message>
        <source>unknown cross mode &quot;%1&quot;</source>
        <translation>unknown cross mode &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the radio has no reverse tone squelch (%1)</source>
        <translation>the radio has no reverse tone squelch (%1)</translation>
    </message>
    <message>
        <source>unknown tone mode &quot;%1&quot;</source>
        <translation>unknown tone mode &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a polarity pair (NN, NR, RN or RR)</source>
        <translation>&quot;%1&quot; is not a polarity pair (NN, NR, RN or RR)</translation>
    </message>
    <message>
        <source>empty; %1</source>
        <translation>empty; %1</translation>
    </message>
    <message>
        <source>a new channel gets high power</source>
        <translation>a new channel gets high power</translation>
    </message>
    <message>
        <source>a new channel gets low power</source>
        <translation>a new channel gets low power</translation>
    </message>
    <message>
        <source>the channel keeps its power</source>
        <translation>the channel keeps its power</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a power level</source>
        <translation>&quot;%1&quot; is not a power level</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>not imported, the column is named a second time</source>
        <translation>not imported, the column is named a second time</translation>
    </message>
    <message>
        <source>missing: the row has %1 fields, the header %2</source>
        <translation>missing: the row has %1 fields, the header %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number</source>
        <translation>&quot;%1&quot; is not a channel number</translation>
    </message>
    <message>
        <source>%1 is not a channel of the radio (1 to 16)</source>
        <translation>%1 is not a channel of the radio (1 to 16)</translation>
    </message>
    <message>
        <source>channel %1 is already given on line %2</source>
        <translation>channel %1 is already given on line %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a frequency</source>
        <translation>&quot;%1&quot; is not a frequency</translation>
    </message>
    <message>
        <source>transmit on the receive frequency</source>
        <translation>transmit on the receive frequency</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>unknown duplex &quot;%1&quot;</source>
        <translation>unknown duplex &quot;%1&quot;</translation>
    </message>
    <message>
        <source>FM, a wide channel</source>
        <translation>FM, a wide channel</translation>
    </message>
    <message>
        <source>the radio has no mode &quot;%1&quot; (FM or NFM)</source>
        <translation>the radio has no mode &quot;%1&quot; (FM or NFM)</translation>
    </message>
    <message>
        <source>the channel is scanned</source>
        <translation>the channel is scanned</translation>
    </message>
    <message>
        <source>unknown skip value &quot;%1&quot; (empty or S)</source>
        <translation>unknown skip value &quot;%1&quot; (empty or S)</translation>
    </message>
    <message>
        <source>not in CHIRP files; a new channel gets on</source>
        <translation>not in CHIRP files; a new channel gets on</translation>
    </message>
    <message>
        <source>not in CHIRP files; a new channel gets off</source>
        <translation>not in CHIRP files; a new channel gets off</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>the file has no header line</source>
        <translation>the file has no header line</translation>
    </message>
    <message>
        <source>line %1: the header has no %2 column</source>
        <translation>line %1: the header has no %2 column</translation>
    </message>
    <message>
        <source>a quoted field is not closed</source>
        <translation>a quoted field is not closed</translation>
    </message>
    <message>
        <source>channel %1 has a receive tone (%2) a CHIRP file cannot hold: left out</source>
        <translation>channel %1 has a receive tone (%2) that a CHIRP file cannot hold: left out</translation>
    </message>
    <message>
        <source>channel %1 has a transmit tone (%2) a CHIRP file cannot hold: left out</source>
        <translation>channel %1 has a transmit tone (%2) that a CHIRP file cannot hold: left out</translation>
    </message>
    <message>
        <source>channel %1 has a transmit but no receive frequency: left out</source>
        <translation>channel %1 has a transmit but no receive frequency: left out</translation>
    </message>
    <message>
        <source>channel %1 has frequency bytes (%2) that are no decimal number: left out</source>
        <translation>channel %1 has frequency bytes (%2) that are no decimal number: left out</translation>
    </message>
</context>
<context>
    <name>File</name>
    <message>
        <source>the record was cut short</source>
        <translation>the record was cut short</translation>
    </message>
    <message>
        <source>文件“%1”太大，不是信道表。</source>
        <translation>The file “%1” is too large to be a channel list.</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2</source>
        <translation>Cannot open the file “%1”: %2</translation>
    </message>
    <message>
        <source>无法保存文件“%1”：%2</source>
        <translation>Cannot save the file “%1”: %2</translation>
    </message>
    <message>
        <source>它就是输入文件“%1”</source>
        <translation>it is the input file “%1”</translation>
    </message>
    <message>
        <source>文件“%1”不是 MR-415DK 数据文件（应为 1024 字节%2）。</source>
        <translation>The file “%1” is not an MR-415DK data file (it should be 1024 bytes%2).</translation>
    </message>
    <message>
        <source>，此文件更长</source>
        <translation>, this file is longer</translation>
    </message>
    <message>
        <source>，此文件为 %1 字节</source>
        <translation>, this file is %1 bytes</translation>
    </message>
    <message>
        <source>已有同名文件，它不是本程序写的数据转储，未覆盖</source>
        <translation>a file of that name is there that is not a dump this program wrote; it was left as it is</translation>
    </message>
    <message>
        <source>设置文件“%1”不是普通文件，本次运行的设置不会保存。</source>
        <translation>The settings file &quot;%1&quot; is not a regular file; the settings of this run will not be kept.</translation>
    </message>
    <message>
        <source>这是文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>这是命名管道</source>
        <translation>it is a named pipe</translation>
    </message>
    <message>
        <source>这是设备</source>
        <translation>it is a device</translation>
    </message>
    <message>
        <source>这是符号链接</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>这是套接字</source>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>没有主文件夹：HOME 与 XDG_DATA_HOME 均未设置，系统帐户也没有主文件夹</source>
        <translation>no home folder: neither HOME nor XDG_DATA_HOME is set, and the account has none</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>无法打开串口，请检查该设备是否正常，或是否被占用</source>
        <translation>Cannot open the serial port. Please check that the device works and that no other program is using it</translation>
    </message>
    <message>
        <source>现在正在检查通信串口,请稍等...</source>
        <translation>Checking the serial port, please wait...</translation>
    </message>
    <message>
        <source>正在等待对讲机响应....</source>
        <translation>Waiting for the radio to answer....</translation>
    </message>
    <message>
        <source>Waiting the response from radio....</source>
        <translation>Waiting for the response from the radio....</translation>
    </message>
    <message>
        <source>Korvan规划软件</source>
        <translation>Korvan Programming Software</translation>
    </message>
    <message>
        <source>请选择正确的软件版本。</source>
        <translation>Please choose the right software version.</translation>
    </message>
    <message>
        <source>继续</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> 发送数据错误</source>
        <translation> Error sending data</translation>
    </message>
    <message>
        <source>通讯错误，请检查连接线是否接触良好或对讲机电源是否开启</source>
        <translation>Communication error. Please check that the cable is firmly connected and the radio is switched on</translation>
    </message>
    <message>
        <source> 接收出错中断，请重试</source>
        <translation> Receive error, transfer stopped. Please try again</translation>
    </message>
    <message>
        <source>写频已中断，对讲机内的数据不完整，请重新写频。</source>
        <translation>Writing was interrupted and the radio&apos;s data is incomplete. Please write the radio again.</translation>
    </message>
    <message>
        <source>未收到足够字节</source>
        <translation>Not enough bytes received</translation>
    </message>
    <message>
        <source>Password incorrect</source>
        <translation>Password incorrect</translation>
    </message>
    <message>
        <source>Error had happen,please try again</source>
        <translation>An error occurred, please try again</translation>
    </message>
    <message>
        <source>现在完成：</source>
        <translation>Done: </translation>
    </message>
    <message>
        <source>未开始</source>
        <translation>Not started</translation>
    </message>
    <message>
        <source>正在读数据</source>
        <translation>Reading data</translation>
    </message>
    <message>
        <source>正在写数据</source>
        <translation>Writing data</translation>
    </message>
    <message>
        <source>正在校验数据</source>
        <translation>Verifying data</translation>
    </message>
    <message>
        <source>正在备份对讲机数据</source>
        <translation>Backing up the radio&apos;s data</translation>
    </message>
    <message>
        <source>备份失败：没有写入任何数据</source>
        <translation>Backup failed: nothing was written</translation>
    </message>
    <message>
        <source>校验失败：对讲机中的数据与写入的数据不同，请重新写频</source>
        <translation>Verify failed: the data in the radio differs from the data written. Please write the radio again</translation>
    </message>
    <message>
        <source>Communication Error，Please check all the connections and the radio power</source>
        <translation>Communication error. Please check all the connections and the radio&apos;s power</translation>
    </message>
    <message>
        <source>Not received enough  byte</source>
        <translation>Not enough bytes received</translation>
    </message>
    <message>
        <source>Power debug Could not Open the Port,Please check whether the Port are occupied or the device are ok</source>
        <translation>Power tuning: could not open the port. Please check whether the port is in use and the device works</translation>
    </message>
    <message>
        <source>mydebug Could not Open the Port,Please check whether the Port are occupied or the device are ok</source>
        <translation>Leaving tuning mode: could not open the port. Please check whether the port is in use and the device works</translation>
    </message>
    <message>
        <source> Error had happen L1,need try again</source>
        <translation> An error occurred (L1), please try again</translation>
    </message>
    <message>
        <source> Error had happen L2,need try again</source>
        <translation> An error occurred (L2), please try again</translation>
    </message>
    <message>
        <source>The radio did not confirm leaving tuning mode. Switch it off and on again before you use it.</source>
        <translation>The radio did not confirm leaving tuning mode. Switch it off and on again before you use it.</translation>
    </message>
    <message>
        <source>Could not Open the Port,Please check whether the Port are occupied or the device are ok</source>
        <translation>Could not open the port. Please check whether the port is in use and the device works</translation>
    </message>
    <message>
        <source> Error had happen ,need try again</source>
        <translation> An error occurred, please try again</translation>
    </message>
    <message>
        <source>Finish successfully!</source>
        <translation>Finished successfully!</translation>
    </message>
    <message>
        <source>写入的值</source>
        <translation>Value written</translation>
    </message>
    <message>
        <source>对讲机中的值</source>
        <translation>Value in the radio</translation>
    </message>
    <message>
        <source>在版本确认处选择了取消%1</source>
        <translation>Stopped at the version question (answered Cancel)%1</translation>
    </message>
    <message>
        <source> 接收出错中断，请重试 写频已中断，对讲机内的数据不完整，请重新写频。</source>
        <translation> Receive error, transfer stopped. Please try again. Writing was interrupted and the radio&apos;s data is incomplete. Please write the radio again.</translation>
    </message>
    <message>
        <source>已写入，未校验</source>
        <translation>written; not checked</translation>
    </message>
    <message>
        <source>校验已取消</source>
        <translation>the check was cancelled</translation>
    </message>
</context>
<context>
    <name>Plans</name>
    <message>
        <source>the plan fits no band of the radio: %1</source>
        <translation>the plan fits no band of the radio: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>no plan &quot;%1&quot; comes with the program</source>
        <translation>no plan &quot;%1&quot; comes with the program</translation>
    </message>
    <message>
        <source>the plan needs the band %1, the document&apos;s band is %2</source>
        <translation>the plan needs the band %1, the document&apos;s band is %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a plan&apos;s name (no &apos;/&apos;, &apos;\&apos;, control characters or leading &apos;.&apos;)</source>
        <translation>&quot;%1&quot; cannot be a plan&apos;s name (no &apos;/&apos;, &apos;\&apos;, control characters or leading &apos;.&apos;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the name of a plan that comes with the program</source>
        <translation>&quot;%1&quot; is the name of a plan that comes with the program</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: not in the plan; every channel gets on</source>
        <translation>%1: not in the plan; every channel gets on</translation>
    </message>
    <message>
        <source>%1: not in the plan; every channel gets off</source>
        <translation>%1: not in the plan; every channel gets off</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>install the udev rule %1 that comes with the program (cmake --install), which gives the logged-in user access to USB programming cables, then plug the cable in again</source>
        <translation>install the udev rule %1 that comes with the program (cmake --install), which gives the logged-in user access to USB programming cables, then plug the cable in again</translation>
    </message>
    <message>
        <source>This user may not open the device: %1.</source>
        <translation>This user may not open the device: %1.</translation>
    </message>
    <message>
        <source>You are a member of the group &quot;%1&quot; that owns the device, but this login began before you joined it: log out and in again.</source>
        <translation>You are a member of the group &quot;%1&quot; that owns the device, but this login began before you joined it: log out and in again.</translation>
    </message>
    <message>
        <source>This user may not open the device: join the group &quot;%1&quot; that owns it (sudo usermod -aG %1 %2) and log in again; or %3.</source>
        <translation>This user may not open the device: join the group &quot;%1&quot; that owns it (sudo usermod -aG %1 %2) and log in again; or %3.</translation>
    </message>
    <message>
        <source>The device does not exist: the cable is unplugged, or the system did not recognise the adapter.</source>
        <translation>The device does not exist: the cable is unplugged, or the system did not recognise the adapter.</translation>
    </message>
    <message>
        <source>It is in use by %1 (process %2): close that program first.</source>
        <translation>It is in use by %1 (process %2): close that program first.</translation>
    </message>
    <message>
        <source>ModemManager is running: it may hold a USB serial adapter for some seconds after it is plugged in. Wait a little, or install the udev rule, which tells it to leave programming cables alone.</source>
        <translation>ModemManager is running: it may hold a USB serial adapter for some seconds after it is plugged in. Wait a little, or install the udev rule, which tells it to leave programming cables alone.</translation>
    </message>
    <message>
        <source>brltty (the braille display service) is running and takes CH340 and CP210x adapters for itself, so the port disappears; without a braille display, remove it (sudo apt remove brltty).</source>
        <translation>brltty (the braille display service) is running and takes CH340 and CP210x adapters for itself, so the port disappears; without a braille display, remove it (sudo apt remove brltty).</translation>
    </message>
    <message>
        <source>  by-id: %1
</source>
        <translation>  by-id: %1
</translation>
    </message>
    <message>
        <source>  adapter: %1
</source>
        <translation>  adapter: %1
</translation>
    </message>
    <message>
        <source>  adapter: %1 (%2)
</source>
        <translation>  adapter: %1 (%2)
</translation>
    </message>
    <message>
        <source>  access: yes (group %1)
</source>
        <translation>  access: yes (group %1)
</translation>
    </message>
    <message>
        <source>  access: no (group %1)
</source>
        <translation>  access: no (group %1)
</translation>
    </message>
    <message>
        <source>  in use by: %1 (pid %2)
</source>
        <translation>  in use by: %1 (pid %2)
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
        <translation>unknown port &quot;%1&quot; (use COM1..COM4 or a device path)</translation>
    </message>
    <message>
        <source>%1: no serial device found for it (set %2 or plug in the cable)</source>
        <translation>%1: no serial device found for it (set %2 or plug in the cable)</translation>
    </message>
    <message>
        <source>%1: not a serial device</source>
        <translation>%1: not a serial device</translation>
    </message>
    <message>
        <source>%1: in use by another program</source>
        <translation>%1: in use by another program</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1; join the group &quot;%2&quot; that owns the device (sudo usermod -aG %2 $USER) and log in again</source>
        <translation>%1; join the group &quot;%2&quot; that owns the device (sudo usermod -aG %2 $USER) and log in again</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>整机设置</source>
        <translation>Radio settings</translation>
    </message>
    <message>
        <source>功能设置:</source>
        <translation>Functions:</translation>
    </message>
    <message>
        <source>型号:               </source>
        <translation>Model:              </translation>
    </message>
    <message>
        <source>频段:          </source>
        <translation>Band:          </translation>
    </message>
    <message>
        <source>发射限时:      </source>
        <translation>Time-out timer:     </translation>
    </message>
    <message>
        <source>发射功率等级:      </source>
        <translation>Power level:        </translation>
    </message>
    <message>
        <source>静噪等级(SQ):        </source>
        <translation>Squelch level (SQ): </translation>
    </message>
    <message>
        <source>报警音提示:               </source>
        <translation>Alarm tone:         </translation>
    </message>
    <message>
        <source>Voice Announcement: </source>
        <translation>Voice announcement: </translation>
    </message>
    <message>
        <source>扰频器激活:          </source>
        <translation>Scrambler:          </translation>
    </message>
    <message>
        <source>VOX增益电平:     </source>
        <translation>VOX gain level:     </translation>
    </message>
    <message>
        <source>    侧键功能 2   </source>
        <translation>    Side key 2   </translation>
    </message>
    <message>
        <source>    侧键功能 3   </source>
        <translation>    Side key 3   </translation>
    </message>
    <message>
        <source>短按:     </source>
        <translation>Short press: </translation>
    </message>
    <message>
        <source>长按:     </source>
        <translation>Long press:  </translation>
    </message>
    <message>
        <source>信道:</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>频道</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>接收信令</source>
        <translation>RX tone</translation>
    </message>
    <message>
        <source>发射信令</source>
        <translation>TX tone</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>发射功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>宽/窄</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>扫描添加</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>监测</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>扫描  开/关</source>
        <translation>Scan on/off</translation>
    </message>
    <message>
        <source>扫描暂时取消</source>
        <translation>Scan skip (temporary)</translation>
    </message>
    <message>
        <source>高/低 功率</source>
        <translation>High/low power</translation>
    </message>
    <message>
        <source>循环对话</source>
        <translation>Talkaround</translation>
    </message>
    <message>
        <source>转换频率</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>发射限时 开/关</source>
        <translation>Time-out timer on/off</translation>
    </message>
    <message>
        <source>扰频器  开/关</source>
        <translation>Scrambler on/off</translation>
    </message>
    <message>
        <source>批次报告</source>
        <translation>Batch report</translation>
    </message>
    <message>
        <source>批次报告（续）</source>
        <translation>Batch report (continued)</translation>
    </message>
    <message>
        <source>主镜像 SHA-256: %1</source>
        <translation>Master data SHA-256: %1</translation>
    </message>
    <message>
        <source>对讲机 %1 台:  完成 %2  其他 %3</source>
        <translation>Radios: %1   Done: %2   Other: %3</translation>
    </message>
    <message>
        <source>整机设置:</source>
        <translation>Radio settings:</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>完成（未改变）</source>
        <translation>Done (unchanged)</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>未写入</source>
        <translation>Not written</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>bytes %1 are no frequency the radio can tune</source>
        <translation>bytes %1 are no frequency the radio can tune</translation>
    </message>
    <message>
        <source>a frequency, or no frequency</source>
        <translation>a frequency, or no frequency</translation>
    </message>
    <message>
        <source>%1 MHz is outside the radio&apos;s band %2</source>
        <translation>%1 MHz is outside the radio&apos;s band %2</translation>
    </message>
    <message>
        <source>a frequency from %1 to %2 MHz</source>
        <translation>a frequency from %1 to %2 MHz</translation>
    </message>
    <message>
        <source>%1 MHz is not a multiple of 6.25 kHz or 5 kHz</source>
        <translation>%1 MHz is not a multiple of 6.25 kHz or 5 kHz</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>band byte %1 names no band of this radio</source>
        <translation>band byte %1 names no band of this radio</translation>
    </message>
    <message>
        <source>one of the bands %1</source>
        <translation>one of the bands %1</translation>
    </message>
    <message>
        <source>model byte %1 is not this radio&apos;s</source>
        <translation>model byte %1 is not this radio&apos;s</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>a transmit frequency without a receive frequency</source>
        <translation>a transmit frequency without a receive frequency</translation>
    </message>
    <message>
        <source>a receive frequency too, or no transmit frequency</source>
        <translation>a receive frequency too, or no transmit frequency</translation>
    </message>
    <message>
        <source>signalling %1 on transmit only</source>
        <translation>signalling %1 on transmit only</translation>
    </message>
    <message>
        <source>the same signalling on receive, or none on transmit</source>
        <translation>the same signalling on receive, or none on transmit</translation>
    </message>
    <message>
        <source>the same as channel %1 in every column</source>
        <translation>the same as channel %1 in every column</translation>
    </message>
    <message>
        <source>a channel of its own, or an empty one</source>
        <translation>a channel of its own, or an empty one</translation>
    </message>
    <message>
        <source>%1 MHz is not a transmit frequency of %2</source>
        <translation>%1 MHz is not a transmit frequency of %2</translation>
    </message>
    <message>
        <source>%1 MHz, the nearest one allowed</source>
        <translation>%1 MHz, the nearest one allowed</translation>
    </message>
    <message>
        <source>receive %1 differs from transmit %2 MHz: %3 allows no split</source>
        <translation>receive %1 differs from transmit %2 MHz: %3 allows no split</translation>
    </message>
    <message>
        <source>no receive frequency: %1 receives where it transmits</source>
        <translation>no receive frequency: %1 receives where it transmits</translation>
    </message>
    <message>
        <source>%1 allows only low power on %2 MHz</source>
        <translation>%1 allows only low power on %2 MHz</translation>
    </message>
    <message>
        <source>%1 allows at most %2 on %3 MHz: high power is more</source>
        <translation>%1 allows at most %2 on %3 MHz: high power is more</translation>
    </message>
    <message>
        <source>%1 asks for high power on %2 MHz</source>
        <translation>%1 asks for high power on %2 MHz</translation>
    </message>
    <message>
        <source>%1 allows at most %2 on %3 MHz: high power may be more</source>
        <translation>%1 allows at most %2 on %3 MHz: high power may be more</translation>
    </message>
    <message>
        <source>%1 allows only %2 on %3 MHz</source>
        <translation>%1 allows only %2 on %3 MHz</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>channel %1</translation>
    </message>
    <message>
        <source>channel %1, %2</source>
        <translation>channel %1, %2</translation>
    </message>
    <message>
        <source>rule set %1, line %2: %3</source>
        <translation>rule set %1, line %2: %3</translation>
    </message>
    <message>
        <source>frequency needs at least one frequency in MHz</source>
        <translation>frequency needs at least one frequency in MHz</translation>
    </message>
    <message>
        <source>%1 is not a frequency in MHz</source>
        <translation>%1 is not a frequency in MHz</translation>
    </message>
    <message>
        <source>range needs a low and a high frequency in MHz and may give a step in kHz</source>
        <translation>range needs a low and a high frequency in MHz and may give a step in kHz</translation>
    </message>
    <message>
        <source>%1 is not a step in kHz</source>
        <translation>%1 is not a step in kHz</translation>
    </message>
    <message>
        <source>%1 takes one of: %2</source>
        <translation>%1 takes one of: %2</translation>
    </message>
    <message>
        <source>unknown keyword %1</source>
        <translation>unknown keyword %1</translation>
    </message>
    <message>
        <source>rule set %1 names no frequency and no range</source>
        <translation>rule set %1 names no frequency and no range</translation>
    </message>
    <message>
        <source>no rule set called %1 (file %2)</source>
        <translation>no rule set called %1 (file %2)</translation>
    </message>
    <message>
        <source>rule set %1 is too large</source>
        <translation>rule set %1 is too large</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>关</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>开</source>
        <translation>On</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>监听</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>扫描  开/关</source>
        <translation>Scan on/off</translation>
    </message>
    <message>
        <source>扫描暂时取消</source>
        <translation>Scan skip (temporary)</translation>
    </message>
    <message>
        <source>高/低 功率</source>
        <translation>High/low power</translation>
    </message>
    <message>
        <source>脱网</source>
        <translation>Talkaround</translation>
    </message>
    <message>
        <source>频率反转</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>声控 开/关</source>
        <translation>VOX on/off</translation>
    </message>
    <message>
        <source>扰频器 开/关</source>
        <translation>Scrambler on/off</translation>
    </message>
    <message>
        <source>结束提示音</source>
        <translation>End tone</translation>
    </message>
    <message>
        <source>DTMF 侧音</source>
        <translation>DTMF side tone</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>开始发射</source>
        <translation>Begin of transmission</translation>
    </message>
    <message>
        <source>结束发射</source>
        <translation>End of transmission</translation>
    </message>
    <message>
        <source>两者</source>
        <translation>Both</translation>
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
        <source>timeout</source>
        <translation>Time-out timer</translation>
    </message>
    <message>
        <source>vox</source>
        <translation>VOX level</translation>
    </message>
    <message>
        <source>squelch</source>
        <translation>Squelch level</translation>
    </message>
    <message>
        <source>alarm</source>
        <translation>Alarm tone</translation>
    </message>
    <message>
        <source>voice</source>
        <translation>Voice prompt</translation>
    </message>
    <message>
        <source>battery-save</source>
        <translation>Battery save</translation>
    </message>
    <message>
        <source>end-tone</source>
        <translation>End tone</translation>
    </message>
    <message>
        <source>power</source>
        <translation>Transmit power</translation>
    </message>
    <message>
        <source>scrambler</source>
        <translation>Scrambler</translation>
    </message>
    <message>
        <source>side-key-2-short</source>
        <translation>Side key 2 - short press</translation>
    </message>
    <message>
        <source>side-key-2-long</source>
        <translation>Side key 2 - long press</translation>
    </message>
    <message>
        <source>side-key-3-short</source>
        <translation>Side key 3 - short press</translation>
    </message>
    <message>
        <source>side-key-3-long</source>
        <translation>Side key 3 - long press</translation>
    </message>
    <message>
        <source>dtmf-side-tone</source>
        <translation>DTMF side tone</translation>
    </message>
    <message>
        <source>dtmf-first-delay</source>
        <translation>First digit delay</translation>
    </message>
    <message>
        <source>dtmf-interval</source>
        <translation>Digit interval</translation>
    </message>
    <message>
        <source>dtmf-delay</source>
        <translation>Digit delay</translation>
    </message>
</context>
<context>
    <name>Sim</name>
    <message>
        <source>exists and is not a symbolic link</source>
        <translation>exists and is not a symbolic link</translation>
    </message>
    <message>
        <source>hang-up fault: line closed when block %1 was requested</source>
        <translation>hang-up fault: line closed when block %1 was requested</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--answer takes 16 or 06, not %1</source>
        <translation>--answer takes 16 or 06, not %1</translation>
    </message>
    <message>
        <source>unknown fault: %1</source>
        <translation>unknown fault: %1</translation>
    </message>
    <message>
        <source>unknown argument: %1</source>
        <translation>unknown argument: %1</translation>
    </message>
    <message>
        <source>--save needs --load FILE.sin</source>
        <translation>--save needs --load FILE.sin</translation>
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
        <translation>usage: mr415dk-sim [--load FILE.sin [--save]] [--link PATH] [--answer 16|06] [--pace]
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
</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Not a directory</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk quota exceeded</translation>
    </message>
</context>
<context>
    <name>Tuning</name>
    <message>
        <source>高功率调试</source>
        <translation>High power tuning</translation>
    </message>
    <message>
        <source>低功率调试</source>
        <translation>Low power tuning</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Korvan写频软件</source>
        <translation>Korvan Programming Software</translation>
    </message>
    <message>
        <source>对讲机</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>连接对讲机</source>
        <translation>Connect radio</translation>
    </message>
    <message>
        <source>演示对讲机</source>
        <translation>Demo radio</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read</translation>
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
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
        <source>频道表</source>
        <translation>Channel table</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>已连接：USB 串口线</source>
        <translation>Connected: USB programming cable</translation>
    </message>
    <message>
        <source>已连接：演示对讲机（页面内的软件对讲机）</source>
        <translation>Connected: demo radio (the software radio inside the page)</translation>
    </message>
    <message>
        <source>请先连接对讲机，或选用演示对讲机。</source>
        <translation>Connect the radio first, or choose the demo radio.</translation>
    </message>
    <message>
        <source>没有选择串口：请再点“连接对讲机”，在列表中选择写频线。</source>
        <translation>No port was chosen: click “Connect radio” again and pick the programming cable in the list.</translation>
    </message>
    <message>
        <source>串口已断开（写频线被拔出？）：请插好后再连接。</source>
        <translation>The port is gone (cable unplugged?): plug it in and connect again.</translation>
    </message>
    <message>
        <source>此浏览器不能连接写频线（不支持 Web Serial）。请使用 Chrome、Edge 或 Opera 的桌面版；在本浏览器中仍可打开、编辑和保存文件，也可试用演示对讲机。</source>
        <translation>This browser cannot reach the programming cable (it has no Web Serial). Use the desktop Chrome, Edge or Opera; here you can still open, edit and save files, and try the demo radio.</translation>
    </message>
    <message>
        <source>正在写频：关闭或刷新页面会使对讲机的设置不完整。</source>
        <translation>Writing the radio: closing or reloading the page leaves its configuration incomplete.</translation>
    </message>
    <message>
        <source>写频前的备份</source>
        <translation>Backups taken before writing</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>没有备份</source>
        <translation>No backups yet</translation>
    </message>
    <message>
        <source>备份已载入：检查后可写入对讲机。</source>
        <translation>The backup is loaded: check it, then write it to the radio.</translation>
    </message>
    <message>
        <source>读频完成。</source>
        <translation>Read complete.</translation>
    </message>
    <message>
        <source>写频完成，已校验。</source>
        <translation>Written and checked.</translation>
    </message>
    <message>
        <source>已取消。</source>
        <translation>Cancelled.</translation>
    </message>
    <message>
        <source>页面出错：%1。请刷新页面后再试。</source>
        <translation>The page failed: %1. Reload the page and try again.</translation>
    </message>
    <message>
        <source>串口无法打开：%1</source>
        <translation>The port cannot be opened: %1</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>可选功能设置</source>
        <translation>Optional functions</translation>
    </message>
    <message>
        <source>侧键设置</source>
        <translation>Side keys</translation>
    </message>
    <message>
        <source>DTMF设置</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>导入 CHIRP CSV</source>
        <translation>Import CHIRP CSV</translation>
    </message>
    <message>
        <source>导出 CHIRP CSV</source>
        <translation>Export CHIRP CSV</translation>
    </message>
    <message>
        <source>已导入 %1 个频道。</source>
        <translation>%1 channels imported.</translation>
    </message>
    <message>
        <source>以下频道未导出：</source>
        <translation>These channels were not exported:</translation>
    </message>
    <message>
        <source>写频前的检查发现：</source>
        <translation>The check before writing found:</translation>
    </message>
    <message>
        <source>仍然写频</source>
        <translation>Write all the same</translation>
    </message>
    <message>
        <source>其中有错误：这样写入的对讲机违反规定或与其硬件不符。</source>
        <translation>Some are errors: the radio written like this would break the rules or not fit its hardware.</translation>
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
        <source>以下行未粘贴：</source>
        <translation>These rows were not pasted:</translation>
    </message>
</context>
<context>
    <name>mr::ReportPdf</name>
    <message>
        <source>无法写入文件“%1”：%2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>整机设置</source>
        <translation>Radio settings</translation>
    </message>
    <message>
        <source>批次报告</source>
        <translation>Batch report</translation>
    </message>
</context>
</TS>
