/*
 * Turns figures typed on a picture's account line into postings, and opens the dialogs that belong
 * to the picture. An operation runs its body through KoerOptaget under a busy kind: SaetOptaget
 * stores pending rows, remembers the cursor and marks the grid as being updated, and Afslut rolls
 * the edit back, reloads and puts the cursor back. The bodies talk to Afslut through shared
 * fields: FIntetGemt skips the reload, FKunGenindlaes limits it, and FStartBesked carries a
 * message into a dialog. An error left on the current line makes Afslut leave the edit as it is.
 * Server saves loop over the user's confirmations and look for an already stored posting after a
 * lost answer.
 */
#include "modules/opgoerelse/forms/billeder/GenerelOpgoerelsesBilledeFunktioner.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>

#include "controls/PosteringDialogUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/LinieNoegle.h"
#include "modules/opgoerelse/forms/billeder/BilledeUnderOpdatering.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/FStatusEfterposteringerLilleDialog.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelseBilledDialoger.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelsesController.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/prisgrupper/FKonteringPrisGrupper.h"
#include "modules/opgoerelse/forms/prisgrupper/FPrisGrupper.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGruppeStartVaerdier.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PosteringGem.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

namespace {

// The proposals' key: a blank for an empty person or business code, -1 for no place or branch.
QChar FunktionsKodeTegn(QChar Kode)
{
    return Kode.isNull() ? QChar(u' ') : Kode;
}

int FunktionsKodeTal(int Kode)
{
    return Kode == KOVEmptyValue::Integer ? -1 : Kode;
}

double FunktionsVaerdi(double Vaerdi)
{
    // The empty marker is an ordinary double, so it has to become 0 before figures are subtracted
    // or negated; otherwise an unfilled field would put the marker itself into a posting.
    return Vaerdi == KOVEmptyValue::Double ? 0 : Vaerdi;
}

double FunktionsFelt(TOpgoerelseStateCO *Linie, const QString &Felt)
{
    return FunktionsVaerdi(Linie->GetPropertyByName(Felt).toDouble());
}

int FunktionsFlag(const TfrmStatusEfterPosteringLilleDialog::TOensket &Oensket)
{
    // A flag tells the dialog which quantities are to be posted. An amount of 100, a first
    // quantity of 0 and a second of 5 give FlagBeloeb | FlagKvantum2; three zeros give 0.
    return (Oensket.Beloeb != 0 ? TfrmStatusEfterPosteringLilleDialog::FlagBeloeb : 0)
        | (Oensket.Kvantum1 != 0 ? TfrmStatusEfterPosteringLilleDialog::FlagKvantum1 : 0)
        | (Oensket.Kvantum2 != 0 ? TfrmStatusEfterPosteringLilleDialog::FlagKvantum2 : 0);
}

int FunktionsSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
}

// The line's codes and account on a proposal or a posting the server makes, for the current property.
template<class TForslag>
void FunktionsLinieNoegle(TForslag *Forslag, TOpgoerelseStateCO *Linie)
{
    // Written as a template because the proposals and the posting for both bases share these
    // setters without being handled through a common type here. Empty codes are converted on the
    // way, so the raw markers for a missing place or branch don't reach the server.
    Forslag->SetkodePerson(FunktionsKodeTegn(Linie->kodePerson()));
    Forslag->SetkodeProduktionsgren(FunktionsKodeTal(Linie->produktionsgren()));
    Forslag->SetkodeSted(FunktionsKodeTal(Linie->kodeSted()));
    Forslag->SetkodeVirkprivat(FunktionsKodeTegn(Linie->kodeVirksomhed()));
    Forslag->SetkontoGrund(Linie->kontoGrund());
    Forslag->SetkontoSpec(Linie->kontoSpecifikation());
    Forslag->SetsystemNummer(FunktionsSystemNummer());
}

// The first list of those given that holds anything.
TMultiError *FoersteListe(std::initializer_list<TMultiError *> Lister)
{
    // The order of the arguments is the order of precedence, and null or empty lists are passed
    // over. The result still belongs to the caller's cleanup guard, so whoever wants to keep it
    // past the round has to clone it.
    for (TMultiError *liste : Lister) {
        if (liste && liste->Count() > 0)
            return liste;
    }
    return nullptr;
}

// The posting the server makes on the account of Kilde (a proposal or a posting), as the read-back of a lost answer
// looks for it among what the server stored since the save began. The caller frees it.
template<class TKilde>
TPosteringStateCO *ForventetPostering(TKilde *Kilde, QChar Type, QChar RegnskabsType)
{
    TPosteringStateCO *forventet = CreateNew<TPosteringStateCO>();
    TQ27KontoNr konto;
    // The base account and the specification are packed into one number, with the last two digits
    // for the specification: base 1234 and specification 5 give 123405. This holds for
    // specifications from 0 to 99.
    konto.SetAsInteger(Kilde->kontoGrund() * 100 + Kilde->kontoSpec());
    forventet->Setkontonummer(&konto);
    forventet->SetposteringsTypeKode(Type);
    forventet->SetregnskabsType(RegnskabsType);
    forventet->SetkodeSted(Kilde->kodeSted());
    forventet->SetkodeProduktionsgren(Kilde->kodeProduktionsgren());
    return forventet;
}

} // namespace

TGenerelOpgoerelsesBilledeFunktioner::TGenerelOpgoerelsesBilledeFunktioner(TfrmOpgorelseBillede *Billedform)
    : FBilledform(Billedform)
    , FGenberegning(std::make_unique<TKOVRequestHandler>())
{ }

TGenerelOpgoerelsesBilledeFunktioner::~TGenerelOpgoerelsesBilledeFunktioner()
{
    // A key may still be held if the object goes away in the middle of an operation.
    FrigivHusketLinie();
}

// Hands out a creator instead of an object, so that the variant can be chosen before the form it
// works on exists. The returned lambda makes a new object on each call, and the receiver takes it
// over.
TOpgoerelsesBilledeFunktionerKlasse TGenerelOpgoerelsesBilledeFunktioner::Klasse()
{
    return [](TfrmOpgorelseBillede *Billedform) -> TAbstraktOpgoerelsesBilledeFunktioner * {
        return new TGenerelOpgoerelsesBilledeFunktioner(Billedform);
    };
}

TOpgoerelseStateCO *TGenerelOpgoerelsesBilledeFunktioner::AktuelLinie() const
{
    // Gives null when there is no current row or the row holds another type, so callers test the
    // result before use.
    return dynamic_cast<TOpgoerelseStateCO *>(FBilledform->grPrimaerKonti->GetCurrentObject());
}

QString TGenerelOpgoerelsesBilledeFunktioner::DialogBilledKode() const
{
    return FKontokortTilstand ? FKontokortBilledKode : FBilledform->BilledKode();
}

