#pragma once

// What main's screens run of the modules above main, one service type each (controls/Q27ModulDialoger.h:
// Tjeneste<T>(), RegistrerTjeneste<T>). Every module includes main, so main names none of them: each module
// registers the services of its own screens and facades in its start-up step, and a service stays empty
// until then. The menu offers an item only once the screens it opens are registered, which the
// same step does; an empty service is therefore met only where no module has registered.

#include <functional>
#include <memory>

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include "controls/Q27ModulDialoger.h"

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

// Main module: the change of district (True when the user changed it); the reference-number master,
// to maintain and not to choose from.
struct TSkiftKreds : TModulTjeneste<bool()>
{ };
struct TVisReferencenumre : TModulTjeneste<void()>
{ };
// Budget: whether the property has budget tasks that another property sent it, and tasks of its own.
struct TFindesBudgetKopiOpgave : TModulTjeneste<bool(int SystemNummer)>
{ };
struct TFindesBudgetOpgaver : TModulTjeneste<bool(int SystemNummer)>
{ };
// Budget: the product maintenance, with nothing to transfer.
struct TVisProdukter : TModulTjeneste<void()>
{ };
// Invoicing: the logo dialog, owned by the main window.
struct TVisIndlaesLogo : TModulTjeneste<void(TfrmMainForm *MainForm)>
{ };
// Cash book: whether the open module lets the main window go elsewhere (the cash book only with every
// posting saved and free of errors; any other module always).
struct TModulKanForlades : TModulTjeneste<bool(TfrmQ27 *Modul)>
{ };
// Chart of accounts: the field-skip dialogs of cash-book and invoice entry, shown modally.
struct TVisOverspringKasseregistrering : TModulTjeneste<bool()>
{ };
struct TVisOverspringFakturering : TModulTjeneste<bool()>
{ };
// Statement: the supplementary information of a kind (its dialog designation) for the property.
struct TVisSupplerendeOplysninger : TModulTjeneste<void(int Betegnelse, int Venstre, QWidget *Owner)>
{ };
// Statement: the quotes overview to choose from in the period FraDato to TilDato (yyyymmdd); True on OK
// with the chosen quote's code and rate.
struct TVaelgKurs : TModulTjeneste<bool(QWidget *Owner, QString &Isinkode, double &Kurs, int FraDato, int TilDato)>
{ };
// Statement: whether the property's fixed item ReferenceNummer is available and says yes.
struct TFastOplysningSand : TModulTjeneste<bool(int ReferenceNummer)>
{ };
// Printouts: the document overview on the document Id (a text the dialog may change), with an
// optional message to show first.
struct TVisUdskriftsoversigt : TModulTjeneste<void(QWidget *Owner, QString &Id, std::unique_ptr<TKOVError> Fejl)>
{ };
// Printouts: the sections and notes of an order's edition at a level.
struct TVisAfsnitOgNoter : TModulTjeneste<void(QWidget *Owner, int Bestillingsnummer, QChar Udgave, QChar Niveau)>
{ };

// What the task selection runs of the modules. Ordering: the tax authority's annual statement for a
// period, and its control information (whether it should be fetched, and fetching it).
struct TVisAarsOpgoerelseSkat : TModulTjeneste<void(int PeriodeFra, int PeriodeTil)>
{ };
struct TMaaKontrolOplysningerHentes : TModulTjeneste<bool(int SystemNummer)>
{ };
struct THentKontrolOplysningerFraSkat : TModulTjeneste<void(int SystemNummer, TMultiError *&Fejl)>
{ };
// Invoicing: the bytes of the first logo of a level and place (empty when there is none); the logo
// dialog in selection mode; a picture from stored bytes.
struct THentFoersteLogo : TModulTjeneste<QByteArray(int KredsNummer, int SystemNummer, int Nummer)>
{ };
struct TVaelgLogo
    : TModulTjeneste<bool(TfrmQ27 *Opgavevalg, QImage &Billede, int &SystemNummer, int &KredsNummer, int &LogoNummer)>
{ };
struct TIndlaesLogoBillede : TModulTjeneste<bool(QImage &Billede, const QByteArray &Bytes)>
{ };
// Cash book: the account card on an empty account; "Forslag til opgørelsesperiode" on a copy of the task
// choice (on OK the choice takes the dialog's values, the four dates the edits' in every case),
// answering the modal result.
struct TVisTomtKontokort : TModulTjeneste<void(QWidget *Owner)>
{ };
struct TVisPeriodeForslag
    : TModulTjeneste<int(TKOVDate *FraDato, TKOVDate *TilDato, TKOVDate *SidsteFraDato, TKOVDate *SidsteTilDato,
          QWidget *Owner, IOpgavevalg *Opgave, const QString &Caption, bool VisSidsteAar, bool Foreslaa)>
{ };
// Statement: the controls overview and the states overview of a period, each answering the picture
// the user chose to go to (empty for none); opening a picture by its code; the task overview (True
// when it changed something); the pictures of the current task in their order.
struct TVisKontrolleroversigt : TModulTjeneste<void(QWidget *Owner, QString &Billede)>
{ };
struct TVisTilstandeOversigt
    : TModulTjeneste<void(QWidget *Owner, const TKOVDate &Fra, const TKOVDate &Til, QString &Billede)>
{ };
struct TAabnBillede : TModulTjeneste<bool(const QString &Kode)>
{ };
struct TVisOpgaveOversigt : TModulTjeneste<bool(QWidget *Owner, int Top, TfmErrorPanel *Fejlpanel)>
{ };
struct THentBruttoraekkefolge : TModulTjeneste<QStringList()>
{ };
// Statement: the call parameters of the notes of the completion task (the caller frees them).
struct TNotatParametreForOpgavevalget : TModulTjeneste<TKOVForretningsKlasse *()>
{ };
// Statement: the supplementary options ("Tilvalg af Fordelingsbilleder"), True on OK; the status-slip
// transfer for the server's message; the refresh of the task periods in Liste that outside data
// touched, handing VedFejl the dialog's error while it is still shown.
struct TVisSupplerendeOpgoerelseTilvalg : TModulTjeneste<bool(const QString &OkTekst)>
{ };
struct TVisOverfoerStatusOplysninger
    : TModulTjeneste<void(QWidget *Opgavevalg, TfmErrorPanel *FejlPanel, const TKOVError *Fejl)>
{ };
struct TVisOpfriskEksterneData : TModulTjeneste<void(QWidget *Owner, const TKOVObjectList *Liste, bool UdenSkat,
                                     const std::function<void(const TKOVError *Fejl)> &VedFejl)>
{ };
