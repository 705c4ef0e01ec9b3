#pragma once

// Declares the services of the dialogs that a statement picture, its commands and its line functions open on
// behalf of the picture although other units make them: the postings dialog in its four modes, the depreciation
// breakdown, the depreciation totals, the status overview, the picture state and the VAT returns. Each unit
// registers its service at start (RegisterOpgoerelseModule, RegistrerTjeneste); until it has, the service is
// empty and the commands that need the dialog stay disabled.

#include <functional>

#include <QString>

#include "controls/Q27ModulDialoger.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"

class QWidget;
class TKOVDate;
class TKOVError;
class TKOVObjectList;
class TOpgoerelseStateCO;
class TPosteringStateCO;
class TQ27KontoNr;
class TfrmOpgorelseBillede;

// Mode 1 of the postings dialog: true when a posting was saved or deleted. Billede is the opening picture form;
// SkriveAdgang -1 keeps the dialog's own write level; Venstre/Top -1 keep its position; Postering (or null) is
// taken in, Konto (or null) chooses "Aktuel kon&to".
struct TBilledIndtastPosteringer : TModulTjeneste<bool(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang,
                                       int Venstre, int Top, const TKOVError *StartBesked, TPosteringStateCO *Postering,
                                       const TQ27KontoNr *Konto, const QString &Undertype)>
{ };
// Modes 2 (proposals) and 4 (internal turnover): Flag says which of Oensket apply (1 amount, 2 quantity 1,
// 4 quantity 2); Linie is the picture line the proposal is for.
using TBilledPosteringsforslagSignatur = bool(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang,
    int Venstre, int Top, int Flag, const TfrmStatusEfterPosteringLilleDialog::TOensket &Oensket,
    TPosteringStateCO *Postering, TOpgoerelseStateCO *Linie, const QString &Undertype);
struct TBilledPosteringsforslag : TModulTjeneste<TBilledPosteringsforslagSignatur>
{ };
struct TBilledInternOmsaetningForslag : TModulTjeneste<TBilledPosteringsforslagSignatur>
{ };
// Mode 3: the previous period's status postings.
struct TBilledRetPrimoposteringer : TModulTjeneste<bool(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang,
                                        int Venstre, int Top, const TKOVError *StartBesked, const QString &Undertype)>
{ };
// The depreciation breakdown of a picture's lines, from StartKonto; the modal result.
struct TBilledAfskrivningSpecifikation : TModulTjeneste<int(TfrmOpgorelseBillede *Owner, TKOVObjectList *Linier,
                                             const TKOVError *StartBesked, int StartKonto, const QString &Undertype)>
{ };
// The two depreciation totals; AosAss for the pictures "AOS" and "ASS".
struct TBilledAfskrivningSummer
    : TModulTjeneste<void(bool AosAss, const TKOVObjectList *Linier, const TKOVObjectList *Posteringslinier)>
{ };
// The status overview of a period; Undertype receives the picture chosen with "G&å til opgørelsesbillede"
// (empty otherwise). True when it ended with OK.
struct TBilledTilstandeOversigt : TModulTjeneste<bool(QWidget *Owner, const TKOVDate &Fra, const TKOVDate &Til,
                                      bool GaaTilTilladt, QString &Undertype)>
{ };
// The state of one picture; Suffiks is appended to the caption, Anker (or null) places the dialog.
struct TBilledTilstand : TModulTjeneste<bool(QWidget *Owner, const TKOVDate &Fra, const TKOVDate &Til,
                             const QString &Undertype, const QString &Suffiks, QWidget *Anker)>
{ };
// The VAT returns of the current member.
struct TBilledMomsOpgoerelse : TModulTjeneste<void(QWidget *Owner)>
{ };

// Every one of these services as it stands, for a test that registers fakes and puts them back.
using TGemteBilledDialoger = TGemteTjenester<TBilledIndtastPosteringer, TBilledPosteringsforslag,
    TBilledInternOmsaetningForslag, TBilledRetPrimoposteringer, TBilledAfskrivningSpecifikation,
    TBilledAfskrivningSummer, TBilledTilstandeOversigt, TBilledTilstand, TBilledMomsOpgoerelse>;
