/*
 * Lists the individual goods-text rules of a period in a grid that can only be read. The
 * constructor lays out the filter and then hands the columns and texts to the base form, which
 * runs the search and calls back into the overrides here. ListRegler turns the filter into one
 * server call, and BeregnetVaerdi fills the cells that no property of the rule supplies. No
 * override saves, deletes or creates a rule, so the base's empty versions stand.
 */
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelNyeAK.h"

#include <memory>

#include <QAction>
#include <QPushButton>

#include "controls/Q27ComboBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"

namespace {

// A column whose third text is empty has no property to read, so its value comes from
// BeregnetVaerdi: here "K/S" and "Pct". The base form is given this table as a span, which does
// not own it, so it has to be static.
const TQ27Kolonne kNyeKolonner[] = {
    {"Systemnr.", "", "systemNummer", tyInteger, 70, 6, 6, 0, taRightJustify},
    {"Varetekst", "", "vareTekst", tyString, 305, 30},
    {"K/S", "", "", tyString, 50, 1, 0, 0, taCenter},
    {"Virksomhed", "", "virkId", tyString, 190, 20},
    {"Type", "", "tekstType", tyString, 110, 1},
    {"Er hjælpetekst", "", "erHjaelpetekst", tyBoolean, 85, 1, 0, 0, taCenter},
    {"Kontonr", "", "bKontonummer", tyEmbedded, 70, 7},
    {"Machinelearning", "Kontonummer", "mlKontoGrundSpec", tyString, 95, 10},
    {"-", "Pct", "", tyInteger, 40, 3, 3, 0, taRightJustify},
    {"Ajourført", "Dato", "ajourDato", tyDate, 90},
    {"-", "Initialer", "ajourIni", tyString, 95},
    {"Sidst anvendt", "", "sidstAnvendt", tyDate, 90},
};

// Zero-based position of "Pct" in kNyeKolonner: "Systemnr." is 0 and "Machinelearning" 7. A column
// inserted or moved before it must change this number too, or the percentage lands in another
// computed column or in none.
constexpr int kNyeKolonnePct = 8;

} // namespace

TfrmVareteksterIndidividuelNyeAK::TfrmVareteksterIndidividuelNyeAK(QWidget *Owner)
    : TfrmVaretekstRegelAK(Owner)
{
    using namespace Q27Layout;
    // Two lines: the rule's fields, then its account and the period.
    BygFilter(Column({
        Row({Field(QStringLiteral("S&ysnr"), Q27_CONTROL(eSysNr).MinimumWidth(60)),
            Field(QStringLiteral("&Varetekst"), Q27_CONTROL(eVaretekst).MinimumWidth(200)),
            Field(QStringLiteral("KS kode"), Q27_CONTROL(cbKodeKS).MinimumWidth(45)),
            Field(QStringLiteral("Virksomhed"), Q27_CONTROL(cbVirksomhed).MinimumWidth(180)), Stretch()}),
        Row({Field(QStringLiteral("Teksttype"), Q27_CONTROL(cbTeksttype).MinimumWidth(110)),
            Field(QStringLiteral("Konto"), Q27_CONTROL(eKontonummer).MinimumWidth(70)),
            Field(QStringLiteral("Fra"), Q27_CONTROL(dePeriodeFra).MinimumWidth(70)),
            Field(QStringLiteral("Til"), Q27_CONTROL(dePeriodeTil).MinimumWidth(70)), Stretch()}),
    }));
    // The filter has to be built before this call, which sets up the screen around it. The class
    // named here is the one the casts further down rely on.
    Opbyg<TVaretekstIndividuelStateCO>({
        .Navn = "frmVareteksterIndidividuelNyeAK",
        .Titel = "Sidst anvendte varetekster individuelle",
        .Overskrift = "Sidst anvendte varetekster individuelle",
        .HelpContext = HelpContext,
        .HjaelpTekst = "H&jælp til Varetekst Individuel",
        .Kolonner = kNyeKolonner,
        .TekstTyper = {QStringLiteral("Varetekst"), QStringLiteral("Delvaretekst")},
        .TekstTypeVaerdier = {QStringLiteral("V"), QStringLiteral("D")},
        .KunVisning = true,
    });
    // Nothing here is undone: the rules are only shown.
    mniFortryd->setEnabled(false);
    mniFortryd->setVisible(false);
    btnFortryd->setVisible(false);
}

TfrmVareteksterIndidividuelNyeAK::~TfrmVareteksterIndidividuelNyeAK() = default;

void TfrmVareteksterIndidividuelNyeAK::Vis(QWidget *Owner)
{
    // The screen is freed when exec returns and the pointer leaves scope, without waiting for
    // Owner to go.
    const std::unique_ptr<TfrmVareteksterIndidividuelNyeAK> skaerm(Create<TfrmVareteksterIndidividuelNyeAK>(Owner));
    skaerm->exec();
}

TKOVObjectList *TfrmVareteksterIndidividuelNyeAK::ListRegler(const TFilter &Filter, TMultiError *&Fejlliste)
{
    // The K/S choice is held as a number and converted to the server's code here; the other filter
    // values pass through as they are, including those that stand for an empty field.
    return FacadeController()->listVaretekstIndividuelPeriode(Filter.VareTekst,
        TDataoverforselUtils::KoebSalgKodeFraInt(Filter.KSNr), Filter.KontoGrund, Filter.KontoSpec, Filter.VisBlanke,
        Filter.TekstType, Filter.VirkId, Filter.SystemNummer, Filter.DatoFra, Filter.DatoTil, Fejlliste);
}

QVariant TfrmVareteksterIndidividuelNyeAK::BeregnetVaerdi(const TKOVForretningsKlasse *Regel, int Kolonne) const
{
    // Rounded to whole percent: 0.876 becomes 87.6 and shows as 88.
    if (Kolonne == kNyeKolonnePct)
        // The server gives the certainty as a fraction.
        return qRound(static_cast<const TVaretekstIndividuelStateCO *>(Regel)->predktoValue() * 100);
    // The remaining computed column, "K/S", gets the base's text of KSNr.
    return TfrmVaretekstRegelAK::BeregnetVaerdi(Regel, Kolonne);
}

int TfrmVareteksterIndidividuelNyeAK::KSNr(const TKOVForretningsKlasse *Regel) const
{
    return static_cast<const TVaretekstIndividuelStateCO *>(Regel)->KoebsalgKodeNr();
}

void TfrmVareteksterIndidividuelNyeAK::SaetKSNr(TKOVForretningsKlasse *Regel, int Nr)
{
    static_cast<TVaretekstIndividuelStateCO *>(Regel)->SetKoebsalgKodeNr(Nr);
}
