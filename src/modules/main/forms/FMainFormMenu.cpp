// The main menu: each item in one row with its caption, rules and handler; the rules applied at each
// idle update, the checks of a submenu that opens.

#include "modules/main/forms/FMainForm.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QScopeGuard>
#include <QUrl>

#include "controls/FOm.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Menupunkt.h"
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

// Shown through TfrmQ27::VisFejlIBoks when PeriodeSat says no, by the shared price-group handler
// and by "I/S Sammensætning".
constexpr int FejlManglendePeriode = 1501001;
// Shown by "K&alkuleoversigt..." when the task period does not span 364 or 365 days between its
// first and last date.
constexpr int FejlKalkulePeriode = 1810033;

// The key HarEfakturaUrl asks the server with; the answer is kept in FEfakturaUrl for the rest of
// the run.
const QString kEfakturaNoegle = QStringLiteral("q27.efaktura.web.URL");
// The value under this key is a tail, not a whole address: GetAfvistFakturaUrl appends it to the
// e-invoice address.
const QString kAfvistFakturaNoegle = QStringLiteral("q27.efaktura.web.afvistfaktura.URL");

// The property's fixed item that says whether its remarks are kept in the second version.
constexpr int kBemerkninger2Oplysning = 659399;

// "&Bemærkninger oversigt": the second version without a property, and with one whose fixed item says yes.
const char *BemOversigtSkaerm()
{
    // This must stand before the fixed item is asked for, since that item belongs to a selected
    // property and there is none to ask about here.
    if (!SystemKlasse()->aktueltMedlem())
        return "TfrmBem2Oversigt";
    // The service can be empty when nothing has registered it. The answer is then the first
    // version, TfrmBemOversigt, just as when the fixed item says no.
    const auto &sand = Tjeneste<TFastOplysningSand>();
    return sand && sand(kBemerkninger2Oplysning) ? "TfrmBem2Oversigt" : "TfrmBemOversigt";
}

} // namespace

// What the rules look at, and the rules; their types have a name of their own, as the menu's rows hold them.
namespace HovedmenuRegler {

// A snapshot that the rules read in place of the system object, so that one pass over the menu
// judges its rows on the same facts. LaesGrundlag fills it, except Opgavevalg and EfakturaKendt,
// which OpdaterMenuer adds itself. A rule that MenuAabnes runs as a menu opens therefore sees
// those two as false and must not depend on them.
struct TMenuGrundlag
{
    // Stays 0 without a system object. Rules of the form "below a limit" accept 0, so such an item
    // is held back by its other conditions, its rights or its screens rather than by the type.
    int Brugertype = 0;
    bool Ejendom = false;
    // True when both task dates are above 0; one date alone does not count as a period. PeriodeSat
    // makes the same test for the handlers.
    bool Periode = false;
    // The bits that SaetMenuMaske last gave the window; a rule tests its own bit through Bit.
    quint16 Maske = 0;
    int Opgave = 0;
    bool Fagkonsulent = false;
    bool SpecifikationDrift = false;
    // A district number of 0 or more counts as a chosen district; a negative one means none.
    bool KredsValgt = false;
    // The open module is task selection.
    bool Opgavevalg = false;
    // True once HarEfakturaUrl has a non-empty address; it decides alone whether the rules offer
    // "&e-faktura (webside)".
    bool EfakturaKendt = false;

    // Tests for exactly the listed types, not for a range: TypeEr({10, 12}) is false for 11. Rules
    // that mean a span compare Brugertype directly.
    bool TypeEr(std::initializer_list<int> Typer) const
    {
        return std::find(Typer.begin(), Typer.end(), Brugertype) != Typer.end();
    }
    // True when at least one bit of Vaerdi is set in the mask. With the starting mask 0x31FF,
    // Bit(0x100) and Bit(0x2000) are true while Bit(0x200), Bit(0x400) and Bit(0x800) are false,
    // so task selection, the statement menus and the printout menu stay disabled until
    // SaetMenuMaske gives another mask.
    bool Bit(quint16 Vaerdi) const { return (Maske & Vaerdi) != 0; }
    bool Land() const { return TypeEr({10, 12}); }
    bool LandKreds() const { return TypeEr({10, 12, 21}); }
    // The common ground of the two statement menus. All four conditions must hold: a property,
    // both period dates, task 2 or 6, and mask bit 0x800. The supplementary menu adds further
    // conditions of its own.
    bool Opgoerelse() const { return Ejendom && Periode && (Opgave == 2 || Opgave == 6) && Bit(0x800); }
    // The narrow district test, used for the whole "Kre&ds" submenu at once; KredsBred is the
    // wider one that single items use to come back.
    bool Kreds() const { return LandKreds() && Bit(0x100); }
    // Wider than Kreds by type 20 and the types from 30 up. With bit 0x100 set, type 20 passes
    // here and fails Kreds, type 21 passes both, and type 25 fails both.
    bool KredsBred() const { return (TypeEr({10, 12, 20, 21}) || Brugertype >= 30) && Bit(0x100); }
};

using TRegel = bool (*)(const TMenuGrundlag &G);

// Says which of an action's two states a rule writes. A rule that names one of them leaves the
// other as the earlier rules, or the action itself, had it.
enum class TRegelArt {
    Aktiv, // Enabled
    Synlig, // Visible
    Begge, // Enabled and Visible alike
    Gruppe, // every item of the submenu, Enabled and Visible alike
};

// One step in a row's list of rules. The steps run in the order they were added and each
// overwrites what it names, so two rules on the same state are not combined: the last one decides.
struct TMenuRegel
{
    TRegelArt Art;
    TRegel Regel;
};

} // namespace HovedmenuRegler

