#pragma once

#include "game.h"
#include "scorefile.h"
#include "scoretable.h"
#include "scriptedrandom.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// What the tests of the best scores on disk share: results known by their
// points, the files that hold them, and a data folder of each test's own.

inline TScore Result(int points, TGameLevel level = glIntermediate, std::optional<unsigned> seed = {})
{
    return {level, points, 1'797'410'727 + points, "Gracz " + std::to_string(points), seed};
}

// A result with the course of a whole game played to its end with the
// animals the draws bring, and presses at a point now and then.
inline TScore ResultWithCourse(TGameLevel level, int draws, std::string player = "Ola")
{
    const TReplacedRandom random([draws] { return draws; });
    TGame game;
    game.NewGame(level);
    for (int tick = 0; game.State() != gsIdle; ++tick) {
        if (tick % 7 == 0)
            game.Press(draws % 700 + tick, 300, Course::cbLeft, 120);
        game.Tick(0.2, 780, 550);
    }
    TScore score{level, game.Score(), 1'797'410'727, std::move(player), std::nullopt};
    score.Course = game.Course();
    return score;
}

// The table a file holds that took these results in this order.
inline QByteArray FileWith(const std::initializer_list<TScore> &scores)
{
    TScoreTable table;
    std::uint64_t recorded = 0;
    for (TScore score : scores) {
        score.Recorded = ++recorded;
        table.Add(score);
    }
    return ScoreFile::Write(table);
}

inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything in the folder but the file and its lock, sorted.
inline QStringList Others(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(QStringLiteral("scores.txt"));
    names.removeAll(QStringLiteral("scores.txt.lock"));
    names.sort();
    return names;
}

// A socket at `path`, which no one listens on, as a program that ended
// leaves it.
inline bool MakeSocket(const QString &path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    if (socket >= 0)
        ::close(socket);
    return bound;
}

// A test class whose every function gets a data folder of its own
// (XDG_DATA_HOME), where the scores file is FFile, in FFolder.
class TScoresTest : public QObject
{
protected:
    void MakeDataHome()
    {
        FHome = std::make_unique<QTemporaryDir>();
        QVERIFY(FHome->isValid());
        qputenv("XDG_DATA_HOME", FHome->path().toUtf8());
        FFolder = FHome->filePath(QStringLiteral("zembliki"));
        FFile = FFolder + QStringLiteral("/scores.txt");
    }

    std::unique_ptr<QTemporaryDir> FHome;
    QString FFolder;
    QString FFile;
};
