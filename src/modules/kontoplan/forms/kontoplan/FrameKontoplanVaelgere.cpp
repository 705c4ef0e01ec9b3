// The code pickers of the chart-of-accounts frame (production branch, VAT rate, place, payment types),
// from its buttons and menu and from F4 in their columns, and the overlying level's value ("Vis
// ovenliggende").

#include <functional>

#include <QAbstractButton>
#include <QAction>

#include "controls/Q27Grid.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "kovtools/KOVEditSession.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

const QString kKodeProduktionsgren = QStringLiteral("kodeProduktionsgren");
const QString kKodeMomsIU = QStringLiteral("kodeMomsIU");
const QString kKodeSted = QStringLiteral("kodeSted");

// The VAT picker's cursor column "Forvalg".
constexpr int kForvalgKolonne = 0;

} // namespace

// Buttons, menu items and F4 lead to the same picker methods, so the rules for taking a value are
// kept in those methods and not in the connections.
void TFmKontoplan::ForbindVaelgere()
{
    connect(sbProdgren, &QAbstractButton::clicked, this, [this] { VaelgProduktionsgren(); });
    connect(mniMoms, &QAction::triggered, this, [this] { VaelgMomssats(); });
    connect(sbSteder, &QAbstractButton::clicked, this, [this] { VaelgSted(); });
    connect(mniBetalingsarter, &QAction::triggered, this, [this] { VisBetalingsarter(); });
    connect(mniVisOvenliggende, &QAction::triggered, this, [this] {
        if (mniVisOvenliggende->isEnabled())
            ovenliggende->VisHint();
    });

    // F4 in a column runs its picker only while the picker's item is enabled.
    const auto opslag = [](QObject *Kilde, const std::function<void()> &Vaelg) {
        // The source may be a button or a menu action, which share only QObject as a base, so the
        // state is read through the enabled property. It is read when F4 is pressed, not when the
        // column is registered, and so follows OpdaterVaelgere.
        return [Kilde, Vaelg](TVisMulighederController *) {
            if (Kilde->property("enabled").toBool())
                Vaelg();
        };
    };
    grKonti->RegistrerVisMulighed(kKodeProduktionsgren, opslag(sbProdgren, [this] { VaelgProduktionsgren(); }));
    grKonti->RegistrerVisMulighed(kKodeMomsIU, opslag(mniMoms, [this] { VaelgMomssats(); }));
    grKonti->RegistrerVisMulighed(kKodeSted, opslag(sbSteder, [this] { VaelgSted(); }));

    ovenliggende->SetOnKOVGetOvenliggende(
        [this](TKOVForretningsKlasse *&Ovenliggende) { Ovenliggende = HentOvenliggendeKonto(); });
}

// A picker is open only if its dialog is registered. Payment types also need a selected member or
// a district number above 0.
void TFmKontoplan::OpdaterVaelgere()
{
    TSystemKlasse *system = SystemKlasse();
    sbProdgren->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene));
    mniMoms->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Momssatser));
    sbSteder->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Steder));
    mniBetalingsarter->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter)
        && (system->aktueltMedlem() != nullptr || system->aktuelKredsnr() > 0));
    // The object of the row itself is tested, so a supplementary text row does not enable the
    // item. L is the top level and has nothing above it.
    mniVisOvenliggende->setEnabled(
        dynamic_cast<TKontoStateCO *>(grKonti->ObjectOfRow(grKonti->Row())) && FNiveau != QLatin1Char('L'));
}

// From a text row the cursor is moved up to the account it belongs to. The pickers need this,
// because SaetValgtKode writes only while the account's own row is current. Returns null when
// there is no account.
TKontoStateCO *TFmKontoplan::TilKontoRaekke()
{
    TKontoStateCO *konto = AktuelKonto();
    if (konto && grKonti->ObjectOfRow(grKonti->Row()) != konto)
        VaelgRaekke(grKonti->GetObjectList()->IndexOf(konto));
    return konto;
}

bool TFmKontoplan::MaaOverfoere(TKontoStateCO *Konto, const QString &Egenskab) const
{
    // A cell the account may not have edited takes no value either (standard-property mode, invalid
    // accounts).
    return Konto && !Konto->slettet() && HarOpdateringsret() && MaaRedigere(Konto, Egenskab);
}

void TFmKontoplan::SaetValgtKode(TKontoStateCO *Konto, const QString &Egenskab, const std::function<void()> &Saet)
{
    // The picker may have been open for a while; if another row has become current, the value is
    // dropped and not written to the wrong account.
    if (grKonti->ObjectOfRow(grKonti->Row()) != Konto)
        return;
    grKonti->SaetValgtVaerdi(esMain, Egenskab, Saet);
    FAendret = true;
    OpdaterKontroller();
}

