#pragma once

// What main's screens run of the modules above main. Every module includes main, so main names none of
// them: each module installs the entries of its own screens and facades in its start-up step, and an entry
// stays empty until then. The menu offers an item only once the screens it opens are registered, which the
// same step does; an empty entry is therefore met only where no module has registered.

#include <functional>
#include <memory>

#include <QString>

class QWidget;
class TKOVError;
class TfrmMainForm;
class TfrmQ27;

struct TModulTjenester
{
    // Budget: whether the property has budget tasks that another property sent it, and tasks of its own.
    std::function<bool(int SystemNummer)> FindesBudgetKopiOpgave;
    std::function<bool(int SystemNummer)> FindesBudgetOpgaver;
    // Budget: the product maintenance, with nothing to transfer.
    std::function<void()> VisProdukter;
    // Invoicing: the logo dialog, owned by the main window.
    std::function<void(TfrmMainForm *MainForm)> VisIndlaesLogo;
    // Cash book: whether the open module lets the main window go elsewhere (the cash book only with every
    // posting saved and free of errors; any other module always).
    std::function<bool(TfrmQ27 *Modul)> ModulKanForlades;
    // Chart of accounts: the field-skip dialogs of cash-book and invoice entry, shown modally.
    std::function<bool()> VisOverspringKasseregistrering;
    std::function<bool()> VisOverspringFakturering;
    // Statement: the supplementary information of a kind (its dialog designation) for the property.
    std::function<void(int Betegnelse, int Venstre, QWidget *Owner)> VisSupplerendeOplysninger;
    // Statement: whether the property's fixed item ReferenceNummer is available and says yes.
    std::function<bool(int ReferenceNummer)> FastOplysningSand;
    // Printouts: the document overview on the document Id (a text the dialog may change), with an
    // optional message to show first.
    std::function<void(QWidget *Owner, QString &Id, std::unique_ptr<TKOVError> Fejl)> VisUdskriftsoversigt;
};

// The entries as the modules installed them; a module's start-up step sets its own.
TModulTjenester &ModulTjenester();
