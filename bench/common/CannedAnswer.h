#pragma once

// The transport of the answer benchmarks: every request gets the same body, read anew as the real
// transport reads what it receives.

#include <string>

#include <QByteArray>

#include "interfaces/runtime/JsonReader.h"
#include "modules/main/Json_Controller.h"

namespace BenchMeasure {

class TCannedAnswer : public TJson_Controller
{
public:
    explicit TCannedAnswer(const std::string &Text)
        : FBody(QByteArray::fromStdString(Text))
    { }

protected:
    Wire::TJsonDocument DoSend(const QString &) override { return ParseAnswer(FBody); }

private:
    QByteArray FBody;
};

} // namespace BenchMeasure
