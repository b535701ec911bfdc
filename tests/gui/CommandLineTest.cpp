// The desktop program's command line: help and the version answered on the terminal, an
// unknown option refused instead of taken for a file.
#include <QProcess>
#include <QtTest>

#include "app/StartArguments.h"
#include "model/Version.h"

using mr::StartArguments;

namespace {

// exitCode keeps -1 when the run times out or crashes, so a test's comparison with 0 or 2 then
// fails instead of passing by chance.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the built program at MR_APP_PATH as a child process, waits for it to end and hands back
// its exit code and both output streams.
Run RunProgram(const QStringList& arguments, bool display)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Help and the version need no display at all.
    env.remove(QStringLiteral("DISPLAY"));
    // With both display variables gone, no X11 or Wayland server is reachable from the child.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With display, Qt's offscreen platform lets a run that goes on to build a window still start;
    // without it, an inherited QT_QPA_PLATFORM is removed too, so help and the version must end
    // before any platform is needed.
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(MR_APP_PATH), arguments);
    Run run;
    // After 30000 ms the child is killed and reaped, and the Run goes back with exitCode -1 and
    // empty texts.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash counts as -1, since exitCode() carries no meaning after an abnormal exit.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

}  // namespace

// parse checks the parser inside this process; the other two slots run the built program as a
// child.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // The expected action is kept as an int, and the row decides it: help wins wherever it stands,
    // even after an unknown option, "--" turns every later word into a file name, and a lone "-"
    // is a file.
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        using A = StartArguments::Action;
        QTest::newRow("nothing") << QStringList{} << int(A::kRun);
        QTest::newRow("file") << QStringList{"radio.sin"} << int(A::kRun);
        QTest::newRow("print") << QStringList{"/p", "radio.sin"} << int(A::kRun);
        QTest::newRow("print to") << QStringList{"/pt", "radio.sin", "PDF"} << int(A::kRun);
        QTest::newRow("help") << QStringList{"--help"} << int(A::kHelp);
        QTest::newRow("short help") << QStringList{"-h"} << int(A::kHelp);
        QTest::newRow("help after a file") << QStringList{"radio.sin", "--help"} << int(A::kHelp);
        QTest::newRow("help wins over a mistake") << QStringList{"-x", "--help"} << int(A::kHelp);
        QTest::newRow("version") << QStringList{"--version"} << int(A::kVersion);
        QTest::newRow("unknown long option") << QStringList{"--open"} << int(A::kUsageError);
        QTest::newRow("unknown short option") << QStringList{"-x", "radio.sin"} << int(A::kUsageError);
        QTest::newRow("a file named like an option") << QStringList{"--", "-x.sin"} << int(A::kRun);
        QTest::newRow("help named as a file") << QStringList{"--", "--help"} << int(A::kRun);
        QTest::newRow("standard input's dash") << QStringList{"-"} << int(A::kRun);
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        const StartArguments parsed = mr::ParseStartArguments(arguments);
        QCOMPARE(int(parsed.action), action);
        // A problem text is present exactly when the action is kUsageError: a usage error always
        // explains itself and the other actions carry none.
        QCOMPARE(parsed.problem.isEmpty(), parsed.action != StartArguments::Action::kUsageError);
    }

    // --help and --version print and end with 0, with no display to open a window on.
    void helpAndVersionWithoutDisplay()
    {
        const Run help = RunProgram({QStringLiteral("--help")}, false);
        QCOMPARE(help.exitCode, 0);
        // The help must name each way to start the program, and the version option.
        for (const char* part : {"FILE.sin", "/p FILE.sin", "/pt FILE.sin PRINTER", "--version"})
            QVERIFY2(help.out.contains(QLatin1String(part)), qPrintable(help.out));

        const Run version = RunProgram({QStringLiteral("--version")}, false);
        QCOMPARE(version.exitCode, 0);
        // The whole output is that one line, with nothing before or after it.
        QCOMPARE(version.out, QStringLiteral("mr415dk %1\n").arg(QString::fromUtf8(mr::kProgramVersion)));
    }

    // Any other option is a usage error on standard error, never a file to open.
    void unknownOptionIsAUsageError()
    {
        // The offscreen display is given, so it is the refusal, not a missing display, that ends
        // this run.
        const Run run = RunProgram({QStringLiteral("--bogus")}, true);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QLatin1String("--bogus")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QLatin1String("usage:")), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
};

// The test process itself needs no GUI: it calls only the parser and runs the program as a child.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
