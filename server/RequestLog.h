#pragma once

// The request log: one line per request on standard error with the time, the HTTP method and path,
// the operation, the duration and the outcome. Arguments are never logged, so neither are passwords.
// A request runs on one thread from start to answer; its record is that thread's.

#include <string>

#include <QString>

namespace RequestLog {

// A request begins on this thread.
void Begin();
// What the request was and how it went.
void Note(const std::string &Operation, const QString &Outcome);
// Writes the line of the request; Status is the HTTP status answered.
void End(const std::string &Method, const std::string &Path, int Status);
// Writes the line before the answer is sent, so that calls a client makes one after the other are
// logged in that order; the End that follows writes nothing.
void Answering(const std::string &Method, const std::string &Path, int Status);
// A line outside any request (start, stop, failures of the server itself).
void Message(const QString &Text);

} // namespace RequestLog
