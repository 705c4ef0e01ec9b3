/*
 * Maintains the goods-text rules that belong to the account coupling, in a grid where users with
 * write access can edit. The constructor builds a one-line filter and sets up the base form, which
 * then drives the work: it lists rules through ListRegler, and on a commit asks FindesDublet
 * before GemPaaServer stores the row. The overrides only cast the rule to its class and pass it to
 * the facade controller.
 */
#include "modules/dataoverforsel/forms/regler/FVareteksterKontokoblingAK.h"

#include <memory>

#include "controls/Q27ComboBox.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/dataoverforsel/businessclasses/VaretekstKontokoblingStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"

namespace {

// "K/S" names no property, so the base's BeregnetVaerdi fills it from KSNr. There is no account
// column, which is why Konto and SaetKonto keep the base's empty versions.
const TQ27Kolonne kKontokoblingKolonner[] = {
    {"Varetekst", "", "vareTekst", tyString, 305, 30, 0, 0, taLeftJustify, true},
    {"K/S", "", "", tyString, 50, 1, 0, 0, taCenter, true},
    {"Virksomhed", "", "virkId", tyString, 250, 20, 0, 0, taLeftJustify, true},
    {"Type", "", "tekstType", tyString, 140, 1, 0, 0, taLeftJustify, true},
    {"Ajourført", "Dato", "ajourDato", tyDate, 90},
    {"-", "Initialer", "ajourIni", tyString, 95},
    {"Sidst anvendt", "", "sidstAnvendt", tyDate, 90},
};

// An unchecked cast: it holds because Opbyg and NyRegel both name this class for the screen's
// rules.
TVaretekstKontokoblingStateCO *SomKobling(TKOVForretningsKlasse *Regel)
{
    return static_cast<TVaretekstKontokoblingStateCO *>(Regel);
}

} // namespace

TfrmVareteksterKontokoblingAK::TfrmVareteksterKontokoblingAK(QWidget *Owner)
    : TfrmVaretekstRegelAK(Owner)
{
    using namespace Q27Layout;
    BygFilter(Row({
        Field(QStringLiteral("&Varetekst"), Q27_CONTROL(eVaretekst).MinimumWidth(200)),
        Field(QStringLiteral("KS kode"), Q27_CONTROL(cbKodeKS).MinimumWidth(45)),
        Field(QStringLiteral("Virksomhed"), Q27_CONTROL(cbVirksomhed).MinimumWidth(180)),
        Field(QStringLiteral("Teksttype"), Q27_CONTROL(cbTeksttype).MinimumWidth(140)),
    }));
    // TekstTyper and TekstTypeVaerdier pair up by position, so "Ingen kontokobling", the third
    // text, stands for "N". Add or reorder entries in both lists together.
    Opbyg<TVaretekstKontokoblingStateCO>({
        .Navn = "frmVareteksterKontokoblingAK",
        .Titel = "Varetekster - Kontokobling",
        .Overskrift = "Varetekster kontokobling",
        .HelpContext = HelpContext,
        .HjaelpTekst = "H&jælp til Varetekster Kontokobling",
        .Kolonner = kKontokoblingKolonner,
        .TekstTyper
        = {QStringLiteral("Varetekst"), QStringLiteral("Delvaretekst"), QStringLiteral("Ingen kontokobling")},
        .TekstTypeVaerdier = {QStringLiteral("V"), QStringLiteral("D"), QStringLiteral("N")},
        .TitelSortering = false,
    });
}

TfrmVareteksterKontokoblingAK::~TfrmVareteksterKontokoblingAK() = default;

void TfrmVareteksterKontokoblingAK::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmVareteksterKontokoblingAK> skaerm(Create<TfrmVareteksterKontokoblingAK>(Owner));
    skaerm->exec();
}

// The base answers true for everyone; this override ties editing to the user's write access.
bool TfrmVareteksterKontokoblingAK::MaaRedigere() const
{
    return HarSkriveAdgang();
}

TKOVObjectList *TfrmVareteksterKontokoblingAK::ListRegler(const TFilter &Filter, TMultiError *&Fejlliste)
{
    // Only four filter values are sent, matching the four fields above; account, system number and
    // period play no part in this search.
    return FacadeController()->listVaretekstKontokobling(Filter.VareTekst,
        TDataoverforselUtils::KoebSalgKodeFraInt(Filter.KSNr), Filter.TekstType, Filter.VirkId, Fejlliste);
}

bool TfrmVareteksterKontokoblingAK::FindesDublet(
    TKOVForretningsKlasse *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    // True makes the base refuse the row with ErrDublet, so it is not saved.
    return FacadeController()->FindesDubletVaretekstKontokobling(SomKobling(Regel), Fejl, Fejlliste);
}

TKOVForretningsKlasse *TfrmVareteksterKontokoblingAK::GemPaaServer(
    TKOVForretningsKlasse *Regel, TMultiError *&Advarsler, TMultiError *&Fejlliste)
{
    // Both lists have the same type, so swapping them would still compile and report warnings as
    // errors. A null result tells the base that the rule was not stored.
    return FacadeController()->saveVaretekstKontokobling(SomKobling(Regel), Advarsler, Fejlliste);
}

void TfrmVareteksterKontokoblingAK::SletPaaServer(TKOVForretningsKlasse *Regel, TMultiError *&Advarsler)
{
    FacadeController()->deleteVaretekstKontokobling(SomKobling(Regel), Advarsler);
}

TKOVForretningsKlasse *TfrmVareteksterKontokoblingAK::NyRegel()
{
    return CreateNew<TVaretekstKontokoblingStateCO>();
}

int TfrmVareteksterKontokoblingAK::KSNr(const TKOVForretningsKlasse *Regel) const
{
    // Casts by itself because SomKobling takes a pointer to a non-const rule.
    return static_cast<const TVaretekstKontokoblingStateCO *>(Regel)->KoebsalgKodeNr();
}

void TfrmVareteksterKontokoblingAK::SaetKSNr(TKOVForretningsKlasse *Regel, int Nr)
{
    SomKobling(Regel)->SetKoebsalgKodeNr(Nr);
}
