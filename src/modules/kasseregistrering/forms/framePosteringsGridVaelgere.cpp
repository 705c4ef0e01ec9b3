// The pickers of the posting grid: the chart of accounts (by number and by text), VAT rates, places,
// production branches and payment types, from the menu and from F4 in their columns; and the notes.

#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/kasseregistrering/forms/frameSummer.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"

namespace {

// Both the grid's property name for F4 and the column SaetVaerdi writes to, so it has to match the
// bound property exactly.
const QString KKontonummer = QStringLiteral("kontonummer");

} // namespace

void TfmPosteringsGrid::ForbindVaelgere()
{
    const auto kommando = [this](QAction *Punkt, void (TfmPosteringsGrid::*Handling)()) {
        connect(Punkt, &QAction::triggered, this, [this, Handling] {
            LukHint(false);
            (this->*Handling)();
        });
    };
    kommando(mniKontoplan, &TfmPosteringsGrid::VaelgKontonummer);
    kommando(mniMomsSatser, &TfmPosteringsGrid::VaelgMomssats);
    kommando(mniSteder, &TfmPosteringsGrid::VaelgSted);
    kommando(mniProduktionsgrene, &TfmPosteringsGrid::VaelgProduktionsgren);
    kommando(mniBetalingsarter, &TfmPosteringsGrid::VaelgBetalingsart);
    kommando(mniNotatOversigt, &TfmPosteringsGrid::VisNotater);

    // F4 in a column runs its picker only while the picker's item is enabled.
    const auto opslag = [this](QAction *Punkt) {
        // Triggering the menu action sends F4 through the same connection as a click, so the hint
        // is hidden and the same picker runs.
        return [this, Punkt](TVisMulighederController *) {
            if (Punkt->isEnabled())
                Punkt->trigger();
        };
    };
    grPosteringer->RegistrerVisMulighed(KKontonummer, opslag(mniKontoplan));
    // The text column has no property name and is registered by its design id. It opens another
    // picker than the menu item does, so it cannot use opslag and has to test the item and hide
    // the hint itself.
    grPosteringer->RegistrerVisMulighedId(TekstKolonneDesign, [this](TVisMulighederController *) {
        if (mniKontoplan->isEnabled()) {
            LukHint(false);
            VaelgKontoMedTekst();
        }
    });
    grPosteringer->RegistrerVisMulighed(QStringLiteral("kodeMoms"), opslag(mniMomsSatser));
    grPosteringer->RegistrerVisMulighed(QStringLiteral("kodeSted"), opslag(mniSteder));
    grPosteringer->RegistrerVisMulighed(QStringLiteral("kodeProduktionsgren"), opslag(mniProduktionsgrene));
    grPosteringer->RegistrerVisMulighedId(BeKolonneDesign, opslag(mniBetalingsarter));
}

// An item depends only on whether its dialog is registered, so this has to run again if one is
// registered later. A row that cannot be edited does not disable it: the pickers still open and
// are told so through AktuelRaekkeKanRettes.
void TfmPosteringsGrid::OpdaterVaelgere()
{
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    mniMomsSatser->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Momssatser));
    mniSteder->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Steder));
    mniProduktionsgrene->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene));
    mniBetalingsarter->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter));
    mniNotatOversigt->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Notater));
}

// False without a current posting, so an empty grid lets the user look but not transfer. The null
// test must stay first, as RaekkeKanRettes is given the posting.
bool TfmPosteringsGrid::AktuelRaekkeKanRettes() const
{
    TEksternposteringStateCO *postering = AktuelPostering();
    return postering && !FSkrivebeskyttet && grPosteringer->KOVEditable() && RaekkeKanRettes(postering);
}

void TfmPosteringsGrid::SaetVaerdi(const QString &Kolonne, const std::function<void(TEksternposteringStateCO *)> &Saet)
{
    // The posting is fetched at the moment of writing; if there is none, Saet is not run. The
    // inner lambda refers to locals here, so it must be called before SaetValgtVaerdi returns.
    if (TEksternposteringStateCO *postering = AktuelPostering())
        grPosteringer->SaetValgtVaerdi(esMain, Kolonne, [&] { Saet(postering); });
}

