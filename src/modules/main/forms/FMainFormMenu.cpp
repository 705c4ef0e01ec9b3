// The main menu's enabling rules, the checks of a submenu that opens, and the menu handlers.

#include "modules/main/forms/FMainForm.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QMenu>
#include <QScopeGuard>
#include <QUrl>

#include "controls/Q27Dialog.h"
#include "controls/WebbrowserController.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/FPingDialog.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/main/forms/opgavevalg/FOpgavevalg.h"
#include "modules/sikkerhed/forms/FOpretNyEjendom.h"
#include "platform/Exception.h"
#include "platform/KOVMessages.h"

namespace {

constexpr int FejlManglendePeriode = 1501001;
constexpr int FejlKalkulePeriode = 1810033;

const QString kEfakturaNoegle = QStringLiteral("q27.efaktura.web.URL");
const QString kAfvistFakturaNoegle = QStringLiteral("q27.efaktura.web.afvistfaktura.URL");

// The property's fixed item that says whether its remarks are kept in the second version.
constexpr int kBemerkninger2Oplysning = 659399;

// "&Bemærkninger oversigt": the second version without a property, and with one whose fixed item says yes.
const char *BemOversigtSkaerm()
{
    if (!SystemKlasse()->aktueltMedlem())
        return "TfrmBem2Oversigt";
    const auto &sand = Tjeneste<TFastOplysningSand>();
    return sand && sand(kBemerkninger2Oplysning) ? "TfrmBem2Oversigt" : "TfrmBemOversigt";
}

// What the rules look at.
struct TMenuGrundlag
{
    int Brugertype = 0;
    bool Ejendom = false;
    bool Periode = false;
    quint16 Maske = 0;
    int Opgave = 0;
    bool Fagkonsulent = false;
    bool SpecifikationDrift = false;
    bool KredsValgt = false;
    // The open module is task selection.
    bool Opgavevalg = false;
    bool EfakturaKendt = false;

