#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <memory>

// The tests that run the recorder (tests/scores/recorder.cpp) define
// ZEMBLIKI_RECORDER as its path.

// A recorder (tests/scores/recorder.cpp) started on the file; under strace
// with `faults` (its -e options) where given.
inline std::unique_ptr<QProcess> StartRecorder(const QString &file, const QStringList &arguments,
                                               const QStringList &faults = {})
{
    auto process = std::make_unique<QProcess>();
    QStringList all = QStringList{file} + arguments;
    if (faults.isEmpty()) {
        process->setProgram(QStringLiteral(ZEMBLIKI_RECORDER));
    } else {
        process->setProgram(QStandardPaths::findExecutable(QStringLiteral("strace")));
        // Stopped only at the calls the faults name, so that the rest runs
        // at its own speed.
        QStringList traced;
        for (const QString &fault : faults)
            if (fault.startsWith(QLatin1String("inject=")))
                traced.append(fault.section(QLatin1Char('='), 1).section(QLatin1Char(':'), 0, 0));
        all = QStringList{QStringLiteral("-f"),
                          QStringLiteral("-qq"),
                          QStringLiteral("--seccomp-bpf"),
                          QStringLiteral("-o"),
                          QStringLiteral("/dev/null"),
                          QStringLiteral("-e"),
                          QStringLiteral("trace=") + traced.join(QLatin1Char(','))}
              + faults + QStringList{QStringLiteral(ZEMBLIKI_RECORDER)} + all;
        // The sanitizers' leak check cannot work under strace; the recorder
        // is checked for leaks where it runs on its own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
        process->setProcessEnvironment(environment);
    }
    process->setArguments(all);
    process->start();
    return process;
}
