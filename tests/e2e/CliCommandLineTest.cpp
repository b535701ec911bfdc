// mr415dk-cli's command line: each command's help, the options a single radio shares with a
// batch, where results and traces go, and a reader that stops reading.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "E2eSupport.h"
#include "model/SinFile.h"

namespace mr::test {
namespace {

namespace fs = std::filesystem;

// The vector is taken by value and kCli is put first, so the result is a whole argv for RunProgram
// and the caller's vector is left untouched.
std::vector<std::string> WithCli(std::vector<std::string> args)
{
    args.insert(args.begin(), kCli);
    return args;
}

// Every command answers --help, -h and "help COMMAND" with its own usage on stdout, exit 0,
// whatever else stands on the line.
TEST(CliHelp, EveryCommandTellsItsOwnUsage)
{
    const struct {
        std::vector<std::string> asked;  // the command and what follows it
        const char* synopsis;            // a line of its own usage
        const char* option;              // an option it describes
    } cases[] = {
        {{"ports"}, "  mr415dk-cli ports [--json]\n", "PORT is"},
        {{"read", "--port", "COM1"}, "  mr415dk-cli read  --port PORT", "--log appends"},
        {{"write", "x.sin"}, "  mr415dk-cli write --port PORT", "--preview reads the radio"},
        {{"backups"}, "  mr415dk-cli backups\n", "Exit status"},
        {{"audit"}, "  mr415dk-cli audit [--since TIME]", "--since a UTC time"},
        {{"restore"}, "  mr415dk-cli restore --port PORT", "restore writes a backup back"},
        {{"show"}, "  mr415dk-cli show  [--json] FILE.sin\n", "Exit status"},
        {{"diff"}, "  mr415dk-cli diff  [--json] A.sin B.sin\n", "diff exits 0"},
        {{"settings"}, "  mr415dk-cli settings [--json] FILE.sin\n", "KEY is a setting"},
        {{"set", "f.sin", "squelch=3"}, "  mr415dk-cli set   FILE.sin KEY=VALUE...", "set changes only"},
        {{"export"}, "  mr415dk-cli export FILE.sin", "CHIRP's CSV format"},
        {{"import"}, "  mr415dk-cli import --plan NAME FILE.sin", "--replace clears"},
        {{"plans"}, "  mr415dk-cli plans\n", "plans lists the channel plans"},
        {{"tune", "high"}, "  mr415dk-cli tune online --port PORT", "--set writes VALUE live"},
        {{"report"}, "  mr415dk-cli report FILE.sin --text\n", "--text prints"},
    };
    for (const auto& c : cases) {
        const std::string command = c.asked.front();
        SCOPED_TRACE(command);
        // --help goes after whatever the case already holds, such as a port or a file, so help
        // must win over arguments that would otherwise be checked or acted on.
        std::vector<std::string> withHelp = c.asked;
        withHelp.push_back("--help");
        const RunResult help = RunProgram(WithCli(withHelp));
        EXPECT_EQ(help.exitCode, 0) << help.err;
        // The usage text goes to stdout, starting with "usage:"; stderr must stay empty, as
        // checked just below.
        EXPECT_TRUE(help.out.starts_with("usage:\n")) << help.out;
        EXPECT_TRUE(Contains(help.out, c.synopsis)) << help.out;
        EXPECT_TRUE(Contains(help.out, c.option)) << help.out;
        EXPECT_TRUE(help.err.empty()) << help.err;
        // Its own usage only: no other command's synopsis.
        const std::string other = command == "ports" ? "mr415dk-cli plans" : "mr415dk-cli ports";
        // Each command's help is checked against the ports synopsis, and ports' own help against
        // the plans synopsis. A command's help must therefore not carry the whole usage.
        EXPECT_FALSE(Contains(help.out, other)) << help.out;

        // -h directly after the command must give byte for byte the text of --help.
        const RunResult shortHelp = RunProgram(WithCli({command, "-h"}));
        EXPECT_EQ(shortHelp.exitCode, 0);
        EXPECT_EQ(shortHelp.out, help.out);
        // "help COMMAND" gives the same text too, so the three forms cannot drift apart.
        const RunResult named = RunProgram(WithCli({"help", command}));
        EXPECT_EQ(named.exitCode, 0);
        EXPECT_EQ(named.out, help.out);
    }
    // An unknown command after help is bad usage, exit 2, and its name is quoted in the message.
    const RunResult unknown = RunProgram(WithCli({"help", "frobnicate"}));
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(Contains(unknown.err, "unknown command \"frobnicate\"")) << unknown.err;
    // help alone prints the whole usage, containing both the ports and the plans synopses.
    const RunResult whole = RunProgram(WithCli({"help"}));
    EXPECT_EQ(whole.exitCode, 0);
    EXPECT_TRUE(Contains(whole.out, "mr415dk-cli ports") && Contains(whole.out, "mr415dk-cli plans")) << whole.out;
}

// --log works with one radio as with several: --ani and --preview stay allowed, and the radio's
// line is appended. An empty --log names no file: bad usage.
TEST(CliLog, OneRadioIsLoggedAndKeepsItsOptions)
{
    TempDir dir;
    Save(dir / "w.sin", Pattern(3));
    const std::string image = (dir / "w.sin").string();
    const std::string log = (dir / "log.jsonl").string();
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    const std::string port = radio.Device();

    // The file name is left empty in two spellings: "--log=" and "--log" followed by an empty
    // argument. The second needs the extra "" pushed before the image.
    for (const std::string& empty : {std::string("--log="), std::string("--log")}) {
        std::vector<std::string> args = {"write", "--port", port, empty};
        if (empty == "--log")
            args.push_back("");
        args.push_back(image);
        const RunResult r = RunProgram(WithCli(args));
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_TRUE(Contains(r.err, "--log needs a file name")) << r.err;
    }
    // read refuses an empty log name the same way, before it creates any output file.
    EXPECT_EQ(RunProgram(WithCli({"read", "--port", port, "--log=", "-o", (dir / "r.sin").string()})).exitCode, 2);

    // --preview with --log must not be refused with the message meant for several radios.
    const RunResult preview = RunProgram(WithCli({"write", "--port", port, "--log", log, "--preview", image}));
    EXPECT_EQ(preview.exitCode, 1) << preview.err;  // the radio differs: listed, not written
    EXPECT_FALSE(Contains(preview.err, "several")) << preview.err;
    // --ani works with one radio and --log, and its value appears in the logged line.
    const RunResult written = RunProgram(WithCli({"write", "--port", port, "--log", log, "--ani", "12", image}));
    EXPECT_EQ(written.exitCode, 0) << written.err;
    const RunResult read = RunProgram(WithCli({"read", "--port", port, "--log", log, "-o", (dir / "r.sin").string()}));
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_TRUE(fs::exists(dir / "r.sin"));

    // Each run that gets past usage appends one line: preview, write and read, in that order. The
    // four refused runs above append none.
    const std::vector<std::string> lines = Lines(ReadText(log));
    ASSERT_EQ(lines.size(), 3u) << ReadText(log);
    EXPECT_TRUE(Contains(lines[0], "\"port\":\"" + port + "\"")) << lines[0];
    EXPECT_TRUE(Contains(lines[0], "\"result\":\"previewed\"")) << lines[0];  // a preview alone
    EXPECT_TRUE(Contains(lines[1], "\"ani\":\"12\"")) << lines[1];
    EXPECT_TRUE(Contains(lines[1], "\"result\":\"ok\"")) << lines[1];
    EXPECT_TRUE(Contains(lines[2], "\"result\":\"ok\"")) << lines[2];
    radio.Stop();
}

// A numbered sequence keeps the width of its start: one that would outgrow it is refused
// before any radio is touched.
TEST(CliAni, ASequenceThatWouldOutgrowItsStartIsRefused)
{
    TempDir dir;
    Save(dir / "w.sin", Pattern(4));
    Radio first({});
    Radio second({});
    ASSERT_FALSE(first.Device().empty() || second.Device().empty());
    const struct {
        const char* start;
        const char* step;
        int exitCode;
    } cases[] = {{"9999", "1", 2}, {"99", "1", 2}, {"0090", "5", 0}, {"9998", "1", 0}, {"10", "90", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " step " + c.step);
        const RunResult r =
            RunProgram(WithCli({"write", "--port", first.Device(), "--port", second.Device(), "--ani-from", c.start,
                                "--ani-step", c.step, "--log", (dir / "log").string(), (dir / "w.sin").string()}));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        // Refused sequences exit 2 and quote their start in the message.
        if (c.exitCode == 2) {
            EXPECT_TRUE(Contains(r.err, std::string("the ANI sequence from ") + c.start)) << r.err;
        }
    }
    const std::vector<std::string> logged = Lines(ReadText(dir / "log"));
    ASSERT_EQ(logged.size(), 4u);  // two radios each of the two sequences that fit
    // The two radios' lines of the last sequence may be logged in either order, so each number is
    // looked for in both lines.
    EXPECT_TRUE(Contains(logged[2], "\"ani\":\"9998\"") || Contains(logged[3], "\"ani\":\"9998\""));
    EXPECT_TRUE(Contains(logged[2], "\"ani\":\"9999\"") || Contains(logged[3], "\"ani\":\"9999\""));
}

// A batch on a terminal draws its live table on stderr; the final table still goes to stdout,
// so that `> results.txt` keeps it.
TEST(CliManyRadios, TheResultsGoToStandardOutputBesideTheLiveTable)
{
    TempDir dir;
    Save(dir / "w.sin", Pattern(5));
    Radio first({});
    Radio second({});
    ASSERT_FALSE(first.Device().empty() || second.Device().empty());
    // A pseudo-terminal becomes the child's stderr so that the tool finds a terminal there, while
    // its stdout goes to a plain file.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // grantpt and unlockpt must succeed before the terminal side named by ptsname can be opened.
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const std::string side = ::ptsname(terminal);
    const std::string results = (dir / "results.txt").string();
    const std::vector<std::string> argv =
        WithCli({"write", "--port", first.Device(), "--port", second.Device(), (dir / "w.sin").string()});
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // O_NOCTTY keeps the terminal from becoming the child's controlling terminal. The results
        // file is created or truncated with mode 0600.
        const int err = ::open(side.c_str(), O_RDWR | O_NOCTTY);
        const int out = ::open(results.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        // execv takes a nullptr-terminated array of char*. The strings stay owned by argv, which
        // lives until the exec.
        std::vector<char*> cargv;
        for (const std::string& a : argv)
            cargv.push_back(const_cast<char*>(a.c_str()));
        cargv.push_back(nullptr);
        ::setenv("MR415DK_LANG", "en", 1);
        ::execv(cargv[0], cargv.data());
        ::_exit(127);
    }
    // The terminal is read until the program has ended and closed it.
    std::string table;
    // The thread keeps reading so the tool never blocks on a full terminal while drawing. Its loop
    // ends when read returns 0 or -1, once the terminal side is closed.
    std::thread reader([terminal, &table] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
            table.append(buffer, static_cast<std::size_t>(n));
    });
    int status = 0;
    // The child is reaped before join; its exit closes the terminal side, which ends the reader's
    // loop.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    reader.join();
    ::close(terminal);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << table;
    // An escape sequence on the terminal shows that the live table was drawn there and not on
    // stdout.
    EXPECT_TRUE(Contains(table, "\x1b[")) << "the live table is drawn on the terminal";
    const std::vector<std::string> lines = Lines(ReadText(results));
    // The redirected stdout holds exactly one result line per radio, in the order the ports were
    // given.
    ASSERT_EQ(lines.size(), 2u) << ReadText(results);
    EXPECT_TRUE(lines[0].starts_with(first.Device() + "\t" + first.Device() + "\t")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with(second.Device() + "\t" + second.Device() + "\t")) << lines[1];
}

// MR415DK_TRACE keeps every byte of a one-radio command in its file, as it does for the window.
TEST(CliTrace, TheTraceVariableIsHonoured)
{
    TempDir dir;
    Radio radio({});
    ASSERT_FALSE(radio.Device().empty());
    const std::string trace = (dir / "trace.txt").string();
    // Only MR415DK_TRACE is added to the environment, and it names the file that receives the
    // trace.
    const RunResult r = RunProgram(WithCli({"read", "--port", radio.Device(), "-o", (dir / "r.sin").string()}),
                                   {{"MR415DK_TRACE", trace}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string text = ReadText(trace);
    // A sent line ends right after its bytes. A received line that begins with the same bytes
    // continues, so only its start is matched.
    EXPECT_TRUE(Contains(text, " ms  TX  52 03 F8 08\n")) << text.substr(0, 400);
    EXPECT_TRUE(Contains(text, " ms  RX  52 03 F8 08 ")) << text.substr(0, 400);
    EXPECT_FALSE(Contains(r.err, " ms  TX ")) << "the trace goes to the file, not to stderr";
    radio.Stop();
}

// A reader that closed the pipe ends the output quietly, as a tool killed by SIGPIPE does:
// nothing on stderr.
TEST(CliOutput, AClosedPipeEndsTheOutputQuietly)
{
    TempDir dir;
    Save(dir / "f.sin", NewDocumentImage());
    const std::string file = (dir / "f.sin").string();
    // --help on its own is covered too, so usage text also ends quietly on a closed pipe.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"plans"},
                                                 {"show", file},
                                                 {"settings", "--json", file},
                                                 {"export", file},
                                                 {"--help"}}) {
        SCOPED_TRACE(args.front());
        // The read end is closed before the fork, so the child's first write to stdout raises
        // SIGPIPE.
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        ::close(out[0]);  // nobody reads
        const std::string errFile = (dir / "err.txt").string();
        const std::vector<std::string> argv = WithCli(args);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // stderr goes to a file so that any message printed after the failed write can be
            // checked for.
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            std::vector<char*> cargv;
            for (const std::string& a : argv)
                cargv.push_back(const_cast<char*>(a.c_str()));
            cargv.push_back(nullptr);
            ::setenv("MR415DK_LANG", "en", 1);
            ::execv(cargv[0], cargv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The child must end by SIGPIPE itself rather than catch it and exit with a status.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << "status " << status;
        // Nothing may have been written to stderr before the signal ended the child.
        EXPECT_EQ(ReadText(errFile), "");
    }
}

}  // namespace
}  // namespace mr::test
