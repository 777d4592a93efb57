// The standard streams at the start of main: one that was closed is opened on
// /dev/null before anything can take its number, and the signal set-up keeps
// its socket above them even where /dev/null could not be opened.

#include "standardstreams.h"
#include "termination.h"

#include <QTest>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestStandardStreams : public QObject
{
    Q_OBJECT

private slots:
    void closedStreamsAreOpenedOnDevNull_data();
    void closedStreamsAreOpenedOnDevNull();
    void signalSocketStaysAboveClosedStreams_data();
    void signalSocketStaysAboveClosedStreams();
};

namespace {

using TStreams = QList<int>;

// What one standard stream is after the code under test ran.
struct TStreamState
{
    bool Open = false;
    bool DevNull = false;
    bool WritingRefused = false;
    dev_t Device = 0;
    ino_t Inode = 0;
};
using TStates = std::array<TStreamState, 3>;

TStates StandardStreams()
{
    struct stat null = {};
    ::stat("/dev/null", &null);
    TStates states;
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        TStreamState &state = states.at(descriptor);
        struct stat status = {};
        state.Open = ::fstat(descriptor, &status) == 0;
        if (!state.Open)
            continue;
        state.DevNull = S_ISCHR(status.st_mode) && status.st_rdev == null.st_rdev;
        state.WritingRefused = ::write(descriptor, "", 0) == -1 && errno == EBADF;
        state.Device = status.st_dev;
        state.Inode = status.st_ino;
    }
    return states;
}

int OpenDescriptors()
{
    int count = 0;
    for (int descriptor = 0; descriptor < 1024; ++descriptor)
        if (::fcntl(descriptor, F_GETFD) != -1)
            ++count;
    return count;
}

// Closes the given standard streams, runs the code under test and notes
// what became of all three, then gives them back. The test's own words go to
// stdout and stderr: nothing is compared before they are back.
template <typename TCode>
TStates WithClosed(const TStreams &closed, TCode code)
{
    std::array<int, 3> saved = {-1, -1, -1};
    for (const int descriptor : closed) {
        saved.at(descriptor) = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        ::close(descriptor);
    }
    code();
    const TStates states = StandardStreams();
    for (const int descriptor : closed) {
        ::dup2(saved.at(descriptor), descriptor);
        ::close(saved.at(descriptor));
    }
    return states;
}

void AddRows()
{
    QTest::addColumn<TStreams>("closed");
    QTest::newRow("stdin") << TStreams{STDIN_FILENO};
    QTest::newRow("stdout") << TStreams{STDOUT_FILENO};
    QTest::newRow("stderr") << TStreams{STDERR_FILENO};
    QTest::newRow("stdin and stderr") << TStreams{STDIN_FILENO, STDERR_FILENO};
    QTest::newRow("all three") << TStreams{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};
}

} // namespace

void TestStandardStreams::closedStreamsAreOpenedOnDevNull_data()
{
    AddRows();
    QTest::newRow("none") << TStreams{};
}

// Each closed one is /dev/null, read-only: writing to it fails as it did
// while closed. The open ones stay what they were, and nothing else is left
// open.
void TestStandardStreams::closedStreamsAreOpenedOnDevNull()
{
    QFETCH(TStreams, closed);
    const TStates before = StandardStreams();
    const int descriptors = OpenDescriptors();
    const TStates after = WithClosed(closed, OpenClosedStandardStreams);
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        const TStreamState &state = after.at(descriptor);
        QVERIFY2(state.Open, qPrintable(QString::number(descriptor)));
        if (closed.contains(descriptor)) {
            QVERIFY(state.DevNull);
            QVERIFY(state.WritingRefused);
        } else {
            QCOMPARE(state.Device, before.at(descriptor).Device);
            QCOMPARE(state.Inode, before.at(descriptor).Inode);
        }
    }
    QCOMPARE(OpenDescriptors(), descriptors);
}

void TestStandardStreams::signalSocketStaysAboveClosedStreams_data()
{
    AddRows();
}

// Where /dev/null could not be opened, the closed ones stay closed: the
// socket's two ends sit above them, where nothing prints.
void TestStandardStreams::signalSocketStaysAboveClosedStreams()
{
    QFETCH(TStreams, closed);
    const int descriptors = OpenDescriptors();
    const TStates after = WithClosed(closed, NoteTerminationSignals);
    for (const int descriptor : closed)
        QVERIFY2(!after.at(descriptor).Open, qPrintable(QString::number(descriptor)));
    QCOMPARE(OpenDescriptors(), descriptors + 2);
}

QTEST_APPLESS_MAIN(TestStandardStreams)
#include "tst_standardstreams.moc"