    bool TypeEr(std::initializer_list<int> Typer) const
    {
        return std::find(Typer.begin(), Typer.end(), Brugertype) != Typer.end();
    }
    bool Bit(quint16 Vaerdi) const { return (Maske & Vaerdi) != 0; }
    bool Land() const { return TypeEr({10, 12}); }
    bool LandKreds() const { return TypeEr({10, 12, 21}); }
    bool Opgoerelse() const { return Ejendom && Periode && (Opgave == 2 || Opgave == 6) && Bit(0x800); }
    bool Kreds() const { return LandKreds() && Bit(0x100); }
    bool KredsBred() const { return (TypeEr({10, 12, 20, 21}) || Brugertype >= 30) && Bit(0x100); }
};

using TRegel = bool (*)(const TMenuGrundlag &G);

enum class TRegelArt {
    Aktiv, // Enabled
    Synlig, // Visible
    Begge, // Enabled and Visible alike
    Gruppe, // every item of the submenu, Enabled and Visible alike
};

struct TMenuRegel
{
    const char *Punkt;
    TRegelArt Art;
    TRegel Regel;
};

bool Aldrig(const TMenuGrundlag &)
{
    return false;
}

bool Land(const TMenuGrundlag &G)
{
    return G.Land();
}

bool LandKreds(const TMenuGrundlag &G)
{
    return G.LandKreds();
}

bool Ejendom(const TMenuGrundlag &G)
{
    return G.Ejendom;
}

bool Periode(const TMenuGrundlag &G)
{
    return G.Periode;
}

bool Opgavevalg(const TMenuGrundlag &G)
{
    return G.Opgavevalg;
}

bool Under99(const TMenuGrundlag &G)
{
    return G.Brugertype < 99;
}

bool LandKredsKonsulent(const TMenuGrundlag &G)
{
    return G.TypeEr({10, 12, 20, 21});
}

// In the order they are applied: a later rule of the same item wins.
const TMenuRegel kRegler[] = {
    // "&Menu"
    {"mniOpgavevalg", TRegelArt::Aktiv, [](const TMenuGrundlag &G) { return G.Bit(0x400); }},
    {"mniFakturering", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) { return G.Ejendom && G.Brugertype < 400 && G.Bit(0x2000); }},
    {"mniRegistrering", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) { return G.Ejendom && G.Brugertype < 400 && G.Bit(0x4); }},
    {"mniOpgoerelse", TRegelArt::Aktiv, [](const TMenuGrundlag &G) { return G.Opgoerelse(); }},
    {"mniSupplerendeOpgoerelse", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) {
            return G.Opgoerelse() && G.Brugertype != 21 && G.Brugertype < 400 && G.SpecifikationDrift;
        }},
    {"mniFaerdigGorelse", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) { return (G.Ejendom || G.LandKreds()) && G.Brugertype < 400 && G.Bit(0x200); }},
    {"mniKontoplan", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) {
            return (G.LandKreds() || (G.Brugertype == 20 && G.Ejendom) || (G.Brugertype >= 30 && G.Ejendom))
                && G.Brugertype < 400 && G.Bit(0x1);
        }},
    {"mniEjendom", TRegelArt::Aktiv, [](const TMenuGrundlag &G) { return G.Ejendom && G.Bit(0x1000) && G.Periode; }},
    {"mniKredsniveau", TRegelArt::Begge,
        [](const TMenuGrundlag &G) {
            return (G.LandKreds() || (G.Brugertype == 20 && G.Ejendom) || G.Brugertype >= 30) && !G.Fagkonsulent
                && G.Bit(0x100);
        }},
    {"mniAdministration", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) {
            return G.LandKreds() || (G.Brugertype == 20 && G.Ejendom && G.Bit(0x40))
                || (G.Brugertype >= 30 && G.Brugertype <= 599 && G.Bit(0x40));
        }},
    {"mniSystem", TRegelArt::Begge, Aldrig},
    {"mniGenstart", TRegelArt::Begge, Aldrig},
    {"mniJobHistory", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Brugertype == 10; }},

    // "&Økonomistyring"
    {"mniBudget", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) { return G.Ejendom && TfrmMainForm::BudgetTilladt(G.Brugertype) && G.Bit(0x8); }},
    {"mniBudgetKontrol", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) {
            return G.Ejendom && TfrmMainForm::BudgetopfoelgningTilladt(G.Brugertype) && G.Bit(0x10);
        }},
    {"mniOkonomiopfoelg", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) {
            return G.Ejendom && TfrmMainForm::OekonomiopfoelgningTilladt(G.Brugertype) && G.Bit(0x20);
        }},

    // "Fakturerin&g"
    {"mniIndlaesKundevare", TRegelArt::Begge, Ejendom},

    // "&Registrering"
    {"mniKasseregistrering", TRegelArt::Aktiv, [](const TMenuGrundlag &G) { return G.Ejendom && G.Bit(0x2); }},
    {"mniStatusSeddel", TRegelArt::Aktiv, [](const TMenuGrundlag &G) { return G.Ejendom && G.Brugertype < 400; }},
    {"mniEfaktura", TRegelArt::Aktiv, [](const TMenuGrundlag &G) { return G.EfakturaKendt; }},
    {"mniOpsaetningBankdata", TRegelArt::Synlig,
        [](const TMenuGrundlag &G) {
            return G.TypeEr({10, 12, 20}) || G.Brugertype > 29;
        }},
    {"mniOpsaetningBankdata", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) {
            return (G.TypeEr({10, 12, 20}) || G.Brugertype > 29) && G.Ejendom;
        }},
    {"mniOpsaetningIndlaesData", TRegelArt::Begge, LandKredsKonsulent},
    {"mniControl", TRegelArt::Aktiv, [](const TMenuGrundlag &G) { return G.Ejendom && G.Bit(0x2); }},

    // "&Færdiggørelse af udskrifter"
    {"mniBestillingEjendom", TRegelArt::Aktiv, Ejendom},
    {"mniBestillingLandKreds", TRegelArt::Aktiv, LandKreds},
    {"mniVisUdskrift", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) {
            return (G.Ejendom && G.Bit(0x80)) || (G.TypeEr({12, 21}) && !G.Ejendom);
        }},
    {"mniBemaerkningerOversigt", TRegelArt::Aktiv, [](const TMenuGrundlag &G) { return G.Brugertype < 31; }},
    {"mniBenchmarking", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Ejendom && G.Brugertype < 31; }},
    {"mniTeksterSumlinier", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) {
            return G.TypeEr({10, 12, 20, 21}) && !G.Ejendom;
        }},

    // "Eje&ndom"
    {"mniStamdataFaktura", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Brugertype <= 98 && G.Ejendom; }},

    // "Kre&ds": the group first, then the items with rules of their own.
    {"mniKredsniveau", TRegelArt::Gruppe, [](const TMenuGrundlag &G) { return G.Kreds(); }},
    {"mniStamoplysningerKreds", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.KredsBred(); }},
    {"mniUdlaesFagoplysninger", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.KredsBred(); }},
    {"mniKontrolGraenser", TRegelArt::Synlig, LandKreds},
    {"mniPrisgrupper", TRegelArt::Aktiv, Periode},
    {"mniKonteringPrisgrupper", TRegelArt::Aktiv, Periode},
    {"mniKredsOpsaetningBankdata", TRegelArt::Begge, LandKreds},
    {"mniKredsOpsaetningIndlaesData", TRegelArt::Begge, LandKreds},
    {"mniOphaevLaas", TRegelArt::Aktiv, Opgavevalg},
    {"mniOpretEjendom", TRegelArt::Synlig, LandKredsKonsulent},
    {"mniOpretEjendom", TRegelArt::Aktiv, Opgavevalg},
    {"mniFlytNedlaegEjendom", TRegelArt::Aktiv, LandKredsKonsulent},
    {"mniISSammensaetning", TRegelArt::Aktiv, LandKreds},
    {"mniUdskriftsbestilling", TRegelArt::Synlig, LandKreds},

    // "Ad&ministration"
    {"mniFejltekster", TRegelArt::Begge, Land},
    {"mniHjaelpSammenhaeng", TRegelArt::Begge, Land},
    {"mniLegalisering", TRegelArt::Begge, LandKreds},
    {"mniSlettedeEjendomme", TRegelArt::Aktiv, [](const TMenuGrundlag &G) { return G.Brugertype < 13; }},
    {"mniSkiftKreds", TRegelArt::Begge, Land},
    {"mniBilledraekkefoelge", TRegelArt::Begge, Land},
    {"mniDatatilknytning", TRegelArt::Begge, Land},
    {"mniStandardEjendomme", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Brugertype == 12; }},
    {"mniMomstekster", TRegelArt::Begge, Land},
    {"mniMomsfrister", TRegelArt::Begge, Land},
    {"mniFlytningKopiEjendom", TRegelArt::Begge, Land},
    {"mniKontrolDefinition", TRegelArt::Synlig, Land},
    {"mniIgangsaetKontroldefinitioner", TRegelArt::Synlig, Aldrig},
    {"mniUdskrivKontroldefinitioner", TRegelArt::Begge, Land},
    {"mniBestilKoersel", TRegelArt::Begge, Land},
    {"N11", TRegelArt::Synlig, Land},
    {"mniLiniestyring", TRegelArt::Begge, Land},
    {"mniKalkuleoversigt", TRegelArt::Begge, Land},
    {"mniBudgetSupploplysninger", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Brugertype < 500; }},
    {"mniSupploplysningerKodetabel", TRegelArt::Begge, Land},
    {"mniIndlaesBasisoplysninger", TRegelArt::Begge, Land},
    {"mniDataTilFaggrene", TRegelArt::Begge, Land},
    {"mniProdukter", TRegelArt::Begge, Land},
    {"mniBudgetKontering", TRegelArt::Begge, Land},
    // Shown with "K&alkuleoversigt..." or "Liniestyring...", which both follow Land.
    {"N7_kalkule", TRegelArt::Synlig, Land},
    {"mniKassebogModtaget", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Brugertype < 30; }},
    {"mniDataoverforselKredsoversigt", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Brugertype < 22; }},
    {"mniDataoverforselVirksomheder", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Brugertype < 13; }},
    {"mniDataoverforselStatus", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Brugertype < 22; }},
    {"mniVareTilGruppe", TRegelArt::Begge, [](const TMenuGrundlag &G) { return G.Brugertype < 1000; }},
    {"mniGruppeTilKonto", TRegelArt::Begge, Under99},
    {"mniRealkredit", TRegelArt::Begge, Under99},
    {"mniFejllogEfaktura", TRegelArt::Begge, Land},
    {"mniEfakturaOversigt", TRegelArt::Begge, Land},
    {"mniKvitteringEfaktura", TRegelArt::Begge, Land},
    {"mniDataoverforselMeddelelse", TRegelArt::Aktiv, Ejendom},
    {"mniIndlaesData", TRegelArt::Begge,
        [](const TMenuGrundlag &G) {
            return G.TypeEr({10, 12, 20});
        }},
    {"mniIndlaesLogo", TRegelArt::Begge, Under99},
    {"mniFlytPosteringer", TRegelArt::Begge,
        [](const TMenuGrundlag &G) { return G.Brugertype >= 1 && G.Brugertype <= 99; }},
    {"mniAdmOpsaetningUdskrifter", TRegelArt::Begge, Under99},
    {"mniDialogueKonfiguration", TRegelArt::Begge, Land},
    {"mniOpsaetningFaktura", TRegelArt::Begge,
        [](const TMenuGrundlag &G) {
            return G.TypeEr({10, 12, 20, 21}) || (G.Brugertype >= 30 && G.Brugertype <= 98);
        }},
    {"mniUdlaesData", TRegelArt::Begge, Under99},
    {"mniOpsaetningUdlaesData", TRegelArt::Synlig, [](const TMenuGrundlag &G) { return G.Brugertype < 30; }},
    {"mniOverfoerRegnskaber", TRegelArt::Begge,
        [](const TMenuGrundlag &G) {
            return G.TypeEr({10, 12, 20, 21, 30});
        }},
    {"mniOverfoerselRegnskabsdatabase", TRegelArt::Begge, LandKredsKonsulent},
    {"mniSupplerendeOplysninger", TRegelArt::Synlig, Land},
    {"N20", TRegelArt::Synlig, Land},
    {"N22", TRegelArt::Synlig, Land},
    {"mniEjendomSupplerendeOplysninger", TRegelArt::Aktiv,
        [](const TMenuGrundlag &G) { return G.Land() && G.Periode; }},
    {"mniLandskoersel", TRegelArt::Synlig, Land},
    {"mniTest", TRegelArt::Synlig, Land},
};