TKOVError *TGenerelOpgoerelsesBilledeFunktioner::GemningsFejl(const EKOVSaveException &E)
{
    // The error on the object that failed comes first, then the one on the exception, and last a
    // general code, so the result is not null. It is a clone because the exception and its error
    // are gone once the catch block ends; the caller owns it.
    if (E.Object() && E.Object()->Error())
        return E.Object()->Error()->Clone();
    if (E.Error())
        return E.Error()->Clone();
    return TKOVError::CreateCode(QString(), FejlUkendtGemning, QString());
}

bool TGenerelOpgoerelsesBilledeFunktioner::GemStatuspostering(TKOVError *&Fejl, const TStatusposteringKald &Kald)
{
    // Saves through Kald at level 0 and repeats at AcceptNiveau once the user has accepted the
    // questions. The result has three outcomes: true when stored, false with Fejl set on an error,
    // and false with Fejl untouched when the user says no. Callers therefore clear Fejl first and
    // test it apart from the result.
    int niveau = 0;
    for (;;) {
        TMultiError *fejl1 = nullptr;
        TMultiError *fejl2 = nullptr;
        TMultiError *spoergsmaal = nullptr;
        // The lists are new in each round, and the guard frees them on return, on an exception and
        // on continue alike, so questions already answered are not met again in the next round.
        const auto ryd = qScopeGuard([&] {
            delete fejl1;
            delete fejl2;
            delete spoergsmaal;
        });
        try {
            Kald(fejl1, niveau, fejl2, spoergsmaal);
        } catch (const EKOVSaveException &E) {
            Fejl = GemningsFejl(E);
            return false;
        }
        // Errors are looked at before questions: there is no point in asking for confirmation of a
        // save that is refused anyway. Fejl2 wins when both lists hold something.
        if (TMultiError *liste = FoersteListe({fejl2, fejl1})) {
            Fejl = liste->Clone();
            return false;
        }
        if (spoergsmaal && spoergsmaal->Count() > 0) {
            if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal))
                return false;
            niveau = AcceptNiveau;
            continue;
        }
        return true;
    }
}

// The busy state

bool TGenerelOpgoerelsesBilledeFunktioner::SaetOptaget(int Art)
{
    // Asking for the state already held changes nothing, so ending twice does not run Afslut a
    // second time.
    if (Art == FOptaget)
        return true;
    // This runs before FOptaget is changed, so a refusal leaves the former state standing with
    // nothing to undo. Ending an operation skips the check, as it must not be held back by a row
    // that can't be stored.
    if (Art != OptagetIngen && !GemSupplerendeRaekker())
        return false;
    // The state is set before Afslut runs. Afslut processes events, and code run from there then
    // sees that the operation is over.
    FOptaget = Art;
    if (Art == OptagetIngen) {
        Afslut();
        return true;
    }
    // For these kinds a changed line leads to a message that it is not stored, which the dialogs
    // receive through FStartBesked.get(). The object stays owned here, and Afslut drops it.
    switch (Art) {
    case OptagetIndtastEfterposteringer:
    case OptagetPrisgrupperDialog:
    case OptagetRetPrimo:
    case OptagetKontrolOversigt:
    case OptagetKonteringAfPrisgrupper:
    case OptagetAfskrivningSpecifikation:
    case OptagetSkabelon:
        if (FBilledform->LinieAendret())
            FStartBesked.reset(TKOVError::CreateCode(QString(), MeddelIkkeGemt, QString()));
        break;
    default:
        break;
    }
    // Decided at the start, since FOptaget has already been reset when Afslut needs to know which
    // kind has ended.
    FKunGenindlaes = Art == OptagetKontrolOversigt;
    FBilledform->frameErrorPanel->Ryd(false);
    // The line, the column and the focus are recorded before the operation's body runs, because a
    // dialog takes the focus and a reload moves the cursor. The mark set on the grid last is taken
    // off again by the guard in Afslut.
    HuskAktuelLinie();
    FGridHavdeFokus = FBilledform->grPrimaerKonti->HarFokus();
    TBilledeUnderOpdatering::MarkerUnderOpdatering(FBilledform->grPrimaerKonti);
    return true;
}

// A modified row of a focused supplementary grid is stored before an operation starts; a refusal keeps
// the operation from starting.
bool TGenerelOpgoerelsesBilledeFunktioner::GemSupplerendeRaekker()
{
    // Either frame may be missing or of another type; the cast then gives null and it is passed
    // over.
    for (QWidget *frame :
        {FBilledform->frameSupplerendeOplysninger, FBilledform->frameTilknyttedeSupplerendeOplysninger}) {
        auto *supplerende = qobject_cast<TfmSupplerendeOplysninger *>(frame);
        if (!supplerende)
            continue;
        TQ27Grid *grid = supplerende->grSupplerendeOplysninger;
        // A changed grid without the focus does not hold the operation back; the row is stored
        // here just for the grid the user is working in.
        if (!grid->hasFocus() || !supplerende->esSupplerendeOplysninger->HasChanges())
            continue;
        bool gemt = false;
        // A row can be refused by a false result or by an exception. Both become a plain false
        // here, so SaetOptaget can stop quietly instead of letting the exception out to the menu
        // or key that started the operation.
        try {
            gemt = grid->UpdateCurrentRow();
        } catch (const EKOVSaveException &) {
            gemt = false;
        }
        if (!gemt)
            return false;
    }
    return true;
}

