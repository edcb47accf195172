#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a tool run to its end printed and returned; -1 when it crashed or
// did not finish within four minutes.
struct Run {
    int status = -1;
    QString output;
};

inline Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(240000))
        return {-1, QStringLiteral("%1 did not finish").arg(program)};
    const int status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {status, QString::fromLocal8Bit(process.readAll())};
}
