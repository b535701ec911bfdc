#include <QApplication>
#include <cstdio>

#include "app/CHaldenApp.h"
#include "app/StartArguments.h"
#include "frontend/StandardStreams.h"
#include "frontend/Translations.h"

namespace {

// Prints text on out; 0, or 1 when it could not be written.
int Print(std::FILE* out, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), out);
    return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before anything is opened: a closed 0, 1 or 2 must not become the serial port.
    mr::OpenClosedStandardStreams();
    // Help and the version are answered at once, without a display.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    const mr::StartArguments early = mr::ParseStartArguments(given);
    if (early.action == mr::StartArguments::Action::kHelp)
        return Print(stdout, mr::StartUsage());
    if (early.action == mr::StartArguments::Action::kVersion)
        return Print(stdout, mr::VersionLine());

    // A wrong language is answered at once too.
    mr::Language language = mr::Language::kChinese;
    std::string languageProblem;
    if (!mr::ChooseLanguage(early.language, true, language, languageProblem)) {
        Print(stderr, QStringLiteral("mr415dk: %1\n").arg(QString::fromStdString(languageProblem)) + mr::StartUsage());
        return 2;
    }

    QApplication application(argc, argv);
    // Qt has taken its own options (-platform, -style ...); what remains is ours.
    const QStringList arguments = QApplication::arguments().mid(1);
    const mr::StartArguments start = mr::ParseStartArguments(arguments);
    if (start.action == mr::StartArguments::Action::kUsageError) {
        Print(stderr, QStringLiteral("mr415dk: %1\n").arg(start.problem) + mr::StartUsage());
        return 2;
    }
    mr::UseLanguage(language);
    CHaldenApp app;
    if (!app.InitInstance(start.rest))
        return app.ExitCode();
    const int result = QApplication::exec();
    app.ExitInstance();
    return result;
}
