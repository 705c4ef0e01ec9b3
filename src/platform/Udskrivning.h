#pragma once

// Printing files: the system's printers and its default, the printer chosen for the rest of the run, and
// handing a file (a PDF document) to a printer's queue. A job the queue refuses raises its reason, so no
// caller takes a refused job for printed.

#include <memory>

#include <QString>
#include <QStringList>

#include "platform/Exception.h"

// Raised when a printer's queue does not take a job; the text holds the queue's reason.
class EUdskrivningAfvist : public Exception
{
    Q27_EXCEPTION_CLASS(EUdskrivningAfvist)
public:
    using Exception::Exception;
};

// The print system: the real one talks to CUPS; tests put a queue of their own in its place.
class IPrintKoe
{
public:
    virtual ~IPrintKoe() = default;
    virtual QStringList Printere() = 0;
    // Empty when the system has no default printer.
    virtual QString StandardPrinter() = 0;
    // Submits the file as a job named Titel; answers the job's number, or raises EUdskrivningAfvist.
    virtual int UdskrivFil(const QString &Printer, const QString &Fil, const QString &Titel) = 0;
};

class TUdskrivning
{
public:
    // Replaces the print system (tests); null restores CUPS. The run's current printer is forgotten.
    static void SetPrintKoe(std::unique_ptr<IPrintKoe> Koe);

    static QStringList Printere();
    static QString StandardPrinter();
    // The printer chosen in this run; until one is chosen, the system's default.
    static QString AktuelPrinter();
    static void SetAktuelPrinter(const QString &Printer);

    // Prints the file on Printer (empty: the current printer); answers the job's number. Raises
    // EUdskrivningAfvist when there is no printer, the file is missing or the queue refuses the job.
    static int UdskrivFil(const QString &Fil, const QString &Titel, const QString &Printer = QString());
};
