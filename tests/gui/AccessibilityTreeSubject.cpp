// The program's windows shown one after another on a real display, for a screen reader's view
// of them (accessibility_tree.py reads them through AT-SPI): the main window, each settings
// dialog opened from its menu command, then the station. Once a window is on the screen its
// accessible name is printed as "shown NAME"; the next one follows when a line arrives on
// stdin. The end of stdin ends the program.
#include <unistd.h>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "AppTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CStationDlg.h"
#include "app/CommandIds.h"
#include "desktop/MessageBoxes.h"
#include "frontend/Translations.h"

namespace {

// Tells the reader that window is on the screen, then waits for its go-ahead; false at the
// end of stdin.
bool Shown(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window, 60000)) {
        std::fprintf(stderr, "subject: %s never came on the screen\n", window.metaObject()->className());
        return false;
    }
    window.activateWindow();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
    const QString name = accessible ? accessible->text(QAccessible::Name) : window.windowTitle();
    std::printf("shown %s\n", name.toUtf8().constData());
    std::fflush(stdout);

    QEventLoop loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    bool more = false;
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char line[256];
        more = ::read(STDIN_FILENO, line, sizeof line) > 0;
        loop.quit();
    });
    loop.exec();
    return more;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir settings;
    UseTemporarySettings(settings);
    // The language MR415DK_LANG names, as the program takes it.
    mr::Language language = mr::Language::kChinese;
    std::string problem;
    if (!mr::ChooseLanguage(std::nullopt, false, language, problem) || !mr::UseLanguage(language)) {
        std::fprintf(stderr, "subject: %s\n", problem.c_str());
        return 1;
    }
    std::unique_ptr<CHaldenApp> app = StartApp();
    if (!app)
        return 1;
    CMainFrame* frame = app->GetMainWnd();
    frame->resize(1280, 1000);
    if (!Shown(*frame))
        return 0;

    // Each settings dialog as its menu command opens it; Cancel once it has been read.
    bool more = true;
    mr::SetModalHook([&more](QDialog& dialog) {
        dialog.show();
        more = more && Shown(dialog);
        return int(QDialog::Rejected);
    });
    for (int command : {mr::kCmdOptionalFunctions, mr::kCmdSideKey, mr::kCmdDtmf})
        if (more)
            frame->ExecuteCommand(command);
    mr::SetModalHook({});
    if (!more)
        return 0;

    frame->ExecuteCommand(mr::kCmdStation);
    if (auto* station = frame->findChild<CStationDlg*>())
        Shown(*station);
    else
        return 1;
    return 0;
}
