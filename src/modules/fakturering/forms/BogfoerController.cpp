/*
 * Posts one form through repeated server calls in which the fields of FKontrol carry questions and
 * answers: a field that holds Spoerg (1000) after a call is put to the user, and an accepted
 * answer is written back into it for the next call. Bogfoer makes a new FKontrol and runs
 * Haandtryk, which alternates KaldServer with the checks until the server reports errors, no
 * question is left or the user declines. Questions worded by the server go through
 * ServerSpoergsmaal, those worded here through Momsvejledning. Udfald carries the outcome from the
 * checks to the loop and on to the caller.
 */
#include "modules/fakturering/forms/BogfoerController.h"

#include "controls/Q27Dialog.h"
#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/fakturering/businessclasses/BogfoerControlParamStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/forms/FStdCheckboxDialog.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

namespace {

using TFelt = int (TBogfoerControlParamStateCO::*)() const;
using TSaetFelt = void (TBogfoerControlParamStateCO::*)(int);

const QString kMomsIndledning = QString::fromUtf8("Vær opmærksom på følgende i momsvejledningen:");

QString MomsvejledningTekst(const QString &Citat)
{
    return kMomsIndledning + QStringLiteral("\r\n\"") + Citat + QStringLiteral("\"");
}

} // namespace

TBogfoerController::TBogfoerController() = default;

TBogfoerController::~TBogfoerController()
{
    FrigivLister();
    if (FKontrol)
        TKOVForretningsKlasse::Free(FKontrol);
}

// The pointers are set to null because the next bogfoer call may fail before it fills them; the
// destructor or the next round would otherwise delete the same lists twice.
void TBogfoerController::FrigivLister()
{
    delete FFejl;
    delete FBekraeftelser;
    delete FOevrige;
    FFejl = nullptr;
    FBekraeftelser = nullptr;
    FOevrige = nullptr;
}

void TBogfoerController::KaldServer()
{
    // Counted before the call, so a round that fails counts too, while a repeat inside GemEnGang
    // does not add to it.
    ++FKald;
    const int sysNr = SystemKlasse()->aktueltMedlemSystemNummer();
    // A posting whose answer was lost stands posted when the server holds the form so: it is not sent again.
    GemEnGang(
        [&] {
            // Inside the repeated part, so that a second attempt also starts with empty pointers
            // and no lists from the first.
            FrigivLister();
            SystemKlasse()->faktureringFacade()->bogfoer(sysNr, BlanketId, FKontrol, FFejl, FBekraeftelser, FOevrige);
        },
        [&] { return SystemKlasse()->faktureringFacade()->blanketBogfoert(sysNr, BlanketId); });
}

void TBogfoerController::Bogfoer()
{
    if (FKontrol)
        TKOVForretningsKlasse::Free(FKontrol);
    FKontrol = CreateNew<TBogfoerControlParamStateCO>();
    FKald = 0;
    // Set in advance, because an exception leaves Haandtryk without touching Udfald.
    Udfald = TUdfald::Fejlet;
    // A call that fails leaves the form as it was: its error is shown with a beep.
    TfrmQ27::KaldOgVisFejl(FejlPanel, [this] { Haandtryk(); }, {.Ryd = true, .Bip = true, .KastUdenFejl = false});
    Bogfoert = Udfald == TUdfald::Bogfoert;
}

// Each accepted question costs one more call. If the server asks about the start and then the
// invoice date, round one turns AccStartBogfoer from 1000 to 100, round two turns AccFakturaDato
// to 100 or 200, and round three finds no 1000 and ends as Bogfoert with Kald() at 3.
void TBogfoerController::Haandtryk()
{
    for (;;) {
        KaldServer();
        // Errors go before questions: with one in the list, no check runs in this round. The
        // outcome is Afvist even when there is no panel to show them in.
        if (FFejl && FFejl->Count() > 0) {
            if (FejlPanel)
                FejlPanel->VisFejlOgPanel(FFejl, TfmErrorPanel::tyFejl, true);
            Udfald = TUdfald::Afvist;
            return;
        }
        bool igen = false;
        // The order decides which question comes first when several fields hold 1000. After an
        // accepted one the rest wait for the next answer from the server.
        for (bool (TBogfoerController::*check)() : {&TBogfoerController::CheckStartBogfoerAndCallAgain,
                 &TBogfoerController::CheckSamleFakturaAndCallAgain, &TBogfoerController::CheckFakturaDatoAndCallAgain,
                 &TBogfoerController::CheckBekraeftAfluskodeKundeposteringAndCallAgain,
                 &TBogfoerController::CheckBekraeftOphaevAndCallAgain,
                 &TBogfoerController::CheckBekraeftOphaevOpgaveAndCallAgain}) {
            igen = (this->*check)();
            // A declined question ends the handshake: the user said no to posting this form.
            if (igen || Udfald == TUdfald::Fravalgt)
                break;
        }
        // A check returns false both when it was not asked and when the user declined; Udfald
        // tells the two apart, and without this test a refusal would count as posted.
        if (Udfald == TUdfald::Fravalgt)
            return;
        // No question left: the server posted the form with this call.
        if (!igen) {
            Udfald = TUdfald::Bogfoert;
            return;
        }
    }
}

