#include "scorefile.h"

#include "characters.h"
#include "course.h"

#include <QDateTime>
#include <QList>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <set>

namespace ScoreFile {
namespace {

constexpr char Tab = '\t';
constexpr char NoSeed[] = "-";
constexpr char VersionPrefix[] = "zembliki-scores ";
constexpr int CurrentVersion = 3;
// Its results have no course field.
constexpr int CourselessVersion = 2;
constexpr char CoursePrefix[] = "zembliki-course ";
constexpr int CourseFileVersion = 1;
// However long a name the player pastes, no more of it than this is looked
// at: the name keeps 64 characters at most.
constexpr qsizetype MaxNameLooked = 4096;

// The file's names for the levels: fixed English words, whatever language
// the menu speaks.
constexpr const char *LevelKeys[] = {"beginner", "intermediate", "expert"};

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

// A name as the file keeps it: one line, no control characters, trimmed,
// 1 to MaxPlayerLength characters. (Marks of writing direction are kept where
// a file has them, and left out as shown.)
std::optional<std::string> ReadPlayer(const QByteArray &text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = decoder.decode(text);
    const QList<uint> characters = name.toUcs4();
    if (decoder.hasError() || characters.isEmpty() || characters.size() > MaxPlayerLength || name != name.trimmed()
        || std::any_of(characters.begin(), characters.end(),
                       [](uint c) { return IsControlCharacter(c) || c == 0xfffd; }))
        return std::nullopt;
    return text.toStdString();
}

// A course as the file keeps it: URL-safe Base64 without padding, of no more
// bytes than a course may take.
QByteArray CourseText(const std::string &course)
{
    if (course.empty())
        return NoSeed;
    return QByteArray::fromStdString(course).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

std::optional<std::string> ReadCourse(const QByteArray &text)
{
    if (text == NoSeed)
        return std::string();
    if (text.size() > qsizetype(Course::MaxBytes) * 4 / 3 + 4)
        return std::nullopt;
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // Only what Write writes: the same text again.
    if (!decoded || decoded.decoded.isEmpty() || CourseText(decoded.decoded.toStdString()) != text)
        return std::nullopt;
    return decoded.decoded.toStdString();
}

std::optional<TScore> ReadRecord(const QByteArray &line, int version)
{
    QList<QByteArray> fields = line.split(Tab);
    if (version == CourselessVersion && fields.size() != 6)
        return std::nullopt;
    if (version == CourselessVersion)
        fields.insert(5, NoSeed);
    if (fields.size() != 7)
        return std::nullopt;
    const auto recorded = ReadWhole(fields[0], 1, INT64_MAX / 16);
    const auto level = LevelOfKey(fields[1]);
    const auto points = ReadWhole(fields[2], INT32_MIN, INT32_MAX);
    const auto ended = ReadDate(fields[3]);
    const auto seed = fields[4] == NoSeed ? std::optional<std::int64_t>(-1) : ReadWhole(fields[4], 0, UINT32_MAX);
    const auto course = ReadCourse(fields[5]);
    const auto player = ReadPlayer(fields[6]);
    if (!recorded || !level || !points || !ended || !seed || !course || !player)
        return std::nullopt;

    TScore score;
    score.Recorded = std::uint64_t(*recorded);
    score.Level = *level;
    score.Points = int(*points);
    score.EndedAt = *ended;
    score.Player = *player;
    score.Course = *course;
    if (*seed >= 0)
        score.Seed = unsigned(*seed);
    return score;
}

// The version a first line names after `prefix`: 0 when it names none.
int ReadVersion(const QByteArray &line, const char *prefix = VersionPrefix)
{
    if (!line.startsWith(prefix))
        return 0;
    return int(ReadWhole(line.mid(qsizetype(qstrlen(prefix))), 1, INT32_MAX).value_or(0));
}

QByteArray RecordLine(const TScore &score)
{
    QByteArray text = QByteArray::number(qulonglong(score.Recorded));
    text += Tab + QByteArray(LevelKeys[score.Level]);
    text += Tab + QByteArray::number(score.Points);
    text += Tab + DateText(score.EndedAt).toLatin1();
    text += Tab + (score.Seed ? QByteArray::number(*score.Seed) : QByteArray(NoSeed));
    text += Tab + CourseText(score.Course);
    text += Tab + CleanPlayerName(QString::fromStdString(score.Player)).toUtf8();
    return text + '\n';
}

// What a first line says of its file: nothing for a version this game
// reads, or for an empty file.
TScoreProblem::TKind VersionDamage(int version, bool empty)
{
    if (version == 0)
        return empty ? TScoreProblem::spNone : TScoreProblem::spNoVersion;
    return version == CurrentVersion || version == CourselessVersion ? TScoreProblem::spNone
                                                                     : TScoreProblem::spOtherVersion;
}

// A result line of a file of `version`; a file without a version line (0)
// may be of either version.
std::optional<TScore> ReadResultLine(const QByteArray &line, int version)
{
    if (version != 0)
        return ReadRecord(line, version);
    const std::optional<TScore> score = ReadRecord(line, CurrentVersion);
    return score ? score : ReadRecord(line, CourselessVersion);
}

// Numbers a second result that came with the number of another anew, after
// every number the file holds; true when there was one.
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

// The name field shows these as spaces.
bool IsSpacing(uint c)
{
    return (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

} // namespace

const char *LevelKey(TGameLevel level)
{
    return LevelKeys[level];
}

std::optional<TGameLevel> LevelOfKey(QByteArrayView key)
{
    for (const TGameLevel level : AllLevels)
        if (key == LevelKeys[level])
            return level;
    return std::nullopt;
}

QByteArray Write(const TScoreTable &table)
{
    QByteArray text = QByteArray(VersionLine) + '\n';
    for (const TGameLevel level : AllLevels)
        for (const TScore &score : table.Level(level))
            text += RecordLine(score);
    return text;
}

QByteArray WriteCourseFile(const TScore &score)
{
    return QByteArray(CourseVersionLine) + '\n' + RecordLine(score);
}

TCourseFile ReadCourseFile(QByteArrayView bytes, bool cut)
{
    TCourseFile file;
    const auto problem = [&file](TScoreProblem::TKind kind) {
        file.Problem = {kind, 0, {}, 0};
        return file;
    };
    if (cut)
        return problem(TScoreProblem::spTooLarge);
    QList<QByteArray> lines = bytes.toByteArray().split('\n');
    const int version = ReadVersion(lines.constFirst(), CoursePrefix);
    if (version == 0)
        return problem(TScoreProblem::spNoVersion);
    if (version != CourseFileVersion)
        return problem(TScoreProblem::spOtherVersion);
    // The version line, one result line, and nothing after its line break.
    QByteArray line = lines.size() == 3 && lines[2].isEmpty() ? lines[1] : QByteArray();
    if (line.endsWith('\r'))
        line.chop(1);
    const std::optional<TScore> score = ReadRecord(line, CurrentVersion);
    if (!score)
        return problem(TScoreProblem::spBadLine);
    file.Score = *score;
    if (score->Course.empty())
        return problem(TScoreProblem::spNoCourse);
    return file;
}

TContents Read(QByteArrayView bytes, bool cut)
{
    TContents contents;
    const auto damaged = [&contents](TScoreProblem::TKind kind, int line = 0) {
        if (!contents.Damage)
            contents.Damage = {kind, 0, {}, line};
    };
    // A file ends with a line break: what follows the last one is the start
    // of a line the file was cut short in, unless it is nothing.
    const QList<QByteArray> lines = bytes.toByteArray().split('\n');
    int version = -1;
    int results = 0;
    for (int number = 1; number <= lines.size(); ++number) {
        const bool unended = number == lines.size();
        if (unended && cut)
            break;
        QByteArray line = lines[number - 1];
        // Saved by an editor that ends lines the Windows way.
        if (line.endsWith('\r'))
            line.chop(1);
        if (version < 0) {
            version = ReadVersion(line);
            if (const TScoreProblem::TKind damage = VersionDamage(version, unended && line.isEmpty()))
                damaged(damage);
            if (version != 0)
                continue;
        }
        if (line.isEmpty())
            continue;
        const std::optional<TScore> score = ReadResultLine(line, version);
        if (!score || unended)
            damaged(TScoreProblem::spBadLine, number);
        if (!score)
            continue;
        ++results;
        contents.LastRecorded = std::max(contents.LastRecorded, score->Recorded);
        contents.Table.Add(*score);
    }

    const bool repeated = NumberRepeatsAnew(contents);
    if (cut)
        contents.Damage = {TScoreProblem::spTooLarge, 0, {}, 0};
    else if (results > contents.Table.Size())
        damaged(TScoreProblem::spExtraResults);
    else if (repeated)
        damaged(TScoreProblem::spRepeatedNumber);
    return contents;
}

QString CleanPlayerName(const QString &name)
{
    const QList<uint> characters = name.left(MaxNameLooked).toUcs4();
    // One character more than a name keeps tells whether it must be cut.
    QList<uint> clean;
    for (qsizetype at = 0; at < characters.size() && clean.size() <= MaxPlayerLength;) {
        if (characters[at] == 0x1b || (characters[at] >= 0x80 && characters[at] <= 0x9f && characters[at] != 0x85)) {
            at += EscapeSequenceLength(characters, at);
            continue;
        }
        const uint c = IsSpacing(characters[at]) ? uint(' ') : characters[at];
        ++at;
        // Spaces before the name take no room in it.
        if (IsControlCharacter(c) || IsDirectionMark(c) || c == 0xfffd || (clean.isEmpty() && QChar::isSpace(c)))
            continue;
        clean.append(c);
    }
    const auto count = std::min<qsizetype>(clean.size(), MaxPlayerLength);
    const QString cleaned = QString::fromUcs4(reinterpret_cast<const char32_t *>(clean.constData()), count).trimmed();
    return cleaned.isEmpty() ? QStringLiteral("?") : cleaned;
}

QString ShownPlayerName(const std::string &player)
{
    QString shown;
    for (const char32_t c : QString::fromStdString(player).toUcs4())
        if (!IsDirectionMark(c))
            shown += QString::fromUcs4(&c, 1);
    return shown;
}

} // namespace ScoreFile
