// libFuzzer target of the answer decoder over every generated operation: those of every module of idl/,
// and those of the wire tests' module, which has every type in every position and every read policy. The
// first two bytes of an input pick the operation (little-endian, modulo the number of operations); the
// rest is that operation's answer body. The stub routine then calls the operation as a generated stub
// does, with only the HTTP exchange replaced: the body is parsed and a server exception in it mapped as
// the transport does, the out parameters and the result are read into default-valued variables, and a
// failure is reported with the masked request and answer. Every failure the decoder raises is an
// Exception; anything else that escapes, and every sanitizer report, is a finding.
//
// With Q27_FUZZ_SEEDS=<folder> the program instead writes a well-formed answer of every operation into
// that folder, as a seed corpus, and ends.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>

#include <boost/json/object.hpp>

#include "FuzzModuleIncludes.inc"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/StubCall.h"

namespace {

struct TModule
{
    const TWireInterface *const *Interfaces;
    std::size_t Count;
};

const TModule kModules[] = {
#include "FuzzModuleTables.inc"
};

std::vector<const TWireOperation *> AllOperations()
{
    std::vector<const TWireOperation *> operations;
    for (const TModule &module : kModules)
        for (std::size_t i = 0; i < module.Count; ++i)
            for (std::size_t j = 0; j < module.Interfaces[i]->OperationCount; ++j)
                operations.push_back(&module.Interfaces[i]->Operations[j]);
    return operations;
}

const std::vector<const TWireOperation *> &Operations()
{
    static const std::vector<const TWireOperation *> operations = AllOperations();
    return operations;
}

// The caller's variables of one call, default-valued: one per parameter, and the result.
class TCallValues
{
public:
    explicit TCallValues(const TWireOperation &Operation)
        : FResult(Operation.Result ? Operation.Result->Create() : nullptr,
            Operation.Result ? Operation.Result->Destroy : nullptr)
    {
        for (std::size_t i = 0; i < Operation.ParamCount; ++i) {
            const TWireType &type = *Operation.Params[i].Type;
            FOwned.emplace_back(type.Create(), type.Destroy);
            FArgs.push_back(FOwned.back().get());
        }
    }

    void *const *Args() const { return FArgs.data(); }
    void *Result() const { return FResult.get(); }

private:
    using TValue = std::unique_ptr<void, void (*)(void *)>;
    std::vector<TValue> FOwned;
    std::vector<void *> FArgs;
    TValue FResult;
};

// The exchange replaced: the answer body of the input, read as the transport reads an answer.
class TFuzzExchange : public TJson_Controller
{
public:
    QByteArrayView Body;

protected:
    Wire::TJsonDocument DoSend(const QString &) override { return ParseAnswer(Body); }
};

TFuzzExchange gExchange;

// One file per operation: its two selector bytes and the answer of default values as the server writes it.
void WriteSeeds(const QString &Folder)
{
    QDir().mkpath(Folder);
    const auto &operations = Operations();
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const TWireOperation &operation = *operations[i];
        TCallValues values(operation);
        boost::json::object answer;
        Wire::WriteAnswer(answer, operation, values.Args(), values.Result());
        QByteArray seed;
        seed.append(char(i & 0xff)).append(char(i >> 8 & 0xff));
        seed.append(QByteArray::fromStdString(Wire::CompactText(answer)));
        QFile file(QStringLiteral("%1/%2-%3.%4")
                       .arg(Folder)
                       .arg(i, 4, 10, QLatin1Char('0'))
                       .arg(QLatin1String(operation.Interface->ShortName.data(),
                                qsizetype(operation.Interface->ShortName.size())),
                           QLatin1String(operation.Name.data(), qsizetype(operation.Name.size()))));
        if (!file.open(QIODevice::WriteOnly) || file.write(seed) != seed.size()) {
            std::fprintf(stderr, "fuzz_answer: cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    TJson_Controller::SetCurrent(&gExchange);
    if (const char *folder = std::getenv("Q27_FUZZ_SEEDS")) {
        WriteSeeds(QString::fromLocal8Bit(folder));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const auto &operations = Operations();
    if (Size < 2 || operations.empty())
        return 0;
    const TWireOperation &operation = *operations[(Data[0] | Data[1] << 8) % operations.size()];
    TCallValues values(operation);
    gExchange.Body = QByteArrayView(reinterpret_cast<const char *>(Data + 2), qsizetype(Size - 2));
    try {
        StubCall(operation, values.Args(), values.Result());
    } catch (const Exception &) {
        // The decoder's own failure, as a caller of the stub receives it.
    }
    return 0;
}