// The end of an operation: the edit is rolled back and the picture recalculated (reloaded only after the
// control overview, left alone after a dialog that saved nothing), unless the line kept an error. The
// reload runs after the current event, so that a commit that made the posting has finished with the line
// first.
void TGenerelOpgoerelsesBilledeFunktioner::Afslut()
{
    FStartBesked.reset();
    // Runs on each way out, the early returns included, so the grid does not stay marked as being
    // updated. The pending events are handled while that mark is still on. They are left alone
    // while the line is being stored, since they could reach the line in the middle of its own
    // commit.
    const auto frigiv = qScopeGuard([this] {
        FrigivHusketLinie();
        if (!FBilledform->GemmerLinie())
            QCoreApplication::processEvents();
        TBilledeUnderOpdatering::AfslutOpdatering();
    });
    // The flags are copied and cleared before the early return below; a value left standing would
    // decide how the next operation ends.
    const bool kunGenindlaes = FKunGenindlaes;
    const bool intetGemt = FIntetGemt;
    FKunGenindlaes = false;
    FIntetGemt = false;
    // With an error on the line there is no rollback and no reload, so the user keeps the typed
    // figures next to the message and can correct them.
    TOpgoerelseStateCO *linie = AktuelLinie();
    if (linie && linie->Error())
        return;
    if (!FBilledform->GemmerLinie())
        FBilledform->esPrimaerkonti->Rollback();
    const bool fokus = FGridHavdeFokus || FKontokortTilstand;
    // The guard gives up the member's reference when this method returns, but the restore may run
    // later. The extra reference belongs to the shared pointer below, whose deleter frees it after
    // the last closure is gone.
    if (FHusketNoegle)
        FHusketNoegle->IncRefCount();
    using TNoegle = std::shared_ptr<TKontoNummer14CifretStateCO>;
    // A shared pointer made from a null pointer with its own deleter still calls that deleter,
    // hence the test for an operation that remembered no line.
    const auto frigivNoegle = [](TKontoNummer14CifretStateCO *N) {
        if (N)
            N->Free();
    };
    const TNoegle noegle(FHusketNoegle, frigivNoegle);
    const QChar type = FHusketRegnskabstype;
    const int kolonne = FHusketKolonne;
    const bool enterFlytter = FEnterFlytter;
    // The closures run from the event loop, when the form may have been closed. The guarded
    // pointer then reads as null, and they return without touching it.
    const QPointer<TfrmOpgorelseBillede> billede(FBilledform);
    // Back on the remembered line, or on the line and column a key that stored the line (Down, Tab) went on to.
    const auto genskab = [billede, noegle, type, kolonne, fokus, enterFlytter](
                             const TNoegle &Videre, QChar VidereType, int VidereKolonne) {
        // A column of -1 or a missing key means that the grid did not have the focus at the start,
        // so the cursor is left where it is.
        if (!billede || !noegle || kolonne < 0)
            return;
        TQ27Grid *grid = billede->grPrimaerKonti;
        // Looks the line up by key, since its position may have changed with the reload. The list
        // index counts from 0 below the heading: index 4 with one fixed row is grid row 5. A line
        // that is gone gives a negative index; the cursor then stays, but the focus is still put
        // back.
        const int indeks
            = FindLinieIndeks(grid->GetObjectList(), Videre ? Videre.get() : noegle.get(), Videre ? VidereType : type);
        if (indeks >= 0) {
            grid->SetRow(indeks + grid->FixedRows());
            grid->SetCol(Videre ? VidereKolonne : kolonne);
            // Enter stored the line and moves on from it; within its store it does so itself.
            if (!Videre && enterFlytter && !grid->EnterFlytter())
                grid->GaaTilNaesteLinie();
        }
        // The editor that has the focus keeps it: handed on from the grid it would lose the marking of its
        // text, and the first key typed next would go behind the figure shown instead of replacing it.
        if (fokus && grid->isVisible() && !grid->HarFokus())
            grid->setFocus();
    };
    // Nothing was stored, so the figures on the server are unchanged and the cursor can go back at
    // once without a reload. The null key selects the remembered line rather than a later one.
    if (intetGemt) {
        genskab(nullptr, QChar(), -1);
        return;
    }
    // The restore waits for the deferred load that the reload posts; the grid takes no keys until it has run.
    std::shared_ptr<void> genskabt = TBilledeUnderOpdatering::VentPaaGenskab();
    // The work is split into two requests: the first reloads, and the second, posted from within
    // it, restores the cursor after the load that the reload itself posts. Both hold genskabt, so
    // the grid is released when the last of them is gone, also if the form has closed or the
    // restore is dropped.
    FGenberegning->PostRequest(new TKOVFunctionRequest([this, billede, kunGenindlaes, genskab, genskabt, noegle,
                                                           enterFlytter, frigivNoegle] {
        if (!billede)
            return;
        TQ27Grid *grid = billede->grPrimaerKonti;
        TNoegle videre;
        QChar videreType;
        const int videreKolonne = grid->Col();
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grid->GetCurrentObject());
        // The cursor may have moved since the operation began, when a key both stored the line and
        // left it. Its present line is copied as a key before Genberegn reloads the list. After
        // Enter this is left out, because genskab makes that move itself from the remembered line.
        if (noegle && !enterFlytter && linie) {
            videre = TNoegle(CreateNew<TKontoNummer14CifretStateCO>(), frigivNoegle);
            videreType = GemLinieNoegle(linie, videre.get());
        }
        billede->Genberegn(kunGenindlaes ? 0 : 1);
        // When the picture reports a first account with an error, the remembered position is given
        // up so that it does not take the cursor away from there.
        if (!billede->HarFoersteFejlKonto())
            FGenberegning->PostRequest(new TKOVFunctionRequest([genskab, genskabt, videre, videreType, videreKolonne] {
                genskab(videre, videreType, videreKolonne);
            }));
    }));
}

void TGenerelOpgoerelsesBilledeFunktioner::AfslutEfterFejl()
{
    // Cleans up after a failed operation. An exception from the cleanup is swallowed, and the
    // state is set to idle by hand; left busy, SaetOptaget would take the next request for the
    // same kind as already started.
    try {
        SaetOptaget(OptagetIngen);
    } catch (const std::exception &) {
        // The operation's own failure is the one that passes on.
        FOptaget = OptagetIngen;
    }
}

void TGenerelOpgoerelsesBilledeFunktioner::HuskAktuelLinie()
{
    // The former key is released first, which also resets the column to -1. If the test below then
    // returns early, Afslut finds no position to restore.
    FrigivHusketLinie();
    TQ27Grid *grid = FBilledform->grPrimaerKonti;
    if (!grid->HarFokus() && !FKontokortTilstand)
        return;
    if (TOpgoerelseStateCO *linie = AktuelLinie()) {
        // A copy of the key is kept instead of the line itself, because the line has to be found
        // again in the list as it stands after the reload. GemLinieNoegle fills the copy and
        // returns the accounting type, which is the other half of the identity.
        FHusketNoegle = CreateNew<TKontoNummer14CifretStateCO>();
        FHusketRegnskabstype = GemLinieNoegle(linie, FHusketNoegle);
    }
    FHusketKolonne = grid->Col();
    FEnterFlytter = grid->EnterFlytter();
}

void TGenerelOpgoerelsesBilledeFunktioner::FrigivHusketLinie()
{
    // Gives up this object's own reference; a restore still waiting in Afslut holds one of its
    // own. Clearing the pointer makes a second call harmless.
    if (FHusketNoegle)
        FHusketNoegle->Free();
    FHusketNoegle = nullptr;
    FHusketKolonne = -1;
}

// Proposals and the posting dialogs

double TGenerelOpgoerelsesBilledeFunktioner::GruppefeltVaerdi(int Gruppe, int Kvantitet, TOpgoerelseStateCO *Linie)
{
    // Gives the difference to post, not the figure shown: 1200 typed over a computed 1000 gives
    // 200, and 900 gives -100. A field that was not changed gives 0, as does a group that has no
    // field for the quantity asked for.
    const QString felt = TPosteringsGruppeFunktioner::Felt(Gruppe, Kvantitet);
    if (!Linie || felt.isEmpty() || !TPosteringsGruppeFunktioner::ErAendret(Linie, felt))
        return 0;
    // The dialogs post the desired value on the line's own account: whichever figure was typed, the line moves
    // by what was typed over the computed one, and so shows the typed figure once it is posted.
    return FunktionsFelt(Linie, felt) - FunktionsFelt(Linie, TPosteringsGruppeFunktioner::Beregnet(felt));
}