void TFmKontoplan::GenindlaesEfterVaelger()
{
    // The row is stored first: a value just taken would go with the rows the reload replaces.
    if (grKonti->UpdateCurrentRow())
        Genindlaes();
}

// The choice and the aendret flag are independent: the user may change the list of branches
// without choosing one, or choose one without changing anything. The value is therefore written
// first, and the reload follows only if aendret is set.
void TFmKontoplan::VaelgProduktionsgren()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene))
        return;
    TKontoStateCO *konto = TilKontoRaekke();
    const QString nummer = konto ? grKonti->GetKolonneTalTekst(kKodeProduktionsgren, 4) : QStringLiteral("0");
    bool aendret = false;
    const int gren = TModulDialoger::VaelgProduktionsgren(
        nummer.isEmpty() ? QStringLiteral("0") : nummer, FNiveau, MaaOverfoere(konto, kKodeProduktionsgren), aendret);
    // A negative number means that nothing was chosen, while 0 is a valid choice. The right to
    // write is tested again here, as the first test only told the picker whether a value could be
    // taken.
    if (gren >= 0 && MaaOverfoere(konto, kKodeProduktionsgren))
        SaetValgtKode(konto, kKodeProduktionsgren, [konto, gren] { konto->SetkodeProduktionsgren(gren); });
    if (aendret)
        GenindlaesEfterVaelger();
}

void TFmKontoplan::VaelgMomssats()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Momssatser))
        return;
    TKontoStateCO *konto = TilKontoRaekke();
    TKOVForretningsKlasse *valgt = nullptr;
    if (!TModulDialoger::VaelgMomssats(this, MaaOverfoere(konto, kKodeMomsIU), kForvalgKolonne, valgt))
        return;
    auto *sats = static_cast<TMomsSatsStateCO *>(valgt);
    // Copied out before the object is freed, since sats points to the same object as valgt.
    const QString forvalg = sats->forvalg();
    TKOVForretningsKlasse::Free(valgt);
    // An empty forvalg has to stop here, because the first character is read below.
    if (forvalg.isEmpty() || !MaaOverfoere(konto, kKodeMomsIU))
        return;
    const QChar kode = forvalg.at(0);
    SaetValgtKode(konto, kKodeMomsIU, [konto, kode] { konto->SetkodeMomsIU(kode); });
}

void TFmKontoplan::VaelgSted()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Steder))
        return;
    TKontoStateCO *konto = TilKontoRaekke();
    TKOVForretningsKlasse *valgt = nullptr;
    bool aendret = false;
    if (TModulDialoger::VaelgSted(this, nullptr, MaaOverfoere(konto, kKodeSted), false, FNiveau, valgt, aendret)) {
        // The code is read before valgt is released. The release happens whether or not the
        // account may take the value.
        const int kode = static_cast<TStederStateCO *>(valgt)->kodeSted();
        TKOVForretningsKlasse::Free(valgt);
        if (MaaOverfoere(konto, kKodeSted))
            SaetValgtKode(konto, kKodeSted, [konto, kode] { konto->SetkodeSted(kode); });
    }
    if (aendret)
        GenindlaesEfterVaelger();
}

void TFmKontoplan::VisBetalingsarter()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter))
        return;
    // The code is required by the call but not used afterwards: the payment types are only shown,
    // and no account is changed.
    QString kode;
    TModulDialoger::VaelgBetalingsart(this, false, kode);
}

// Looks one level up from the current account: from E to K with the district's number, from K to L
// with -1 as the district. At L, or without an account, the result is null.
TKontoStateCO *TFmKontoplan::HentOvenliggendeKonto()
{
    TKontoStateCO *konto = AktuelKonto();
    if (!konto || FNiveau == QLatin1Char('L'))
        return nullptr;
    // A property's account lies over its district's, a district's over the national one.
    const bool ejendom = FNiveau == QLatin1Char('E');
    const QChar niveau = QLatin1Char(ejendom ? 'K' : 'L');
    const int kreds = ejendom ? FKredsNummer : -1;
    const auto hent = [&](int KontoNummer) {
        return MedGenforsoeg([&] {
            return SystemKlasse()->kontoplanFacade()->hentKontoGennemlaest(
                niveau, KontoNummer, FKontoplanNummer, kreds, -1);
        });
    };
    TKontoStateCO *over = hent(Nummer(konto));
    // If the level above does not have the exact number, its basic account is used instead: for
    // 123450 the second lookup asks for 123400. The result is null if that is missing too.
    if (!over)
        over = hent(konto->kontoGrundkonto() * 100);
    return over;
}