// Rights of the selected property that an item needs when its submenu opens; FuldAdgang names none, so
// only the log-on's full access passes it.
enum TRet : unsigned {
    FuldAdgang = 0,
    Fakturering = 1,
    Bogholderi = 2,
    Okonomi = 4,
    Regnskab = 8,
    EnhverRet = Fakturering | Bogholderi | Okonomi | Regnskab,
};

struct TAdgangsKrav
{
    const char *Menu;
    const char *Punkt;
    unsigned Rettigheder;
};

const TAdgangsKrav kAdgangsKrav[] = {
    {"mniHovedmenu", "mniBudgettering", Okonomi},
    {"mniHovedmenu", "mniFakturering", Fakturering | Bogholderi},
    {"mniHovedmenu", "mniRegistrering", Regnskab | Bogholderi},
    {"mniHovedmenu", "mniFaerdigGorelse", Regnskab},
    {"mniHovedmenu", "mniKontoplan", EnhverRet},
    {"mniHovedmenu", "mniEjendom", EnhverRet},
    {"mniHovedmenu", "mniKredsniveau", FuldAdgang},
    {"mniHovedmenu", "mniAdministration", Regnskab | Okonomi | Bogholderi},
    {"mniBudgettering", "mniBudget", Okonomi},
    {"mniBudgettering", "mniBudgetKontrol", Okonomi},
    {"mniBudgettering", "mniOkonomiopfoelg", Okonomi},
    {"mniFakturering", "mniFaktura", Fakturering | Bogholderi},
    {"mniRegistrering", "mniKasseregistrering", Bogholderi},
    {"mniRegistrering", "mniControl", Regnskab},
    {"mniRegistrering", "mniStatusSeddel", FuldAdgang},
    {"mniRegistrering", "mniEfaktura", FuldAdgang},
    {"mniRegistrering", "mniOpsaetningBankdata", FuldAdgang},
    {"mniRegistrering", "mniOpsaetningIndlaesData", FuldAdgang},
    {"mniFaerdigGorelse", "mniBestillingEjendom", Regnskab},
    {"mniFaerdigGorelse", "mniVisUdskrift", Regnskab},
    {"mniFaerdigGorelse", "mniBenchmarking", FuldAdgang},
    {"mniAdministration", "mniBudgetSupploplysninger", FuldAdgang},
    {"mniAdministration", "mniVareTilGruppe", FuldAdgang},
    {"mniAdministration", "mniGruppeTilKonto", FuldAdgang},
    {"mniAdministration", "mniIndlaesFraPostkasse", FuldAdgang},
    {"mniAdministration", "mniIndlaesLogo", FuldAdgang},
    {"mniAdministration", "mniFlytPosteringer", FuldAdgang},
    {"mniAdministration", "mniAdmOpsaetningUdskrifter", FuldAdgang},
    {"mniAdministration", "mniOpsaetningFaktura", FuldAdgang},
    {"mniAdministration", "mniRealkredit", Bogholderi},
    {"mniAdministration", "mniDataoverforselMeddelelse", Bogholderi},
    {"mniAdministration", "mniAutokontering", Bogholderi},
    {"mniAdministration", "mniUdlaesData", Regnskab | Okonomi},
};

// Items that a submenu sets when it opens, apart from the rights above.
struct TAabningsRegel
{
    const char *Menu;
    const char *Punkt;
    TRegel Regel;
};

bool Altid(const TMenuGrundlag &)
{
    return true;
}

bool OpsaetningTilladt(const TMenuGrundlag &G)
{
    return (G.Ejendom || G.KredsValgt) && G.Brugertype < 400;
}

const TAabningsRegel kAabningsRegler[] = {
    {"mniAutokontering", "mniAKVareteksterIndividuelNye", Land},
    {"mniAutokontering", "mniAKVareteksterDrop", Land},
    {"mniAutokontering", "mniAKKontokobling", Land},
    {"mniAutokontering", "mniAKKundesegmenter", Land},
    {"mniAutokontering", "mniAKLeverandoerMellemregning", Altid},
    {"mniAutokontering", "mniAKVareteksterMoms", Altid},
    {"mniAutokontering", "mniAKKonteringKundesegmenter", Altid},
    {"mniAutokontering", "mniAKVareteksterLand", Altid},
    {"mniAutokontering", "mniAKVareteksterIndividuel", [](const TMenuGrundlag &G) { return G.Ejendom && G.Bit(0x40); }},
    {"mniAutokontering", "mniAKBilagskontering", [](const TMenuGrundlag &G) { return G.Ejendom && G.Bit(0x40); }},
    {"mniOpsaetning", "mniOverspringKasseregistrering", OpsaetningTilladt},
    {"mniOpsaetning", "mniGenerelt", OpsaetningTilladt},
    {"mniOpsaetning", "mniOverspringFakturering", [](const TMenuGrundlag &G) { return G.Brugertype < 400; }},
};

// Items whose state the rules leave to others: quitting and help work always, the print items follow
// the open module, the history items the statement pictures' history.
bool SelvstyretPunkt(const QString &Navn)
{
    static const QStringList navne = {QStringLiteral("mniAfslut"), QStringLiteral("mniOm"),
        QStringLiteral("mniHjaelpAktueltOmraade"), QStringLiteral("mniUdskriv"), QStringLiteral("mniVisUdskrift2"),
        QStringLiteral("mniNaesteBillede"), QStringLiteral("mniForrigeBillede")};
    return navne.contains(Navn);
}

bool HarRet(const TSystemKlasse *System, unsigned Rettigheder)
{
    if (!System)
        return false;
    return System->HasAccess((Rettigheder & Fakturering) != 0, (Rettigheder & Fakturering) != 0,
        (Rettigheder & Bogholderi) != 0, (Rettigheder & Okonomi) != 0, (Rettigheder & Regnskab) != 0);
}

// The ground of the rules that the system object holds.
TMenuGrundlag LaesGrundlag(quint16 Maske)
{
    TMenuGrundlag grundlag;
    grundlag.Maske = Maske;
    if (const TSystemKlasse *system = SystemKlasse()) {
        grundlag.Brugertype = system->aktuelBrugertype();
        grundlag.Ejendom = system->aktueltMedlem() != nullptr;
        grundlag.Periode = system->opgaveValgFradato() > 0 && system->opgaveValgTildato() > 0;
        grundlag.Opgave = system->opgaveValgValgtOpgave();
        grundlag.Fagkonsulent = system->aktuelBrugerErFagkonsulent();
        grundlag.SpecifikationDrift = system->opgaveValgSpecifikationDrift();
        grundlag.KredsValgt = system->aktuelKredsnr() >= 0;
    }
    return grundlag;
}