// Starts a proposal in one of two ways: from a posting when FKontokortTilstand is set, otherwise
// from the current line, where the changed fields decide which group of figures is posted. The
// result tells whether the dialog step was carried through; Gemt tells whether anything was
// stored.
bool TGenerelOpgoerelsesBilledeFunktioner::ForeslaaEfterposteringer(
    int Art, bool Streng, bool &Gemt, TPosteringStateCO *Postering)
{
    Gemt = false;
    if (FKontokortTilstand) {
        if (!Postering)
            return false;
        // DialogTrin works on a line, so a temporary one is filled with the account and codes of
        // the posting and freed afterwards. Group 0 and the empty changes in the call have no
        // effect, because the amounts are taken from the posting.
        TOpgoerelseStateCO *linie = CreateNew<TOpgoerelseStateCO>();
        const auto frigiv = qScopeGuard([linie] { linie->Free(); });
        linie->SetkontoGrund(Postering->kontoGrundkonto());
        linie->SetkontoSpecifikation(Postering->kontoSpecifikation());
        linie->SetkodeVirksomhed(Postering->kodeVirkprivat());
        linie->SetkodePerson(Postering->kodePerson());
        linie->SetkodeSted(Postering->kodeSted());
        linie->Setproduktionsgren(Postering->kodeProduktionsgren());
        return DialogTrin(linie, 0, Gemt, true, Art, {}, Postering);
    }
    TOpgoerelseStateCO *linie = AktuelLinie();
    if (!linie)
        return false;
    TQ27Grid *grid = FBilledform->grPrimaerKonti;
    // Moves a figure still in the cell editor over to the line. Without it, the comparison for
    // changed fields below would miss what was typed last.
    grid->UpdateCurrentCell();
    if (linie->ObjectID().startsWith(QStringLiteral("[NEW]")))
        FBilledform->KontrollerNyLinie(linie);

    const TPosteringsGruppeFunktioner::TAendringer aendringer = TPosteringsGruppeFunktioner::AendredeFelter(linie);
    // The first changed group is the one to post. With changes in groups 1 and 3 the loop stops at
    // 1, and TjekAndreGrupper then gets the changes to judge the other groups and may set an
    // error.
    int gruppe = -1;
    for (int g = 0; g < TPosteringsGruppeFunktioner::Grupper && gruppe < 0; ++g) {
        if (aendringer[std::size_t(g)] != 0)
            gruppe = g;
    }
    bool brugAendringer = true;
    TKOVError *fejl = nullptr;
    if (gruppe >= 0) {
        TPosteringsGruppeFunktioner::TjekAndreGrupper(gruppe, aendringer, fejl);
    } else if (Art == 0 && Streng) {
        fejl = TKOVError::CreateCode(QString(), 0, QStringLiteral("Forslag til efterposteringer kan ikke kaldes"));
    } else {
        // With nothing typed, the column under the cursor points out the group, and its shown
        // figures are used instead of differences. In a column outside the groups, group 2 is used
        // with brugAendringer still true, so the proposed values are 0.
        const TObjectColumn *kolonne = grid->GetColumnByGridCol(grid->Col());
        int kvantitet = 0;
        if (kolonne && TPosteringsGruppeFunktioner::FindFelt(kolonne->PropertyName, gruppe, kvantitet)) {
            brugAendringer = false;
        } else {
            gruppe = 2;
        }
    }
    if (fejl) {
        linie->SetError(fejl);
        // While the line is being stored, the exception is what stops the commit; the error is
        // already on the line for the one who catches it. Outside a commit there is nothing to
        // stop, and the error is shown in the panel instead.
        if (FBilledform->GemmerLinie())
            throw EKOVSaveException(linie);
        TfrmQ27::VisFejl(FBilledform->frameErrorPanel, fejl);
        grid->SetRow(grid->Row());
        return false;
    }
    const bool resultat = DialogTrin(linie, gruppe, Gemt, brugAendringer, Art, aendringer, nullptr);
    // Lets pending events run before the focus is moved, and the grid is tested afterwards since
    // it may have been hidden or disabled by them.
    QCoreApplication::processEvents();
    if (grid->isVisible() && grid->isEnabled())
        grid->setFocus();
    return resultat;
}

bool TGenerelOpgoerelsesBilledeFunktioner::DialogTrin(TOpgoerelseStateCO *Linie, int Gruppe, bool &Gemt,
    bool BrugAendringer, int Art, const TPosteringsGruppeFunktioner::TAendringer &Aendringer,
    TPosteringStateCO *Postering)
{
    Gemt = false;
    bool resultat = false;
    KoerOptaget(OptagetForslag, [&] {
        // Set by a guard inside the body, so that it is in place before the operation ends, also
        // after an exception or the early return below. A cancelled dialog thereby ends without a
        // reload.
        const auto intetGemt = qScopeGuard([this, &Gemt] { FIntetGemt = !Gemt; });
        TfrmStatusEfterPosteringLilleDialog::TOensket oensket;
        QString undertype;
        if (Postering) {
            // The signs are turned, so the proposal offsets the chosen posting: an amount of 250
            // proposes -250. An empty figure counts as 0 and sets no flag.
            oensket.Beloeb = -FunktionsVaerdi(Postering->belob());
            oensket.Kvantum1 = -FunktionsVaerdi(Postering->kvantum1Postering());
            oensket.Kvantum2 = -FunktionsVaerdi(Postering->kvantum2Postering());
            undertype = FKontokortBilledKode;
        } else if (Art != 0 || Aendringer[std::size_t(Gruppe)] != 0) {
            // The order must follow the quantity index used by GruppefeltVaerdi and Felt: 0 is the
            // amount, 1 the first quantity and 2 the second. When BrugAendringer is false, the
            // shown figure is proposed with the opposite sign, so 400 becomes -400.
            double *vaerdier[] = {&oensket.Beloeb, &oensket.Kvantum1, &oensket.Kvantum2};
            for (int k = 0; k < TPosteringsGruppeFunktioner::Kvantiteter; ++k) {
                *vaerdier[k] = BrugAendringer ? GruppefeltVaerdi(Gruppe, k, Linie)
                                              : -FunktionsFelt(Linie, TPosteringsGruppeFunktioner::Felt(Gruppe, k));
            }
            // The error is placed on the line before the throw, so that Afslut finds it there and
            // keeps the edit instead of rolling it back.
            if (oensket.Beloeb >= StoersteBeloeb) {
                Linie->SetError(TKOVError::CreateCode(QString(), FejlForStortBeloeb, QString()));
                throw EKOVSaveException(Linie);
            }
            undertype = FBilledform->BilledKode();
        } else {
            // Kind 0 without a change in the group has nothing to post. The edit is dropped, and
            // both the result and Gemt stay false.
            FBilledform->esPrimaerkonti->Rollback();
            FBilledform->grPrimaerKonti->SetRow(FBilledform->grPrimaerKonti->Row());
            return;
        }
        const int flag = FunktionsFlag(oensket);
        const int skriveAdgang = FBilledform->GetSkriveAdgang();
        if (Art == 0) {
            // Kind 0 opens the small dialog directly. Kinds 1 and 2 go through functions
            // registered elsewhere; if none is registered, no dialog opens and Gemt stays false.
            TfrmStatusEfterPosteringLilleDialog::SlutPostering(
                FBilledform, Postering, skriveAdgang, -1, Gemt, flag, oensket, Linie);
        } else if (Art == 1 && Tjeneste<TBilledPosteringsforslag>()) {
            Gemt = Tjeneste<TBilledPosteringsforslag>()(
                FBilledform, FBilledform, skriveAdgang, 5, 20, flag, oensket, Postering, Linie, undertype);
        } else if (Art == 2 && Tjeneste<TBilledInternOmsaetningForslag>()) {
            Gemt = Tjeneste<TBilledInternOmsaetningForslag>()(
                FBilledform, FBilledform, skriveAdgang, 5, 20, flag, oensket, Postering, Linie, undertype);
        }
        // Done after a cancelled dialog too, as the typed figure was just a way of stating the
        // wish. The temporary line made from a posting has no computed figures to go back to.
        if (!Postering) {
            // The line shows the computed figures again; the reload brings the posted ones.
            static const char *const kBeregnedeFelter[][2] = {
                {"ultimoBelob", "beregnetUltimoBelob"},
                {"omsaetningBelob", "beregnetOmsaetningBelob"},
                {"ultimoKvantum1", "beregnetUltimoKvantum1"},
                {"ultimoDiverseSuppl", "beregnetultimoDiverseSuppl"},
                {"saldoBelob", "beregnetSaldoBelob"},
                {"saldoKvantum1", "beregnetSaldoKvantum1"},
            };
            // The pairs are looked up by name at run time, so a misspelling is not caught by the
            // compiler. The small u in beregnetultimoDiverseSuppl matches the property's own
            // accessor.
            for (const auto &felt : kBeregnedeFelter)
                Linie->SetPropertyByName(
                    QString::fromLatin1(felt[0]), Linie->GetPropertyByName(QString::fromLatin1(felt[1])));
        }
        resultat = true;
    });
    return resultat;
}