void TfmPosteringsGrid::SaetKonto(TEksternposteringStateCO *Postering, const TQ27KontoNr &Konto, const QString &Tekst)
{
    TQ27KontoNr kopi;
    kopi.Assign(&Konto);
    Postering->Setkontonummer(&kopi);
    // The chart's text replaces only a text that came from the chart, and only while account texts
    // are shown; a text the user wrote is kept.
    if (mniVisKontotekst->isChecked() && Postering->tekstFraKontoplan())
        Postering->SettekstKontoplan(Tekst);
}

// Besides the account, the four codes are overwritten with those of the chart's record, whatever
// the posting held before.
void TfmPosteringsGrid::SaetKontoRec(
    TEksternposteringStateCO *Postering, const TQ27KontoNr &Konto, const TKontoplanRec &Rec)
{
    SaetKonto(Postering, Konto, Rec.tekst);
    Postering->SetkodeMoms(Rec.momsKode);
    Postering->SetkodeSted(Rec.kodeSted);
    Postering->SetkodeVirkprivat(Rec.kodeVirkPrivat);
    Postering->SetkodeProduktionsgren(Rec.kodeProduktionsgren);
}

void TfmPosteringsGrid::VaelgKontonummer()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const QString prefix = grPosteringer->GetKolonneTekst(KKontonummer);
    const bool overfoer = AktuelRaekkeKanRettes();
    if (FControlVariant) {
        TKontoplanRec rec;
        std::unique_ptr<TQ27KontoNr> konto;
        {
            // This is a static switch that affects account numbers everywhere, so it is on only
            // while the picker runs. The guard turns it off on an exception too, but sets it to
            // false and not to its former value, so such scopes must not be nested.
            TQ27KontoNr::SetIgnorerValidering(true);
            const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
            konto.reset(TModulDialoger::Kontoplan().VaelgKontonummerRec(prefix, overfoer, rec));
        }
        // A user with read access only can open the picker and look, but the choice is not
        // written.
        if (konto && !SystemKlasse()->readAdgang())
            SaetVaerdi(KKontonummer, [&](TEksternposteringStateCO *P) { SaetKontoRec(P, *konto, rec); });
        return;
    }
    QString tekst;
    // The picker hands over a new object, or null if nothing was chosen; the unique_ptr frees it
    // after the values have been set.
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(prefix, overfoer, tekst));
    if (konto)
        SaetVaerdi(KKontonummer, [&](TEksternposteringStateCO *P) { SaetKonto(P, *konto, tekst); });
}

void TfmPosteringsGrid::VaelgKontoMedTekst()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const TObjectColumn *kolonne = grPosteringer->GetCurrentColumn();
    auto *editor = qobject_cast<QLineEdit *>(grPosteringer->Editor());
    // Only in the text column is the editor's content a text to search for. From any other column
    // the picker starts with an empty search, so that a half-typed amount is not used.
    const bool tekstKolonne = kolonne && kolonne->PropertyName.isEmpty();
    const QString soegetekst = tekstKolonne && editor ? editor->text() : QString();
    const bool overfoer = AktuelRaekkeKanRettes();
    std::unique_ptr<TQ27KontoNr> konto;
    TKontoplanRec rec;
    if (FControlVariant)
        konto.reset(TModulDialoger::Kontoplan().VaelgKontonummerMedTekstRec(soegetekst, overfoer, rec));
    else
        konto.reset(TModulDialoger::Kontoplan().VaelgKontonummerMedTekst(soegetekst, overfoer, rec.tekst));
    if (!konto)
        return;
    if (FControlVariant && SystemKlasse()->readAdgang())
        return;
    // The grid may have closed or changed its editor while the picker was open, so the old pointer
    // is used only if it is still the current one. The search text is cleared so that it does not
    // end up as the posting's text.
    if (editor && editor == grPosteringer->Editor())
        editor->clear();
    SaetVaerdi(KKontonummer, [&](TEksternposteringStateCO *P) {
        if (FControlVariant) {
            SaetKontoRec(P, *konto, rec);
            return;
        }
        TQ27KontoNr kopi;
        kopi.Assign(konto.get());
        P->Setkontonummer(&kopi);
        // Unlike SaetKonto, this drops the posting's own text, since what was typed served as the
        // search; the chart's text then takes its place if account texts are shown.
        P->SettekstPostering(QString());
        if (mniVisKontotekst->isChecked())
            P->SettekstKontoplan(rec.tekst);
    });
}

