// The start-up benchmark's yardstick: a bare Qt window of the same kind as the program's main
// window (a menu bar, a toolbar, a 17 x 9 table and a status bar, with Chinese texts), built
// from Qt Widgets alone.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

// Builds and shows a main window from Qt Widgets alone, then runs the event loop. The five menus
// come from one table of strings, and each menu's first two items also go on the toolbar. The
// central table is filled with seventeen identical channel rows, differing only in their number.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("无标题 - MR-415DK 中文写频软件"));

    // Each row is one menu: element 0 is its title and elements 1 to 5 its items, so the row width
    // of 6 must match the item loop's bound.
    const char* const menus[][6] = {
        {"文件(&F)", "新建(&N)", "打开(&O)...", "保存(&S)", "另存为(&A)...", "退出(&X)"},
        {"编辑(&E)", "编辑信道(&G)", "可选功能(&K)...", "侧键设置...", "DTMF 设置...", "清除信道"},
        {"编程(&P)", "读频(&U)", "写频(&D)", "写频后校验", "写频前备份", "在线调试(&T)"},
        {"端口(&C)", "COM1", "COM2", "COM3", "COM4", "刷新"},
        {"帮助(&H)", "帮助主题(&H)", "帮助目录", "快捷键", "打开备份文件夹...", "关于 本软件(&A)..."},
    };
    QToolBar* toolbar = window.addToolBar(QStringLiteral("工具栏"));
    for (const auto& menu : menus) {
        QMenu* m = window.menuBar()->addMenu(QString::fromUtf8(menu[0]));
        for (int i = 1; i < 6; ++i) {
            QAction* action = m->addAction(QString::fromUtf8(menu[i]));
            // Items 1 and 2 (for the first menu, 新建 and 打开) are added to the toolbar as the same
            // QAction objects, giving ten toolbar buttons from five menus.
            if (i <= 2)
                toolbar->addAction(action);
        }
    }

    // The table is parented to the window, which deletes it; each item passed to setItem becomes
    // the table's to delete.
    auto* table = new QTableWidget(17, 9, &window);
    const char* const headers[] = {"信道",     "接收频率", "发射频率", "接收亚音", "发射亚音",
                                   "繁忙锁定", "功率",     "宽/窄",    "扫描添加"};
    for (int c = 0; c < 9; ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromUtf8(headers[c])));
    for (int r = 0; r < 17; ++r) {
        // Column 0 holds the 1-based row number, so row 0 shows "1" and row 16 shows "17".
        table->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        table->setItem(r, 1, new QTableWidgetItem(QStringLiteral("462.12500")));
        table->setItem(r, 2, new QTableWidgetItem(QStringLiteral("462.12500")));
        table->setItem(r, 3, new QTableWidgetItem(QStringLiteral("OFF")));
        table->setItem(r, 4, new QTableWidgetItem(QStringLiteral("67.0")));
        table->setItem(r, 5, new QTableWidgetItem(QStringLiteral("关")));
        table->setItem(r, 6, new QTableWidgetItem(QStringLiteral("高")));
        table->setItem(r, 7, new QTableWidgetItem(QStringLiteral("宽")));
        table->setItem(r, 8, new QTableWidgetItem(QStringLiteral("是")));
    }
    // Hidden because column 0 already numbers the rows.
    table->verticalHeader()->hide();
    window.setCentralWidget(table);

    window.statusBar()->showMessage(QStringLiteral("就绪"));
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("端口: COM1")));
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("数字")));
    window.resize(1016, 740);
    window.show();
    return QApplication::exec();
}