void TGenerelOpgoerelsesBilledeFunktioner::IndtastEfterposteringer(
    TOpgoerelseStateCO *Linie, TPosteringStateCO *Postering)
{
    KoerOptaget(OptagetIndtastEfterposteringer, [&] {
        // An unregistered dialog comes back as an empty function, which must be tested before the
        // call. Nothing can have been stored then, so the reload is skipped.
        const TBilledIndtastPosteringer::TFunktion &vis = Tjeneste<TBilledIndtastPosteringer>();
        if (!vis) {
            FIntetGemt = true;
            return;
        }
        // The account is passed on just when the grid has the focus; with the cursor elsewhere,
        // the current line says nothing about what the user is looking at, and the dialog gets
        // null.
        const TQ27KontoNr *konto = Linie && FBilledform->grPrimaerKonti->hasFocus() ? Linie->kontonummer() : nullptr;
        const bool aendret = vis(FBilledform, FBilledform, FBilledform->GetSkriveAdgang(), 5, 20, FStartBesked.get(),
            Postering, konto, DialogBilledKode());
        FIntetGemt = !aendret;
    });
}

void TGenerelOpgoerelsesBilledeFunktioner::RetPrimo()
{
    KoerOptaget(OptagetRetPrimo, [&] {
        const TBilledRetPrimoposteringer::TFunktion &vis = Tjeneste<TBilledRetPrimoposteringer>();
        if (!vis) {
            FIntetGemt = true;
            return;
        }
        // This dialog gives no answer about changes, so FIntetGemt stays false and the picture is
        // recalculated when it closes.
        vis(FBilledform, FBilledform, FBilledform->GetSkriveAdgang(), 5, 20, FStartBesked.get(), DialogBilledKode());
    });
}

// Postings the server makes

bool TGenerelOpgoerelsesBilledeFunktioner::DanSkjultStatuspostering(TOpgoerelseStateCO *Linie, TKOVError *&Fejl,
    const TStatusposteringUdfyld &Udfyld, TAbstraktLinievisFunktionskalder *Ejer)
{
    // Cleared here because GemStatuspostering leaves Fejl alone when the user declines a question.
    // False with a null Fejl then means a refusal by the user or a missing line, not an error.
    Fejl = nullptr;
    if (!Linie)
        return false;
    bool gemt = false;
    KoerOptaget(OptagetStatuspostering, [&] {
        TForeslagStatusposteringStateCO *forslag = CreateNew<TForeslagStatusposteringStateCO>();
        const auto frigiv = qScopeGuard([forslag] { forslag->Free(); });
        // The proposal carries the movement, not the new balance: a typed 1500 against a computed
        // 1200 sends 300. The quantities follow the same rule.
        forslag->Setbelob(
            FunktionsFelt(Linie, QStringLiteral("ultimoBelob")) - FunktionsVaerdi(Linie->beregnetUltimoBelob()));
        forslag->Setkvantum1(
            FunktionsFelt(Linie, QStringLiteral("ultimoKvantum1")) - FunktionsVaerdi(Linie->beregnetUltimoKvantum1()));
        forslag->Setkvantum2(
            FunktionsFelt(Linie, QStringLiteral("ultimoKvantum2")) - FunktionsVaerdi(Linie->beregnetUltimoKvantum2()));
        forslag->Setid(QString());
        FunktionsLinieNoegle(forslag, Linie);
        forslag->SetregnskabsType(Linie->regnskabstype());
        // Runs after the standard values, so it can replace them, and before the expected posting
        // is built, so that the search after a lost answer uses the account and codes really sent.
        if (Udfyld)
            Udfyld(Ejer, forslag, Linie);

        // After a lost answer the status posting is looked for among what the server stored on the line's account
        // since, before the proposal is sent again.
        TPosteringStateCO *forventet = ForventetPostering(forslag, QLatin1Char('U'), forslag->regnskabsType());
        const auto frigivForventet = qScopeGuard([forventet] { forventet->Free(); });
        // Made once, outside the confirmation rounds, so that the rounds share the same starting
        // point when looking for what was stored.
        TPosteringGem gem(forventet);
        gemt = GemStatuspostering(
            Fejl, [&](TMultiError *&Fejl1, int Niveau, TMultiError *&Fejl2, TMultiError *&Spoergsmaal) {
                gem.Gem([&] {
                    SystemKlasse()->posteringerFacade()->autoGenererStatuspostering(
                        Fejl1, forslag, Niveau, Fejl2, Spoergsmaal);
                });
            });
        // The caller takes over Fejl, so the line gets its own copy. The error on the line also
        // makes Afslut leave the typed figures standing.
        if (Fejl)
            Linie->SetError(Fejl->Clone());
    });
    return gemt;
}

void TGenerelOpgoerelsesBilledeFunktioner::SendEfterpostering(TForeslagEfterposteringStateCO *Forslag, int Niveau,
    TMultiError *&Droppes, TMultiError *&Spoergsmaal, TMultiError *&IkkeVist, TMultiError *&Fejl)
{
    // The facade takes the lists in another order than this method: Fejl comes before IkkeVist and
    // Spoergsmaal. They share one type, so a swap would compile and a question would be treated as
    // an error.
    SystemKlasse()->posteringerFacade()->autoGenererEfterpostering(
        Droppes, Forslag, Niveau, Fejl, IkkeVist, Spoergsmaal);
}