namespace {

using HovedmenuRegler::TMenuGrundlag;
using HovedmenuRegler::TMenuRegel;
using HovedmenuRegler::TRegel;
using HovedmenuRegler::TRegelArt;

// For rows that no user type may see. Such rows also carry Skjult, since the rules first run after
// the menu has been built and the item would otherwise show until then.
bool Aldrig(const TMenuGrundlag &)
{
    return false;
}

// A free function around the member of the same name, because TRegel is a plain function pointer
// and cannot hold a member function. For the same reason the lambdas written as rules in the rows
// must capture nothing.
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

// Accepts the types up to and including 98; 99 itself is refused.
bool Under99(const TMenuGrundlag &G)
{
    return G.Brugertype < 99;
}

// The land and district types together with type 20, which LandKreds leaves out.
bool LandKredsKonsulent(const TMenuGrundlag &G)
{
    return G.TypeEr({10, 12, 20, 21});
}
// Rights of the selected property that an item needs when its submenu opens; FuldAdgang names none, so
// only the log-on's full access passes it.
enum TRet : unsigned {
    // Must be 0 so that HarRet turns it into a call of HasAccess with no single right named. A row
    // without a rights check is a different thing; it has an empty Rettigheder.
    FuldAdgang = 0,
    Fakturering = 1,
    Bogholderi = 2,
    Okonomi = 4,
    Regnskab = 8,
    // The four bits together, 1 + 2 + 4 + 8 = 15, so HarRet names every right in its call.
    EnhverRet = Fakturering | Bogholderi | Okonomi | Regnskab,
};

// As an opening rule this leaves the decision to PunktKlar: the item is enabled when its screens
// are registered and open to the user. It is not the same as AltidAktiv, which takes a row out of
// the rules altogether.
bool Altid(const TMenuGrundlag &)
{
    return true;
}

// Needs a place for the settings to belong to, a property or a district, and a type below 400. A
// type 21 user with a district chosen passes without a property.
bool OpsaetningTilladt(const TMenuGrundlag &G)
{
    return (G.Ejendom || G.KredsValgt) && G.Brugertype < 400;
}

// Bit 0x40 is also what the "Ad&ministration" menu asks of the types outside land and district,
// but here a property is needed as well.
bool EjendomAdministration(const TMenuGrundlag &G)
{
    return G.Ejendom && G.Bit(0x40);
}

// The ping dialog is not part of this client; its item only shows that it was asked for.
bool UdenPingDialog()
{
    // The comparison is exact, so an unset variable or "yes" in small letters hides the item. It
    // is read once, as OpretMenu runs; changing the variable later has no effect on the menu.
    return qgetenv("PINGDIALOG_ENABLED") != "YES";
}

// Translates the bits of TRet into the separate flags of HasAccess. Fakturering fills the first
// two flags alike. For example Fakturering | Bogholderi is 3 and gives true, true, true, false,
// false. Without a system object no right is granted.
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
    // Without a system object the defaults remain: type 0, no property, no period, no district.
    // The mask is set in both cases, as it comes from the window and not from the system object.
    TMenuGrundlag grundlag;
    grundlag.Maske = Maske;
    if (const TSystemKlasse *system = SystemKlasse()) {
        grundlag.Brugertype = system->aktuelBrugertype();
        grundlag.Ejendom = system->aktueltMedlem() != nullptr;
        // A date of 0 means that it was not chosen, so both have to be above 0.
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
    // Splits the number by position: 20240131 gives 20240131 / 10000 = 2024, 202401 % 100 = 1 and
    // 20240131 % 100 = 31. An unset date, 0, becomes an invalid QDate, for which daysTo answers 0.
    return QDate(Vaerdi / 10000, Vaerdi / 100 % 100, Vaerdi % 100);
}

// Every row of Punkter and of their submenus, a menu before its items.
template<typename TPunkt, typename TBesoeg>
void HvertPunkt(const std::vector<TPunkt> &Punkter, const TBesoeg &Besoeg)
{
    // A template because TMenuPunkt is a private type of TfrmMainForm and cannot be named in a
    // free function, though it can be deduced. Besoeg gets a reference into the vector itself, so
    // callers may keep the address for as long as the vector lives unchanged.
    for (const TPunkt &punkt : Punkter) {
        // The row must come before its submenu: OpdaterMenuer relies on it when a rule for a whole
        // submenu is to be overridden by the rules of the items in it.
        Besoeg(punkt);
        HvertPunkt(punkt.Underpunkter, Besoeg);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The items

// An item of the main menu, described in one row: its name and caption (a separator has no caption), a
// submenu's items, the rules that enable and show it (in their order: a later rule wins, and a submenu's
// rules come before those of its items) or rename it, the rights and the rule its menu checks as it opens,
// and its handler with the screens it needs.
//
//     punkt("mniKontoplan", "Kontoplan").Aktiv(Regel).Ret(EnhverRet).Modul("TfrmKontoplan")
struct TfrmMainForm::TMenuPunkt
{
    using THandler = std::function<void(TfrmMainForm &Form)>;
    using TSkaermHandler = std::function<void(TfrmMainForm &Form, const char *Skaerm)>;
    // Decides whether OpdaterMenuer writes the item's Enabled at its closing steps. Rows marked
    // Selv or Altid are skipped there, so whoever controls them does not have the state
    // overwritten at the next idle update.
    enum class TStyring {
        Regler, // the rules, the rights and whether the screens behind it exist
        Selv, // left to others: the print items follow the open module, the history items the pictures'
        Altid, // enabled from the start: quitting and help work always
    };

    // An item, or a separator where Caption is null.
    explicit TMenuPunkt(const char *Navn, const char *Caption = nullptr, bool ErMenu = false)
        : Navn(Navn)
        , Caption(Caption)
        , ErMenu(ErMenu)
    { }

    // The object name and the key in FPunkter, so it must be unique over the whole menu; a second
    // row of the same name would replace the first in the table. That is why the two "&Opsætning
    // bankdata" items are mniOpsaetningBankdata and mniKredsOpsaetningBankdata. The pointer is
    // stored as it is and must point to text that outlives the row, as a literal does.
    const char *Navn;
    // Read as UTF-8, since it holds Danish letters, whereas Navn is read as Latin-1 and should
    // keep to plain ASCII.
    const char *Caption;
    // Tells OpretPunkter to build a submenu, even when the row has no items yet. Top-level rows
    // become menus in OpretMenu without this being asked.
    bool ErMenu;
    // A vector of the type being defined: std::vector allows this from C++17 on, because the type
    // is complete before a member of the vector is used.
    std::vector<TMenuPunkt> Underpunkter;
    // The group of a menu of the menu bar (the property "GroupIndex"); none where negative.
    int GruppeIndeks = -1;
    // Run in this order by OpdaterMenuer. An item whose rules touch Visible only, or that has
    // none, is treated as enabled and then depends on its handler and screens.
    std::vector<TMenuRegel> Regler;
    // Optional because 0 is a real demand, FuldAdgang. Empty means that MenuAabnes makes no rights
    // check for this row.
    std::optional<unsigned> Rettigheder;
    // Used in two places that must agree: MenuAabnes sets the item by it as the menu opens, and
    // OpdaterMenuer applies it last so that the item looks the same beforehand.
    TRegel AabningsRegel = nullptr;
    // The caption the ground gives it at each update; null keeps the one it has.
    const char *(*CaptionRegel)(const TMenuGrundlag &G) = nullptr;
    TStyring Styring = TStyring::Regler;
    // Hidden and disabled as the menu is made, where it says so.
    bool (*SkjultNaar)() = nullptr;
    // Empty for rows without a key; OpretMenu then leaves the action's shortcut alone.
    QKeySequence Genvej;
    // The screens the handler opens; the item stays disabled until they are registered.
    std::vector<const char *> Skaerme;
    // Empty for rows that only stand in the menu. PunktKlar answers false for them, so under the
    // ordinary rules such an item is never enabled.
    THandler Udfoer;
    // Its handler shows a dialog or a box of its own, in some state or other (scripts/check-menu-windows).
    bool AabnerDialog = false;

    // The builder methods return a reference to the row they were called on, so calls can be
    // chained on a temporary. The finished row is copied into the surrounding list before that
    // temporary dies, so nothing may keep a pointer to the row while it is being built.
    TMenuPunkt &Punkter(std::vector<TMenuPunkt> Punkter)
    {
        Underpunkter = std::move(Punkter);
        return *this;
    }
    // Meant for the rows of the menu bar; OpretMenu reads the index there, and OpretPunkter does
    // not look at it for submenus.
    TMenuPunkt &Gruppe(int Gruppe)
    {
        GruppeIndeks = Gruppe;
        return *this;
    }
    TMenuPunkt &Aktiv(TRegel Regel) { return MedRegel(TRegelArt::Aktiv, Regel); }
    TMenuPunkt &Synlig(TRegel Regel) { return MedRegel(TRegelArt::Synlig, Regel); }
    TMenuPunkt &AktivOgSynlig(TRegel Regel) { return MedRegel(TRegelArt::Begge, Regel); }
    // Every item of the submenu, Enabled and Visible alike, before their own rules.
    TMenuPunkt &HeleMenuen(TRegel Regel) { return MedRegel(TRegelArt::Gruppe, Regel); }
    // The rights it needs as its menu opens; they can only take away what the rules gave.
    TMenuPunkt &Ret(unsigned Krav)
    {
        // The check belongs to the row but runs when the menu that contains it opens. On a submenu
        // row it guards the submenu itself and is not passed on to the items in it.
        Rettigheder = Krav;
        return *this;
    }
    // Set as its menu opens, in place of the rules' Enabled; shown so, the menu closed too.
    TMenuPunkt &VedAabning(TRegel Regel)
    {
        // Rules given with Aktiv still count in OpdaterMenuer, where both must hold, but
        // MenuAabnes sets the item from this rule and PunktKlar alone.
        AabningsRegel = Regel;
        return *this;
    }
    TMenuPunkt &CaptionVed(const char *(*Regel)(const TMenuGrundlag &G))
    {
        // Returning null leaves the text as it stands, including a text that an earlier update
        // gave it.
        CaptionRegel = Regel;
        return *this;
    }
    TMenuPunkt &Selvstyret()
    {
        Styring = TStyring::Selv;
        return *this;
    }
    TMenuPunkt &AltidAktiv()
    {
        // OpretMenu enables the item after it has disabled the rest, and OpdaterMenuer then leaves
        // it alone, so it needs neither a rule nor a registered screen.
        Styring = TStyring::Altid;
        return *this;
    }
    TMenuPunkt &Skjult(bool (*Naar)() = [] { return true; })
    {
        // Decides the starting state only. A row that also has a rule for Visible is shown again
        // as soon as that rule says so, as "Overførsel &regnskabsdatabase" is for the types 10,
        // 12, 20 and 21; a row without one stays hidden.
        SkjultNaar = Naar;
        return *this;
    }
    TMenuPunkt &Shortcut(const QKeySequence &Tast)
    {
        Genvej = Tast;
        return *this;
    }
    TMenuPunkt &Kald(std::vector<const char *> Skaermene, THandler Handler)
    {
        // Sets the handler together with the screens it depends on. PunktKlar demands all the
        // listed screens, so a screen that the handler can do without should not be listed; the
        // budget handler looks up its reading-in dialog by itself for that reason.
        Skaerme = std::move(Skaermene);
        Udfoer = std::move(Handler);
        return *this;
    }
    // A handler that opens one screen, its name given to it.
    TMenuPunkt &Aabner(const char *Skaerm, TSkaermHandler Handler)
    {
        // The name is given once and serves both as the demand checked by PunktKlar and as the
        // argument to the handler, so the two cannot differ. The closure copies the pointer and
        // not the text, which must therefore be a literal.
        return Kald({Skaerm}, [=](TfrmMainForm &Form) { Handler(Form, Skaerm); });
    }
    // Opens the screen as module, after the preparation when one is given.
    TMenuPunkt &Modul(const char *Skaerm, bool TilladManglendePeriode = false, THandler Forbered = nullptr)
    {
        // The screen opens with Genaabn false. Rows that need a screen made anew have to call Aabn
        // from a handler of their own.
        return Aabner(Skaerm, [=](TfrmMainForm &Form, const char *Navn) {
            // The preparation must run first: it sets fields such as FOpsaetningsArt and
            // FKredsniveauOpsaetning that the screen being opened reads from the main window.
            if (Forbered)
                Forbered(Form);
            Form.Aabn(Navn, TilladManglendePeriode, false);
        });
    }
    TMenuPunkt &Modal(const char *Skaerm)
    {
        // The result of the dialog is dropped. A row that acts on the answer, as
        // "Udskriftsbestilling" does, uses Kald and calls VisModal itself.
        return Aabner(Skaerm, [](TfrmMainForm &Form, const char *Navn) { Form.VisModal(Navn); }).Dialog();
    }
    // Its own handler shows a dialog.
    TMenuPunkt &Dialog()
    {
        AabnerDialog = true;
        return *this;
    }

private:
    TMenuPunkt &MedRegel(TRegelArt Art, TRegel Regel)
    {
        // Appending keeps the order in which the row was written, which is the order that decides
        // between rules on the same state.
        Regler.push_back({Art, Regel});
        return *this;
    }
};

const std::vector<TfrmMainForm::TMenuPunkt> &TfrmMainForm::Hovedmenu()
{
    // Built once at the first call and constant from then on. FindMenuPunkt keeps pointers to the
    // rows and ForbindMenu's closures keep references to them, so the vectors must not be changed
    // or rebuilt while the program runs.
    static const std::vector<TMenuPunkt> hovedmenu = [] {
        using THandler = TMenuPunkt::THandler;
        const auto punkt = [](const char *Navn, const char *Caption) { return TMenuPunkt(Navn, Caption); };
        const auto menu = [](const char *Navn, const char *Caption) { return TMenuPunkt(Navn, Caption, true); };
        const auto streg = [](const char *Navn) { return TMenuPunkt(Navn); };

        // Makes a preparation for Modul. Both values are copied into the returned handler, since
        // the call that made it is long over when the item is chosen. The property and the
        // district item open the same screen and differ only in what is set here.
        const auto opsaetning = [](bool Kredsniveau, int Art) -> THandler {
            return [=](TfrmMainForm &Form) {
                Form.FKredsniveauOpsaetning = Kredsniveau;
                Form.FOpsaetningsArt = Art;
            };
        };
        // Clears the start-up flag before the screen opens, so the opening is not taken as part of
        // the program's start.
        const THandler udenStart = [](TfrmMainForm &Form) { Form.FStartOp = false; };
        // The ordering screen at property level ("E"), else at the land or district level the user has; a
        // change between the two makes it anew.
        const auto bestilling = [](TfrmMainForm &Form, bool Ejendom) {
            const TSystemKlasse *system = SystemKlasse();
            const int type = system ? system->aktuelBrugertype() : 0;
            // The old level has to be read before it is overwritten below, as the choice between
            // keeping and remaking the screen compares the two.
            const QChar forrige = Form.FUdskriftNiveau;
            if (Ejendom) {
                Form.FUdskriftNiveau = QLatin1Char('E');
                // Coming from 'K' or 'L' the screen is made anew; from 'E', or from the null level
                // before the first order, it may stay. A period is required here, unlike at the
                // land and district level.
                Form.Aabn("TfrmBestilling", false, forrige == QLatin1Char('K') || forrige == QLatin1Char('L'));
                return;
            }
            // Types 10 and 12 give 'L', and every other type gives 'K', also type 0 when there is
            // no system object.
            Form.FUdskriftNiveau = (type == 10 || type == 12) ? QLatin1Char('L') : QLatin1Char('K');
            // Opens without a period. Only a change from 'E' remakes the screen; going between 'L'
            // and 'K' does not.
            Form.Aabn("TfrmBestilling", true, forrige == QLatin1Char('E'));
        };
        // The control administration's dialogs take the kind of table (0 the control definitions) and a top
        // edge (-1: centred) through their VisModalt.
        const auto kontroltabel = [](TfrmMainForm &Form, const char *Skaerm) {
            // Works like VisModal, but these dialogs need arguments, and their classes are known
            // here by name only. The call therefore goes through the meta-object, which requires
            // VisModalt to be a slot or marked Q_INVOKABLE.
            const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
            if (klasse.IsNull())
                throw Exception(
                    QStringLiteral("Skærmen %1 findes ikke i denne udgave af Q27").arg(QString::fromLatin1(Skaerm)));
            // newInstance gives null when the class has no invokable constructor that takes a
            // QWidget pointer. The unique_ptr frees the dialog when the handler is left, also when
            // an exception is thrown.
            const std::unique_ptr<QObject> dialog(klasse.MetaObject()->newInstance(Q_ARG(QWidget *, &Form)));
            // Has to be an int to match the return type named in the call; the answer itself is
            // not used afterwards.
            int svar = 0;
            if (!dialog
                || !QMetaObject::invokeMethod(
                    dialog.get(), "VisModalt", Q_RETURN_ARG(int, svar), Q_ARG(int, 0), Q_ARG(int, -1)))
                throw Exception(QStringLiteral("Skærmen %1 kan ikke oprettes").arg(klasse.ClassName()));
        };
        // The statement pictures open through the picture registry, which activates them first.
        const auto billede = [](TfrmMainForm &, const char *Skaerm) {
            // Unlike Aabn this does not throw: without the registry's service or the class,
            // choosing the item does nothing.
            const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
            if (const auto &vis = Tjeneste<TVisBilledeForForm>(); vis && !klasse.IsNull())
                vis(klasse);
        };
        // The price-group dialogs need the period, and the open module must let go first.
        const auto prisgrupper = [](TfrmMainForm &Form, const char *Skaerm) {
            TfrmQ27 *aabent = Form.FAktueltModul;
            // Only asks the module whether it could close; the module is not closed here and is
            // still there when the dialog opens. A refusal ends in a beep, with no message box.
            if (aabent && !CloseQuery(aabent)) {
                QApplication::beep();
                return;
            }
            // Checked once more although the menu rule Periode already covers it, since the rule
            // reflects the last update of the menu and the choice comes later.
            if (aabent && !Form.PeriodeSat()) {
                TfrmQ27::VisFejlIBoks(FejlManglendePeriode, {.Skaerm = Form.FAktueltModul});
                return;
            }
            Form.VisModal(Skaerm);
        };
        const auto opgavevalg = [](TfrmMainForm &Form) {
            // The menus are disabled while the module switch runs. The guard below enables them
            // again on each way out, also when Aabn throws, and it must be a named object: an
            // unnamed one would fire at once and leave the menus enabled during the switch.
            Form.AktiverMenuer(false);
            const auto igen = qScopeGuard([&Form] { Form.AktiverMenuer(true); });
            Form.Aabn("TfrmOpgavevalg", false, false);
        };

        return std::vector<TMenuPunkt>{
            menu("mniHovedmenu", "&Menu").Punkter({
                punkt("mniOpgavevalg", "Opgave&valg")
                    .Aktiv([](const TMenuGrundlag &G) { return G.Bit(0x400); })
                    .Kald({"TfrmOpgavevalg"}, opgavevalg),
                menu("mniBudgettering", "&Økonomistyring")
                    .Ret(Okonomi)
                    .Punkter({
                        // The budget is no statement task: it opens without a chosen period. Budget tasks
                        // another property sent are offered for reading in first; a property that then has no
                        // task starts on the task selection.
                        punkt("mniBudget", "&Budget").Dialog()
                            .Aktiv([](const TMenuGrundlag &G) {
                                // Three conditions together: a property, a user type that
                                // BudgetTilladt accepts, and mask bit 0x8. No period is demanded,
                                // which fits the handler opening the screen without one.
                                return G.Ejendom && TfrmMainForm::BudgetTilladt(G.Brugertype) && G.Bit(0x8);
                            })
                            .Ret(Okonomi)
                            .Kald({"TfrmBudget"},
                                [opgavevalg](TfrmMainForm &Form) {
                                    TSystemKlasse *system = SystemKlasse();
                                    const auto &kopiOpgave = Tjeneste<TFindesBudgetKopiOpgave>();
                                    const auto &opgaver = Tjeneste<TFindesBudgetOpgaver>();
                                    const int systemNummer = system ? system->aktueltMedlemSystemNummer() : 0;
                                    // The reading-in dialog is offered when both services and its
                                    // screen are registered and the property has copied tasks
                                    // waiting. If one of these is lacking, the handler goes
                                    // straight to the budget screen.
                                    if (system && kopiOpgave && opgaver
                                        && !FindModulKlasse(QStringLiteral("TfrmBudgetIndlaesAndenEjendom")).IsNull()
                                        && kopiOpgave(systemNummer)) {
                                        // Asked before the dialog, so that it tells what the
                                        // property had before anything was read in.
                                        const bool harOpgaver = opgaver(systemNummer);
                                        const bool indlaest
                                            = Form.VisModal("TfrmBudgetIndlaesAndenEjendom") == Q27ModalResult::mrOk;
                                        // Only the combination of no tasks and a declined dialog
                                        // leads to task selection. With tasks already there,
                                        // declining still opens the budget, and with none, mrOk
                                        // opens it on what was read in.
                                        if (!harOpgaver && !indlaest) {
                                            opgavevalg(Form);
                                            return;
                                        }
                                    }
                                    // Passes true for the missing period, so the budget opens
                                    // before a task period has been chosen.
                                    Form.Aabn("TfrmBudget", true, false);
                                }),
                        punkt("mniBudgetKontrol", "Budgeto&pfølgning")
                            .Aktiv([](const TMenuGrundlag &G) {
                                // Combines the selected property with mask bit 0x10 and the user
                                // types of BudgetopfoelgningTilladt, which has a gap: 425 and 441
                                // pass, 430 does not.
                                return G.Ejendom && TfrmMainForm::BudgetopfoelgningTilladt(G.Brugertype)
                                    && G.Bit(0x10);
                            })
                            .Ret(Okonomi)
                            .Modul("TfrmBudgetKontrol"),
                        punkt("mniOkonomiopfoelg", "Økonomiopfølgning")
                            .Aktiv([](const TMenuGrundlag &G) {
                                return G.Ejendom && TfrmMainForm::OekonomiopfoelgningTilladt(G.Brugertype)
                                    && G.Bit(0x20);
                            })
                            .Ret(Okonomi)
                            .Modul("TfrmRaabalance"),
                    }),
                menu("mniFakturering", "Fakturerin&g")
                    .Aktiv([](const TMenuGrundlag &G) { return G.Ejendom && G.Brugertype < 400 && G.Bit(0x2000); })
                    .Ret(Fakturering | Bogholderi)
                    .Punkter({
                        punkt("mniFaktura", "&Fakturaindtastning").Ret(Fakturering | Bogholderi).Modul("TfrmFakturering"),
                        punkt("mniOpsaetningUdskrifter", "Ops&ætning udskrifter").Modul("TfrmOpsaetningUdskrifter"),
                        punkt("mniIndlaesKundevare", "&Indlæs kunder/varer")
                            .AktivOgSynlig(Ejendom)
                            .Modul("TfrmIndlaesKundevare"),
                    }),
                menu("mniRegistrering", "&Registrering")
                    .Aktiv([](const TMenuGrundlag &G) { return G.Ejendom && G.Brugertype < 400 && G.Bit(0x4); })
                    .Ret(Regnskab | Bogholderi)
                    .Punkter({
                        punkt("mniKasseregistrering", "&Kasseregistrering")
                            .Aktiv([](const TMenuGrundlag &G) { return G.Ejendom && G.Bit(0x2); })
                            .Ret(Bogholderi)
                            .Kald({"TfrmKasseregistrering"},
                                [](TfrmMainForm &Form) {
                                    // With the Control screen open, the program goes by way of
                                    // task selection before cash entry, so the two cash-book
                                    // screens do not replace each other directly. The Control item
                                    // takes the same way round.
                                    if (Form.ErAabent("TfrmKasseregistreringControl"))
                                        Form.Aabn("TfrmOpgavevalg", false, false);
                                    Form.Aabn("TfrmKasseregistrering", false, false);
                                }),
                        punkt("mniStatusSeddel", "&Statusseddel")
                            .Aktiv([](const TMenuGrundlag &G) { return G.Ejendom && G.Brugertype < 400; })
                            .Ret(FuldAdgang)
                            .Kald({"TfrmStatusSeddel"},
                                [](TfrmMainForm &Form) {
                                    // The answer of the dialog does not matter: however it closed,
                                    // an open task selection is told to take up its check again.
                                    // ErAabent is asked after the dialog, so it speaks of the
                                    // module open at that time.
                                    Form.VisModal("TfrmStatusSeddel");
                                    // Task selection offers the status note again once the dialog is gone.
                                    if (Form.ErAabent("TfrmOpgavevalg")
                                        && !QMetaObject::invokeMethod(
                                            Form.FAktueltModul.data(), "GenoptagStatusseddelTjek"))
                                        throw Exception(
                                            QStringLiteral("Opgavevalget kan ikke genoptage tjekket af statussedlen"));
                                })
                            .Dialog(),
                        punkt("mniEfaktura", "&e-faktura (webside)").Dialog()
                            .Aktiv([](const TMenuGrundlag &G) { return G.EfakturaKendt; })
                            .Ret(FuldAdgang)
                            .Kald({}, [](TfrmMainForm &Form) { Form.VisEfaktura(); }),
                        punkt("mniOpsaetningBankdata", "&Opsætning bankdata")
                            .Synlig([](const TMenuGrundlag &G) { return G.TypeEr({10, 12, 20}) || G.Brugertype > 29; })
                            .Aktiv([](const TMenuGrundlag &G) {
                                // The same types as the Visible rule above, with a property added.
                                // A type 30 user without a property therefore sees the item
                                // disabled, while a type 21 user does not see it.
                                return (G.TypeEr({10, 12, 20}) || G.Brugertype > 29) && G.Ejendom;
                            })
                            .Ret(FuldAdgang)
                            .Modul("TfrmOpsaetningBankdata", false, opsaetning(false, 0)),
                        punkt("mniOpsaetningIndlaesData", "Opsætning &indlæs data")
                            .AktivOgSynlig(LandKredsKonsulent)
                            .Ret(FuldAdgang)
                            .Modul("TfrmOpsaetningIndlaesData", false, opsaetning(false, 1)),
                        punkt("mniControl", "Control (&Y)").Dialog()
                            .Aktiv([](const TMenuGrundlag &G) { return G.Ejendom && G.Bit(0x2); })
                            .Ret(Regnskab)
                            .Kald({"TfrmKasseregistreringControl"},
                                [](TfrmMainForm &Form) {
                                    // An open Control screen is also left for task selection
                                    // first, so that a new run starts from there and not on top of
                                    // the old one.
                                    if (Form.ErAabent("TfrmKasseregistrering")
                                        || Form.ErAabent("TfrmKasseregistreringControl"))
                                        Form.Aabn("TfrmOpgavevalg", false, false);
                                    // The setup dialog is preferred when it is registered, and the
                                    // handler then ends without opening the Control screen itself.
                                    // It is not listed among the item's screens, because the item
                                    // must work without it.
                                    if (!FindModulKlasse(QStringLiteral("TfrmControlSetup")).IsNull()) {
                                        Form.VisModal("TfrmControlSetup");
                                        return;
                                    }
                                    // Without the Control setup the review starts on its default refresh
                                    // parameters.
                                    if (TfrmQ27 *control = Form.Aabn("TfrmKasseregistreringControl", true, true))
                                        QMetaObject::invokeMethod(control, "StartStandardControl");
                                }),
                    }),
                // The statement screens fill it.
                menu("mniOpgoerelse", "&Opgørelse af regnskab")
                    .Aktiv([](const TMenuGrundlag &G) { return G.Opgoerelse(); })
                    .Punkter({punkt("mniOpgoerelsePladsholder", "<denne menu opbygges dynamisk af BilledController>")}),
                menu("mniSupplerendeOpgoerelse", "&Supplerende opgørelse")
                    .Aktiv([](const TMenuGrundlag &G) {
                        // Narrower than the main statement menu: type 21 and the types from 400 up
                        // are left out, and the task must have its operating specification chosen.
                        // Type 20 with task 2, a period and bit 0x800 passes only when
                        // SpecifikationDrift is set.
                        return G.Opgoerelse() && G.Brugertype != 21 && G.Brugertype < 400 && G.SpecifikationDrift;
                    })
                    .Punkter({
                        punkt("mniAnalyseDaekningsbidrag", "Fordeling af d&ækningsbidrag")
                            .Aabner("TfrmAnalyseDaekningsbidrag", billede),
                        punkt("mniAnalyseDriftsgrene", "Fordeling på &driftsgrene").Aabner("TfrmAnalyseDriftsgrene", billede),
                        punkt("mniAnalyseKapaOmkostninger", "Fordeling på driftsgrene &2")
                            .Aabner("TfrmAnalyseKapaOmkostninger", billede),
                        punkt("mniAnalyseAktiviteter", "Fordeling på &aktiviteter").Aabner("TfrmAnalyseAktiviteter", billede),
                        punkt("mniAnalyseStedopdelt", "Fordeling på &steder").Aabner("TfrmAnalyseStedopdelt", billede),
                        punkt("mniAnalyseFoelsomhed", "Følsomhed på &udbytter og priser")
                            .Aabner("TfrmAnalyseFoelsomhed", billede),
                        punkt("mniAnalyseMaal", "Mål og &potentiale").Aabner("TfrmAnalyseMaal", billede),
                        punkt("mniAnalyseFremskrivning", "Fremskrivning").Aabner("TfrmAnalyseFremskrivning", billede),
                        punkt("mniFordelingskontroller", "Fordelingskontroller").Aabner("TFrmFordelingskontroller", billede),
                    }),
                menu("mniFaerdigGorelse", "&Færdiggørelse af udskrifter")
                    .Aktiv([](const TMenuGrundlag &G) {
                        // Open to the types 10, 12 and 21 without a property and to the others
                        // with one. The items inside divide the two cases between them by their
                        // own rules.
                        return (G.Ejendom || G.LandKreds()) && G.Brugertype < 400 && G.Bit(0x200);
                    })
                    .Ret(Regnskab)
                    .Punkter({
                        punkt("mniBestillingEjendom", "Bestilling af &udskrift Ejendom")
                            .Aktiv(Ejendom)
                            .Ret(Regnskab)
                            .Kald({"TfrmBestilling"}, [bestilling](TfrmMainForm &Form) { bestilling(Form, true); }),
                        // Named for the user's level, once it is land or district.
                        punkt("mniBestillingLandKreds", "Best&illing af udskrift Land/Kreds")
                            .Aktiv(LandKreds)
                            .CaptionVed([](const TMenuGrundlag &G) -> const char * {
                                // Types 10 and 12 get the land text and type 21 the district text.
                                // For another type null is returned and the caption stays as it
                                // is, which does no harm as LandKreds disables the item for them.
                                if (G.Land())
                                    return "Best&illing af udskrift Land";
                                return G.Brugertype == 21 ? "Best&illing af udskrift Kreds" : nullptr;
                            })
                            .Kald({"TfrmBestilling"}, [bestilling](TfrmMainForm &Form) { bestilling(Form, false); }),
                        // The ordering screen at the level of the selection, then every produced document.
                        punkt("mniVisUdskrift", "&Vis udskrift").Dialog()
                            .Aktiv([](const TMenuGrundlag &G) {
                                // Two separate ways in: a selected property with mask bit 0x80, or
                                // no property and type 12 or 21. The second way does not look at
                                // the mask.
                                return (G.Ejendom && G.Bit(0x80)) || (G.TypeEr({12, 21}) && !G.Ejendom);
                            })
                            .Ret(Regnskab)
                            .Kald({"TfrmBestilling", "TfrmOversigtDialogue"},
                                [bestilling](TfrmMainForm &Form) {
                                    const TSystemKlasse *system = SystemKlasse();
                                    // The selection decides the level: with a property selected
                                    // the ordering screen opens for it, otherwise at the user's
                                    // land or district level. The overview follows afterwards and
                                    // is skipped if its service is not registered.
                                    bestilling(Form, system && system->aktueltMedlem());
                                    QString id = QStringLiteral("-1");
                                    if (const auto &oversigt = Tjeneste<TVisUdskriftsoversigt>())
                                        oversigt(&Form, id, nullptr);
                                }),
                        punkt("mniBemaerkningerOversigt", "&Bemærkninger oversigt")
                            .Aktiv([](const TMenuGrundlag &G) { return G.Brugertype < 31; })
                            .Kald({"TfrmBem2Oversigt", "TfrmBemOversigt"},
                                [](TfrmMainForm &Form) { Form.Aabn(BemOversigtSkaerm(), false, false); }),
                        punkt("mniBenchmarking", "Ben&chmarking")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Ejendom && G.Brugertype < 31; })
                            .Ret(FuldAdgang)
                            .Modul("TfrmEmbedUBX"),
                        // Opened without an order: the dialog sets itself up for the land or district level.
                        punkt("mniTeksterSumlinier", "&Tekster/sumlinier")
                            .Aktiv([](const TMenuGrundlag &G) { return G.TypeEr({10, 12, 20, 21}) && !G.Ejendom; })
                            .Modal("TfrmTekstSumLinier"),
                    }),
                punkt("mniKontoplan", "Kontoplan")
                    .Aktiv([](const TMenuGrundlag &G) {
                        // Types 10, 12 and 21 need no property; type 20 and the types from 30 up
                        // do. The limit of 400 and mask bit 0x1 apply to them all, so type 425 is
                        // refused even with a property.
                        return (G.LandKreds() || (G.Brugertype == 20 && G.Ejendom) || (G.Brugertype >= 30 && G.Ejendom))
                            && G.Brugertype < 400 && G.Bit(0x1);
                    })
                    .Ret(EnhverRet)
                    .Modul("TfrmKontoplan"),
                streg("N3"),
                menu("mniEjendom", "Eje&ndom")
                    .Aktiv([](const TMenuGrundlag &G) { return G.Ejendom && G.Bit(0x1000) && G.Periode; })
                    .Ret(EnhverRet)
                    .Punkter({
                        punkt("mniStamdata", "&Stamdata")
                            .Modul("TfrmStamdata", false,
                                [](TfrmMainForm &Form) { Form.FStamdataEfakturaOpsaetning = false; }),
                        punkt("mniStamdataFaktura", "St&amdata faktura")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype <= 98 && G.Ejendom; })
                            .Modal("TfrmStamdataFakturering"),
                        punkt("mniSamtykker", "Samtykker").Modul("TFrmTilladelserEjendom"),
                    }),
                menu("mniKredsniveau", "Kre&ds")
                    .AktivOgSynlig([](const TMenuGrundlag &G) {
                        // Wider than the rule for the submenu's items below. A type 30 user who is
                        // no Fagkonsulent sees the menu, while HeleMenuen hides its items and only
                        // the rows with KredsBred bring themselves back. Tightening this rule
                        // would take those two rows away from him.
                        return (G.LandKreds() || (G.Brugertype == 20 && G.Ejendom) || G.Brugertype >= 30)
                            && !G.Fagkonsulent && G.Bit(0x100);
                    })
                    .HeleMenuen([](const TMenuGrundlag &G) { return G.Kreds(); })
                    .Ret(FuldAdgang)
                    .Punkter({
                        punkt("mniStamoplysningerKreds", "Stamoplysninger kreds")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.KredsBred(); })
                            .Modul("TFrmStamdataKreds"),
                        punkt("mniKontrolGraenser", "Kontrol&grænser").Synlig(LandKreds).Modul("TfrmKontrolGraenser"),
                        streg("N5"),
                        punkt("mniPrisgrupper", "&Prisgrupper").Aktiv(Periode).Aabner("TfrmPrisGrupper", prisgrupper).Dialog(),
                        punkt("mniKonteringPrisgrupper", "&Kontering af prisgrupper")
                            .Aktiv(Periode)
                            .Aabner("TfrmKonteringPrisGrupper",
                                [prisgrupper](TfrmMainForm &Form, const char *Skaerm) {
                                    // FKonteringEjer is a QPointer, so it turns null when the
                                    // owner is destroyed, and the item then falls back to the
                                    // ordinary dialog. Both are tested, as an owner without a
                                    // handler gives nothing to run.
                                    if (Form.FKonteringEjer && Form.FKonteringHandling) {
                                        Form.FKonteringHandling();
                                        return;
                                    }
                                    prisgrupper(Form, Skaerm);
                                })
                            .Dialog(),
                        punkt("mniKredsOpsaetningBankdata", "&Opsætning bankdata")
                            .AktivOgSynlig(LandKreds)
                            .Modul("TfrmOpsaetningBankdata", false, opsaetning(true, 0)),
                        punkt("mniKredsOpsaetningIndlaesData", "Opsætning &indlæs data")
                            .AktivOgSynlig(LandKreds)
                            .Modul("TfrmOpsaetningIndlaesData", false, opsaetning(true, 1)),
                        streg("N15"),
                        // Opened from the task selection only; a property chosen there is shown at once.
                        punkt("mniOphaevLaas", "Ophæ&v lås på ejendom").Dialog()
                            .Aktiv(Opgavevalg)
                            .Kald({"TfrmOphaevLaasPaaEjendom"},
                                [](TfrmMainForm &Form) {
                                    // Asked again although the menu rule says the same, because
                                    // the rule shows the state at the last update of the menu.
                                    if (!Form.ErAabent("TfrmOpgavevalg")) {
                                        // An error made from a text of its own, with code 0. The
                                        // unique_ptr owns it and frees it after ShowError has
                                        // returned.
                                        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
                                            QString::fromUtf8("Du skal være ved opgavevalg skærmen for at kunne "
                                                              "ophæve lås på ejendom")));
                                        SystemKlasse()->ShowError(fejl.get(), nullptr);
                                        return;
                                    }
                                    TfrmQ27 *skaerm = Form.Aabn("TfrmOphaevLaasPaaEjendom", true, false);
                                    // Read after the screen has been opened, so it is the property
                                    // selected at that time. It is shown only with a number above
                                    // 0; otherwise the screen opens without a property.
                                    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
                                    if (skaerm && medlem && medlem->ejendomsNummer() > 0)
                                        QMetaObject::invokeMethod(skaerm, "VisEjendom",
                                            Q_ARG(int, medlem->ejendomsNummer()), Q_ARG(int, medlem->systemNummer()));
                                }),
                        // From the task selection only: a property created there is opened in it, but for a
                        // district consultant of type 21, whose new property is the district's to hand out.
                        punkt("mniOpretEjendom", "Opret &ejendom")
                            .Synlig(LandKredsKonsulent)
                            .Aktiv(Opgavevalg)
                            .Kald({"TfrmOpretNyEjendom"},
                                [](TfrmMainForm &Form) {
                                    // Needs the real class and not just its name, since methods of
                                    // TfrmOpgavevalg are called below. The cast gives null when no
                                    // module is open or another one is, and the handler then ends
                                    // quietly.
                                    auto *opgavevalg = qobject_cast<TfrmOpgavevalg *>(Form.FAktueltModul.data());
                                    if (!opgavevalg)
                                        return;
                                    // Lets task selection accept a missing period while the new
                                    // property is created and opened. The guard withdraws this on
                                    // each way out, so the permission does not outlast the
                                    // handler.
                                    opgavevalg->SetTilladManglendePeriode(true);
                                    const auto tilbage
                                        = qScopeGuard([opgavevalg] { opgavevalg->SetTilladManglendePeriode(false); });
                                    // Stays 0 when no property was created; only a number above 0
                                    // is opened further down.
                                    int nummer = 0;
                                    // The order matters: task selection is asked first whether it
                                    // can be left, and when it cannot, the dialog for the new
                                    // property is not shown.
                                    if (!opgavevalg->KanForlades() || !VisOpretNyEjendom(&Form, false, nummer))
                                        return;
                                    const TSystemKlasse *system = SystemKlasse();
                                    if (nummer > 0 && system && system->aktuelBrugertype() != 21)
                                        opgavevalg->AabnEjendomsnummer(nummer);
                                })
                            .Dialog(),
                        punkt("mniFlytNedlaegEjendom", "&Flyt, Kopi og Nedlæg ejendom")
                            .Aktiv(LandKredsKonsulent)
                            .Modul("TfrmFlytNedlaegEjendom", true),
                        punkt("mniISSammensaetning", "I/S Sammensætning")
                            .Aktiv(LandKreds)
                            .Kald({"TfrmISSammensaetning"},
                                [](TfrmMainForm &Form) {
                                    // The period is checked in the handler and not by a rule, so
                                    // the item can be chosen without one and the user is told why
                                    // nothing opens.
                                    if (Form.PeriodeSat())
                                        Form.VisModal("TfrmISSammensaetning");
                                    else
                                        TfrmQ27::VisFejlIBoks(FejlManglendePeriode, {.Skaerm = Form.FAktueltModul});
                                })
                            .Dialog(),
                        // The order placed, the document overview shows where its printout will appear.
                        punkt("mniUdskriftsbestilling", "Udskriftsbestilling")
                            .Synlig(LandKreds)
                            .Kald({"TfrmKredsBestilling", "TfrmOversigtDialogue"},
                                [](TfrmMainForm &Form) {
                                    // Anything but mrOk means that no order was placed, and there
                                    // is then no printout to show the overview for.
                                    if (Form.VisModal("TfrmKredsBestilling") != Q27ModalResult::mrOk)
                                        return;
                                    QString id = QStringLiteral("-1");
                                    // The unique_ptr passes ownership of the message to the
                                    // overview. "&Vis udskrift" makes the same call with nullptr,
                                    // as it has no new order to tell about.
                                    if (const auto &oversigt = Tjeneste<TVisUdskriftsoversigt>())
                                        oversigt(&Form, id,
                                            std::unique_ptr<TKOVError>(
                                                TKOVError::CreateCode(QString(), 1901200, QString())));
                                })
                            .Dialog(),
                        punkt("mniUdlaesFagoplysninger", "Udlæs fagoplysninger til Kontorløsning")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.KredsBred(); })
                            .Modal("TfrmUdlaesDataOpl"),
                        punkt("mniBankOplysninger", "Bank oplysninger...").Modal("TfrmBcAftaleCertifikat"),
                    }),
                menu("mniAdministration", "Ad&ministration")
                    .Aktiv([](const TMenuGrundlag &G) {
                        // Types 10, 12 and 21 pass regardless of the mask. Type 20 needs both a
                        // property and bit 0x40; the types 30 to 599 need the bit alone. Types
                        // from 600 up are refused.
                        return G.LandKreds() || (G.Brugertype == 20 && G.Ejendom && G.Bit(0x40))
                            || (G.Brugertype >= 30 && G.Brugertype <= 599 && G.Bit(0x40));
                    })
                    .Ret(Regnskab | Okonomi | Bogholderi)
                    .Punkter({
                        punkt("mniFejltekster", "&Fejltekster").AktivOgSynlig(Land).Modul("TfrmFejltekster", true),
                        punkt("mniHjaelpSammenhaeng", "Hjælp sammen&hænge")
                            .AktivOgSynlig(Land)
                            .Modul("TfrmHjaelpSammenhaeng"),
                        punkt("mniLegalisering", "&Legalisering").AktivOgSynlig(LandKreds).Modul("TfrmLegalisering", true),
                        punkt("mniSlettedeEjendomme", "Slettede ejendomme...")
                            .Aktiv([](const TMenuGrundlag &G) { return G.Brugertype < 13; })
                            .Modal("TfrmGenopretEjendom"),
                        punkt("mniSkiftKreds", "&Skift kreds...")
                            .AktivOgSynlig(Land)
                            .Kald({"TfrmVaelgKreds"},
                                [](TfrmMainForm &Form) {
                                    // The cash book lets go only with every posting saved and free of errors.
                                    if (const auto &kanForlades = Tjeneste<TModulKanForlades>();
                                        kanForlades && Form.FAktueltModul && !kanForlades(Form.FAktueltModul))
                                        return;
                                    // skift() does the change and tells whether it took place. The
                                    // caption is updated only in that case, and the window sends
                                    // itself KredsSkiftet so that the module made for the old
                                    // district is freed.
                                    if (const auto &skift = Tjeneste<TSkiftKreds>(); skift && skift()) {
                                        Form.OpdaterCaption();
                                        SendKOVMessage(&Form, MainFormMsg::KredsSkiftet);
                                    }
                                    // Reached whether or not the district was changed; only the
                                    // refusal by the open module above ends the handler before it.
                                    // The start module is opened by a posted request, so it comes
                                    // after this handler has returned.
                                    Form.StartOpgavevalg();
                                })
                            .Dialog(),
                        streg("N10"),
                        punkt("mniBilledraekkefoelge", "&Billedrækkefølge")
                            .AktivOgSynlig(Land)
                            .Modal("TfrmBilledtilknytning"),
                        punkt("mniDatatilknytning", "&Datatilknytning").AktivOgSynlig(Land).Modul("TfrmDatatilknytning"),
                        punkt("mniStandardEjendomme", "Vedligehold standard ejendomme...")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype == 12; })
                            .Modal("TfrmDriftsgrene"),
                        punkt("mniMomstekster", "Momstekster").AktivOgSynlig(Land).Modal("TfrmMomstekster"),
                        punkt("mniMomsfrister", "Momsfrister").AktivOgSynlig(Land).Modal("TfrmMomsfrister"),
                        punkt("mniFlytningKopiEjendom", "Flytning og kopi af ejendomme (&7)")
                            .AktivOgSynlig(Land)
                            .Modul("TfrmFlytningKopiEjendom", true),
                        streg("N7"),
                        punkt("mniKontrolDefinition", "Kon&troldefinition/opsamling")
                            .Synlig(Land)
                            .Modul("TfrmKontrolDefinition"),
                        punkt("mniIgangsaetKontroldefinitioner", "I&gangsæt kontroldefinitioner/opsamlinger")
                            .Synlig(Aldrig)
                            .Skjult()
                            .Aabner("TfrmIgangKontrolProd", kontroltabel)
                            .Dialog(),
                        punkt("mniUdskrivKontroldefinitioner", "Udskri&v kontroldefinitioner/opsamlinger")
                            .AktivOgSynlig(Land)
                            .Aabner("TfrmUdskrivKontroldef", kontroltabel)
                            .Dialog(),
                        streg("N11").Synlig(Land),
                        punkt("mniBestilKoersel", "Bestil kørsel (&8)")
                            .AktivOgSynlig(Land)
                            .Modul("TfrmBestilKoersel", true, udenStart),
                        // Shown with "K&alkuleoversigt..." or "Liniestyring...", which both follow Land.
                        streg("N7_kalkule").Synlig(Land),
                        punkt("mniLiniestyring", "Liniestyring...").AktivOgSynlig(Land).Modul("TfrmBudgetdefinition"),
                        punkt("mniKalkuleoversigt", "K&alkuleoversigt...").Dialog()
                            .AktivOgSynlig(Land)
                            .Kald({"TfrmKalkuleoversigt"},
                                [](TfrmMainForm &Form) {
                                    // The length is the distance between the two dates and not the
                                    // number of days: 20230101 to 20231231 gives 364, and the leap
                                    // year 20240101 to 20241231 gives 365. Without a system object
                                    // or with an unset date it is 0, which leads to the error box.
                                    const TSystemKlasse *system = SystemKlasse();
                                    const qint64 dage = system ? Dato(system->opgaveValgFradato())
                                                                     .daysTo(Dato(system->opgaveValgTildato()))
                                                               : 0;
                                    // The calculation overview covers one year.
                                    if (dage == 364 || dage == 365)
                                        Form.Aabn("TfrmKalkuleoversigt", false, false);
                                    else
                                        TfrmQ27::VisFejlIBoks(FejlKalkulePeriode, {.Skaerm = Form.FAktueltModul});
                                }),
                        punkt("mniBudgetSupploplysninger", "Supplerende oplysninger budget...")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype < 500; })
                            .Ret(FuldAdgang)
                            .Modal("TfrmBudgetSupploplysninger"),
                        punkt("mniSupploplysningerKodetabel", "Suppl. oplysninger opret kodetabel...")
                            .AktivOgSynlig(Land)
                            .Modal("TfrmSupploplysningerdropdown"),
                        punkt("mniIndlaesBasisoplysninger", "Indlæs Basisoplysninger...")
                            .AktivOgSynlig(Land)
                            .Modal("TfrmIndlaesBasisoplysninger"),
                        punkt("mniDataTilFaggrene", "Data til faggrene (&x)")
                            .AktivOgSynlig(Land)
                            .Modal("TfrmVaelgDataTilFaggrene"),
                        // Plain maintenance: nothing to transfer, so no product comes back.
                        punkt("mniProdukter", "Produkter...")
                            .AktivOgSynlig(Land)
                            .Kald({"TfrmProdukt"},
                                [](TfrmMainForm &) {
                                    if (const auto &produkter = Tjeneste<TVisProdukter>())
                                        produkter();
                                })
                            .Dialog(),
                        punkt("mniBudgetKontering", "Budgetkonto-sammenhænge...")
                            .AktivOgSynlig(Land)
                            .Modal("TfrmBudgetKontering"),
                        streg("N17"),
                        punkt("mniKassebogModtaget", "&Kassebog modtaget")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype < 30; })
                            .Modal("TfrmKassebogModtaget"),
                        punkt("mniDataoverforselKredsoversigt", "Dataoverf&ørsel kredsoversigt")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype < 22; })
                            .Modul("TfrmDataoverforselKredsoversigt", true, udenStart),
                        punkt("mniDataoverforselVirksomheder", "Dataoverførsel virkso&mheder")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype < 13; })
                            .Modul("TfrmVirksomhedsTilladelserAfgiver", true, udenStart),
                        punkt("mniDataoverforselStatus", "Status - afgiver (&1)")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype < 22; })
                            .Modul("TfrmDataoverforselStatus", true, udenStart),
                        punkt("mniVareTilGruppe", "Vare til gruppe (&2)")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype < 1000; })
                            .Ret(FuldAdgang)
                            .Modal("TfrmDataoverforselVareGruppe"),
                        punkt("mniGruppeTilKonto", "Gruppe til konto (&C)")
                            .AktivOgSynlig(Under99)
                            .Ret(FuldAdgang)
                            .Modal("TfrmDataoverforselGruppeTilKonto"),
                        punkt("mniRealkredit", "Realkredit (&3)")
                            .AktivOgSynlig(Under99)
                            .Ret(Bogholderi)
                            .Modal("TfrmDataoverforselRealkredit"),
                        punkt("mniFejllogEfaktura", "Fejllog Efaktura (&4)")
                            .AktivOgSynlig(Land)
                            .Modal("TfrmFejllogEfaktura"),
                        punkt("mniEfakturaOversigt", "Efaktura oversigt (&5)")
                            .AktivOgSynlig(Land)
                            .Modal("TfrmEfakturaOversigt"),
                        punkt("mniKvitteringEfaktura", "Efaktura kvitteringer (&6)")
                            .AktivOgSynlig(Land)
                            .Modal("TfrmKvitteringEfaktura"),
                        punkt("mniDataoverforselMeddelelse", "Dataoverførsel, fejl og meddelelser")
                            .Aktiv(Ejendom)
                            .Ret(Bogholderi)
                            .Modal("TfrmDataoverforselMeddelelse"),
                        menu("mniAutokontering", "Dataoverførsel 2.0")
                            .Ret(Bogholderi)
                            .Punkter({
                                punkt("mniAKVareteksterIndividuelNye", "Sidst anvendte varetekster individuelle")
                                    .VedAabning(Land)
                                    .Modal("TfrmVareteksterIndidividuelNyeAK"),
                                punkt("mniAKVareteksterDrop", "Varetekst droppes")
                                    .VedAabning(Land)
                                    .Modal("TfrmVareteksterDropAK"),
                                punkt("mniAKKontokobling", "Kontokobling")
                                    .VedAabning(Land)
                                    .Modal("TfrmVareteksterKontokoblingAK"),
                                punkt("mniAKKundesegmenter", "Kundesegmenter")
                                    .VedAabning(Land)
                                    .Modal("TfrmKundesegmentAK"),
                                punkt("mniAKKonteringKundesegmenter", "Kontering kundesegmenter")
                                    .VedAabning(Altid)
                                    .Modal("TfrmSegmentKontering"),
                                punkt("mniAKVareteksterLand", "Varetekst Land")
                                    .VedAabning(Altid)
                                    .Modal("TfrmVareteksterIndidividuelLandAK"),
                                punkt("mniAKLeverandoerMellemregning", "Leverandør, mellemregning")
                                    .VedAabning(Altid)
                                    .Modal("TfrmLeverandoerMellemregningAK"),
                                punkt("mniAKVareteksterMoms", "Varetekst moms")
                                    .VedAabning(Altid)
                                    .Modal("TfrmMomsTeksterAK"),
                                punkt("mniAKVareteksterIndividuel", "Varetekst individuel")
                                    .VedAabning(EjendomAdministration)
                                    .Modal("TfrmVareteksterIndidividuelAK"),
                                punkt("mniAKBilagskontering", "Bilagskontering, regler")
                                    .VedAabning(EjendomAdministration)
                                    .Modal("TfrmBilagskonteringAK"),
                            }),
                        streg("N16"),
                        punkt("mniIndlaesFraPostkasse", "Indlæs fra postkasse")
                            .Ret(FuldAdgang)
                            .Modul("TfrmIndlaesFraPostkasse", true, udenStart),
                        punkt("mniIndlaesData", "&Indlæs data")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.TypeEr({10, 12, 20}); })
                            .Modul("TfrmIndlaesData"),
                        punkt("mniIndlaesLogo", "I&ndlæs logo").Dialog()
                            .AktivOgSynlig(Under99)
                            .Ret(FuldAdgang)
                            .Kald({"TfrmIndlaesLogo"},
                                [](TfrmMainForm &Form) {
                                    if (const auto &logo = Tjeneste<TVisIndlaesLogo>())
                                        logo(&Form);
                                }),
                        punkt("mniFlytPosteringer", "Fl&yt posteringer...")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype >= 1 && G.Brugertype <= 99; })
                            .Ret(FuldAdgang)
                            .Modal("TFrmFlytPosteringer"),
                        streg("N12"),
                        punkt("mniAdmOpsaetningUdskrifter", "Ops&ætning udskrifter")
                            .AktivOgSynlig(Under99)
                            .Ret(FuldAdgang)
                            .Modul("TfrmOpsaetningUdskrifter"),
                        punkt("mniDialogueKonfiguration", "Dialogue Konfiguration")
                            .AktivOgSynlig(Land)
                            .Modal("TfrmDialogueKonfiguration"),
                        punkt("mniOpsaetningFaktura", "&Opsætning indlæs kunder/varer")
                            .AktivOgSynlig([](const TMenuGrundlag &G) {
                                // The span 30 to 98 is added to the four listed types, so 22 to 29
                                // and the types from 99 up neither see the item nor can use it.
                                return G.TypeEr({10, 12, 20, 21}) || (G.Brugertype >= 30 && G.Brugertype <= 98);
                            })
                            .Ret(FuldAdgang)
                            .Modul("TfrmOpsaetningFaktura", false, opsaetning(false, 2)),
                        streg("N13"),
                        punkt("mniUdlaesData", "&Udlæs data")
                            .AktivOgSynlig(Under99)
                            .Ret(Regnskab | Okonomi)
                            .Modul("TfrmUdlaesData"),
                        punkt("mniOpsaetningUdlaesData", "O&psætning udlæs data")
                            .Synlig([](const TMenuGrundlag &G) { return G.Brugertype < 30; })
                            .Modul("TfrmOpsaetningUdlaesData"),
                        punkt("mniOverfoerRegnskaber", "Ov&erfør regnskaber")
                            .AktivOgSynlig([](const TMenuGrundlag &G) { return G.TypeEr({10, 12, 20, 21, 30}); })
                            .Modul("TfrmRegnskab"),
                        // District-level figures: no property or task period is needed to follow them.
                        punkt("mniOverfoerselRegnskabsdatabase", "Overførsel &regnskabsdatabase")
                            .AktivOgSynlig(LandKredsKonsulent)
                            .Skjult()
                            .Modul("TfrmOverfoerselRegnskab", true),
                        streg("N20").Synlig(Land),
                        menu("mniSupplerendeOplysninger", "Supplerende oplysninger (&Q)")
                            .Synlig(Land)
                            .Punkter({
                                punkt("mniMasterForReferencenumre", "Master for referencenumre").Dialog()
                                    .Kald({"TfrmMasterForReferencenumre"},
                                        [](TfrmMainForm &) {
                                            if (const auto &vis = Tjeneste<TVisReferencenumre>())
                                                vis();
                                        }),
                                punkt("mniLandSupplerendeOplysninger", "&Land Supplerende oplysninger")
                                    .Modul("TfrmLandSupplerendeOplysninger"),
                                punkt("mniEjendomSupplerendeOplysninger", "Ejendom Supplerende oplysninger").Dialog()
                                    .Aktiv([](const TMenuGrundlag &G) { return G.Land() && G.Periode; })
                                    .Kald({"TfrmSupplerendeOplysninger"},
                                        [](TfrmMainForm &Form) {
                                            if (const auto &vis = Tjeneste<TVisSupplerendeOplysninger>())
                                                vis(int(supplerendeoplysninger::SupplOplDialogbetegnelse::T_BILLEDKODER),
                                                    -1, &Form);
                                        }),
                                punkt("mniLandskoersel", "Landskørsel").Synlig(Land).Modul("TfrmLandskoersel"),
                            }),
                        streg("N22").Synlig(Land),
                        menu("mniTest", "Test")
                            .Synlig(Land)
                            .Punkter({
                                punkt("mniTestLager", "Test Lager").Modal("TfrmLagerTest"),
                                punkt("mniTestBemaerkningsoversigt", "Test Bemærkningsoversigt").Modul("TfrmBem2Oversigt"),
                                punkt("mniTestNotebemaerkninger", "Test notebemærkninger").Modal("TfrmPreviewBemTest"),
                            }),
                        streg("N14"),
                    }),
                menu("mniSystem", "S&ystem")
                    .AktivOgSynlig(Aldrig)
                    .Skjult()
                    .Punkter({
                        punkt("mniRapportgeneratorUdskrift", "Rapportgenerator Udskrift "),
                        punkt("mniRapportgeneratorSumUdskrift", "Rapportgenerator SUM Udskrift "),
                        punkt("mniRapportgeneratorLogning", "Rapportgenerator Logning"),
                        punkt("mniRapportgeneratorSumLogning", "Rapportgenerator SUM Logning"),
                        punkt("mniKontointervaller", "Kontointervaller til Debet-Kredit udlæs"),
                    }),
                streg("N4"),
                // The print items follow the open module (AktiverUdskriv, AktiverVisUdskrift).
                punkt("mniVisUdskrift2", "Vis udskrift").Selvstyret(),
                punkt("mniUdskriv", "&Udskriv...").Selvstyret(),
                streg("N8"),
                // The history items follow the statement pictures' history (OpdaterBilledPunkter).
                punkt("mniNaesteBillede", "Billed fr&em")
                    .Selvstyret()
                    .Shortcut(QKeySequence(Qt::ALT | Qt::Key_Right))
                    .Kald({},
                        [](TfrmMainForm &) {
                            // An empty service means that no statement pictures are registered;
                            // the key then does nothing. OpdaterBilledPunkter also keeps the item
                            // disabled in that case.
                            if (const std::function<void()> &skridt = Tjeneste<TNaesteBillede>())
                                skridt();
                        }),
                punkt("mniForrigeBillede", "Billed &tilbage")
                    .Selvstyret()
                    .Shortcut(QKeySequence(Qt::ALT | Qt::Key_Left))
                    .Kald({},
                        [](TfrmMainForm &) {
                            if (const std::function<void()> &skridt = Tjeneste<TForrigeBillede>())
                                skridt();
                        }),
                streg("N9"),
                punkt("mniGenstart", "&Genstart (kun KOV)").AktivOgSynlig(Aldrig).Skjult(),
                punkt("mniJobHistory", "Opdater &jobhistorik")
                    .AktivOgSynlig([](const TMenuGrundlag &G) { return G.Brugertype == 10; })
                    .Modul("TfrmUpdateJobHistoryTable", true),
                punkt("mniAfslut", "&Afslut Q27")
                    .AltidAktiv()
                    .Shortcut(QKeySequence(Qt::ALT | Qt::Key_F4))
                    .Kald({}, [](TfrmMainForm &Form) { Form.acAfslut->trigger(); }),
            }),
            menu("mniRediger", "&Redigér").Gruppe(1),
            menu("mniVis", "&Vis").Gruppe(2),
            menu("mniFunktioner", "&Funktioner").Gruppe(3),
            menu("mniOpsaetning", "&Opsætning")
                .Gruppe(4)
                .Punkter({
                    punkt("mniGenerelt", "&Generelt...").Dialog()
                        .VedAabning(OpsaetningTilladt)
                        .Kald({"TfrmGenerelOpsaetning"}, [](TfrmMainForm &Form) { Form.Generelt(); }),
                    punkt("mniOverspringKasseregistrering", "Overspring &Kasseregistrering...").Dialog()
                        .VedAabning(OpsaetningTilladt)
                        .Kald({"TfrmFeltOverspring"}, [](TfrmMainForm &Form) { Form.OverspringKasseregistrering(); }),
                    punkt("mniOverspringFakturering", "&Overspring &Fakturering...").Dialog()
                        .VedAabning([](const TMenuGrundlag &G) { return G.Brugertype < 400; })
                        .Kald({"TfrmFeltOverspring"}, [](TfrmMainForm &Form) { Form.OverspringFakturering(); }),
                }),
            menu("mniHjaelp", "&Hjælp")
                .Gruppe(5)
                .Punkter({
                    punkt("mniHjaelpAktueltOmraade", "&Hjælp til aktuelt område")
                        .AltidAktiv()
                        .Shortcut(QKeySequence(Qt::Key_F1))
                        .Kald({},
                            [](TfrmMainForm &Form) {
                                // Help is shown for the open module, or for the main window itself
                                // when there is none. The cast gives the two branches of the
                                // conditional a common pointer type.
                                if (TSystemKlasse *system = SystemKlasse())
                                    system->ShowFormHelp(Form.FAktueltModul ? Form.FAktueltModul.data()
                                                                            : static_cast<TfrmQ27 *>(&Form));
                            }),
                    // FletMenu names the open module in its caption.
                    punkt("mniFormHjaelp", "H&jælp til Q27"),
                    punkt("mniOm", "&Om Q27...").Dialog().AltidAktiv().Kald({}, [](TfrmMainForm &) { TfrmOm::VisOm(); }),
                    punkt("mniTestHjaelp", "TEST Hjælp").Skjult(),
                    punkt("mniTestLogging", "TEST logging").Skjult(),
                    punkt("mniTestZip", "Test Zip").Skjult(),
                    punkt("mniPingDialog", "MIRTA pingdialog").Dialog()
                        .Skjult(UdenPingDialog)
                        .Kald({}, [](TfrmMainForm &Form) { VisPingDialog(&Form); }),
                }),
        };
    }();
    return hovedmenu;
}

