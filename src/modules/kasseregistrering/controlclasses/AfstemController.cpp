/*
 * Runs the server calls of a reconciliation and sorts the messages that come back.
 * HentAfstemningsLinier and CheckStatus collect an answer and pass it to VisPosteringFejl, which
 * divides it between the dialog's panel and EjerPanel. The outcome is left in HarFejl, which those
 * two methods reset before showing an answer, and in Lukkes, which nothing here resets. Along the
 * way the period proposals and the error texts feed the two dates that KanFindeFejlramte asks for.
 */
#include "modules/kasseregistrering/controlclasses/AfstemController.h"

#include <QDate>
#include <QStringList>

#include "controls/OpfriskBeroertController.h"
#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

// The listing's warnings that the dialog shows as errors of its own.
bool ErListeAdvarsel(int Code)
{
    // 1610202 lies outside the range and is handled like an ordinary message.
    return Code == 1610201 || (Code >= 1610203 && Code <= 1610206);
}

// A listing of lines gets ids of its own, so that the next listing of the same lines makes new objects
// instead of refreshing those on show, which carry the user's expected balances.
void GivNyeId(TKOVObjectList *Liste, const QString &Endelse)
{
    // Id "12" becomes "12x" in HentAfstemningsLinier and "12y" in ListSaldi, so the two listings
    // cannot share objects either. A null list is skipped.
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        auto *linie = static_cast<TKOVForretningsKlasse *>(Liste->Items(i));
        TaskBroker()->ChangeObjectID(linie, linie->ObjectID() + Endelse);
    }
}

QString Tekst(const TKOVError *Fejl)
{
    // The text is looked up on a copy, as the caller's error is const. Without a system object the
    // text the error already carries is used.
    const std::unique_ptr<TKOVError> kopi(Fejl->Clone());
    if (TSystemKlasse *system = SystemKlasse())
        system->GetErrorText(kopi.get());
    return kopi->Text();
}

} // namespace

// The panel and the form are borrowed; the controller owns just the two dates it notes.
TAfstemController::TAfstemController(int SysNummer, TfmErrorPanel *EjersPanel, QWidget *Form)
    : sysNummer(SysNummer)
    , EjerPanel(EjersPanel)
    , Ejer(Form)
{ }

// Defaulted here because the unique_ptr members need the complete TKOVDate, which the header only
// declares.
TAfstemController::~TAfstemController() = default;

bool TAfstemController::ForeslaaPeriode(int SysNummer, TKOVDate &Fra, TKOVDate &Til)
{
    TKOVDate *fra = &Fra;
    TKOVDate *til = &Til;
    MedGenforsoeg([&] { SystemKlasse()->kasseregistreringFacade()->foreslaaAfstemningPeriode(fra, SysNummer, til); });
    // Noted after the call, when Til holds the proposal.
    NoterTildato(&Til);
    return true;
}

bool TAfstemController::ForeslaaSoegePeriode(int SysNummer, TKOVDate &Fra, TKOVDate &Til)
{
    TKOVDate *fra = &Fra;
    TKOVDate *til = &Til;
    MedGenforsoeg(
        [&] { SystemKlasse()->kasseregistreringFacade()->findDefaultSoegePeriode(fra, SoegeType, SysNummer, til); });
    NoterTildato(&Til);
    return true;
}

bool TAfstemController::ForeslaaISPeriode(int SysNummer, TKOVDate &Fra, TKOVDate &Til)
{
    TKOVDate *fra = &Fra;
    TKOVDate *til = &Til;
    const auto facade = SystemKlasse()->kasseregistreringFacade();
    try {
        // After a reconnect the default search period is proposed instead.
        const TQ27CorbaFacade::TNoReadAgain standard;
        facade->foreslaaISPeriode(fra, SysNummer, til);
    } catch (const EReconnected &) {
        // Only a reconnect leads here; other failures of the first call go on to the caller.
        try {
            facade->findDefaultSoegePeriode(fra, SoegeType, SysNummer, til);
        } catch (const std::exception &) {
            return false;
        }
    }
    return true;
}

TKOVObjectList *TAfstemController::ListSaldi(int SysNummer, const TKOVDate *Fra, const TKOVDate *Til)
{
    TEjetObjektListe linier;
    MedGenforsoeg([&] {
        // Declared inside the call so that each attempt starts with null pointers; the messages
        // are dropped unseen.
        TPosteringError *fejl = nullptr;
        TPosteringError *advarsler = nullptr;
        TMultiError *spoergsmaal = nullptr;
        linier.reset(SystemKlasse()->kasseregistreringFacade()->listAfstemningsSaldi(
            fejl, Fra, advarsler, spoergsmaal, 0, SysNummer, Til));
        delete fejl;
        delete advarsler;
        delete spoergsmaal;
    });
    GivNyeId(linier.get(), QStringLiteral("y"));
    return linier.release();
}