// Asks the server to make an adjusting posting and falls back on the dialog when it leaves that to
// the user. True means that the posting was made or the dialog was shown; false means a missing
// line or an error in Fejl. Fejl must be null or own its object on entry, since a former error is
// deleted when a new one is set.
bool TGenerelOpgoerelsesBilledeFunktioner::GenererEfterpostering(
    TOpgoerelseStateCO *Linie, const QString &Felt, TKOVError *&Fejl, TEfterposteringSetterKlasse Setter)
{
    if (!Linie)
        return false;
    bool resultat = false;
    KoerOptaget(OptagetEfterpostering, [&] {
        const TTimeglas timeglas;
        // The proposal identifies the account by its two separate parts, so a line holding just
        // the combined account number has them filled in first.
        if (Linie->kontoGrund() == 0 && Linie->kontonummer()) {
            Linie->SetkontoGrund(Linie->kontonummer()->GetGrundkonto());
            Linie->SetkontoSpecifikation(Linie->kontonummer()->GetSpecifikation());
        }
        TForeslagEfterposteringStateCO *forslag = CreateNew<TForeslagEfterposteringStateCO>();
        const auto frigiv = qScopeGuard([forslag] { forslag->Free(); });
        FunktionsLinieNoegle(forslag, Linie);
        forslag->SetregnskabsType(Linie->regnskabstype());
        // Starts as -1 for no counter-account; Setter may put one in. It is used further down, if
        // the dialog has to be opened.
        int modkonto = -1;
        if (Setter)
            Setter(forslag, Linie, modkonto, Felt);
        // After a lost answer the adjusting posting the server makes is looked for among what it stored on the
        // line's account since, before the proposal is sent again.
        TPosteringStateCO *forventet = ForventetPostering(forslag, QLatin1Char('E'), forslag->regnskabsType());
        const auto frigivForventet = qScopeGuard([forventet] { forventet->Free(); });
        TPosteringGem gem(forventet);

        // Only a normal answer counts as made: a lost connection leaves its error on the line.
        bool gemt = false;
        // The loop ends in one of three ways: gemt is true, linieFejl is set, or neither. The last
        // one is not a failure but sends the proposal on to the dialog.
        TKOVError *linieFejl = nullptr;
        int niveau = 0;
        for (;;) {
            TMultiError *droppes = nullptr;
            TMultiError *spoergsmaal = nullptr;
            TMultiError *ikkeVist = nullptr;
            TMultiError *fejl = nullptr;
            const auto ryd = qScopeGuard([&] {
                delete droppes;
                delete spoergsmaal;
                delete ikkeVist;
                delete fejl;
            });
            try {
                // The check of a new line stands inside the try block so that its refusal is
                // handled like a refused save and ends up on the line.
                if (Linie->ObjectID().startsWith(QStringLiteral("[NEW]")))
                    FBilledform->KontrollerNyLinie(Linie);
                gem.Gem([&] { SendEfterpostering(forslag, niveau, droppes, spoergsmaal, ikkeVist, fejl); });
            } catch (const EKOVSaveException &E) {
                // The particular exceptions are caught before the general one, which would
                // otherwise take them first and report an unknown server error instead of a lost
                // connection.
                linieFejl = GemningsFejl(E);
                break;
            } catch (const EReconnected &) {
                // The session was re-created under the repeat too.
                linieFejl = TKOVError::CreateCode(QString(), TQ27CorbaFacade::ErrConnectionLost, QString());
                break;
            } catch (const ENoConnection &) {
                linieFejl = TKOVError::CreateCode(QString(), TQ27CorbaFacade::ErrConnectionLost, QString());
                break;
            } catch (const std::exception &) {
                linieFejl = TKOVError::CreateCode(QString(), TQ27CorbaFacade::ErrUnknownServerError, QString());
                break;
            }
            if (FoersteListe({droppes}))
                break;
            // Saying no here does not give up the posting: the loop ends without an error, and the
            // dialog opens with the same figures. A yes sends the proposal again at AcceptNiveau.
            if (FoersteListe({spoergsmaal})) {
                if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal))
                    break;
                niveau = AcceptNiveau;
                continue;
            }
            if (FoersteListe({ikkeVist}))
                break;
            // This list alone counts as an error. It is cloned because the guard frees the list as
            // soon as the loop is left.
            if (TMultiError *liste = FoersteListe({fejl})) {
                linieFejl = liste->Clone();
                break;
            }
            gemt = true;
            break;
        }
        if (gemt) {
            resultat = true;
            return;
        }
        if (linieFejl) {
            // The line and the caller get one object each, so that neither frees the other's.
            Linie->SetError(linieFejl->Clone());
            delete Fejl;
            Fejl = linieFejl;
            return;
        }
        // The server leaves this posting to the user.
        TfrmStatusEfterPosteringLilleDialog::TOensket oensket;
        // The figures and the account are taken from the proposal rather than the line, as Setter
        // may have changed them. A proposed amount of 0 with a quantity of 3 opens the dialog with
        // FlagKvantum1 alone.
        oensket.Beloeb = FunktionsVaerdi(forslag->belob());
        oensket.Kvantum1 = FunktionsVaerdi(forslag->antal());
        const int flag = (oensket.Beloeb != 0 ? TfrmStatusEfterPosteringLilleDialog::FlagBeloeb : 0)
            | (oensket.Kvantum1 != 0 ? TfrmStatusEfterPosteringLilleDialog::FlagKvantum1 : 0);
        TKontoNummer14CifretStateCO *konto = CreateNew<TKontoNummer14CifretStateCO>();
        const auto frigivKonto = qScopeGuard([konto] { konto->Free(); });
        konto->SetkontoGrundKonto(forslag->kontoGrund());
        konto->SetkontoSpecifikation(forslag->kontoSpec());
        konto->SetkodeSted(forslag->kodeSted());
        konto->SetkodeProduktionsGren(forslag->kodeProduktionsgren());
        konto->SetkodeVirkPrivat(forslag->kodeVirkprivat());
        konto->SetkodePerson(forslag->kodePerson());
        // Whether the user stored anything in the dialog is not passed on. FIntetGemt is left
        // false, so the picture is recalculated in either case.
        bool posted = false;
        TfrmStatusEfterPosteringLilleDialog::SlutPosteringForKonto(FBilledform, QString(),
            FBilledform->GetSkriveAdgang(), modkonto, posted, flag, oensket, forslag->regnskabsType(), konto,
            KOVEmptyValue::Integer);
        resultat = true;
    });
    return resultat;
}