void TfrmMainForm::mniStamdataClick1()
{
    // The flag has to be set before the screen opens, as the screen asks the main window for it.
    // Genaabn is true so that a master-data screen already open is made anew and sees the flag.
    // The menu's own "&Stamdata" clears it again.
    FStamdataEfakturaOpsaetning = true;
    Aabn("TfrmStamdata", false, true);
}

const TfrmMainForm::TMenuPunkt *TfrmMainForm::FindMenuPunkt(const QString &Navn)
{
    // Asked for every item at each idle update.
    static const QHash<QString, const TMenuPunkt *> punkter = [] {
        // Built once from the constant rows. The stored pointers stay valid because Hovedmenu's
        // vectors are static and are not changed after they were made.
        QHash<QString, const TMenuPunkt *> indeks;
        HvertPunkt(Hovedmenu(),
            [&indeks](const TMenuPunkt &Punkt) { indeks.insert(QString::fromLatin1(Punkt.Navn), &Punkt); });
        return indeks;
    }();
    // Gives null for a name that no row has; the callers test for this, as a menu merged in from a
    // module is not among the rows.
    return punkter.value(Navn);
}

std::vector<TfrmMainForm::TVinduesPunkt> TfrmMainForm::VinduesPunkter()
{
    std::vector<TVinduesPunkt> punkter;
    HvertPunkt(Hovedmenu(), [&punkter](const TMenuPunkt &Punkt) {
        // Leaves out rows without a handler, and those that neither name a screen nor are marked
        // with Dialog, such as "Billed fr&em" and "&Afslut Q27". "&e-faktura (webside)" names no
        // screen but is kept, since it can show an error box.
        if (!Punkt.Udfoer || (Punkt.Skaerme.empty() && !Punkt.AabnerDialog))
            return;
        QStringList skaerme;
        for (const char *skaerm : Punkt.Skaerme)
            skaerme.append(QString::fromLatin1(skaerm));
        punkter.push_back({QString::fromLatin1(Punkt.Navn), skaerme, Punkt.AabnerDialog});
    });
    return punkter;
}

