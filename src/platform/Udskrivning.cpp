/*
 * Hands files to CUPS print queues and remembers which printer the run has picked. The static
 * methods share one mutex, which guards both the print system object and the chosen name, and
 * reach that object through PrintKoe, which builds the CUPS one on first need. Printer names come
 * from Qt, while submitting a file calls libcups through function pointers looked up at the first
 * job.
 */
#include "platform/Udskrivning.h"

#include <mutex>

#include <QFileInfo>
#include <QPrinterInfo>

#include <cups/cups.h>

#include "platform/DelayedLibrary.h"

namespace {

// libcups and the libraries it brings along are loaded when the first file goes to a printer, not before
// the log-on window shows.
struct TCupsApi
{
    decltype(&cupsPrintFile) PrintFile;
    decltype(&cupsLastErrorString) LastErrorString;
};

const TCupsApi &CupsApi()
{
    // The static is initialised once even when threads race here; if the initialiser throws, it
    // stays unset and the next job tries the load again.
    static const TCupsApi api = [] {
        const TDelayedLibrary library("libcups.so.2");
        TCupsApi functions{};
        library.Resolve(functions.PrintFile, "cupsPrintFile");
        library.Resolve(functions.LastErrorString, "cupsLastErrorString");
        return functions;
    }();
    return api;
}

class TCupsKoe : public IPrintKoe
{
public:
    QStringList Printere() override { return QPrinterInfo::availablePrinterNames(); }
    QString StandardPrinter() override { return QPrinterInfo::defaultPrinterName(); }

    int UdskrivFil(const QString &Printer, const QString &Fil, const QString &Titel) override
    {
        const QByteArray printer = Printer.toUtf8();
        const QByteArray fil = QFile::encodeName(Fil);
        const QByteArray titel = Titel.toUtf8();
        const TCupsApi *cups = nullptr;
        try {
            cups = &CupsApi();
        } catch (const EDelayedLibraryError &E) {
            // Both texts go in with one arg call, so a "%2" inside a printer name is not itself
            // replaced.
            throw EUdskrivningAfvist(
                QStringLiteral("Printeren %1 modtog ikke udskriften: %2").arg(Printer, E.Message()));
        }
        const int job = cups->PrintFile(printer.constData(), fil.constData(), titel.constData(), 0, nullptr);
        // CUPS answers 0 for a failed job. Its error text describes the last operation, so it is
        // read before any other CUPS call.
        if (job <= 0) {
            throw EUdskrivningAfvist(QStringLiteral("Printeren %1 modtog ikke udskriften: %2")
                                         .arg(Printer, QString::fromUtf8(cups->LastErrorString())));
        }
        return job;
    }
};

std::mutex gUdskrivningLaas;
std::unique_ptr<IPrintKoe> gPrintKoe;
QString gAktuelPrinter;

// Call with gUdskrivningLaas held: the test and the creation are separate steps, and the reference
// lasts only until SetPrintKoe swaps the object.
IPrintKoe &PrintKoe()
{
    if (!gPrintKoe)
        gPrintKoe = std::make_unique<TCupsKoe>();
    return *gPrintKoe;
}

} // namespace

void TUdskrivning::SetPrintKoe(std::unique_ptr<IPrintKoe> Koe)
{
    std::lock_guard laas(gUdskrivningLaas);
    gPrintKoe = std::move(Koe);
    gAktuelPrinter.clear();
}

QStringList TUdskrivning::Printere()
{
    std::lock_guard laas(gUdskrivningLaas);
    return PrintKoe().Printere();
}

QString TUdskrivning::StandardPrinter()
{
    std::lock_guard laas(gUdskrivningLaas);
    return PrintKoe().StandardPrinter();
}

QString TUdskrivning::AktuelPrinter()
{
    std::lock_guard laas(gUdskrivningLaas);
    // Asks the print system directly, because TUdskrivning::StandardPrinter would lock the
    // non-recursive mutex a second time.
    if (gAktuelPrinter.isEmpty())
        return PrintKoe().StandardPrinter();
    return gAktuelPrinter;
}

void TUdskrivning::SetAktuelPrinter(const QString &Printer)
{
    std::lock_guard laas(gUdskrivningLaas);
    gAktuelPrinter = Printer;
}

int TUdskrivning::UdskrivFil(const QString &Fil, const QString &Titel, const QString &Printer)
{
    // AktuelPrinter takes the mutex itself, so the name is settled before the lock below.
    const QString printer = Printer.isEmpty() ? AktuelPrinter() : Printer;
    if (printer.isEmpty())
        throw EUdskrivningAfvist(QStringLiteral("Der er ikke tilknyttet en Windows printer."));
    if (!QFileInfo(Fil).isFile())
        throw EUdskrivningAfvist(QStringLiteral("Filen %1 findes ikke og kan ikke udskrives.").arg(Fil));
    // Held through the whole submission, so SetPrintKoe cannot destroy the object while it is
    // working.
    std::lock_guard laas(gUdskrivningLaas);
    return PrintKoe().UdskrivFil(printer, Fil, Titel);
}