void TfmPosteringsGrid::VaelgMomssats()
{
    int kode = 0;
    // The registration is tested first, so the picker is not called without its dialog, and kode
    // is written only when the picker reports a choice.
    if (TModulDialoger::ErRegistreret(TModulDialog::Momssatser)
        && TModulDialoger::VaelgMomsKode(this, AktuelRaekkeKanRettes(), 1, kode))
        SaetVaerdi(QStringLiteral("kodeMoms"), [kode](TEksternposteringStateCO *P) { P->SetkodeMoms(kode); });
}

void TfmPosteringsGrid::VaelgSted()
{
    int kode = 0;
    bool aendret = false;
    if (TModulDialoger::ErRegistreret(TModulDialog::Steder)
        && TModulDialoger::VaelgStedKode(
            this, nullptr, AktuelRaekkeKanRettes(), false, QLatin1Char('E'), kode, aendret))
        SaetVaerdi(QStringLiteral("kodeSted"), [kode](TEksternposteringStateCO *P) { P->SetkodeSted(kode); });
}

void TfmPosteringsGrid::VaelgProduktionsgren()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene))
        return;
    const QString nummer = grPosteringer->GetKolonneTalTekst(QStringLiteral("kodeProduktionsgren"), 4);
    bool aendret = false;
    const int gren = TModulDialoger::VaelgProduktionsgren(nummer, QLatin1Char('E'), AktuelRaekkeKanRettes(), aendret);
    // A negative number means nothing was chosen. 0 is written, and UkendtKode counts it as an
    // empty code, so it clears the branch.
    if (gren >= 0)
        SaetVaerdi(QStringLiteral("kodeProduktionsgren"),
            [gren](TEksternposteringStateCO *P) { P->SetkodeProduktionsgren(gren); });
}

void TfmPosteringsGrid::VaelgBetalingsart()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter))
        return;
    QString kode;
    // No property name is given, because this column is known by its design id; SaetBeKolonne
    // decides what the chosen code sets in the posting.
    if (TModulDialoger::VaelgBetalingsart(this, AktuelRaekkeKanRettes(), kode))
        SaetVaerdi(QString(), [&kode](TEksternposteringStateCO *P) { SaetBeKolonne(P, kode); });
    // Runs also when the picker was cancelled. The host's callback is asked each time until it
    // answers true, and not after that.
    if (!FPrimosaldiFindes && FOnOpretPrimosaldi)
        FPrimosaldiFindes = FOnOpretPrimosaldi();
}

void TfmPosteringsGrid::VisNotater()
{
    // A cell still being edited is committed first, so the notes open on the account and date the
    // user sees; if the grid refuses it, they do not open.
    if (!TModulDialoger::ErRegistreret(TModulDialog::Notater) || !grPosteringer->UpdateCurrentCell())
        return;
    const TSystemKlasse *system = SystemKlasse();
    auto *parametre = CreateNew<TNotatKaldParametreCO>();
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    parametre->Setopgavetype(generel::Opgavetyper::KASSEREGISTRERING);
    TEksternposteringStateCO *postering = AktuelPostering();
    const int brugertype = system->aktuelBrugertype();
    // For user types 1 and 11 the notes follow the posting's date, and no date is set if it is
    // empty or there is no posting. Other types get the end date of the chosen task.
    if (brugertype == 1 || brugertype == 11) {
        if (postering && !postering->posteringsDato()->IsEmpty())
            parametre->SetvisDato(postering->posteringsDato());
    } else {
        parametre->visDato()->SetAsInteger(system->opgaveValgTildato());
    }
    if (postering)
        parametre->Setkontonummer(postering->kontonummer());
    TModulDialoger::VisNotater(this, parametre, FFejlpanel, -1, -1);
    // The notes may have changed in the dialog, so the count is renewed after it closes, for the
    // posting that is current then. A window without the sums frame is skipped.
    if (auto *summer = window()->findChild<TfmSummer *>())
        summer->VisNotatAntal(AktuelPostering());
}