// A period date in its integer form (yyyymmdd).
QDate Dato(int Vaerdi)
{
    return QDate(Vaerdi / 10000, Vaerdi / 100 % 100, Vaerdi % 100);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The handlers

struct TfrmMainForm::TMenuHandling
{
    const char *Punkt;
    // The screens the handler opens; the item stays disabled until they are registered.
    std::vector<const char *> Skaerme;
    std::function<void(TfrmMainForm &Form)> Udfoer;
};

const std::vector<TfrmMainForm::TMenuHandling> &TfrmMainForm::MenuHandlinger()
{
    static const std::vector<TMenuHandling> handlinger = [] {
        using TForberedelse = std::function<void(TfrmMainForm & Form)>;
        // Opens the screen as module, after the preparation when one is given.
        const auto modul = [](const char *Punkt, const char *Skaerm, bool TilladManglendePeriode = false,
                               TForberedelse Forbered = nullptr) {
            return TMenuHandling{Punkt, {Skaerm}, [=](TfrmMainForm &Form) {
                                     if (Forbered)
                                         Forbered(Form);
                                     Form.Aabn(Skaerm, TilladManglendePeriode, false);
                                 }};
        };
        const auto modal = [](const char *Punkt, const char *Skaerm) {
            return TMenuHandling{Punkt, {Skaerm}, [=](TfrmMainForm &Form) { Form.VisModal(Skaerm); }};
        };
        const auto opsaetning = [](bool Kredsniveau, int Art) {
            return [=](TfrmMainForm &Form) {
                Form.FKredsniveauOpsaetning = Kredsniveau;
                Form.FOpsaetningsArt = Art;
            };
        };
        const auto udenStart = [](TfrmMainForm &Form) { Form.FStartOp = false; };
        // The ordering screen at property level ("E"), else at the land or district level the user has; a
        // change between the two makes it anew.
        const auto bestilling = [](TfrmMainForm &Form, bool Ejendom) {
            const TSystemKlasse *system = SystemKlasse();
            const int type = system ? system->aktuelBrugertype() : 0;
            const QChar forrige = Form.FUdskriftNiveau;
            if (Ejendom) {
                Form.FUdskriftNiveau = QLatin1Char('E');
                Form.Aabn("TfrmBestilling", false, forrige == QLatin1Char('K') || forrige == QLatin1Char('L'));
                return;
            }
            Form.FUdskriftNiveau = (type == 10 || type == 12) ? QLatin1Char('L') : QLatin1Char('K');
            Form.Aabn("TfrmBestilling", true, forrige == QLatin1Char('E'));
        };
        // The control administration's dialogs take the kind of table (0 the control definitions) and a top
        // edge (-1: centred) through their VisModalt.
        const auto kontroltabel = [](const char *Punkt, const char *Skaerm) {
            return TMenuHandling{
                Punkt, {Skaerm}, [=](TfrmMainForm &Form) {
                    const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
                    if (klasse.IsNull())
                        throw Exception(QStringLiteral("Skærmen %1 findes ikke i denne udgave af Q27")
                                            .arg(QString::fromLatin1(Skaerm)));
                    const std::unique_ptr<QObject> dialog(klasse.MetaObject()->newInstance(Q_ARG(QWidget *, &Form)));
                    int svar = 0;
                    if (!dialog
                        || !QMetaObject::invokeMethod(
                            dialog.get(), "VisModalt", Q_RETURN_ARG(int, svar), Q_ARG(int, 0), Q_ARG(int, -1)))
                        throw Exception(QStringLiteral("Skærmen %1 kan ikke oprettes").arg(klasse.ClassName()));
                }};
        };
        // The statement pictures open through the picture registry, which activates them first.
        const auto billede = [](const char *Punkt, const char *Skaerm) {
            return TMenuHandling{Punkt, {Skaerm}, [=](TfrmMainForm &) {
                                     const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
                                     if (const auto &vis = Tjeneste<TVisBilledeForForm>(); vis && !klasse.IsNull())
                                         vis(klasse);
                                 }};
        };
        // The price-group dialogs need the period, and the open module must let go first.
        const auto prisgrupper = [](const char *Punkt, const char *Skaerm) {
            return TMenuHandling{Punkt, {Skaerm}, [=](TfrmMainForm &Form) {
                                     TfrmQ27 *aabent = Form.FAktueltModul;
                                     if (aabent && !CloseQuery(aabent)) {
                                         QApplication::beep();
                                         return;
                                     }
                                     if (aabent && !Form.PeriodeSat()) {
                                         TfrmQ27::VisFejlIBoks(FejlManglendePeriode, {.Skaerm = Form.FAktueltModul});
                                         return;
                                     }
                                     Form.VisModal(Skaerm);
                                 }};
        };

        return std::vector<TMenuHandling>{
            {"mniOpgavevalg", {"TfrmOpgavevalg"},
                [](TfrmMainForm &Form) {
                    Form.AktiverMenuer(false);
                    const auto igen = qScopeGuard([&Form] { Form.AktiverMenuer(true); });
                    Form.Aabn("TfrmOpgavevalg", false, false);
                }},
            modul("mniKontoplan", "TfrmKontoplan"),
            modul("mniJobHistory", "TfrmUpdateJobHistoryTable", true),

            // The budget is no statement task: it opens without a chosen period. Budget tasks another property
            // sent are offered for reading in first; a property that then has no task starts on the task
            // selection.
            {"mniBudget", {"TfrmBudget"},
                [](TfrmMainForm &Form) {
                    TSystemKlasse *system = SystemKlasse();
                    const auto &kopiOpgave = Tjeneste<TFindesBudgetKopiOpgave>();
                    const auto &opgaver = Tjeneste<TFindesBudgetOpgaver>();
                    const int systemNummer = system ? system->aktueltMedlemSystemNummer() : 0;
                    if (system && kopiOpgave && opgaver
                        && !FindModulKlasse(QStringLiteral("TfrmBudgetIndlaesAndenEjendom")).IsNull()
                        && kopiOpgave(systemNummer)) {
                        const bool harOpgaver = opgaver(systemNummer);
                        const bool indlaest = Form.VisModal("TfrmBudgetIndlaesAndenEjendom") == Q27ModalResult::mrOk;
                        if (!harOpgaver && !indlaest) {
                            Form.AktiverMenuer(false);
                            const auto igen = qScopeGuard([&Form] { Form.AktiverMenuer(true); });
                            Form.Aabn("TfrmOpgavevalg", false, false);
                            return;
                        }
                    }
                    Form.Aabn("TfrmBudget", true, false);
                }},
            modul("mniBudgetKontrol", "TfrmBudgetKontrol"),
            modul("mniOkonomiopfoelg", "TfrmRaabalance"),

            modul("mniFaktura", "TfrmFakturering"),
            modul("mniOpsaetningUdskrifter", "TfrmOpsaetningUdskrifter"),
            modul("mniAdmOpsaetningUdskrifter", "TfrmOpsaetningUdskrifter"),
            modul("mniIndlaesKundevare", "TfrmIndlaesKundevare"),

            {"mniKasseregistrering", {"TfrmKasseregistrering"},
                [](TfrmMainForm &Form) {
                    if (Form.ErAabent("TfrmKasseregistreringControl"))
                        Form.Aabn("TfrmOpgavevalg", false, false);
                    Form.Aabn("TfrmKasseregistrering", false, false);
                }},
            {"mniStatusSeddel", {"TfrmStatusSeddel"},
                [](TfrmMainForm &Form) {
                    Form.VisModal("TfrmStatusSeddel");
                    // Task selection offers the status note again once the dialog is gone.
                    if (Form.ErAabent("TfrmOpgavevalg")
                        && !QMetaObject::invokeMethod(Form.FAktueltModul.data(), "GenoptagStatusseddelTjek"))
                        throw Exception(QStringLiteral("Opgavevalget kan ikke genoptage tjekket af statussedlen"));
                }},
            // Opened without an order: the dialog sets itself up for the land or district level.
            modal("mniTeksterSumlinier", "TfrmTekstSumLinier"),
            {"mniEfaktura", {}, [](TfrmMainForm &Form) { Form.VisEfaktura(); }},
            modul("mniOpsaetningBankdata", "TfrmOpsaetningBankdata", false, opsaetning(false, 0)),
            modul("mniOpsaetningIndlaesData", "TfrmOpsaetningIndlaesData", false, opsaetning(false, 1)),
            {"mniControl", {"TfrmKasseregistreringControl"},
                [](TfrmMainForm &Form) {
                    if (Form.ErAabent("TfrmKasseregistrering") || Form.ErAabent("TfrmKasseregistreringControl"))
                        Form.Aabn("TfrmOpgavevalg", false, false);
                    if (!FindModulKlasse(QStringLiteral("TfrmControlSetup")).IsNull()) {
                        Form.VisModal("TfrmControlSetup");
                        return;
                    }
                    // Without the Control setup the review starts on its default refresh parameters.
                    if (TfrmQ27 *control = Form.Aabn("TfrmKasseregistreringControl", true, true))
                        QMetaObject::invokeMethod(control, "StartStandardControl");
                }},

            {"mniBestillingEjendom", {"TfrmBestilling"}, [bestilling](TfrmMainForm &Form) { bestilling(Form, true); }},
            {"mniBestillingLandKreds", {"TfrmBestilling"},
                [bestilling](TfrmMainForm &Form) { bestilling(Form, false); }},
            // The ordering screen at the level of the selection, then every produced document.
            {"mniVisUdskrift", {"TfrmBestilling", "TfrmOversigtDialogue"},
                [bestilling](TfrmMainForm &Form) {
                    const TSystemKlasse *system = SystemKlasse();
                    bestilling(Form, system && system->aktueltMedlem());
                    QString id = QStringLiteral("-1");
                    if (const auto &oversigt = Tjeneste<TVisUdskriftsoversigt>())
                        oversigt(&Form, id, nullptr);
                }},
            modul("mniBenchmarking", "TfrmEmbedUBX"),

            billede("mniAnalyseDaekningsbidrag", "TfrmAnalyseDaekningsbidrag"),
            billede("mniAnalyseDriftsgrene", "TfrmAnalyseDriftsgrene"),
            billede("mniAnalyseKapaOmkostninger", "TfrmAnalyseKapaOmkostninger"),
            billede("mniAnalyseAktiviteter", "TfrmAnalyseAktiviteter"),
            billede("mniAnalyseStedopdelt", "TfrmAnalyseStedopdelt"),
            billede("mniAnalyseFoelsomhed", "TfrmAnalyseFoelsomhed"),
            billede("mniAnalyseMaal", "TfrmAnalyseMaal"),
            billede("mniAnalyseFremskrivning", "TfrmAnalyseFremskrivning"),
            billede("mniFordelingskontroller", "TFrmFordelingskontroller"),

            modul("mniStamdata", "TfrmStamdata", false,
                [](TfrmMainForm &Form) { Form.FStamdataEfakturaOpsaetning = false; }),
            modal("mniStamdataFaktura", "TfrmStamdataFakturering"),
            modul("mniSamtykker", "TFrmTilladelserEjendom"),

            modul("mniStamoplysningerKreds", "TFrmStamdataKreds"),
            modul("mniKontrolGraenser", "TfrmKontrolGraenser"),
            prisgrupper("mniPrisgrupper", "TfrmPrisGrupper"),
            {"mniKonteringPrisgrupper", {"TfrmKonteringPrisGrupper"},
                [prisgrupper](TfrmMainForm &Form) {
                    if (Form.FKonteringEjer && Form.FKonteringHandling) {
                        Form.FKonteringHandling();
                        return;
                    }
                    prisgrupper("mniKonteringPrisgrupper", "TfrmKonteringPrisGrupper").Udfoer(Form);
                }},
            modul("mniKredsOpsaetningBankdata", "TfrmOpsaetningBankdata", false, opsaetning(true, 0)),
            modul("mniKredsOpsaetningIndlaesData", "TfrmOpsaetningIndlaesData", false, opsaetning(true, 1)),
            modul("mniFlytNedlaegEjendom", "TfrmFlytNedlaegEjendom", true),
            {"mniISSammensaetning", {"TfrmISSammensaetning"},
                [](TfrmMainForm &Form) {
                    if (Form.PeriodeSat())
                        Form.VisModal("TfrmISSammensaetning");
                    else
                        TfrmQ27::VisFejlIBoks(FejlManglendePeriode, {.Skaerm = Form.FAktueltModul});
                }},
            // Opened from the task selection only; a property chosen there is shown at once.
            {"mniOphaevLaas", {"TfrmOphaevLaasPaaEjendom"},
                [](TfrmMainForm &Form) {
                    if (!Form.ErAabent("TfrmOpgavevalg")) {
                        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
                            QString::fromUtf8(
                                "Du skal være ved opgavevalg skærmen for at kunne ophæve lås på ejendom")));
                        SystemKlasse()->ShowError(fejl.get(), nullptr);
                        return;
                    }
                    TfrmQ27 *skaerm = Form.Aabn("TfrmOphaevLaasPaaEjendom", true, false);
                    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
                    if (skaerm && medlem && medlem->ejendomsNummer() > 0)
                        QMetaObject::invokeMethod(skaerm, "VisEjendom", Q_ARG(int, medlem->ejendomsNummer()),
                            Q_ARG(int, medlem->systemNummer()));
                }},
            // From the task selection only: a property created there is opened in it, but for a district
            // consultant of type 21, whose new property is the district's to hand out.
            {"mniOpretEjendom", {"TfrmOpretNyEjendom"},
                [](TfrmMainForm &Form) {
                    auto *opgavevalg = qobject_cast<TfrmOpgavevalg *>(Form.FAktueltModul.data());
                    if (!opgavevalg)
                        return;
                    opgavevalg->SetTilladManglendePeriode(true);
                    const auto tilbage = qScopeGuard([opgavevalg] { opgavevalg->SetTilladManglendePeriode(false); });
                    int nummer = 0;
                    if (!opgavevalg->KanForlades() || !VisOpretNyEjendom(&Form, false, nummer))
                        return;
                    const TSystemKlasse *system = SystemKlasse();
                    if (nummer > 0 && system && system->aktuelBrugertype() != 21)
                        opgavevalg->AabnEjendomsnummer(nummer);
                }},
            modal("mniUdlaesFagoplysninger", "TfrmUdlaesDataOpl"),
            // The order placed, the document overview shows where its printout will appear.
            {"mniUdskriftsbestilling", {"TfrmKredsBestilling", "TfrmOversigtDialogue"},
                [](TfrmMainForm &Form) {
                    if (Form.VisModal("TfrmKredsBestilling") != Q27ModalResult::mrOk)
                        return;
                    QString id = QStringLiteral("-1");
                    if (const auto &oversigt = Tjeneste<TVisUdskriftsoversigt>())
                        oversigt(&Form, id,
                            std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 1901200, QString())));
                }},
            modal("mniBankOplysninger", "TfrmBcAftaleCertifikat"),

            modul("mniFejltekster", "TfrmFejltekster", true),
            modul("mniHjaelpSammenhaeng", "TfrmHjaelpSammenhaeng"),
            modul("mniLegalisering", "TfrmLegalisering", true),
            modal("mniSlettedeEjendomme", "TfrmGenopretEjendom"),
            {"mniSkiftKreds", {"TfrmVaelgKreds"},
                [](TfrmMainForm &Form) {
                    // The cash book lets go only with every posting saved and free of errors.
                    if (const auto &kanForlades = Tjeneste<TModulKanForlades>();
                        kanForlades && Form.FAktueltModul && !kanForlades(Form.FAktueltModul))
                        return;
                    if (const auto &skift = Tjeneste<TSkiftKreds>(); skift && skift()) {
                        Form.OpdaterCaption();
                        SendKOVMessage(&Form, MainFormMsg::KredsSkiftet);
                    }
                    Form.StartOpgavevalg();
                }},
            modal("mniBilledraekkefoelge", "TfrmBilledtilknytning"),
            modul("mniDatatilknytning", "TfrmDatatilknytning"),
            modal("mniStandardEjendomme", "TfrmDriftsgrene"),
            modal("mniMomstekster", "TfrmMomstekster"),
            modal("mniMomsfrister", "TfrmMomsfrister"),
            modul("mniFlytningKopiEjendom", "TfrmFlytningKopiEjendom", true),
            modul("mniKontrolDefinition", "TfrmKontrolDefinition"),
            kontroltabel("mniIgangsaetKontroldefinitioner", "TfrmIgangKontrolProd"),
            kontroltabel("mniUdskrivKontroldefinitioner", "TfrmUdskrivKontroldef"),
            modul("mniBestilKoersel", "TfrmBestilKoersel", true, udenStart),
            modul("mniLiniestyring", "TfrmBudgetdefinition"),
            {"mniKalkuleoversigt", {"TfrmKalkuleoversigt"},
                [](TfrmMainForm &Form) {
                    const TSystemKlasse *system = SystemKlasse();
                    const qint64 dage
                        = system ? Dato(system->opgaveValgFradato()).daysTo(Dato(system->opgaveValgTildato())) : 0;
                    // The calculation overview covers one year.
                    if (dage == 364 || dage == 365)
                        Form.Aabn("TfrmKalkuleoversigt", false, false);
                    else
                        TfrmQ27::VisFejlIBoks(FejlKalkulePeriode, {.Skaerm = Form.FAktueltModul});
                }},
            modal("mniBudgetSupploplysninger", "TfrmBudgetSupploplysninger"),
            modal("mniSupploplysningerKodetabel", "TfrmSupploplysningerdropdown"),
            modal("mniIndlaesBasisoplysninger", "TfrmIndlaesBasisoplysninger"),
            modal("mniDataTilFaggrene", "TfrmVaelgDataTilFaggrene"),
            modal("mniBudgetKontering", "TfrmBudgetKontering"),
            // Plain maintenance: nothing to transfer, so no product comes back.
            {"mniProdukter", {"TfrmProdukt"},
                [](TfrmMainForm &) {
                    if (const auto &produkter = Tjeneste<TVisProdukter>())
                        produkter();
                }},
            modal("mniKassebogModtaget", "TfrmKassebogModtaget"),
            modul("mniDataoverforselKredsoversigt", "TfrmDataoverforselKredsoversigt", true, udenStart),
            modul("mniDataoverforselVirksomheder", "TfrmVirksomhedsTilladelserAfgiver", true, udenStart),
            modul("mniDataoverforselStatus", "TfrmDataoverforselStatus", true, udenStart),
            modal("mniVareTilGruppe", "TfrmDataoverforselVareGruppe"),
            modal("mniGruppeTilKonto", "TfrmDataoverforselGruppeTilKonto"),
            modal("mniRealkredit", "TfrmDataoverforselRealkredit"),
            modal("mniFejllogEfaktura", "TfrmFejllogEfaktura"),
            modal("mniEfakturaOversigt", "TfrmEfakturaOversigt"),
            modal("mniKvitteringEfaktura", "TfrmKvitteringEfaktura"),
            modal("mniDataoverforselMeddelelse", "TfrmDataoverforselMeddelelse"),
            modal("mniAKVareteksterIndividuelNye", "TfrmVareteksterIndidividuelNyeAK"),
            modal("mniAKVareteksterDrop", "TfrmVareteksterDropAK"),
            modal("mniAKKontokobling", "TfrmVareteksterKontokoblingAK"),
            modal("mniAKKundesegmenter", "TfrmKundesegmentAK"),
            modal("mniAKKonteringKundesegmenter", "TfrmSegmentKontering"),
            modal("mniAKVareteksterLand", "TfrmVareteksterIndidividuelLandAK"),
            modal("mniAKVareteksterMoms", "TfrmMomsTeksterAK"),
            modal("mniAKVareteksterIndividuel", "TfrmVareteksterIndidividuelAK"),
            modal("mniAKBilagskontering", "TfrmBilagskonteringAK"),
            modal("mniAKLeverandoerMellemregning", "TfrmLeverandoerMellemregningAK"),
            modul("mniIndlaesFraPostkasse", "TfrmIndlaesFraPostkasse", true, udenStart),
            modul("mniIndlaesData", "TfrmIndlaesData"),
            modal("mniFlytPosteringer", "TFrmFlytPosteringer"),
            modal("mniDialogueKonfiguration", "TfrmDialogueKonfiguration"),
            modul("mniOpsaetningFaktura", "TfrmOpsaetningFaktura", false, opsaetning(false, 2)),
            modul("mniUdlaesData", "TfrmUdlaesData"),
            modul("mniOpsaetningUdlaesData", "TfrmOpsaetningUdlaesData"),
            modul("mniOverfoerRegnskaber", "TfrmRegnskab"),
            // District-level figures: no property or task period is needed to follow them.
            modul("mniOverfoerselRegnskabsdatabase", "TfrmOverfoerselRegnskab", true),
            {"mniMasterForReferencenumre", {"TfrmMasterForReferencenumre"},
                [](TfrmMainForm &) {
                    if (const auto &vis = Tjeneste<TVisReferencenumre>())
                        vis();
                }},
            modul("mniLandSupplerendeOplysninger", "TfrmLandSupplerendeOplysninger"),
            {"mniEjendomSupplerendeOplysninger", {"TfrmSupplerendeOplysninger"},
                [](TfrmMainForm &Form) {
                    if (const auto &vis = Tjeneste<TVisSupplerendeOplysninger>())
                        vis(int(supplerendeoplysninger::SupplOplDialogbetegnelse::T_BILLEDKODER), -1, &Form);
                }},
            modul("mniLandskoersel", "TfrmLandskoersel"),
            {"mniPingDialog", {}, [](TfrmMainForm &Form) { VisPingDialog(&Form); }},
            modal("mniTestLager", "TfrmLagerTest"),
            modul("mniTestBemaerkningsoversigt", "TfrmBem2Oversigt"),
            {"mniBemaerkningerOversigt", {"TfrmBem2Oversigt", "TfrmBemOversigt"},
                [](TfrmMainForm &Form) { Form.Aabn(BemOversigtSkaerm(), false, false); }},
            modal("mniTestNotebemaerkninger", "TfrmPreviewBemTest"),

            {"mniGenerelt", {"TfrmGenerelOpsaetning"}, [](TfrmMainForm &Form) { Form.Generelt(); }},
            {"mniOverspringKasseregistrering", {"TfrmFeltOverspring"},
                [](TfrmMainForm &Form) { Form.OverspringKasseregistrering(); }},
            {"mniOverspringFakturering", {"TfrmFeltOverspring"},
                [](TfrmMainForm &Form) { Form.OverspringFakturering(); }},
            {"mniIndlaesLogo", {"TfrmIndlaesLogo"},
                [](TfrmMainForm &Form) {
                    if (const auto &logo = Tjeneste<TVisIndlaesLogo>())
                        logo(&Form);
                }},
        };
    }();
    return handlinger;
}

