#include "scorefile.h"

#include <QDateTime>
#include <QList>
#include <QStringDecoder>

#include <cstdint>
#include <optional>

namespace ScoreFile {
namespace {

constexpr char Tab = '\t';
constexpr char NoSeed[] = "-";
constexpr char VersionPrefix[] = "zembliki-scores ";
constexpr int CurrentVersion = 1;

// The file's names for the levels: fixed English words, whatever language
// the menu speaks.
constexpr const char *LevelKeys[] = {"beginner", "intermediate", "expert"};

std::optional<TGameLevel> ReadLevel(const QByteArray &key)
{
    for (const TGameLevel level : AllLevels)
        if (key == LevelKeys[level])
            return level;
    return std::nullopt;
}

// Decimal digits with an optional minus sign, no spaces, no plus, no
// leading zeros, within [least, most].
std::optional<std::int64_t> ReadWhole(const QByteArray &text, std::int64_t least, std::int64_t most)
{
    const bool negative = text.startsWith('-');
    const QByteArray digits = negative ? text.mid(1) : text;
    if (digits.isEmpty() || digits.size() > 18 || (digits.size() > 1 && digits.startsWith('0')))
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (negative)
        value = -value;
    if (value < least || value > most)
        return std::nullopt;
    return value;
}

QString DateText(std::int64_t secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::UTC).toString(Qt::ISODate);
}

// Only the form the game writes: 2026-12-16T08:45:27Z.
std::optional<std::int64_t> ReadDate(const QByteArray &text)
{
    const QString written = QString::fromLatin1(text);
    const QDateTime date = QDateTime::fromString(written, Qt::ISODate);
    if (!date.isValid() || date.timeSpec() != Qt::UTC)
        return std::nullopt;
    const std::int64_t seconds = date.toSecsSinceEpoch();
    if (DateText(seconds) != written)
        return std::nullopt;
    return seconds;
}

bool IsLineBreakOrControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029;
}

// Exactly as the game writes names: nothing CleanPlayerName would change.
std::optional<std::string> ReadPlayer(const QByteArray &text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(text);
    if (decoder.hasError() || name != CleanPlayerName(name))
        return std::nullopt;
    return text.toStdString();
}

std::optional<TScore> ReadRecord(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(Tab);
    if (fields.size() != 5)
        return std::nullopt;
    const auto level = ReadLevel(fields[0]);
    const auto points = ReadWhole(fields[1], INT32_MIN, INT32_MAX);
    const auto ended = ReadDate(fields[2]);
    const auto seed = fields[3] == NoSeed ? std::optional<std::int64_t>(-1) : ReadWhole(fields[3], 0, UINT32_MAX);
    const auto player = ReadPlayer(fields[4]);
    if (!level || !points || !ended || !seed || !player)
        return std::nullopt;

    TScore score;
    score.Level = *level;
    score.Points = int(*points);
    score.EndedAt = *ended;
    score.Player = *player;
    if (*seed >= 0)
        score.Seed = unsigned(*seed);
    return score;
}

// The version a first line names: 0 when it names none.
int ReadVersion(const QByteArray &line)
{
    if (!line.startsWith(VersionPrefix))
        return 0;
    return int(ReadWhole(line.mid(int(sizeof VersionPrefix) - 1), 1, INT32_MAX).value_or(0));
}

} // namespace

QByteArray Write(const TScoreTable &table)
{
    QByteArray text = QByteArray(VersionLine) + '\n';
    for (const TGameLevel level : AllLevels) {
        for (const TScore &score : table.Level(level)) {
            text += LevelKeys[level];
            text += Tab + QByteArray::number(score.Points);
            text += Tab + DateText(score.EndedAt).toLatin1();
            text += Tab + (score.Seed ? QByteArray::number(*score.Seed) : QByteArray(NoSeed));
            text += Tab + CleanPlayerName(QString::fromStdString(score.Player)).toUtf8();
            text += '\n';
        }
    }
    return text;
}

TContents Read(const QByteArray &bytes, bool cut)
{
    TContents contents;
    QList<QByteArray> lines = bytes.split('\n');
    // Saved by an editor that ends lines the Windows way.
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    // A file ends with a line break; what follows the last one is empty, or
    // the start of a line the file was cut short in.
    const bool endsWhole = lines.last().isEmpty();
    if (endsWhole)
        lines.removeLast();
    // The end of a file longer than the game reads is left alone.
    if (cut && !endsWhole)
        lines.removeLast();

    const int version = lines.isEmpty() ? 0 : ReadVersion(lines.first());
    if (version == 0 && !bytes.isEmpty())
        contents.Damage = dmNoVersion;
    else if (version > CurrentVersion)
        contents.Damage = dmNewerVersion;

    for (int i = version == 0 ? 0 : 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.isEmpty())
            continue;
        if (const std::optional<TScore> score = ReadRecord(line)) {
            contents.Table.Add(*score);
        } else if (contents.Damage == dmNone) {
            contents.Damage = dmBadLines;
            contents.FirstBadLine = i + 1;
        }
    }
    if (contents.Damage == dmNone && !endsWhole && !cut) {
        contents.Damage = dmBadLines;
        contents.FirstBadLine = int(lines.size());
    }
    if (cut)
        contents.Damage = dmTooLarge;
    return contents;
}

QString CleanPlayerName(const QString &name)
{
    QString clean;
    for (const char32_t c : name.toUcs4())
        if (!IsLineBreakOrControl(c) && c != 0xfffd)
            clean += QString::fromUcs4(&c, 1);
    clean = clean.trimmed();
    const QList<uint> characters = clean.toUcs4();
    if (characters.size() > MaxPlayerLength) {
        clean.clear();
        for (int i = 0; i < MaxPlayerLength; ++i) {
            const char32_t c = characters[i];
            clean += QString::fromUcs4(&c, 1);
        }
        clean = clean.trimmed();
    }
    return clean.isEmpty() ? QStringLiteral("?") : clean;
}

} // namespace ScoreFile
