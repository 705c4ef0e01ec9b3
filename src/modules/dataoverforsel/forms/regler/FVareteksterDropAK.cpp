/*
 * Supplies what the Drop screen needs on top of TfrmVaretekstRegelAK: its columns, its filter
 * fields and its own server calls. The base runs the search, the duplicate check, the save and the
 * delete, and reaches the server through the overrides here. Rules arrive as the general
 * TKOVForretningsKlasse and are cast to TVaretekstDropStateCO, the type that NyRegel also creates.
 */
#include "modules/dataoverforsel/forms/regler/FVareteksterDropAK.h"

#include <memory>

#include "kovtools/KOVForretningsKlasse.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/dataoverforsel/businessclasses/VaretekstDropStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"

namespace {

// The K/S column has no property name, so the base reads and writes it through events that end in
// KSNr and SaetKSNr. The base also looks for the exact title "K/S" before it gives the column its
// combo box, so the title cannot be changed here alone.
const TQ27Kolonne kDropKolonner[] = {
    {"Varetekst", "", "vareTekst", tyString, 325, 40, 0, 0, taLeftJustify, true},
    {"K/S", "", "", tyString, 50, 1, 0, 0, taCenter, true},
    {"Virksomhed", "", "virkId", tyString, 250, 20, 0, 0, taLeftJustify, true},
    {"Momslinie", "", "isMomslinie", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"Ajourført", "Dato", "ajourDato", tyDate, 90},
    {"-", "Initialer", "ajourIni", tyString, 95},
    {"Sidst anvendt", "", "sidstAnvendt", tyDate, 90},
};

TVaretekstDropStateCO *SomDrop(TKOVForretningsKlasse *Regel)
{
    return static_cast<TVaretekstDropStateCO *>(Regel);
}

} // namespace

TfrmVareteksterDropAK::TfrmVareteksterDropAK(QWidget *Owner)
    : TfrmVaretekstRegelAK(Owner)
{
    using namespace Q27Layout;
    // The filter is built before Opbyg because the base's filter set-up uses cbKodeKS,
    // cbVirksomhed and btnSoeg without testing them. Text type, account and dates are left out,
    // and the base skips those.
    BygFilter(Row({
        Field(QStringLiteral("&Varetekst"), Q27_CONTROL(eVaretekst).MinimumWidth(200)),
        Field(QStringLiteral("KS kode"), Q27_CONTROL(cbKodeKS).MinimumWidth(45)),
        Field(QStringLiteral("Virksomhed"), Q27_CONTROL(cbVirksomhed).MinimumWidth(180)),
    }));
    Opbyg<TVaretekstDropStateCO>({
        .Navn = "frmVareteksterDropAK",
        .Titel = "Varetekster - Drop",
        .Overskrift = "Varetekster Drop",
        .HelpContext = HelpContext,
        .HjaelpTekst = "H&jælp til Varetekster Drop",
        .Kolonner = kDropKolonner,
    });
}

TfrmVareteksterDropAK::~TfrmVareteksterDropAK() = default;

void TfrmVareteksterDropAK::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmVareteksterDropAK> skaerm(Create<TfrmVareteksterDropAK>(Owner));
    skaerm->exec();
}

TKOVObjectList *TfrmVareteksterDropAK::ListRegler(const TFilter &Filter, TMultiError *&Fejlliste)
{
    // KSNr is 0 for K, 1 for S and 2 when neither is chosen; the server takes the converted code.
    return FacadeController()->listVaretekstDrop(
        Filter.VareTekst, TDataoverforselUtils::KoebSalgKodeFraInt(Filter.KSNr), Filter.VirkId, Fejlliste);
}

bool TfrmVareteksterDropAK::FindesDublet(TKOVForretningsKlasse *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    return FacadeController()->FindesDubletVaretekstDrop(SomDrop(Regel), Fejl, Fejlliste);
}

TKOVForretningsKlasse *TfrmVareteksterDropAK::GemPaaServer(
    TKOVForretningsKlasse *Regel, TMultiError *&Advarsler, TMultiError *&Fejlliste)
{
    return FacadeController()->saveVaretekstDrop(SomDrop(Regel), Advarsler, Fejlliste);
}

void TfrmVareteksterDropAK::SletPaaServer(TKOVForretningsKlasse *Regel, TMultiError *&Advarsler)
{
    FacadeController()->deleteVaretekstDrop(SomDrop(Regel), Advarsler);
}

TKOVForretningsKlasse *TfrmVareteksterDropAK::NyRegel()
{
    return CreateNew<TVaretekstDropStateCO>();
}

int TfrmVareteksterDropAK::KSNr(const TKOVForretningsKlasse *Regel) const
{
    return static_cast<const TVaretekstDropStateCO *>(Regel)->KoebsalgKodeNr();
}

void TfrmVareteksterDropAK::SaetKSNr(TKOVForretningsKlasse *Regel, int Nr)
{
    SomDrop(Regel)->SetKoebsalgKodeNr(Nr);
}
