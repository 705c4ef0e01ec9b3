#pragma once

// What main's screens run of the modules above main. Every module includes main, so main names none of
// them: each module installs the entries of its own screens and facades in its start-up step, and an entry
// stays empty until then. The menu offers an item only once the screens it opens are registered, which the
// same step does; an empty entry is therefore met only where no module has registered.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

class IOpgavevalg;
class QImage;
class QWidget;
class TKOVDate;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TMultiError;
class TfmErrorPanel;
class TfrmMainForm;
class TfrmQ27;

struct TModulTjenester
{
    // Main module: the change of district (True when the user changed it); the reference-number master,
    // to maintain and not to choose from.
    std::function<bool()> SkiftKreds;
    std::function<void()> VisReferencenumre;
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
    // Printouts: the sections and notes of an order's edition at a level.
    std::function<void(QWidget *Owner, int Bestillingsnummer, QChar Udgave, QChar Niveau)> VisAfsnitOgNoter;

    // What the task selection runs of the modules. Ordering: the tax authority's annual statement for a
    // period, and its control information (whether it should be fetched, and fetching it).
    std::function<void(int PeriodeFra, int PeriodeTil)> VisAarsOpgoerelseSkat;
    std::function<bool(int SystemNummer)> MaaKontrolOplysningerHentes;
    std::function<void(int SystemNummer, TMultiError *&Fejl)> HentKontrolOplysningerFraSkat;
    // Invoicing: the bytes of the first logo of a level and place (empty when there is none); the logo
    // dialog in selection mode; a picture from stored bytes.
    std::function<QByteArray(int KredsNummer, int SystemNummer, int Nummer)> HentFoersteLogo;
    std::function<bool(TfrmQ27 *Opgavevalg, QImage &Billede, int &SystemNummer, int &KredsNummer, int &LogoNummer)>
        VaelgLogo;
    std::function<bool(QImage &Billede, const QByteArray &Bytes)> IndlaesLogoBillede;
    // Cash book: the account card on an empty account; "Forslag til opgørelsesperiode" on a copy of the task
    // choice (on OK the choice takes the dialog's values, the four dates the edits' in every case),
    // answering the modal result.
    std::function<void(QWidget *Owner)> VisTomtKontokort;
    std::function<int(TKOVDate *FraDato, TKOVDate *TilDato, TKOVDate *SidsteFraDato, TKOVDate *SidsteTilDato,
        QWidget *Owner, IOpgavevalg *Opgave, const QString &Caption, bool VisSidsteAar, bool Foreslaa)>
        VisPeriodeForslag;
    // Statement: the controls overview and the states overview of a period, each answering the picture
    // the user chose to go to (empty for none); opening a picture by its code; the task overview (True
    // when it changed something); the pictures of the current task in their order.
    std::function<void(QWidget *Owner, QString &Billede)> VisKontrolleroversigt;
    std::function<void(QWidget *Owner, const TKOVDate &Fra, const TKOVDate &Til, QString &Billede)>
        VisTilstandeOversigt;
    std::function<bool(const QString &Kode)> AabnBillede;
    std::function<bool(QWidget *Owner, int Top, TfmErrorPanel *Fejlpanel)> VisOpgaveOversigt;
    std::function<QStringList()> HentBruttoraekkefolge;
    // Statement: the call parameters of the notes of the completion task (the caller frees them).
    std::function<TKOVForretningsKlasse *()> NotatParametreForOpgavevalget;
    // Statement: the supplementary options ("Tilvalg af Fordelingsbilleder"), True on OK; the status-slip
    // transfer for the server's message; the refresh of the task periods in Liste that outside data
    // touched, handing VedFejl the dialog's error while it is still shown.
    std::function<bool(const QString &OkTekst)> VisSupplerendeOpgoerelseTilvalg;
    std::function<void(QWidget *Opgavevalg, TfmErrorPanel *FejlPanel, const TKOVError *Fejl)>
        VisOverfoerStatusOplysninger;
    std::function<void(QWidget *Owner, const TKOVObjectList *Liste, bool UdenSkat,
        const std::function<void(const TKOVError *Fejl)> &VedFejl)>
        VisOpfriskEksterneData;
};

// The entries as the modules installed them; a module's start-up step sets its own.
TModulTjenester &ModulTjenester();