bool TfrmMainForm::PunktKlar(const QString &Punkt)
{
    const TMenuPunkt *punkt = FindMenuPunkt(Punkt);
    // An unknown name and a row without a handler are treated alike: there is nothing to run, so
    // the item must not be enabled.
    if (!punkt || !punkt->Udfoer)
        return false;
    // All the row's screens must pass, even when the handler picks one of them, as "&Bemærkninger
    // oversigt" does with its two. With an empty list all_of is true, so a row that needs no
    // screen is ready as soon as it has a handler.
    return std::all_of(punkt->Skaerme.begin(), punkt->Skaerme.end(), [](const char *Skaerm) {
        const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
        return !klasse.IsNull() && klasse.HarAdgang();
    });
}

void TfrmMainForm::OpretMenu()
{
    for (const TMenuPunkt &top : Hovedmenu()) {
        // The menu bar is the parent and frees the menus with itself.
        auto *menu = new QMenu(QString::fromUtf8(top.Caption), mainMenu);
        menu->setObjectName(QString::fromLatin1(top.Navn));
        // Both the menu and its action get the name: MenuAabnes looks the row up by the menu's
        // name, while the rules reach the action through FPunkter.
        menu->menuAction()->setObjectName(QString::fromLatin1(top.Navn));
        // The "&Menu" row gives no group and so gets no property; the other top menus carry 1 to
        // 5, which FletMenu places a module's menus by.
        if (top.GruppeIndeks >= 0)
            menu->setProperty("GroupIndex", top.GruppeIndeks);
        mainMenu->addMenu(menu);
        // The table holds the action of the menu, which is what can be enabled, hidden and
        // renamed; the menu itself is reached from it through menu().
        FPunkter.insert(QString::fromLatin1(top.Navn), menu->menuAction());
        OpretPunkter(menu, top.Underpunkter);
    }

    // The screens behind the items come with their modules; until then their items stay disabled.
    for (QAction *punkt : std::as_const(FPunkter)) {
        // Submenus are left out here, since their Enabled comes from their rules or stays as it
        // is. Separators have nothing to run.
        if (!punkt->isSeparator() && !punkt->menu())
            punkt->setEnabled(false);
    }
    // A second pass over the rows, which must follow the disabling above: otherwise the items
    // marked AltidAktiv would be switched off again. It also needs FPunkter to be complete, as it
    // looks each action up by name.
    HvertPunkt(Hovedmenu(), [this](const TMenuPunkt &Raekke) {
        QAction *punkt = Punkt(Raekke.Navn);
        if (Raekke.SkjultNaar && Raekke.SkjultNaar()) {
            punkt->setEnabled(false);
            punkt->setVisible(false);
        }
        if (Raekke.Styring == TMenuPunkt::TStyring::Altid)
            punkt->setEnabled(true);
        if (!Raekke.Genvej.isEmpty())
            punkt->setShortcut(Raekke.Genvej);
    });

    // Connecting comes after the items exist, because it finds their actions through Punkt and
    // their submenus through FPunkter.
    ForbindMenu();

    // The top-level menus stay disabled until a module enables them.
    for (QAction *top : mainMenu->actions())
        top->setEnabled(false);
}

