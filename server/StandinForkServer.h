#pragma once

// The stand-in as a fork server: a test program that starts servers by the thousand starts one process
// with --fork-server FD, which loads and sets up what holds no state once and forks a server for each
// request. FD is one end of a SOCK_SEQPACKET socket pair the test program made, so only it can ask.
// A request is one message of NUL-terminated fields: the working folder, the standard output file, the
// standard error file, the argument count, the arguments (the program name first), then the environment
// as NAME=VALUE entries. The fork server answers each with a kStarted note and sends a kEnded note when a
// server it forked has ended.

#include <cstdint>
#include <functional>

#include <QStringList>

namespace StandinFork {

inline constexpr std::int32_t kStarted = 1;
inline constexpr std::int32_t kEnded = 2;

struct TNote
{
    std::int32_t Kind = 0;
    // The server's process id; 0 in a kStarted note when it could not be forked.
    std::int32_t Pid = 0;
    // kEnded: the wait status; kStarted without a process: the errno of the failure.
    std::int32_t Status = 0;
};

// Serves the requests on Control until the other end closes it; each forked server runs Main on its
// arguments and exits with its result, as the program would. Answers the fork server's exit code.
int Run(int Control, const std::function<int(const QStringList &)> &Main);

} // namespace StandinFork