void TfrmMainForm::mniStamdataClick1()
{
    FStamdataEfakturaOpsaetning = true;
    Aabn("TfrmStamdata", false, true);
}

const TfrmMainForm::TMenuHandling *TfrmMainForm::FindHandling(const QString &Punkt)
{
    // Asked for every item at each idle update.
    static const QHash<QString, const TMenuHandling *> handlinger = [] {
        QHash<QString, const TMenuHandling *> indeks;
        for (const TMenuHandling &handling : MenuHandlinger())
            indeks.insert(QString::fromLatin1(handling.Punkt), &handling);
        return indeks;
    }();
    return handlinger.value(Punkt);
}

bool TfrmMainForm::PunktKlar(const QString &Punkt)
{
    const TMenuHandling *handling = FindHandling(Punkt);
    if (!handling)
        return false;
    return std::all_of(handling->Skaerme.begin(), handling->Skaerme.end(), [](const char *Skaerm) {
        const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
        return !klasse.IsNull() && klasse.HarAdgang();
    });
}

void TfrmMainForm::ForbindMenu()
{
    for (const TMenuHandling &handling : MenuHandlinger()) {
        connect(Punkt(handling.Punkt), &QAction::triggered, this, [this, &handling] {
            try {
                handling.Udfoer(*this);
            } catch (const std::exception &E) {
                HaandterUndtagelse(E);
            }
        });
    }
    // Other windows (the task selection's buttons) run the chart of accounts through the action.
    connect(acKontoplan, &QAction::triggered, Punkt("mniKontoplan"), &QAction::trigger);
    for (QAction *punkt : std::as_const(FPunkter)) {
        if (QMenu *menu = punkt->menu())
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { MenuAabnes(menu); });
    }
}