void TfrmMainForm::OpretPunkter(QMenu *Menu, const std::vector<TMenuPunkt> &Punkter)
{
    for (const TMenuPunkt &raekke : Punkter) {
        // Used for the object name and as the key, so an action can be found both through Qt and
        // through the table.
        const QString navn = QString::fromLatin1(raekke.Navn);
        QAction *punkt = nullptr;
        // The three kinds of row are told apart in this order: the flag for a submenu, then a
        // caption for an item, and what has neither is a separator.
        if (raekke.ErMenu) {
            auto *menu = new QMenu(QString::fromUtf8(raekke.Caption), Menu);
            menu->setObjectName(navn);
            punkt = menu->menuAction();
            punkt->setObjectName(navn);
            Menu->addMenu(menu);
        } else if (raekke.Caption) {
            punkt = Handling(Menu, raekke.Navn).Caption(QString::fromUtf8(raekke.Caption)).Menu(Menu);
        } else {
            punkt = Menu->addSeparator();
            // Separators are named and put into the table too, because some of them have rules.
            // "N11", for example, is shown to the land types only.
            punkt->setObjectName(navn);
        }
        FPunkter.insert(navn, punkt);
        // The submenu's own action is already in the table when its items are made. The call fills
        // the new menu to whatever depth the rows have, as "Dataoverførsel 2.0" inside
        // "Ad&ministration" needs.
        if (raekke.ErMenu)
            OpretPunkter(punkt->menu(), raekke.Underpunkter);
    }
}

