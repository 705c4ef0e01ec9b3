#pragma once

// Declares TKontoKoblingController, the interface of its coupling dialogs and the service that makes them.
//
// The client side of account links: the active links of the current property, cached for the lookup
// that runs each time a posting line is left; the coupled postings the server derives from a posting
// and its link, shown in the coupling dialog for the user to adjust; and the lines the user accepts,
// handed back to the caller, who saves them. The cash-book grid, the split-posting dialog and the
// Control invoice screens each own one. Everything runs on the GUI thread.

#include <functional>
#include <memory>

#include <QString>

#include "controls/Q27ModulDialoger.h"

class QWidget;
class TControlFakturaDetailStateCO;
class TEksternposteringStateCO;
class TKOVDate;
class TKOVObjectList;
class TKoblingRegistreringStateCO;
class TKontokoblingStateCO;
class TQ27Grid;
class TQ27KontoNr;

// A coupling dialog as the controller drives it; the screens supply it (TKontoKoblingDialog), as the ground
// shows no screen of its own.
class IKontoKoblingDialog
{
public:
    virtual ~IKontoKoblingDialog() = default;
    // Shows the lines (the dialog's grid takes its own references) with the columns of KildeGrid (the
    // Control variant has its own and gets null); ReferenceLaast makes the "Reference" column read-only.
    virtual void VisLinier(TKOVObjectList *Linier, TQ27Grid *KildeGrid, bool ReferenceLaast) = 0;
    // Modal; true when the user accepted the lines with "Ov&erfør".
    virtual bool Udfoer() = 0;
    // The lines of the grid in their order, owned by the dialog.
    virtual TKOVObjectList *Linier() const = 0;
};

class TKontoKoblingController
{
public:
    // An account link at a posting date when two apply.
    static constexpr int ErrFlereKoblinger = 1610869;
    // The question whether to derive postings in a period that is reconciled, checked or locked.
    static constexpr int ErrPeriodeTilstand = 1610875;
    // The sub-type of a coupled posting; a posting with any sub-type derives nothing.
    static inline const QString KoblingsUndertype = QStringLiteral("KB");

    TKontoKoblingController();
    ~TKontoKoblingController();
    TKontoKoblingController(const TKontoKoblingController &) = delete;
    TKontoKoblingController &operator=(const TKontoKoblingController &) = delete;

    // The link that applies to the posting, or null; Flere is set when a second one applies too (the
    // first is still answered). Reads the links at the first call.
    TKontokoblingStateCO *FindKobling(TEksternposteringStateCO *Postering, bool &Flere);
    TKontokoblingStateCO *FindKoblingControl(
        const TKOVDate *Dato, const TQ27KontoNr *Konto, const QString &Undertype, bool &Flere);

    // Derives the coupled postings of the posting from the link and shows them with the columns of
    // KildeGrid. Answers the accepted lines (new postings without amount and quantities dropped), each
    // with a reference for the caller, or null when the user cancelled or declined the period question.
    // The posting has its reference back on every way out.
    TKOVObjectList *VisKoblinger(
        TEksternposteringStateCO *Postering, TKontokoblingStateCO *Kobling, QWidget *Ejer, TQ27Grid *KildeGrid);
    // The same for a Control invoice line; the lines answered are new TControlFakturaDetailStateCO.
    TKOVObjectList *VisKoblingerControl(
        TControlFakturaDetailStateCO *Linie, TKontokoblingStateCO *Kobling, QWidget *Ejer);

    // Reads the links again (after the link overview closed).
    void GenindlaesKoblinger();
    // The five sums over the dialog's lines.
    void BeregnSummer(const TKOVObjectList *Linier);
    // The server works out the line's VAT again; a refusal raises EKOVSaveException with the error on
    // the line.
    void GenberegnLinie(TEksternposteringStateCO *Linie);

    double SumBeloeb() const { return FSumBeloeb; }
    double SumKvantum1() const { return FSumKvantum1; }
    double SumKvantum2() const { return FSumKvantum2; }
    double SumEksklMoms() const { return FSumEksklMoms; }
    double SumMoms() const { return FSumMoms; }
    TKontokoblingStateCO *AktuelKobling() const { return FAktuelKobling; }
    TEksternposteringStateCO *OprindeligPostering() const { return FOprindeligPostering; }

    // A line without amount and quantities, which accepting drops.
    static bool ErTomPostering(const TEksternposteringStateCO *Linie);
    static bool ErTomControlDetail(const TControlFakturaDetailStateCO *Linie);

private:
    struct TKoblingListe;

    void IndlaesKoblinger();
    TKontokoblingStateCO *FindIListe(int Dato, int Konto, bool &Flere);
    // The period question; false ends the derivation.
    bool KanKobles(QChar KodeAjour, const TKOVDate *Dato);
    TKOVObjectList *HentRegistreringer(TKoblingRegistreringStateCO *Registrering, TKontokoblingStateCO *Kobling);
    TKOVObjectList *HentKoblingsPosteringer(TKontokoblingStateCO *Kobling, TEksternposteringStateCO *Postering);
    TKOVObjectList *HentKoblingsPosteringerControl(TKontokoblingStateCO *Kobling, TControlFakturaDetailStateCO *Linie);
    // Runs the dialog over the lines (released afterwards); the grid's lines when accepted, each with a
    // reference, else null.
    TKOVObjectList *KoerDialog(TKOVObjectList *Linier, QWidget *Ejer, TQ27Grid *KildeGrid, bool Control);

    static TKoblingRegistreringStateCO *PosteringTilRegistrering(TEksternposteringStateCO *Postering);
    static TKoblingRegistreringStateCO *ControlDetailTilRegistrering(TControlFakturaDetailStateCO *Linie);
    static TEksternposteringStateCO *RegistreringTilPostering(
        TKoblingRegistreringStateCO *Registrering, bool FoersteLinie, TEksternposteringStateCO *Kilde);
    static TEksternposteringStateCO *RegistreringTilControlPostering(
        TKoblingRegistreringStateCO *Registrering, bool FoersteLinie, TControlFakturaDetailStateCO *Kilde);
    static TControlFakturaDetailStateCO *PosteringTilControlDetail(TEksternposteringStateCO *Linie);

    std::unique_ptr<TKoblingListe> FKoblinger;
    double FSumBeloeb = 0;
    double FSumKvantum1 = 0;
    double FSumKvantum2 = 0;
    double FSumEksklMoms = 0;
    double FSumMoms = 0;
    TKontokoblingStateCO *FAktuelKobling = nullptr;
    TEksternposteringStateCO *FOprindeligPostering = nullptr;
};

// Makes the coupling dialog for Controller with its owner; Control selects the Control variant. Raises what
// the dialog's access check raises. The account-link screens register it.
struct TKontoKoblingDialog : TModulTjeneste<std::unique_ptr<IKontoKoblingDialog>(
                                 TKontoKoblingController &Controller, QWidget *Ejer, bool Control)>
{ };