TKOVObjectList *TAfstemController::HentAfstemningsLinier(
    int SysNummer, const TKOVDate *Fra, TfmErrorPanel *Panel, const TKOVDate *Til)
{
    if (Panel)
        Panel->RydFejl();
    HarFejl = false;
    // The first listing carries 0, that is no acceptance; a repeated one carries Accepteret.
    int svar = 0;
    TEjetObjektListe linier;
    std::unique_ptr<TPosteringError> fejl;
    std::unique_ptr<TPosteringError> advarsler;
    std::unique_ptr<TMultiError> spoergsmaal;
    for (;;) {
        try {
            MedGenforsoeg([&] {
                // The lines of an earlier call go first: the new ones take their ids.
                linier.reset();
                fejl.reset();
                advarsler.reset();
                spoergsmaal.reset();
                // The facade fills raw pointers, which pass to their owners once the call has
                // returned.
                TPosteringError *f = nullptr;
                TPosteringError *a = nullptr;
                TMultiError *s = nullptr;
                TKOVObjectList *liste = SystemKlasse()->kasseregistreringFacade()->listAfstemningsSaldi(
                    f, Fra, a, s, svar, SysNummer, Til);
                linier.reset(liste);
                fejl.reset(f);
                advarsler.reset(a);
                spoergsmaal.reset(s);
            });
        } catch (const EKOVSaveException &E) {
            // The listing ends with what came back; the refusal stays on the cash-book screen.
            if (const TKOVError *afvist = TfrmQ27::KaldetsFejl(E))
                TilfoejEjerFejl(afvist);
            // When the listing call itself refuses, linier was reset just before, so the method
            // ends with an empty list and Lukkes set.
            break;
        }
        GivNyeId(linier.get(), QStringLiteral("x"));
        if (!spoergsmaal || spoergsmaal->Count() == 0)
            break;
        svar = TOpfriskBeroertController::BekraeftAdvarsel(spoergsmaal.get());
        // Any other answer stops the questions but keeps the lines of the latest listing.
        if (svar != Accepteret)
            break;
    }
    if (fejl && fejl->Count() > 0 && Panel)
        VisPosteringFejl(fejl.get(), Panel);
    if (advarsler && advarsler->Count() > 0) {
        for (int i = 0; Panel && i < advarsler->Count(); ++i) {
            const TKOVError *advarsel = advarsler->GetError(i);
            // Only the listing's own warnings are shown here, because VisPosteringFejl skips
            // exactly these codes.
            if (!ErListeAdvarsel(advarsel->Code()))
                continue;
            if (i == 0)
                Panel->RydFejl();
            Panel->VisFejlOgPanel(advarsel, TfmErrorPanel::tyFejl, false);
        }
        // With EjerPanel as the target its shown errors are cleared first, then the remaining
        // warnings are shown and kept there.
        VisPosteringFejl(advarsler.get(), EjerPanel);
    }
    if (!linier || linier->Count() == 0)
        Lukkes = true;
    // The caller gets a list in every case, an empty one instead of null.
    return linier ? linier.release() : new TKOVObjectList;
}

void TAfstemController::UdfoerAfstemning(
    int SysNummer, const TKOVDate *Fra, const TKOVObjectList *Linier, TfmErrorPanel *Panel, const TKOVDate *Til)
{
    try {
        MedGenforsoeg([&] {
            TPosteringError *fejl = nullptr;
            TPosteringError *advarsler = nullptr;
            SystemKlasse()->kasseregistreringFacade()->udfoerAfstemning(Linier, fejl, Fra, advarsler, SysNummer, Til);
            // Messages that come back without a refusal are not shown here; CheckStatus asks for
            // the remarks separately.
            delete fejl;
            delete advarsler;
        });
    } catch (const EKOVSaveException &E) {
        // Set before the refusal is looked up, so it holds even when the exception yields no error
        // to show.
        Lukkes = true;
        // Every refusal is shown, not only the unexpected failure: the dialog closes on it.
        if (const TKOVError *afvist = TfrmQ27::KaldetsFejl(E)) {
            const std::unique_ptr<TKOVError> kopi(afvist->Clone());
            VisPosteringFejl(kopi.get(), Panel);
        }
    }
}