void TfrmMainForm::ForbindMenu()
{
    HvertPunkt(Hovedmenu(), [this](const TMenuPunkt &Raekke) {
        // Rows without a handler get no connection; choosing one would do nothing, and PunktKlar
        // keeps them disabled.
        if (!Raekke.Udfoer)
            return;
        // The closure keeps a reference to the row, which works because the rows are static. With
        // the window as context object, the connection ends when the window is destroyed.
        connect(Punkt(Raekke.Navn), &QAction::triggered, this, [this, &Raekke] {
            // An exception must not leave a slot, as Qt does not support that. It is caught here
            // for the handlers in the rows, so they can simply throw, as Aabn and VisModal do when
            // a screen is not registered.
            try {
                Raekke.Udfoer(*this);
            } catch (const std::exception &E) {
                HaandterUndtagelse(E);
            }
        });
    });
    // Other windows (the task selection's buttons) run the chart of accounts through the action.
    connect(acKontoplan, &QAction::triggered, Punkt("mniKontoplan"), &QAction::trigger);
    // Connects the top menus and the submenus alike, so the rights of a submenu's items are
    // checked as that submenu opens and not already with its parent.
    for (QAction *punkt : std::as_const(FPunkter)) {
        if (QMenu *menu = punkt->menu())
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { MenuAabnes(menu); });
    }
}