TfrmQ27 *TfrmMainForm::Aabn(const char *Skaerm, bool TilladManglendePeriode, bool Genaabn)
{
    const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
    if (klasse.IsNull())
        throw Exception(
            QStringLiteral("Skærmen %1 findes ikke i denne udgave af Q27").arg(QString::fromLatin1(Skaerm)));
    return AabnModul(klasse, TilladManglendePeriode, Genaabn);
}

int TfrmMainForm::VisModal(const char *Skaerm)
{
    const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
    if (klasse.IsNull())
        throw Exception(
            QStringLiteral("Skærmen %1 findes ikke i denne udgave af Q27").arg(QString::fromLatin1(Skaerm)));
    const std::unique_ptr<QObject> objekt(klasse.MetaObject()->newInstance(Q_ARG(QWidget *, this)));
    auto *dialog = qobject_cast<QDialog *>(objekt.get());
    if (!dialog)
        throw Exception(QStringLiteral("Skærmen %1 kan ikke oprettes").arg(klasse.ClassName()));
    return dialog->exec();
}

bool TfrmMainForm::ErAabent(const char *Skaerm) const
{
    if (!FAktueltModul)
        return false;
    const TfrmQ27Class klasse = FAktueltModul->Klasse();
    return klasse == FindModulKlasse(QString::fromLatin1(Skaerm)) || klasse.ClassName() == QLatin1String(Skaerm);
}

