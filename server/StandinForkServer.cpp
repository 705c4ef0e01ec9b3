#include "StandinForkServer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace StandinFork {

namespace {

struct TForkRequest
{
    std::string Folder;
    std::string Output;
    std::string Errors;
    QStringList Args;
    std::vector<std::string> Environment;
};

bool ParseForkRequest(std::string_view Message, TForkRequest &Request)
{
    std::vector<std::string_view> fields;
    while (!Message.empty()) {
        const std::size_t end = Message.find('\0');
        if (end == std::string_view::npos)
            return false;
        fields.push_back(Message.substr(0, end));
        Message.remove_prefix(end + 1);
    }
    if (fields.size() < 4)
        return false;
    const std::size_t count = std::strtoul(std::string(fields[3]).c_str(), nullptr, 10);
    if (count < 1 || fields.size() < 4 + count)
        return false;
    Request.Folder = fields[0];
    Request.Output = fields[1];
    Request.Errors = fields[2];
    for (std::size_t i = 0; i < count; ++i)
        Request.Args.append(QString::fromLocal8Bit(fields[4 + i].data(), qsizetype(fields[4 + i].size())));
    for (std::size_t i = 4 + count; i < fields.size(); ++i)
        Request.Environment.emplace_back(fields[i]);
    return true;
}

void SendNote(int Control, std::int32_t Kind, std::int32_t Pid, std::int32_t Status)
{
    const TNote note{Kind, Pid, Status};
    ::send(Control, &note, sizeof note, MSG_NOSIGNAL);
}

bool RedirectTo(const std::string &Path, int Fd)
{
    // As a started process's output files: made anew for each start.
    const int file = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    const bool done = ::dup2(file, Fd) == Fd;
    ::close(file);
    return done;
}

// The forked server: from here on it is the program started with the request's arguments.
[[noreturn]] void RunForked(
    pid_t ForkServer, const TForkRequest &Request, const std::function<int(const QStringList &)> &Main)
{
    // The server ends with the fork server, which ends with the test program.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != ForkServer)
        ::_exit(127);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (!RedirectTo("/dev/null", STDIN_FILENO) || !RedirectTo(Request.Output, STDOUT_FILENO)
        || !RedirectTo(Request.Errors, STDERR_FILENO) || ::chdir(Request.Folder.c_str()) != 0)
        ::_exit(127);
    ::clearenv();
    for (const std::string &entry : Request.Environment) {
        const std::size_t equals = entry.find('=');
        if (equals != std::string::npos && equals > 0)
            ::setenv(entry.substr(0, equals).c_str(), entry.c_str() + equals + 1, 1);
    }
    // exit, not _exit: the sanitizers' leak check and the static destructors run as at the end of main.
    std::exit(Main(Request.Args));
}

} // namespace

int Run(int Control, const std::function<int(const QStringList &)> &Main)
{
    // Ended servers are noticed through a descriptor, so one poll waits for them and for requests.
    sigset_t childSignal;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &childSignal, nullptr);
    const int ended = ::signalfd(-1, &childSignal, SFD_NONBLOCK | SFD_CLOEXEC);
    if (ended < 0 || ::fcntl(Control, F_SETFD, FD_CLOEXEC) != 0)
        return 1;
    const pid_t self = ::getpid();
    std::vector<char> message(1 << 20);
    for (;;) {
        pollfd waits[2] = {{Control, POLLIN, 0}, {ended, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (waits[1].revents != 0) {
            signalfd_siginfo info;
            while (::read(ended, &info, sizeof info) == sizeof info) { }
            int status = 0;
            pid_t pid = 0;
            while ((pid = ::waitpid(-1, &status, WNOHANG)) > 0)
                SendNote(Control, kEnded, pid, status);
        }
        if (waits[0].revents == 0)
            continue;
        const ssize_t size = ::recv(Control, message.data(), message.size(), MSG_TRUNC);
        // The test program has ended or closed its end: so does the fork server, and with it its servers.
        if (size <= 0)
            return 0;
        TForkRequest request;
        if (std::size_t(size) > message.size()
            || !ParseForkRequest(std::string_view(message.data(), std::size_t(size)), request)) {
            SendNote(Control, kStarted, 0, EINVAL);
            continue;
        }
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        const int error = errno;
        if (pid == 0) {
            ::close(Control);
            ::close(ended);
            RunForked(self, request, Main);
        }
        SendNote(Control, kStarted, pid > 0 ? pid : 0, pid > 0 ? 0 : error);
    }
}

} // namespace StandinFork
