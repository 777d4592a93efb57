#include "scorefile.h"

#include <QDateTime>
#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

namespace ScoreFile {
namespace {

constexpr char Tab = '\t';
constexpr char NoSeed[] = "-";
constexpr char VersionPrefix[] = "zembliki-scores ";
constexpr int CurrentVersion = 2;
// The version without numbers, still read.
constexpr int UnnumberedVersion = 1;
// The longest line a result can take is some 350 bytes; of a longer line no
// more than this is held while it is read.
constexpr qsizetype MaxLineBytes = 1024;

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

// The marks and overrides of writing direction, and its isolates.
bool IsDirectionControl(char32_t c)
{
    return c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// A name as the file keeps it: one line, no control characters, trimmed,
// 1 to MaxPlayerLength characters. (Marks of writing direction, which the game
// no longer writes, are kept where a file has them, and left out as shown.)
bool IsKeptName(const QString &name)
{
    const QList<uint> characters = name.toUcs4();
    if (characters.isEmpty() || characters.size() > MaxPlayerLength || name != name.trimmed())
        return false;
    return std::none_of(characters.begin(), characters.end(),
                        [](uint c) { return IsLineBreakOrControl(c) || c == 0xfffd; });
}

std::optional<std::string> ReadPlayer(const QByteArray &text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(text);
    if (decoder.hasError() || !IsKeptName(name))
        return std::nullopt;
    return text.toStdString();
}

// One line of a result: with its number first in the current version,
// without it in the first.
std::optional<TScore> ReadRecord(const QByteArray &line, int version)
{
    QList<QByteArray> fields = line.split(Tab);
    std::optional<std::int64_t> recorded = 0;
    if (version != UnnumberedVersion) {
        if (fields.size() != 6)
            return std::nullopt;
        recorded = ReadWhole(fields.takeFirst(), 1, INT64_MAX / 16);
    }
    if (fields.size() != 5)
        return std::nullopt;
    const auto level = ReadLevel(fields[0]);
    const auto points = ReadWhole(fields[1], INT32_MIN, INT32_MAX);
    const auto ended = ReadDate(fields[2]);
    const auto seed = fields[3] == NoSeed ? std::optional<std::int64_t>(-1) : ReadWhole(fields[3], 0, UINT32_MAX);
    const auto player = ReadPlayer(fields[4]);
    if (!recorded || !level || !points || !ended || !seed || !player)
        return std::nullopt;

    TScore score;
    score.Recorded = std::uint64_t(*recorded);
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

// Numbers a second result that came with the number of another anew, after
// every number the file holds.
bool NumberRepeatsAnew(TContents &contents)
{
    TScoreTable renumbered;
    std::set<std::uint64_t> taken;
    bool repeated = false;
    for (const TGameLevel level : AllLevels) {
        for (TScore score : contents.Table.Level(level)) {
            if (!taken.insert(score.Recorded).second) {
                score.Recorded = ++contents.LastRecorded;
                repeated = true;
            }
            renumbered.Add(score);
        }
    }
    contents.Table = renumbered;
    return repeated;
}

bool Within(const QList<uint> &text, qsizetype at, uint low, uint high)
{
    return at < text.size() && text[at] >= low && text[at] <= high;
}

// Where a control sequence's body ends, from `at` just past its
// introducer: parameters, intermediates and one final character.
qsizetype ControlSequenceEnd(const QList<uint> &text, qsizetype at)
{
    while (Within(text, at, 0x30, 0x3f) || Within(text, at, 0x20, 0x2f))
        ++at;
    return Within(text, at, 0x40, 0x7e) ? at + 1 : at;
}

// Where a control string ends (of an operating system command, a device
// control and the like), from `at` just past its introducer: at BEL or the
// string terminator, ESC \ or ST.
qsizetype ControlStringEnd(const QList<uint> &text, qsizetype at)
{
    for (; at < text.size(); ++at) {
        if (text[at] == 0x07 || text[at] == 0x9c)
            return at + 1;
        if (text[at] == 0x1b && at + 1 < text.size() && text[at + 1] == '\\')
            return at + 2;
    }
    return at;
}

// Escape sequences as terminals read them: ESC [ ... final, ESC ] ... BEL or
// ST, ESC and one character, and their one-character C1 forms; how many
// characters from `at`, which holds ESC or a C1 code, make one.
qsizetype EscapeSequenceLength(const QList<uint> &text, qsizetype at)
{
    uint kind = text[at];
    qsizetype body = at + 1;
    if (kind == 0x1b) {
        // ESC [ is CSI, ESC ] OSC, and so on: the C1 code 0x40 above.
        if (!Within(text, body, 0x40, 0x5f)) {
            // ESC, intermediates, and one final character: ESC ( B, ESC c.
            while (Within(text, body, 0x20, 0x2f))
                ++body;
            return std::min(body + 1, text.size()) - at;
        }
        kind = text[body] + 0x40;
        ++body;
    }
    if (kind == 0x9b)
        return ControlSequenceEnd(text, body) - at;
    if (kind == 0x9d || kind == 0x90 || kind == 0x98 || kind == 0x9e || kind == 0x9f)
        return ControlStringEnd(text, body) - at;
    return body - at; // another C1 code: itself alone
}

QString FromCharacters(const QList<uint> &characters, qsizetype count)
{
    QString text;
    for (qsizetype i = 0; i < count && i < characters.size(); ++i) {
        const auto c = char32_t(characters[i]);
        text += QString::fromUcs4(&c, 1);
    }
    return text;
}

} // namespace

QByteArray Write(const TScoreTable &table)
{
    QByteArray text = QByteArray(VersionLine) + '\n';
    for (const TGameLevel level : AllLevels) {
        for (const TScore &score : table.Level(level)) {
            text += QByteArray::number(qulonglong(score.Recorded));
            text += Tab + QByteArray(LevelKeys[level]);
            text += Tab + QByteArray::number(score.Points);
            text += Tab + DateText(score.EndedAt).toLatin1();
            text += Tab + (score.Seed ? QByteArray::number(*score.Seed) : QByteArray(NoSeed));
            text += Tab + CleanPlayerName(QString::fromStdString(score.Player)).toUtf8();
            text += '\n';
        }
    }
    return text;
}

void TReader::Feed(QByteArrayView piece)
{
    while (!piece.isEmpty()) {
        const qsizetype end = piece.indexOf('\n');
        const QByteArrayView part = end < 0 ? piece : piece.first(end);
        if (FLine.size() + part.size() > MaxLineBytes)
            FLineTooLong = true;
        else
            FLine.append(part);
        if (end < 0)
            return;
        ReadLine(std::exchange(FLine, {}));
        FLineTooLong = false;
        piece = piece.sliced(end + 1);
    }
}

void TReader::ReadLine(QByteArray line)
{
    ++FLineNumber;
    // Saved by an editor that ends lines the Windows way.
    if (line.endsWith('\r'))
        line.chop(1);
    const auto bad = [this] {
        if (FContents.Damage == dmNone) {
            FContents.Damage = dmBadLines;
            FContents.FirstBadLine = FLineNumber;
        }
    };

    if (FVersion < 0) {
        FVersion = FLineTooLong ? 0 : ReadVersion(line);
        if (FVersion == 0)
            FContents.Damage = dmNoVersion;
        else if (FVersion > CurrentVersion)
            FContents.Damage = dmNewerVersion;
        if (FVersion != 0)
            return;
    }
    if (FLineTooLong)
        return bad();
    if (line.isEmpty())
        return;
    // A file without a version line may be of either version.
    std::optional<TScore> score = ReadRecord(line, FVersion == 0 ? CurrentVersion : FVersion);
    if (!score && FVersion == 0)
        score = ReadRecord(line, UnnumberedVersion);
    if (!score)
        return bad();
    ++FResults;
    if (score->Recorded == 0)
        score->Recorded = FContents.LastRecorded + 1;
    FContents.LastRecorded = std::max(FContents.LastRecorded, score->Recorded);
    FContents.Table.Add(*score);
}

TContents TReader::Finish(bool cut)
{
    // A file ends with a line break; what follows the last one is the start
    // of a line the file was cut short in, unless the file goes on.
    if (!FLine.isEmpty() || FLineTooLong) {
        if (cut) {
            FLine.clear();
        } else {
            const int damageBefore = FContents.Damage;
            ReadLine(std::exchange(FLine, {}));
            if (damageBefore == dmNone && FContents.Damage == dmNone) {
                FContents.Damage = dmBadLines;
                FContents.FirstBadLine = FLineNumber;
            }
        }
    }
    if (FVersion < 0 && cut)
        FContents.Damage = dmNoVersion;

    const bool repeated = NumberRepeatsAnew(FContents);
    if (cut)
        FContents.Damage = dmTooLarge;
    else if (FContents.Damage == dmNone && FResults > FContents.Table.Size())
        FContents.Damage = dmExtraResults;
    else if (FContents.Damage == dmNone && repeated)
        FContents.Damage = dmRepeatedNumber;
    return std::exchange(FContents, {});
}

TContents Read(QByteArrayView bytes, bool cut)
{
    TReader reader;
    reader.Feed(bytes);
    return reader.Finish(cut);
}

QString CleanPlayerName(const QString &name)
{
    const QList<uint> characters = name.toUcs4();
    QList<uint> clean;
    for (qsizetype at = 0; at < characters.size();) {
        const uint c = characters[at];
        if (c == 0x1b || (c >= 0x80 && c <= 0x9f)) {
            at += EscapeSequenceLength(characters, at);
            continue;
        }
        if (!IsLineBreakOrControl(c) && !IsDirectionControl(c) && c != 0xfffd)
            clean.append(c);
        ++at;
    }
    QString cleaned = FromCharacters(clean, clean.size()).trimmed();
    const QList<uint> kept = cleaned.toUcs4();
    if (kept.size() > MaxPlayerLength)
        cleaned = FromCharacters(kept, MaxPlayerLength).trimmed();
    return cleaned.isEmpty() ? QStringLiteral("?") : cleaned;
}

QString ShownPlayerName(const std::string &player)
{
    QString shown;
    for (const char32_t c : QString::fromStdString(player).toUcs4())
        if (!IsDirectionControl(c))
            shown += QString::fromUcs4(&c, 1);
    return shown;
}

} // namespace ScoreFile