bool TfrmMainForm::PeriodeSat() const
{
    const TSystemKlasse *system = SystemKlasse();
    return system && system->opgaveValgFradato() > 0 && system->opgaveValgTildato() > 0;
}

void TfrmMainForm::VisEfaktura()
{
    TSystemKlasse *system = SystemKlasse();
    QString fejl;
    try {
        if (HarEfakturaUrl() && Q27WebbrowserController::IsUrl(FEfakturaUrl)) {
            const QUrl adresse = Q27WebbrowserController::WebAdresse(FEfakturaUrl);
            if (!Q27WebbrowserController::OpenUrl(adresse))
                fejl = Q27WebbrowserController::IkkeAabnetTekst(QStringLiteral("e-faktura-websiden"), adresse);
        } else
            fejl = QStringLiteral("URL til e_faktura er ikke valid");
    } catch (const Exception &E) {
        fejl = QStringLiteral("URL til e_faktura gave en exception (") + E.Message() + QLatin1Char(')');
    } catch (const std::exception &E) {
        fejl = QStringLiteral("URL til e_faktura gave en exception (") + QString::fromUtf8(E.what()) + QLatin1Char(')');
    }
    if (!fejl.isEmpty() && system) {
        const std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 0, fejl));
        system->ShowError(error.get(), nullptr);
    }
}

bool TfrmMainForm::HarEfakturaUrl()
{
    TSystemKlasse *system = SystemKlasse();
    // The setting is the server's; nobody asks before log-on.
    if (!FEfakturaUrlHentet && system && system->LoggetPaa()) {
        // Asked once per run, also when the answer is empty or the question fails.
        FEfakturaUrlHentet = true;
        try {
            system->stamoplysningerFacade()->getApplicationContext(kEfakturaNoegle, FEfakturaUrl);
        } catch (const std::exception &E) {
            FEfakturaUrl.clear();
            HaandterUndtagelse(E);
        }
    }
    return !FEfakturaUrl.isEmpty();
}

