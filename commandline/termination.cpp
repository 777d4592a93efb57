#include "termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A signal handler may do next to nothing; it notes the signal and writes one
// byte to a socket, and the event loop, which watches the other end, does the
// rest. The writing end never blocks: once the socket is full, one more byte
// would tell nothing new.
int SignalSockets[2] = {-1, -1};
volatile std::sig_atomic_t Requested = 0;

constexpr int TerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

void NoteSignal(int /*signal*/)
{
    Requested = 1;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &byte, 1);
}

// A program started with stdin, stdout or stderr closed would get that
// number for its socket, and what it prints there would go into the socket.
// main opens /dev/null on them first (standardstreams.h); where it could
// not, the socket's ends are kept above them all the same.
int AboveStandardStreams(int descriptor)
{
    if (descriptor > STDERR_FILENO)
        return descriptor;
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(descriptor);
    return moved;
}

bool IgnoredAtStart(int signal)
{
    struct sigaction current = {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

void NoteTerminationSignals()
{
    int sockets[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets) != 0)
        return;
    SignalSockets[0] = AboveStandardStreams(sockets[0]);
    SignalSockets[1] = AboveStandardStreams(sockets[1]);

    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : TerminationSignals)
        if (!IgnoredAtStart(signal))
            ::sigaction(signal, &action, nullptr);
}

void QuitOnTerminationSignals()
{
    if (SignalSockets[1] < 0)
        return;
    auto *notifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char bytes[64];
        while (::read(SignalSockets[1], bytes, sizeof bytes) > 0) {
        }
        // exit() rather than quit(): it ends the loops of open modal windows
        // too, and no window can refuse to close.
        QCoreApplication::exit(0);
    });
}

bool TerminationRequested()
{
    return Requested != 0;
}
