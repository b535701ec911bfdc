/*
 * Runs the radio simulator at MR_SIM_PATH as a child process on radio.sin in a temporary folder.
 * Start writes the image there, launches the simulator with --load/--save/--stats and takes the
 * first stdout line as the device path. Stop terminates the process, keeps the remaining stdout
 * lines as name=value stats for Counter and stderr as the log, then loads radio.sin back. Opener
 * and DevicePath need a successful Start.
 */
#include "TransferSim.h"

#include <QDir>
#include <QFile>

#include "model/SinFile.h"

namespace {
constexpr int kStartMs = 10000;
constexpr int kStopMs = 10000;
}  // namespace

TransferSim::~TransferSim()
{
    // Terminate first, then kill if it has not exited within kStopMs.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(kStopMs))
            m_process.kill();
        m_process.waitForFinished(kStopMs);
    }
}

bool TransferSim::Start(const mr::RadioImage& memory, const QStringList& options, const char* portVariable)
{
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("radio.sin"));
    mr::Message error;
    if (!mr::SaveSinFile(path.toStdString(), memory, error)) {
        m_strError = QString::fromStdString(mr::CanonicalText(error));
        return false;
    }
    m_process.setProgram(QStringLiteral(MR_SIM_PATH));
    m_process.setArguments(
        QStringList{QStringLiteral("--load"), path, QStringLiteral("--save"), QStringLiteral("--stats")} + options);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(kStartMs)) {
        m_strError = m_process.errorString();
        return false;
    }
    // Each wait may take the full kStartMs, and a simulator that stays silent that long fails
    // Start with its stderr as the reason.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(kStartMs)) {
            m_strError = QStringLiteral("no device path from the radio: ") +
                         QString::fromLocal8Bit(m_process.readAllStandardError());
            return false;
        }
    }
    m_strDevice = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    if (portVariable != nullptr && *portVariable != '\0')
        qputenv(portVariable, m_strDevice.toLocal8Bit());
    return true;
}

mr::RadioImage TransferSim::Stop()
{
    m_process.terminate();
    m_process.waitForFinished(kStopMs);
    for (const QByteArray& line : m_process.readAllStandardOutput().split('\n'))
        m_stats << QString::fromLocal8Bit(line).trimmed();
    m_strLog = QString::fromLocal8Bit(m_process.readAllStandardError());
    mr::RadioImage memory{};
    mr::Message error;
    mr::LoadSinFile(QDir(m_dir.path()).filePath(QStringLiteral("radio.sin")).toStdString(), memory, error);
    return memory;
}

// Returns the number after "name=" on the first matching line, e.g. "readBlocks=128" gives 128,
// and -1 when no line matches.
int TransferSim::Counter(const QString& name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString& line : m_stats)
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).toInt();
    return -1;
}

mr::LineOpener TransferSim::Opener() const
{
    // The device path is captured by value, so the requested port name is ignored and the opener
    // outlives this object.
    const std::string device = m_strDevice.toStdString();
    return
        [device](const std::string&, const mr::LineTimeouts& timeouts) { return mr::OpenSystemLine(device, timeouts); };
}