// Builds a complete status posting here and saves it, instead of sending a proposal for the server
// to work out. It moves the first quantity alone; amount and second quantity are 0. As in
// DanSkjultStatuspostering, false with a null Fejl means that the user declined or there was no
// line.
bool TGenerelOpgoerelsesBilledeFunktioner::GemKvantum1Statuspostering(TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    Fejl = nullptr;
    if (!Linie)
        return false;
    bool gemt = false;
    KoerOptaget(OptagetKvantum1Statuspostering, [&] {
        TSystemKlasse *system = SystemKlasse();
        TPosteringStateCO *postering = CreateNew<TPosteringStateCO>();
        const auto frigiv = qScopeGuard([postering] { postering->Free(); });
        postering->Setkontonummer(Linie->kontonummer());
        postering->SetkontoGrundkonto(Linie->kontoGrund());
        postering->SetkontoSpecifikation(Linie->kontoSpecifikation());
        // The posting holds the movement: 12 typed against a computed 10 gives 2.
        postering->Setkvantum1Postering(
            FunktionsFelt(Linie, QStringLiteral("ultimoKvantum1")) - FunktionsVaerdi(Linie->beregnetUltimoKvantum1()));
        postering->Setkvantum2Postering(0);
        postering->Setbelob(0);
        postering->SetkodeVirkprivat(Linie->kodeVirksomhed());
        postering->SetkodePerson(Linie->kodePerson());
        postering->SetkodeSted(Linie->kodeSted());
        postering->SetkodeProduktionsgren(Linie->produktionsgren());
        postering->SetbilagPostering(0);
        postering->SetregnskabsType(Linie->regnskabstype());
        postering->SetkodeMoms(0);
        postering->SetposteringsTypeKode(QLatin1Char('U'));
        // Both dates of the posting are set to the end date of the selected period,
        // opgaveValgTildato.
        TKOVDate dato;
        dato.SetAsInteger(system->opgaveValgTildato());
        postering->SetdatoUltimo(&dato);
        postering->Setdato(&dato);

        // The same object serves as the posting to save and as the pattern to look for after a
        // lost answer, so it has to be filled in before this point.
        TPosteringGem gem(postering);
        int niveau = 0;
        for (;;) {
            TMultiError *spoergsmaal = nullptr;
            const auto ryd = qScopeGuard([&] { delete spoergsmaal; });
            try {
                gem.Gem(niveau, spoergsmaal);
            } catch (const EKOVSaveException &E) {
                // Here the error on the exception goes before the one on the object, the reverse
                // of GemningsFejl. The clone may be changed freely below without touching the
                // original.
                TKOVError *fejl = E.Error() ? E.Error()->Clone()
                    : E.Object() && E.Object()->Error()
                    ? E.Object()->Error()->Clone()
                    : TKOVError::CreateCode(QString(), FejlUkendtGemning, QString());
                if (auto *flere = dynamic_cast<TMultiError *>(fejl)) {
                    // Takes the message about a quantity-only posting out of the list, since that
                    // is exactly what is being made here. Counting down keeps the indexes valid:
                    // if items 1 and 2 both matched, deleting 1 while counting up would move the
                    // other to 1, where it would be skipped.
                    for (int i = flere->Count() - 1; i >= 0; --i) {
                        if (flere->GetError(i)->Code() == MeddelKunKvantum)
                            flere->DeleteError(i);
                    }
                }
                Fejl = fejl;
                break;
            }
            if (spoergsmaal && spoergsmaal->Count() > 0) {
                if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal))
                    break;
                niveau = AcceptNiveau;
                continue;
            }
            gemt = true;
            break;
        }
        if (Fejl)
            Linie->SetError(Fejl->Clone());
    });
    return gemt;
}

// Dialogs for the picture

void TGenerelOpgoerelsesBilledeFunktioner::KonteringAfPrisgrupper()
{
    KoerOptaget(OptagetKonteringAfPrisgrupper, [&] {
        TOpgoerelseStateCO *linie = AktuelLinie();
        // Account 0 stands for no current line or a line without an account number.
        const int konto = linie && linie->kontonummer() ? linie->kontonummer()->AsInteger() : 0;
        TfrmKonteringPrisGrupper::VisKonteringPrisGrupper(
            FBilledform, konto, FBilledform->GetSkriveAdgang(), FStartBesked.get());
    });
}

void TGenerelOpgoerelsesBilledeFunktioner::KontrollerOversigt()
{
    KoerOptaget(OptagetKontrolOversigt, [&] {
        QString valgt;
        // The guard passes on the picture code chosen in the dialog, also when the dialog ends
        // with an exception. FIntetGemt is held at false so that Afslut does reload after the
        // overview; FKunGenindlaes keeps it to a reload.
        const auto afslut = qScopeGuard([this, &valgt] {
            SaetValgtBilledKode(valgt);
            FIntetGemt = false;
        });
        int kontrolnr = 0;
        // The overview opens on the control selected in the picture's own list, or gets 0 when the
        // frame is missing or nothing is selected there.
        if (auto *frame = qobject_cast<TfmKontrolUdfald *>(FBilledform->frameKontrolUdfald)) {
            if (TKontrolUdfaldStateCO *udfald = frame->ValgtUdfald())
                kontrolnr = udfald->kontrolnr();
        }
        TfrmKontrolUdfald::VisKontrolleroversigt(
            FBilledform, false, FBilledform->BilledKode(), kontrolnr, 0, 0, true, valgt, FStartBesked.get());
    });
}

void TGenerelOpgoerelsesBilledeFunktioner::SupplerendeOplysningerDialog()
{
    KoerOptaget(OptagetSupplerendeOplysninger,
        [&] { TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(34, -1, FBilledform); });
}

void TGenerelOpgoerelsesBilledeFunktioner::PrisgrupperDialog()
{
    KoerOptaget(OptagetPrisgrupperDialog, [&] {
        // Stays null when the line uses no price group, so the dialog opens without start values.
        // When set, it lives until the dialog has returned.
        std::unique_ptr<TPrisGruppeStartVaerdier> start;
        TOpgoerelseStateCO *linie = AktuelLinie();
        if (linie && linie->anvendtPrisgruppe() != 0) {
            start = std::make_unique<TPrisGruppeStartVaerdier>(FBilledform->BilledKode());
            start->prisgruppe = linie->anvendtPrisgruppe();
            start->formel = linie->anvendtFormel();
        }
        TfrmPrisGrupper::VisPrisGrupper(FBilledform, start.get(), FBilledform->GetSkriveAdgang(), FStartBesked.get());
    });
}