TfrmQ27 *TfrmMainForm::Aabn(const char *Skaerm, bool TilladManglendePeriode, bool Genaabn)
{
    // Looked up at each opening and not stored in the row, so a class registered or replaced later
    // is the one that is used.
    const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
    if (klasse.IsNull())
        throw Exception(
            QStringLiteral("Skærmen %1 findes ikke i denne udgave af Q27").arg(QString::fromLatin1(Skaerm)));
    // Returns what AabnModul returns, which can be null when nothing was opened; the handlers that
    // go on to use the module test for this.
    return AabnModul(klasse, TilladManglendePeriode, Genaabn);
}

int TfrmMainForm::VisModal(const char *Skaerm)
{
    const TfrmQ27Class klasse = FindModulKlasse(QString::fromLatin1(Skaerm));
    if (klasse.IsNull())
        throw Exception(
            QStringLiteral("Skærmen %1 findes ikke i denne udgave af Q27").arg(QString::fromLatin1(Skaerm)));
    // Needs an invokable constructor that takes a QWidget pointer; without one newInstance gives
    // null. The main window is the parent, but the unique_ptr frees the dialog as soon as it has
    // closed, so closed dialogs do not pile up under the window.
    const std::unique_ptr<QObject> objekt(klasse.MetaObject()->newInstance(Q_ARG(QWidget *, this)));
    // Covers two cases with one test: the object could not be made, or the registered class is no
    // dialog.
    auto *dialog = qobject_cast<QDialog *>(objekt.get());
    if (!dialog)
        throw Exception(QStringLiteral("Skærmen %1 kan ikke oprettes").arg(klasse.ClassName()));
    // The dialog is destroyed on return and only its result code is left. What else it found out
    // must have been stored elsewhere by then.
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
    // The same test as Periode in TMenuGrundlag, made directly for the handlers, which run after
    // the rules were last applied. No system object counts as no period.
    return system && system->opgaveValgFradato() > 0 && system->opgaveValgTildato() > 0;
}

void TfrmMainForm::VisEfaktura()
{
    TSystemKlasse *system = SystemKlasse();
    QString fejl;
    try {
        // HarEfakturaUrl must be called first, as it is what fills FEfakturaUrl; the check of the
        // address and its opening use the stored text.
        if (HarEfakturaUrl() && Q27WebbrowserController::IsUrl(FEfakturaUrl)) {
            const QUrl adresse = Q27WebbrowserController::WebAdresse(FEfakturaUrl);
            // A browser that does not open is no exception but a false answer, so it needs a text
            // of its own, which names the address for the user.
            if (!Q27WebbrowserController::OpenUrl(adresse))
                fejl = Q27WebbrowserController::IkkeAabnetTekst(QStringLiteral("e-faktura-websiden"), adresse);
        } else
            fejl = QStringLiteral("URL til e_faktura er ikke valid");
    } catch (const Exception &E) {
        // This handler must stand before the one for std::exception, so that the program's own
        // exceptions give their QString text.
        fejl = QStringLiteral("URL til e_faktura gave en exception (") + E.Message() + QLatin1Char(')');
    } catch (const std::exception &E) {
        fejl = QStringLiteral("URL til e_faktura gave en exception (") + QString::fromUtf8(E.what()) + QLatin1Char(')');
    }
    // The failures above only fill in the text and meet here in one error display. Without a
    // system object there is nowhere to show it, and nothing is shown.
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
        // The flag above is set before the call and not after it, so a failing server is not asked
        // again at each idle update through OpdaterMenuer.
        try {
            system->stamoplysningerFacade()->getApplicationContext(kEfakturaNoegle, FEfakturaUrl);
        } catch (const std::exception &E) {
            // Drops what the call may have written before it failed, so that the address counts as
            // unknown.
            FEfakturaUrl.clear();
            HaandterUndtagelse(E);
        }
    }
    // Before log-on this answers false without setting FEfakturaUrlHentet, so the question is
    // still open and is put to the server at the first call after log-on.
    return !FEfakturaUrl.isEmpty();
}

