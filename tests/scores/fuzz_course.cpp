// libFuzzer's bytes, as a stranger's course file, a scores file and a
// course's own bytes: each read, and each course in them played, without a
// crash, a hang or a fault the sanitizers see.
//
// Started on an empty folder, it first writes into it a sound course file
// and a scores file with courses to start from.

#include "courseplayer.h"
#include "scorefile.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

void PlayEvery(const TScoreTable &table)
{
    for (const TGameLevel level : AllLevels)
        for (const TScore &score : table.Level(level))
            static_cast<void>(PlayedPoints(score.Course, score.Level));
}

// A whole game, with a few presses.
TScore Played(TGameLevel level)
{
    TGame game;
    game.NewGame(level);
    for (int tick = 0; game.State() != gsIdle; ++tick) {
        if (tick % 9 == 0)
            game.Press(300 + tick, 200, Course::TButton(tick % 3), tick % 200);
        game.Tick(0.2, 780, 550);
    }
    TScore score{level, game.Score(), 1'797'410'727, "Ola", 7U, 1};
    score.Course = game.Course();
    return score;
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The last argument that is no option is the corpus.
    for (int i = *argc - 1; i > 0; --i) {
        const QString folder = QFile::decodeName((*argv)[i]);
        if (folder.startsWith(QLatin1Char('-')))
            continue;
        if (QDir(folder).isEmpty()) {
            TScoreTable table;
            for (const TGameLevel level : AllLevels)
                table.Add(Played(level));
            Write(folder + QStringLiteral("/course.zembliki"), ScoreFile::WriteCourseFile(Played(glExpert)));
            Write(folder + QStringLiteral("/scores.txt"), ScoreFile::Write(table));
        }
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const ScoreFile::TCourseFile file = ScoreFile::ReadCourseFile(bytes);
    if (!file.Problem)
        static_cast<void>(PlayedPoints(file.Score.Course, file.Score.Level));
    PlayEvery(ScoreFile::Read(bytes).Table);
    static_cast<void>(PlayedPoints(bytes.toByteArray().toStdString(), glIntermediate));
    return 0;
}