QString TfrmMainForm::GetAfvistFakturaUrl()
{
    if (!HarEfakturaUrl())
        return {};
    QString afvist;
    try {
        SystemKlasse()->stamoplysningerFacade()->getApplicationContext(kAfvistFakturaNoegle, afvist);
    } catch (const std::exception &E) {
        HaandterUndtagelse(E);
        return {};
    }
    return afvist.isEmpty() ? QString() : FEfakturaUrl + afvist;
}

void TfrmMainForm::Generelt()
{
    const bool fakturering = ErAabent("TfrmFakturering");
    if (TfrmQ27 *modul = FAktueltModul) {
        if (SendKOVMessage(
                modul, fakturering ? MainFormMsg::FakturaGenereltMaaAendres : MainFormMsg::GenereltMaaAendres)
            != 0)
            return;
    }
    if (VisModal("TfrmGenerelOpsaetning") != QDialog::Accepted)
        return;
    if (TfrmQ27 *modul = FAktueltModul)
        SendKOVMessage(modul, fakturering ? MainFormMsg::FakturaGenereltAendret : MainFormMsg::GenereltAendret);
}

void TfrmMainForm::OverspringKasseregistrering(TfrmQ27 *KaldendeForm)
{
    const QPointer<TfrmQ27> kaldende(KaldendeForm);
    if (const auto &overspring = Tjeneste<TVisOverspringKasseregistrering>())
        overspring();
    if (TfrmQ27 *modul = FAktueltModul)
        SendKOVMessage(modul, MainFormMsg::KasseOverspringLukket);
    if (kaldende && kaldende != FAktueltModul)
        SendKOVMessage(kaldende, MainFormMsg::KasseOverspringLukket);
}

void TfrmMainForm::OverspringFakturering()
{
    if (const auto &overspring = Tjeneste<TVisOverspringFakturering>())
        overspring();
    if (TfrmQ27 *modul = FAktueltModul)
        SendKOVMessage(modul, MainFormMsg::FakturaOverspringLukket);
}

// ---------------------------------------------------------------------------------------------------
// The rules

bool TfrmMainForm::BudgetopfoelgningTilladt(int Brugertype)
{
    return Brugertype <= 425 || (Brugertype >= 441 && Brugertype <= 499);
}

bool TfrmMainForm::OekonomiopfoelgningTilladt(int Brugertype)
{
    return Brugertype <= 90;
}

void TfrmMainForm::OpdaterMenuer()
{
    TMenuGrundlag grundlag = LaesGrundlag(FMenuMaske);
    grundlag.Opgavevalg = ErAabent("TfrmOpgavevalg");
    grundlag.EfakturaKendt = HarEfakturaUrl();

    // The new states are gathered first, so that an item is only touched when it changes.
    struct TTilstand
    {
        bool Enabled;
        bool Visible;
        bool EnabledSat = false;
    };
    QHash<QAction *, TTilstand> tilstande;
    const auto tilstand = [&tilstande](QAction *Punkt) -> TTilstand & {
        auto it = tilstande.find(Punkt);
        if (it == tilstande.end())
            it = tilstande.insert(Punkt, TTilstand{Punkt->isEnabled(), Punkt->isVisible()});
        return *it;
    };
    const auto saet = [](TTilstand &Tilstand, TRegelArt Art, bool Vaerdi) {
        if (Art != TRegelArt::Synlig) {
            Tilstand.Enabled = Vaerdi;
            Tilstand.EnabledSat = true;
        }
        if (Art != TRegelArt::Aktiv)
            Tilstand.Visible = Vaerdi;
    };
    for (const TMenuRegel &regel : kRegler) {
        const bool vaerdi = regel.Regel(grundlag);
        if (regel.Art == TRegelArt::Gruppe) {
            for (QAction *punkt : Punkt(regel.Punkt)->menu()->actions())
                saet(tilstand(punkt), TRegelArt::Begge, vaerdi);
        } else {
            saet(tilstand(Punkt(regel.Punkt)), regel.Art, vaerdi);
        }
    }

    // An item works only with its handler and screens; one without a rule of its own is enabled then.
    FRegelAktive.clear();
    for (auto it = FPunkter.cbegin(); it != FPunkter.cend(); ++it) {
        QAction *punkt = it.value();
        if (punkt->isSeparator() || punkt->menu() || SelvstyretPunkt(it.key()))
            continue;
        TTilstand &t = tilstand(punkt);
        if (t.Enabled || !t.EnabledSat)
            FRegelAktive.insert(it.key());
        t.Enabled = FRegelAktive.contains(it.key()) && PunktKlar(it.key());
    }
    // An item its menu checks as it opens shows, closed too, the state it will open with.
    for (const TAabningsRegel &regel : kAabningsRegler) {
        TTilstand &t = tilstand(Punkt(regel.Punkt));
        t.Enabled = t.Enabled && regel.Regel(grundlag);
    }

    // Visible first: an action that is shown again takes back the Enabled it was last given.
    for (auto it = tilstande.cbegin(); it != tilstande.cend(); ++it) {
        if (it.key()->isVisible() != it->Visible)
            it.key()->setVisible(it->Visible);
        if (it.key()->isEnabled() != it->Enabled)
            it.key()->setEnabled(it->Enabled);
    }

    OpdaterBilledPunkter();

    QAction *landKreds = Punkt("mniBestillingLandKreds");
    if (grundlag.Land())
        landKreds->setText(QStringLiteral("Best&illing af udskrift Land"));
    else if (grundlag.Brugertype == 21)
        landKreds->setText(QStringLiteral("Best&illing af udskrift Kreds"));
}

void TfrmMainForm::OpdaterBilledPunkter()
{
    const auto saet = [](QAction *Punkt, const std::function<bool()> &Kan) {
        const bool enabled = Kan && Kan();
        if (Punkt->isEnabled() != enabled)
            Punkt->setEnabled(enabled);
    };
    saet(Punkt("mniForrigeBillede"), Tjeneste<TKanGaaTilbage>());
    saet(Punkt("mniNaesteBillede"), Tjeneste<TKanGaaFrem>());
}

void TfrmMainForm::MenuAabnes(QMenu *Menu)
{
    const QString navn = Menu->objectName();
    if (navn == QLatin1String("mniHovedmenu"))
        OpdaterMenuer();
    const TSystemKlasse *system = SystemKlasse();

    // The rights can only take away what the rules gave.
    for (const TAdgangsKrav &krav : kAdgangsKrav) {
        if (navn != QLatin1String(krav.Menu))
            continue;
        QAction *punkt = Punkt(krav.Punkt);
        if (punkt->isEnabled() && !HarRet(system, krav.Rettigheder))
            punkt->setEnabled(false);
    }

    const TMenuGrundlag grundlag = LaesGrundlag(FMenuMaske);
    for (const TAabningsRegel &regel : kAabningsRegler) {
        if (navn == QLatin1String(regel.Menu))
            Punkt(regel.Punkt)->setEnabled(regel.Regel(grundlag) && PunktKlar(QString::fromLatin1(regel.Punkt)));
    }
}

void TfrmMainForm::UpdateControlStates()
{
    // A shown menu has already been checked as it opened; the rules must not undo its checks.
    if (QApplication::activePopupWidget())
        return;
    OpdaterMenuer();
}
