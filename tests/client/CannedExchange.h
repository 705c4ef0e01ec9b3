#pragma once

// A transport for facade-object tests: each request is recorded and answered with the next canned
// answer (then "{}"), or with the failure the test sets.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "interfaces/runtime/JsonReader.h"
#include "modules/main/Json_Controller.h"

class TCannedExchange : public TJson_Controller
{
public:
    std::deque<std::string> Answers;
    std::function<void()> Failure;
    std::vector<std::string> Requests;

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        Requests.push_back(RequestText.toStdString());
        if (Failure)
            Failure();
        std::string answer = "{}";
        if (!Answers.empty()) {
            answer = Answers.front();
            Answers.pop_front();
        }
        boost::system::error_code error;
        return Wire::ParseJson(answer, error);
    }
};

namespace cannedexchange {

// An answer whose "returnValue" is Json.
inline std::string Value(const std::string &Json)
{
    return R"({"returnValue":)" + Json + "}";
}

// An answer whose "returnValue" is a sequence of Items (comma-separated JSON objects).
inline std::string List(const std::string &Items)
{
    return R"({"returnValue":[0,[)" + Items + "]]}";
}

} // namespace cannedexchange