QString TfrmMainForm::GetAfvistFakturaUrl()
{
    // Besides the empty address this covers the system object: an address can only have been
    // fetched through it.
    if (!HarEfakturaUrl())
        return {};
    QString afvist;
    try {
        // Unlike the e-invoice address this one is not kept; the server is asked at each call.
        SystemKlasse()->stamoplysningerFacade()->getApplicationContext(kAfvistFakturaNoegle, afvist);
    } catch (const std::exception &E) {
        HaandterUndtagelse(E);
        return {};
    }
    // The two texts are joined as they stand, with no slash put between them. An empty setting
    // gives an empty result, not the bare e-invoice address.
    return afvist.isEmpty() ? QString() : FEfakturaUrl + afvist;
}

void TfrmMainForm::Generelt()
{
    // Decided once, before the dialog, so that the question and the later notice use the same pair
    // of messages.
    const bool fakturering = ErAabent("TfrmFakturering");
    if (TfrmQ27 *modul = FAktueltModul) {
        // A non-zero answer is the module's refusal, and the dialog is then not shown. Without an
        // open module there is no one to ask.
        if (SendKOVMessage(
                modul, fakturering ? MainFormMsg::FakturaGenereltMaaAendres : MainFormMsg::GenereltMaaAendres)
            != 0)
            return;
    }
    if (VisModal("TfrmGenerelOpsaetning") != QDialog::Accepted)
        return;
    // FAktueltModul is read again, as the module may have gone while the dialog was open; being a
    // QPointer it is null then. The notice is sent only after the dialog was accepted.
    if (TfrmQ27 *modul = FAktueltModul)
        SendKOVMessage(modul, fakturering ? MainFormMsg::FakturaGenereltAendret : MainFormMsg::GenereltAendret);
}

void TfrmMainForm::OverspringKasseregistrering(TfrmQ27 *KaldendeForm)
{
    // A QPointer, because the dialog runs its own event loop and the calling form can be destroyed
    // meanwhile. The test below then skips it.
    const QPointer<TfrmQ27> kaldende(KaldendeForm);
    if (const auto &overspring = Tjeneste<TVisOverspringKasseregistrering>())
        overspring();
    if (TfrmQ27 *modul = FAktueltModul)
        SendKOVMessage(modul, MainFormMsg::KasseOverspringLukket);
    // Leaves out the caller when it is the open module itself, which has just had the message; it
    // would otherwise be told twice.
    if (kaldende && kaldende != FAktueltModul)
        SendKOVMessage(kaldende, MainFormMsg::KasseOverspringLukket);
}

void TfrmMainForm::OverspringFakturering()
{
    if (const auto &overspring = Tjeneste<TVisOverspringFakturering>())
        overspring();
    // Sent also when the service is not registered and no dialog was shown; the module must
    // therefore take it as a hint to read its settings, not as proof of a change.
    if (TfrmQ27 *modul = FAktueltModul)
        SendKOVMessage(modul, MainFormMsg::FakturaOverspringLukket);
}

// ---------------------------------------------------------------------------------------------------
// The rules

bool TfrmMainForm::BudgetopfoelgningTilladt(int Brugertype)
{
    // Type 425 passes, 426 to 440 are refused, 441 to 499 pass, and from 500 on all are refused.
    return Brugertype <= 425 || (Brugertype >= 441 && Brugertype <= 499);
}

bool TfrmMainForm::OekonomiopfoelgningTilladt(int Brugertype)
{
    return Brugertype <= 90;
}

void TfrmMainForm::OpdaterMenuer()
{
    // Starts with the facts held by the system object; the two that depend on the window are added
    // next, before the first rule runs.
    TMenuGrundlag grundlag = LaesGrundlag(FMenuMaske);
    grundlag.Opgavevalg = ErAabent("TfrmOpgavevalg");
    // Can lead to a call to the server, but only the first time after log-on; later updates use
    // the stored answer.
    grundlag.EfakturaKendt = HarEfakturaUrl();

    // The new states are gathered first, so that an item is only touched when it changes.
    struct TTilstand
    {
        bool Enabled;
        bool Visible;
        // Tells whether a rule has written Enabled in this pass. Without it, an item disabled
        // earlier could not be told from one that a rule has just disabled.
        bool EnabledSat = false;
    };
    QHash<QAction *, TTilstand> tilstande;
    // Takes the action's present state the first time it is asked for, so that a state no rule
    // touches stays as it is. The reference is good until the next new entry, since QHash may then
    // move its contents; it has to be used before tilstand is called again.
    const auto tilstand = [&tilstande](QAction *Punkt) -> TTilstand & {
        auto it = tilstande.find(Punkt);
        if (it == tilstande.end())
            it = tilstande.insert(Punkt, TTilstand{Punkt->isEnabled(), Punkt->isVisible()});
        return *it;
    };
    const auto saet = [](TTilstand &Tilstand, TRegelArt Art, bool Vaerdi) {
        // A rule for Synlig leaves Enabled and EnabledSat alone, one for Aktiv leaves Visible
        // alone, and the rest write both. A group rule arrives here as Begge.
        if (Art != TRegelArt::Synlig) {
            Tilstand.Enabled = Vaerdi;
            Tilstand.EnabledSat = true;
        }
        if (Art != TRegelArt::Aktiv)
            Tilstand.Visible = Vaerdi;
    };
    HvertPunkt(Hovedmenu(), [&](const TMenuPunkt &Raekke) {
        // The text is set directly and not gathered with the states; a null from the rule leaves
        // the caption unchanged.
        if (const char *caption = Raekke.CaptionRegel ? Raekke.CaptionRegel(grundlag) : nullptr)
            Punkt(Raekke.Navn)->setText(QString::fromUtf8(caption));
        for (const TMenuRegel &regel : Raekke.Regler) {
            const bool vaerdi = regel.Regel(grundlag);
            if (regel.Art == TRegelArt::Gruppe) {
                // Covers the direct entries of the submenu, separators included, but not what lies
                // in submenus below it. As the menu's row is visited before its items, their own
                // rules can still change the outcome.
                for (QAction *punkt : Punkt(Raekke.Navn)->menu()->actions())
                    saet(tilstand(punkt), TRegelArt::Begge, vaerdi);
            } else {
                saet(tilstand(Punkt(Raekke.Navn)), regel.Art, vaerdi);
            }
        }
    });

    // An item works only with its handler and screens; one without a rule of its own is enabled then.
    FRegelAktive.clear();
    for (auto it = FPunkter.cbegin(); it != FPunkter.cend(); ++it) {
        QAction *punkt = it.value();
        // Submenus keep the state their own rules gave them; the test for a handler and screens
        // below has no meaning for them.
        if (punkt->isSeparator() || punkt->menu())
            continue;
        if (const TMenuPunkt *raekke = FindMenuPunkt(it.key());
            raekke && raekke->Styring != TMenuPunkt::TStyring::Regler)
            continue;
        TTilstand &t = tilstand(punkt);
        // An item that no rule has enabled or disabled counts as allowed, whatever its present
        // state. This also brings back items that a rights check switched off when their menu was
        // last opened; for those EnabledSat is false and the old Enabled is ignored.
        if (t.Enabled || !t.EnabledSat)
            FRegelAktive.insert(it.key());
        // Two steps on purpose: FRegelAktive keeps what the rules alone say, which RegelAktiv
        // reports, while the action also needs its handler and screens.
        t.Enabled = FRegelAktive.contains(it.key()) && PunktKlar(it.key());
    }
    // An item its menu checks as it opens shows, closed too, the state it will open with.
    HvertPunkt(Hovedmenu(), [&](const TMenuPunkt &Raekke) {
        if (!Raekke.AabningsRegel)
            return;
        TTilstand &t = tilstand(Punkt(Raekke.Navn));
        // Can only narrow the state found above. "Kontokobling" has no ordinary rule and so is
        // allowed by the loop, and it is then held to the land types here.
        t.Enabled = t.Enabled && Raekke.AabningsRegel(grundlag);
    });

    // Visible first: an action that is shown again takes back the Enabled it was last given.
    for (auto it = tilstande.cbegin(); it != tilstande.cend(); ++it) {
        if (it.key()->isVisible() != it->Visible)
            it.key()->setVisible(it->Visible);
        // Compared first, so that an idle update which changes nothing does not make Qt send
        // change signals and redraw the menu.
        if (it.key()->isEnabled() != it->Enabled)
            it.key()->setEnabled(it->Enabled);
    }

    // The history items were skipped above as Selv, so they are brought up to date here from the
    // pictures' own services.
    OpdaterBilledPunkter();
}

void TfrmMainForm::OpdaterBilledPunkter()
{
    const auto saet = [](QAction *Punkt, const std::function<bool()> &Kan) {
        // An unregistered service counts as no step possible and keeps the item disabled.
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
    // Opening the main menu applies the rules at once and does not wait for the next idle update.
    // It must come before the rights checks below, which it would otherwise undo.
    if (navn == QLatin1String("mniHovedmenu"))
        OpdaterMenuer();
    // Null for a menu that has no row; there are then no rights or opening rules to apply.
    const TMenuPunkt *menu = FindMenuPunkt(navn);
    if (!menu)
        return;
    const TSystemKlasse *system = SystemKlasse();

    // The rights can only take away what the rules gave.
    for (const TMenuPunkt &raekke : menu->Underpunkter) {
        // Only the direct rows of the menu that opens are looked at. For "&Økonomistyring" the
        // right is checked as "&Menu" opens, and those of its items as it opens itself.
        if (!raekke.Rettigheder)
            continue;
        QAction *punkt = Punkt(raekke.Navn);
        // Items already disabled are passed over, so HasAccess is asked only where its answer
        // could change something.
        if (punkt->isEnabled() && !HarRet(system, *raekke.Rettigheder))
            punkt->setEnabled(false);
    }

    // Read afresh, as the selection may have changed since the last update. Opgavevalg and
    // EfakturaKendt are not filled in here.
    const TMenuGrundlag grundlag = LaesGrundlag(FMenuMaske);
    for (const TMenuPunkt &raekke : menu->Underpunkter) {
        // Sets the item both ways, also enabling it again, and therefore has to include PunktKlar;
        // without that an item could be enabled for a screen that is not registered or that the
        // user may not open.
        if (raekke.AabningsRegel)
            Punkt(raekke.Navn)
                ->setEnabled(raekke.AabningsRegel(grundlag) && PunktKlar(QString::fromLatin1(raekke.Navn)));
    }
}

void TfrmMainForm::UpdateControlStates()
{
    // A shown menu has already been checked as it opened; the rules must not undo its checks.
    if (QApplication::activePopupWidget())
        return;
    // Reached when no popup is up, so the rules put back what the rights checks took away in a
    // menu that has since closed. The checks are made again the next time it opens.
    OpdaterMenuer();
}