void TGenerelOpgoerelsesBilledeFunktioner::PrisgruppeFraLinie(TOpgoerelseStateCO *Linie, bool GangMedAntal)
{
    if (!Linie)
        return;
    // The typed figure serves as input for the price group and must not stay on the line as a
    // balance. The guard puts the computed one back on each way out, the refusal below included,
    // but after the body has read the typed value into start.
    const auto tilbage = qScopeGuard([Linie] { Linie->SetultimoDiverseSuppl(Linie->beregnetultimoDiverseSuppl()); });
    // Without a unit price on the line there is nothing to build the price group from; the message
    // is shown and no operation is started.
    if (!Linie->enhedsprisAnvendt()) {
        TfrmQ27::VisFejl(FBilledform->frameErrorPanel, FejlIngenEnhedspris, {}, false);
        return;
    }
    KoerOptaget(OptagetPrisgruppe, [&] {
        TPrisGruppeStartVaerdiSats start(FBilledform->BilledKode());
        start.prisgruppe = Linie->anvendtPrisgruppe();
        start.formel = Linie->anvendtFormel();
        start.saetSats1 = Linie->anvendtSats1();
        start.saetSats2 = Linie->anvendtSats2();
        start.saetSats3 = Linie->anvendtSats3();
        start.saetSats4 = Linie->anvendtSats4();
        start.vaerdi = FunktionsVaerdi(Linie->ultimoDiverseSuppl());
        start.gangMedAntal = GangMedAntal;
        // The price group is first tried without a dialog. The dialog opens with the same start
        // values when OpretPrisgruppe returns false.
        if (!TOpgoerelsesBillederController::OpretPrisgruppe(Linie, &start, FBilledform->frameErrorPanel))
            TfrmPrisGrupper::VisPrisGrupper(FBilledform, &start, FBilledform->GetSkriveAdgang(), nullptr);
    });
}

void TGenerelOpgoerelsesBilledeFunktioner::PrisgruppeMedStartvaerdier(
    TOpgoerelseStateCO *Linie, const TPrisGruppeStartVaerdier *StartVaerdier)
{
    // Works like the end of PrisgruppeFraLinie, but the caller supplies the start values and keeps
    // ownership of them; the figures on the line are not touched here.
    KoerOptaget(OptagetPrisgruppe, [&] {
        if (!TOpgoerelsesBillederController::OpretPrisgruppe(Linie, StartVaerdier, FBilledform->frameErrorPanel))
            TfrmPrisGrupper::VisPrisGrupper(FBilledform, StartVaerdier, FBilledform->GetSkriveAdgang(), nullptr);
    });
}

void TGenerelOpgoerelsesBilledeFunktioner::AfskrivningSpecifikation()
{
    TOpgoerelseStateCO *linie = AktuelLinie();
    const TBilledAfskrivningSpecifikation::TFunktion &vis = Tjeneste<TBilledAfskrivningSpecifikation>();
    // Tested before the busy state is entered, so a missing line or dialog causes no rollback and
    // no reload.
    if (!linie || !vis)
        return;
    KoerOptaget(OptagetAfskrivningSpecifikation, [&] {
        const int konto = linie->kontonummer() ? linie->kontonummer()->AsInteger() : 0;
        vis(FBilledform, FBilledform->grPrimaerKonti->GetObjectList(), FStartBesked.get(), konto,
            FBilledform->BilledKode());
    });
}

void TGenerelOpgoerelsesBilledeFunktioner::AfskrivningSummer()
{
    // Runs outside KoerOptaget, so nothing is rolled back or recalculated afterwards and an edit
    // in progress stays as it is.
    const TBilledAfskrivningSummer::TFunktion &vis = Tjeneste<TBilledAfskrivningSummer>();
    if (!vis)
        return;
    const QString kode = FBilledform->BilledKode();
    // The first argument is true for the picture codes AOS and ASS and false for others. The sums
    // get both the primary accounts and the associated ones.
    vis(kode == QLatin1String("AOS") || kode == QLatin1String("ASS"), FBilledform->grPrimaerKonti->GetObjectList(),
        FBilledform->frameTilknyttedeKonti->grTilknyttedeKonti->GetObjectList());
}

// The variants

TOpgoerelsesBilledeFunktionerKlasse TSkabelon9OpgoerelsesBilledeFunktioner::Klasse()
{
    return [](TfrmOpgorelseBillede *Billedform) -> TAbstraktOpgoerelsesBilledeFunktioner * {
        return new TSkabelon9OpgoerelsesBilledeFunktioner(Billedform);
    };
}

// Sends one posting request that covers both bases. Unlike DanSkjultStatuspostering, it passes the
// quantities as shown on the line instead of differences, with a mark telling which of them were
// typed.
bool TSkabelon9OpgoerelsesBilledeFunktioner::GenererStatusposteringSkatOgDrift(
    TOpgoerelseStateCO *Linie, TKOVError *&Fejl)
{
    Fejl = nullptr;
    if (!Linie)
        return false;
    bool gemt = false;
    KoerOptaget(OptagetStatuspostering, [&] {
        TStatusposteringSkatOgDriftStateCO *postering = CreateNew<TStatusposteringSkatOgDriftStateCO>();
        const auto frigiv = qScopeGuard([postering] { postering->Free(); });
        const double kvantum1 = FunktionsFelt(Linie, QStringLiteral("ultimoKvantum1"));
        const double kvantum2 = FunktionsFelt(Linie, QStringLiteral("ultimoKvantum2"));
        postering->Setid(QString());
        postering->Setkvantum1(kvantum1);
        postering->Setkvantum2(kvantum2);
        // The mark is a star when the figure differs from the computed one: 12 against 10 gives
        // '*', 10 against 10 gives a blank. An empty computed figure is compared as 0.
        postering->Setkvantum1Indtastet(
            QLatin1Char(kvantum1 != FunktionsVaerdi(Linie->beregnetUltimoKvantum1()) ? '*' : ' '));
        postering->Setkvantum2Indtastet(
            QLatin1Char(kvantum2 != FunktionsVaerdi(Linie->beregnetUltimoKvantum2()) ? '*' : ' '));
        postering->Setundertype(Billedform()->BilledKode());
        FunktionsLinieNoegle(postering, Linie);

        // After a lost answer the status posting, which the server makes on both bases, is looked for among what
        // it stored on the line's account since, before the quantities are sent again.
        TPosteringStateCO *forventet = ForventetPostering(postering, QLatin1Char('U'), QLatin1Char('F'));
        const auto frigivForventet = qScopeGuard([forventet] { forventet->Free(); });
        TPosteringGem gem(forventet);
        gemt = GemStatuspostering(
            Fejl, [&](TMultiError *&Fejl1, int Niveau, TMultiError *&Fejl2, TMultiError *&Spoergsmaal) {
                gem.Gem([&] {
                    SystemKlasse()->posteringerFacade()->genererStatusposteringSkatOgDrift(
                        Fejl1, Niveau, Fejl2, postering, Spoergsmaal);
                });
            });
        // As with the other status postings, the line gets a copy and the caller keeps Fejl. A
        // declined question leaves both without an error.
        if (Fejl)
            Linie->SetError(Fejl->Clone());
    });
    return gemt;
}

TOpgoerelsesBilledeFunktionerKlasse TSkabelon10OpgoerelsesBilledeFunktioner::Klasse()
{
    return [](TfrmOpgorelseBillede *Billedform) -> TAbstraktOpgoerelsesBilledeFunktioner * {
        return new TSkabelon10OpgoerelsesBilledeFunktioner(Billedform);
    };
}
