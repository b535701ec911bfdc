#pragma once
// A software radio on a pseudo-terminal for the window's transfer tests: mr415dk-sim started
// on a copy of an image in a temporary folder, with COM1 pointing at it.
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "link/RadioPort.h"
#include "model/RadioImage.h"

class TransferSim {
public:
    TransferSim() = default;
    ~TransferSim();

    // Starts the radio with memory and extra options (e.g. "--answer", "06") and points
    // the port variable (MR415DK_COM1 unless another is named; none when empty) at it. False
    // (with the reason in Error()) when it did not come up.
    bool Start(const mr::RadioImage& memory, const QStringList& options = {},
               const char* portVariable = "MR415DK_COM1");
    // Stops the radio and returns its memory as it was at the end.
    mr::RadioImage Stop();
    // name=value counters of the session, available after Stop().
    int Counter(const QString& name) const;
    // What the radio reported on stderr, available after Stop().
    const QString& Log() const { return m_strLog; }

    const QString& DevicePath() const { return m_strDevice; }
    // Opens this radio's line for whichever port a window command names (for a view's
    // SetLineOpener).
    mr::LineOpener Opener() const;
    const QString& Error() const { return m_strError; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_strDevice;
    QString m_strError;
    QStringList m_stats;
    QString m_strLog;
};