bool TBogfoerController::SpoergJaNej(int Index, const QString &Titel)
{
    // A clone takes the style and title, so the error in FBekraeftelser stays as the server sent
    // it.
    const std::unique_ptr<TKOVError> spoergsmaal(FBekraeftelser->GetError(Index)->Clone());
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(Titel);
    return SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES;
}

bool TBogfoerController::ServerSpoergsmaal(
    TFelt Felt, TSaetFelt SaetFelt, const char *Metode, const QString &Titel, bool AndetSpoergsmaal)
{
    if ((FKontrol->*Felt)() != Spoerg)
        return false;
    // A question without a text cannot be put. The exception ends the handshake with Udfald still
    // at Fejlet.
    if (!FBekraeftelser || FBekraeftelser->Count() == 0)
        throw Exception(QStringLiteral("Systemfejl i TBogfoerController.%1 : Uoverensstemmelse mellem parametre")
                            .arg(QLatin1String(Metode)));
    // The second question is put only after a yes to the first and only if the server sent two;
    // with a single confirmation, one yes is enough.
    if (!SpoergJaNej(0, Titel) || (AndetSpoergsmaal && FBekraeftelser->Count() >= 2 && !SpoergJaNej(1, Titel))) {
        Udfald = TUdfald::Fravalgt;
        return false;
    }
    (FKontrol->*SaetFelt)(Accepteret);
    return true;
}

bool TBogfoerController::Momsvejledning(TFelt Felt, TSaetFelt SaetFelt, const QString &Tekst)
{
    if ((FKontrol->*Felt)() != Spoerg)
        return false;
    // The tick counts only together with OK, where it makes the field 200 instead of 100. Closing
    // the dialog in another way declines the posting, ticked or not.
    bool visIkkeIgen = false;
    if (TfrmStdCheckboxDialog::Vis(
            Ejer, Tekst, QStringLiteral("Momsvejledningen"), QStringLiteral("Vis ikke denne dialog igen."), visIkkeIgen)
        != Q27ModalResult::mrOk) {
        Udfald = TUdfald::Fravalgt;
        return false;
    }
    (FKontrol->*SaetFelt)(visIkkeIgen ? AccepteretVisIkkeIgen : Accepteret);
    return true;
}

// The one check that lets a second confirmation be asked. Like the others it reads FKontrol
// without a null test, so Bogfoer must have created it first.
bool TBogfoerController::CheckStartBogfoerAndCallAgain()
{
    return ServerSpoergsmaal(&TBogfoerControlParamStateCO::AccStartBogfoer,
        &TBogfoerControlParamStateCO::SetAccStartBogfoer, "CheckStartBogfoerAndCallAgain", QString::fromUtf8("Bekræft"),
        true);
}

bool TBogfoerController::CheckSamleFakturaAndCallAgain()
{
    return Momsvejledning(&TBogfoerControlParamStateCO::AccSamleFaktura,
        &TBogfoerControlParamStateCO::SetAccSamleFaktura,
        MomsvejledningTekst(
            QString::fromUtf8("En samle faktura kan højst omfatte leverancer inden for en kalendermåned")));
}

bool TBogfoerController::CheckFakturaDatoAndCallAgain()
{
    return Momsvejledning(&TBogfoerControlParamStateCO::AccFakturaDato, &TBogfoerControlParamStateCO::SetAccFakturaDato,
        MomsvejledningTekst(QString::fromUtf8(
            "Udstedelsesdato (fakturadato) skal være identisk med den dato, hvor fakturaen eller afregningsbilaget "
            "udskrives. Det er ikke tilladt at tilbagedatere fakturaen til leveringstidspunktet. ")));
}

bool TBogfoerController::CheckBekraeftAfluskodeKundeposteringAndCallAgain()
{
    return ServerSpoergsmaal(&TBogfoerControlParamStateCO::AccAflusKodeKundePostering,
        &TBogfoerControlParamStateCO::SetAccAflusKodeKundePostering, "CheckBekraeftAfluskodeKundeposteringAndCallAgain",
        QString::fromUtf8("Bekræft"), false);
}

bool TBogfoerController::CheckBekraeftOphaevAndCallAgain()
{
    return ServerSpoergsmaal(&TBogfoerControlParamStateCO::AccOphaevTjek,
        &TBogfoerControlParamStateCO::SetAccOphaevTjek, "CheckBekraeftOphaevAndCallAgain", QStringLiteral("Advarsel"),
        false);
}

// Last in Haandtryk's order, so it is reached only when none of the checks before it put a
// question in this round.
bool TBogfoerController::CheckBekraeftOphaevOpgaveAndCallAgain()
{
    return ServerSpoergsmaal(&TBogfoerControlParamStateCO::AccOphaevTjekOpgave,
        &TBogfoerControlParamStateCO::SetAccOphaevTjekOpgave, "CheckBekraeftOphaevOpgaveAndCallAgain",
        QStringLiteral("Advarsel"), false);
}