bool TAfstemController::CheckStatus(int SysNummer, TfmErrorPanel *Panel)
{
    std::unique_ptr<TPosteringError> fejl;
    std::unique_ptr<TPosteringError> advarsler;
    MedGenforsoeg([&] {
        TPosteringError *f = nullptr;
        TPosteringError *a = nullptr;
        SystemKlasse()->kasseregistreringFacade()->checkAfstemningsStatus(f, a, SysNummer);
        fejl.reset(f);
        advarsler.reset(a);
    });
    HarFejl = false;
    // Errors take precedence over warnings. With neither, svar is null and the next call merely
    // clears the panel.
    const TPosteringError *svar = fejl ? fejl.get() : advarsler.get();
    VisPosteringFejl(svar, Panel);
    return svar != nullptr;
}

void TAfstemController::VisPosteringFejl(const TKOVError *Fejl, TfmErrorPanel *Panel)
{
    if (Panel)
        Panel->RydFejl();
    if (!Fejl)
        return;
    const auto vis = [Panel](const TKOVError *E, int Type) {
        if (Panel)
            Panel->VisFejlOgPanel(E, Type, false);
    };
    // An error that is not a list counts as a single error whatever its severity.
    const auto *liste = dynamic_cast<const TPosteringError *>(Fejl);
    if (!liste) {
        HarFejl = true;
        vis(Fejl, TfmErrorPanel::tyFejl);
        TilfoejEjerFejl(Fejl);
        return;
    }
    for (int i = 0; i < liste->Count(); ++i) {
        const TKOVError *fejl = liste->GetError(i);
        const QStringList *tekster = fejl->AdditionalText();
        // The special codes are tested before the severity, so they reach neither Panel nor
        // HarFejl. This one closes the dialog only when it is the sole message.
        if (fejl->Code() == IntetAtAfstemme) {
            if (!AfstemningForsoegt)
                TilfoejEjerFejl(fejl);
            if (liste->Count() == 1)
                Lukkes = true;
        } else if (ErListeAdvarsel(fejl->Code())) {
            continue;
        } else if (fejl->Code() == Fejlramte && tekster && !tekster->isEmpty()) {
            // Without an additional text there is no date to note, and the message is then handled
            // by its severity below.
            NoterFejldato(tekster->first());
            TilfoejEjerFejl(fejl);
        } else if (fejl->Severity() == TKOVError::sevWarning) {
            vis(fejl, TfmErrorPanel::tyAdvarsel);
            TilfoejEjerFejl(fejl);
        } else {
            HarFejl = true;
            vis(fejl, TfmErrorPanel::tyFejl);
            TilfoejEjerFejl(fejl);
        }
    }
}

void TAfstemController::TilfoejEjerFejl(const TKOVError *Fejl)
{
    if (!EjerPanel || !Fejl)
        return;
    // Compared by final text, not by code, since one code can carry different additional texts.
    const QString tekst = Tekst(Fejl);
    for (int i = 0; i < EjerPanel->FasteFejlAntal(); ++i) {
        if (Tekst(EjerPanel->FastFejl(i)) == tekst)
            return;
    }
    EjerPanel->SaetFasteFejl(Fejl, TfmErrorPanel::tyAdvarsel, false);
}

void TAfstemController::NoterFejldato(const QString &Tekst)
{
    // Text "31-12-2999" gives year 2999, month 12 and day 31. Parts that are not numbers become 0,
    // which makes the date invalid, and it is ignored.
    const QDate dato(Tekst.mid(6, 4).toInt(), Tekst.mid(3, 2).toInt(), Tekst.mid(0, 2).toInt());
    if (!dato.isValid())
        return;
    // Year first, so that comparing the integers compares the dates: 31-12-2999 becomes 29991231,
    // the starting value that an earlier date replaces.
    const int yyyymmdd = dato.year() * 10000 + dato.month() * 100 + dato.day();
    if (!FoersteFejldato) {
        FoersteFejldato = std::make_unique<TKOVDate>();
        FoersteFejldato->SetAsInteger(29991231);
    }
    if (yyyymmdd < FoersteFejldato->AsInteger())
        FoersteFejldato->SetAsInteger(yyyymmdd);
}

void TAfstemController::NoterTildato(const TKOVDate *Dato)
{
    // The object is made even when Dato is null, and then holds the starting value 19000101.
    if (!SenesteTildato) {
        SenesteTildato = std::make_unique<TKOVDate>();
        SenesteTildato->SetAsInteger(19000101);
    }
    if (Dato && Dato->AsInteger() > SenesteTildato->AsInteger())
        SenesteTildato->SetAsInteger(Dato->AsInteger());
}

bool TAfstemController::KanFindeFejlramte() const
{
    // The search needs both ends: a faulty date from an error text and an end date from a period
    // proposal.
    return FoersteFejldato && SenesteTildato;
}
