/*
 * Holds the common machinery of the goods-text rule screens and, on top of it, the variant for
 * Land. A variant's constructor builds its filter and hands over a TOpsaetning, from which Opsaet
 * sets up menus, filter and grid; the first showing then searches. From there the base drives the
 * work and calls the variant's overrides to list, check, save and delete, so the base needs no
 * knowledge of the rule's class. Optional controls are null in variants that lack them.
 * FKunVisning turns the same screen into one for viewing only.
 */
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelLandAK.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QShowEvent>

#include "controls/Q27Colors.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVCustomEdit.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/dataoverforsel/businessclasses/LandsVaretekstIndividuelStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

const QString kRegelVareTekst = QStringLiteral("vareTekst");
const QString kRegelKonto = QStringLiteral("bKontonummer");

// The columns the server fills, never typed into.
bool RegelErAjourfoering(const QString &Egenskab)
{
    return Egenskab == QLatin1String("ajourDato") || Egenskab == QLatin1String("ajourIni")
        || Egenskab == QLatin1String("sidstAnvendt");
}

// Gives the date as a number of the form year, month, day, or 0 when the variant has no such field
// or its date cannot be read. LaesFilter can thus call it for both dates without testing.
int RegelDatoTal(TQ27DateEdit *Dato)
{
    if (!Dato)
        return 0;
    try {
        return Dato->GetDate()->AsInteger();
    } catch (const std::exception &) {
        return 0;
    }
}

void RegelSaetDato(TQ27DateEdit *Dato, const QDate &Dag)
{
    // The parts are packed into one number: 15 March 2024 becomes 20240000 + 300 + 15 = 20240315.
    Dato->GetDate()->SetAsInteger(Dag.year() * 10000 + Dag.month() * 100 + Dag.day());
    Dato->ShowValue();
}

void RegelFyldVaelger(TQ27ComboBox *Vaelger, const QStringList &Tekster, const QStringList &Vaerdier)
{
    // Texts and values belong together by position, so the two lists must be equally long and in
    // the same order.
    Vaelger->SetItems(Tekster);
    Vaelger->SetValues(Vaerdier);
    Vaelger->SetUseValues(true);
    Vaelger->Loaded();
}

// The table's order is also the order of the grid's columns, and OpsaetGrid uses one index for
// both. The empty property name of K/S makes that column event based.
const TQ27Kolonne kLandKolonner[] = {
    {"Varetekst", "", "vareTekst", tyString, 305, 30, 0, 0, taLeftJustify, true},
    {"K/S", "", "", tyString, 45, 1, 0, 0, taCenter, true},
    {"Virksomhed", "", "virkId", tyString, 250, 20, 0, 0, taLeftJustify, true},
    {"Type", "", "tekstType", tyString, 110, 1, 0, 0, taLeftJustify, true},
    {"Kontonr", "", "bKontonummer", tyEmbedded, 70, 7, 0, 0, taLeftJustify, true},
    {"Blank\nKvantum1", "", "blankKv1", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"Blank\nKvantum2", "", "blankKv2", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"Ajourført", "Dato", "ajourDato", tyDate, 90},
    {"-", "Initialer", "ajourIni", tyString, 95},
    {"Sidst anvendt", "", "sidstAnvendt", tyDate, 90},
};

} // namespace

// Sets nothing up itself. The controls come from the derived constructor, and the set-up asks
// MaaRedigere, which in a base constructor would not yet reach the derived class's version.
TfrmVaretekstRegelAK::TfrmVaretekstRegelAK(QWidget *Owner)
    : TfrmSuperAK(Owner)
{ }

TfrmVaretekstRegelAK::~TfrmVaretekstRegelAK()
{
    // Unsaved rules are forgotten before the rows go. The tests for null cover a screen whose grid
    // was not built, and the links between controller, grid and rules are cut before the list is
    // cleared.
    GlemAlleIkkeGemte();
    if (pocMaster)
        pocMaster->SetObject(nullptr);
    if (grMaster) {
        grMaster->SetKOVLookupObjectController(nullptr);
        grMaster->ClearList();
    }
}

void TfrmVaretekstRegelAK::BygFilter(const TLayout &Felter)
{
    // The search button is added after the variant's own fields, so a variant passes only those.
    // This must run before Opsaet, which connects the button.
    Build(panFilter,
        Row({Group(QString::fromUtf8("Filtrér"),
                 Row({Felter, Q27_CONTROL(btnSoeg).Caption(QString::fromUtf8("Søg   (F5)")).NoAutoDefault()})),
                Stretch()})
            .Margins(20, 5, 20, 5));
}

void TfrmVaretekstRegelAK::BygGrid(const TObjectItem &Controller)
{
    Build(
        panMain, Column({Q27_CONTROL(grMaster).MinimumSize(600, 200).Stretch(1)}).Margins(20, 5, 20, 5), {Controller});
}

void TfrmVaretekstRegelAK::Opsaet(const TOpsaetning &Opsaetning)
{
    setObjectName(QString::fromLatin1(Opsaetning.Navn));
    SaetTitel(QString::fromUtf8(Opsaetning.Titel));
    lbFormTitel->setText(QString::fromUtf8(Opsaetning.Overskrift));
    btnLuk->setText(QStringLiteral("L&uk"));
    setProperty("HelpContext", Opsaetning.HelpContext);
    // These two flags are set before the menus and the grid are made, since both read them. The
    // menus come before the grid because it is given pmMaster, and the filter comes before it
    // because it fetches the companies for the grid's list.
    FKunVisning = Opsaetning.KunVisning;
    FKontoplan = Opsaetning.Kontoplan;
    OpretMenuer();
    OpsaetFilter(Opsaetning);
    OpsaetGrid(Opsaetning);
    SaetHjaelpMenuTekst(QString::fromUtf8(Opsaetning.HjaelpTekst));
    // The system number gets the focus first where the variant has one, otherwise the goods text.
    SetFirstControl(eSysNr ? static_cast<QWidget *>(eSysNr) : eVaretekst);
    // A rule whose save may have been kept is not sent again by the search: the list shows what was stored.
    SaetGenindlaesning([this] {
        GlemAlleIkkeGemte();
        Soeg();
    });
}

void TfrmVaretekstRegelAK::OpsaetFilter(const TOpsaetning &Opsaetning)
{
    if (eSysNr) {
        eSysNr->SetKOVCifre(5);
        eSysNr->SetMaxLength(6);
        eSysNr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The null value marks the field as not filled in; LaesFilter compares with it and sends
        // NullInt instead of a number.
        eSysNr->SetKOVValue(eSysNr->NullValue());
    }
    // Position and value differ here: the blank entry is position 0 with value 2, K has value 0
    // and S value 1. Choosing index 0 below therefore means neither code.
    RegelFyldVaelger(cbKodeKS, {QStringLiteral(" "), QStringLiteral("K"), QStringLiteral("S")},
        {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")});
    cbKodeKS->SetItemIndex(0);
    if (cbTeksttype)
        RegelFyldVaelger(cbTeksttype, Opsaetning.TekstTyper, Opsaetning.TekstTypeVaerdier);
    HentAktiveVirksomheder(FVirksomhedNavne, FVirksomhedIder);
    RegelFyldVaelger(cbVirksomhed, FVirksomhedNavne, FVirksomhedIder);
    for (TQ27DateEdit *dato : {dePeriodeFra, dePeriodeTil}) {
        if (!dato)
            continue;
        dato->KOVYearAttr()->SetFourDigits(false);
        dato->setMaxLength(8);
        dato->SetKOVAutoCompleteDate(false);
        QPalette farver = dato->palette();
        farver.setColor(QPalette::Base, QColor(0xFA, 0xFA, 0xFA));
        dato->setPalette(farver);
    }
    // The period is preset only when both ends exist, to the last month up to today. When the
    // earlier month is shorter, addMonths takes its last day, so 31 March 2023 gives 28 February
    // 2023.
    if (dePeriodeFra && dePeriodeTil) {
        const QDate idag = Kalender::IDag();
        RegelSaetDato(dePeriodeFra, idag.addMonths(-1));
        RegelSaetDato(dePeriodeTil, idag);
    }
    if (cbVisBlanke) {
        cbVisBlanke->setChecked(false);
        connect(cbVisBlanke, &QCheckBox::toggled, this, [this] { VisBlankeSkiftet(); });
    }
    connect(btnSoeg, &QPushButton::clicked, this, [this] { Soeg(); });
}

void TfrmVaretekstRegelAK::OpretMenuer()
{
    // A screen for viewing gets no delete command, so mniSlet is not created there.
    if (!FKunVisning) {
        mniSlet = Handling(this, "mniSlet")
                      .Dialog()
                      .Caption(QStringLiteral("Slet linie"))
                      .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                      .Menu(mniRediger)
                      .Kald([this] {
                          // The shortcut could also be pressed in a filter field, so the row is
                          // deleted only while the grid has the focus.
                          if (grMaster->HarFokus())
                              SletLinie();
                      });
    }
    mniSoeg = Handling(this, "mniSoeg")
                  .Dialog()
                  .Caption(QString::fromUtf8("Søg"))
                  .Shortcut(QKeySequence(Qt::Key_F5))
                  .Menu(mniFunktioner)
                  .IFormen()
                  .Kald([this] { Soeg(); });
    if (FKontoplan) {
        mniFunktioner->addSeparator();
        mniKontoplan = Handling(this, "mniKontoplan")
                           .Dialog()
                           .Caption(QStringLiteral("&Kontoplan..."))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                           .Menu(mniFunktioner)
                           .IFormen()
                           .Kald([this] { VaelgKonto(); });
    }
    // The popup menu is created before the test for viewing only, because OpsaetGrid hands it to
    // the grid in either case; for viewing it simply stays empty.
    pmMaster = new QMenu(this);
    pmMaster->setObjectName(QStringLiteral("pmMaster"));
    if (FKunVisning)
        return;
    pmiIndsaetlinie = Handling(this, "pmiIndsaetlinie")
                          .Caption(QString::fromUtf8("Indsæt linie"))
                          .Genvej(QKeySequence(Qt::CTRL | Qt::Key_I))
                          .Menu(pmMaster)
                          .Kald([this] { IndsaetLinie(); });
    pmiSletLinieMaster = Handling(this, "pmiSletLinieMaster")
                             .Dialog()
                             .Caption(QStringLiteral("Slet linie"))
                             .Menu(pmMaster)
                             .Kald([this] { SletLinie(); });
    pmiFortrydMaster
        = Handling(this, "pmiFortrydMaster").Caption(QStringLiteral("Fortryd")).Menu(pmMaster).Kald([this] {
              FortrydLinie();
          });
}

void TfrmVaretekstRegelAK::OpsaetGrid(const TOpsaetning &Opsaetning)
{
    TQ27Grid *grid = grMaster;
    TilfoejKolonner(grid, Opsaetning.Kolonner);
    const TObjectListColumns *kolonner = grid->KOVColumns();
    for (int i = 0; i < kolonner->Count(); ++i) {
        TObjectColumn *kolonne = kolonner->GetItem(i);
        if (FKunVisning) {
            kolonne->Editable = false;
            kolonne->ReadOnly = true;
        }
        if (kolonne->ColType == tyDate)
            kolonne->FourDigitsYear = true;
        // A column without a property has nothing to read from the rule directly, so its value
        // goes through the get and set callbacks further down.
        if (kolonne->PropertyName.isEmpty())
            kolonne->EventBased = true;
        // Index i is used in the grid's columns and in the variant's table alike, which holds as
        // long as the columns were added in table order. The title is compared exactly.
        if (kolonne->PropertyName.isEmpty() && qstrcmp(Opsaetning.Kolonner[i].Titel, "K/S") == 0) {
            // The K/S number, read and written through the rule's own functions.
            kolonne->ColButtonStyle = cbsCombo;
            kolonne->ComboItems = {QStringLiteral(" "), QStringLiteral("K"), QStringLiteral("S")};
            kolonne->ComboValues = {QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("1")};
            kolonne->ComboImmediateUpdate = true;
        } else if (kolonne->PropertyName == QLatin1String("virkId")) {
            // The names and ids were fetched by OpsaetFilter, which must have run before.
            kolonne->ColButtonStyle = cbsCombo;
            kolonne->ComboItems = FVirksomhedNavne;
            kolonne->ComboValues = FVirksomhedIder;
        } else if (kolonne->PropertyName == QLatin1String("tekstType")) {
            kolonne->ColButtonStyle = cbsCombo;
            kolonne->ComboItems = Opsaetning.TekstTyper;
            kolonne->ComboValues = Opsaetning.TekstTypeVaerdier;
        }
    }
    grid->Loaded();
    // The grid in the screen's font, as the other goods-text screens; the columns as wide as designed (no
    // narrower than their values), and the screen as wide as its columns where the display has room.
    grid->BrugSkaermensSkrift();
    int bredde = 0;
    // The grid may have columns with no TObjectColumn behind them; those keep their width but
    // still count in the sum. For the others the wider of design and content wins: designed as 90
    // with values needing 104 gives 104.
    for (int kolonne = 0; kolonne < grid->ColCount(); ++kolonne) {
        TObjectColumn *c = grid->GetColumnByGridCol(kolonne);
        for (int i = 0; c && i < kolonner->Count(); ++i)
            if (kolonner->GetItem(i) == c)
                grid->SetColWidths(
                    kolonne, std::max(Opsaetning.Kolonner[std::size_t(i)].Bredde, c->FormatWidth(grid->font())));
        bredde += grid->ColWidths(kolonne) + grid->GridLineWidth();
    }
    const QScreen *skaerm = screen();
    const int plads = skaerm ? skaerm->availableGeometry().width() - 20 : 1260;
    // The width is kept between the present one and the room on the display. With a screen 1000
    // wide on a display of 1920, columns of 900 leave it at 1000 and columns of 2000 make it 1900.
    // Taking the larger of room and present width keeps the upper limit from falling below the
    // lower, which std::clamp requires.
    resize(std::clamp(bredde + 70, width(), std::max(plads, width())), height());
    grid->SetKOVLookupObjectController(pocMaster);
    grid->SetKOVTitleSort(Opsaetning.TitelSortering);
    grid->SetKOVEditable(!FKunVisning);
    grid->SetKOVAutoCommit(!FKunVisning);
    // The empty line for new rules is decided here once, whereas the callbacks below ask for the
    // right again at each call.
    grid->SetKOVMaintainEmptyLine(!FKunVisning && MaaRedigere());
    grid->SetKOVMultipleNewObjects(false);
    grid->SetPopupMenu(pmMaster);

    grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Value) {
        if (Obj)
            Value = BeregnetVaerdi(Obj, Kolonne);
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int, const QVariant &Value, TKOVError *&) {
        if (!Obj)
            return;
        // The change is made within the edit session, so that a rollback can take it back. The
        // column number is not looked at: whatever is set through this callback goes to the K/S
        // number, and text that is no number becomes 2.
        const TKOVSessionScope session(esMaster);
        bool tal = false;
        const int nr = Value.toString().toInt(&tal);
        SaetKSNr(Obj, tal ? nr : 2);
    });
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = MaaRedigere(); });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = FeltMaaRedigeres(Egenskab);
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        // In a screen for viewing the whole grid is white, since grey is there to tell locked
        // cells from editable ones.
        Baggrund = FKunVisning || FeltMaaRedigeres(Egenskab) ? QColor(0xFF, 0xFF, 0xFF) : kIkkeRedigerbar;
    });
    grid->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) { Ok = !FKunVisning && MaaRedigere(); });
    if (FKontoplan)
        grid->RegistrerVisMulighed(kRegelKonto, [this](TVisMulighederController *) { VaelgKonto(); });

    esMaster->SetOnKOVValidateSession(
        [this](QObject *, TKOVForretningsKlasse *&Obj, TKOVError *&) { ValiderSession(Obj); });
    // The save follows the commit, when the duplicate check has been made, and is skipped when
    // SkalGemmes finds nothing to send.
    esMaster->SetOnKOVPostCommit([this](QObject *) {
        if (TKOVForretningsKlasse *regel = AktuelRegel(); SkalGemmes(regel))
            GemObjekt(regel);
    });
    VisRaekkefejl(esMaster, fmErrorPanel, [this] { grMaster->setFocus(); });
}

void TfrmVaretekstRegelAK::VisBlankeSkiftet()
{
    if (!eKontonummer)
        return;
    const bool blanke = cbVisBlanke->isChecked();
    // A typed account and a search for blank accounts exclude each other, so the number is cleared
    // before the field is locked.
    if (blanke)
        eKontonummer->setText(QString());
    eKontonummer->setEnabled(!blanke);
    QPalette farver = eKontonummer->palette();
    farver.setColor(QPalette::Base, blanke ? kIkkeRedigerbar : QColor(0xFF, 0xFF, 0xFF));
    eKontonummer->setPalette(farver);
}

void TfrmVaretekstRegelAK::showEvent(QShowEvent *Event)
{
    TfrmSuperAK::showEvent(Event);
    // The exchange sets the flag and returns its old value in one step: the first showing gets
    // false and goes on to search, later ones return.
    if (std::exchange(FSoegt, true))
        return;
    Soeg();
}

// Collects the filter from the controls the variant has; fields without a control keep the initial
// values of TFilter.
TfrmVaretekstRegelAK::TFilter TfrmVaretekstRegelAK::LaesFilter() const
{
    TFilter filter;
    filter.VareTekst = eVaretekst->text();
    bool tal = false;
    const int ks = cbKodeKS->Value().toInt(&tal);
    filter.KSNr = tal ? ks : 2;
    if (eKontonummer) {
        TQ27KontoNr konto;
        try {
            konto.SetAsString(eKontonummer->text().remove(QLatin1Char(' ')));
        } catch (const std::exception &) {
            // Text that cannot be read as an account is treated like an empty field, so a typing
            // error widens the search instead of stopping it.
            konto.SetAsInteger(TQ27KontoNr::NullValue);
        }
        if (!konto.IsEmpty()) {
            filter.KontoGrund = konto.GetGrundkonto();
            filter.KontoSpec = konto.GetSpecifikation();
        }
    }
    filter.VisBlanke = cbVisBlanke && cbVisBlanke->isChecked();
    if (cbTeksttype && cbTeksttype->ItemIndex() >= 0)
        filter.TekstType = cbTeksttype->Value();
    if (cbVirksomhed->ItemIndex() >= 0)
        filter.VirkId = cbVirksomhed->Value();
    if (eSysNr) {
        const double nr = eSysNr->GetKOVValue();
        // An untouched field is sent as NullInt, so that it is not mistaken for a real system
        // number.
        filter.SystemNummer = nr == eSysNr->NullValue() ? TQ27CorbaObject::NullInt : int(nr);
    }
    filter.DatoFra = RegelDatoTal(dePeriodeFra);
    filter.DatoTil = RegelDatoTal(dePeriodeTil);
    return filter;
}

void TfrmVaretekstRegelAK::Soeg()
{
    // The list is read anew only once the rules typed are stored.
    if (!FKunVisning && !GemAabneRaekker())
        return;
    const TFilter filter = LaesFilter();
    RydFejl();
    TKOVError *fejl = nullptr;
    TMultiError *fejlliste = nullptr;
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        liste = TFacadeControllerAK::MedFejl(
            fejl, static_cast<TKOVObjectList *>(nullptr), [&] { return ListRegler(filter, fejlliste); });
    }
    // The facade sets plain pointers through references, so they can be handed to owners only
    // after the call. From here on the errors are freed on every way out.
    const std::unique_ptr<TKOVError> vistFejl(fejl);
    const std::unique_ptr<TMultiError> vistListe(fejlliste);
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    VisFejl(fmErrorPanel, fejl, nullptr, false);
    if (fejlliste && fejlliste->Count() > 0)
        VisInfoTilfoej(fejlliste);
    // The unsaved rules are forgotten before their rows leave the grid. No return lies between the
    // call and this point, so the old rows go even when the server answered with an error.
    GlemAlleIkkeGemte();
    grMaster->RydListe();
    grMaster->GenindlaesListe(liste);
}

TKOVForretningsKlasse *TfrmVaretekstRegelAK::AktuelRegel() const
{
    return pocMaster->CurrentObject();
}

bool TfrmVaretekstRegelAK::FeltMaaRedigeres(const QString &Egenskab) const
{
    // The server's columns stay locked even for a user who may edit. An empty property name passes
    // this test, which is what leaves K/S editable.
    return !FKunVisning && MaaRedigere() && !RegelErAjourfoering(Egenskab);
}

void TfrmVaretekstRegelAK::ValiderSession(TKOVForretningsKlasse *&Obj)
{
    // The controller brings its object up to date first, so the lookup compares the key as last
    // typed.
    pocMaster->UpdateObject();
    TKOVForretningsKlasse *regel = AktuelRegel();
    if (!regel)
        return;
    TKOVError *opslag = nullptr;
    TMultiError *opslagsliste = nullptr;
    bool dublet = true;
    {
        const TTimeglas timeglas;
        dublet = FindesDublet(regel, opslag, opslagsliste);
    }
    // What the lookup reports in its error and list is freed without being shown; only the
    // returned flag decides whether the row is refused.
    delete opslag;
    delete opslagsliste;
    if (!dublet)
        return;
    regel->SetErrorText(kRegelVareTekst, ErrDublet, QString());
    // Handing the rule back in Obj marks it as the one that failed, and the focus returns to the
    // grid where it can be corrected.
    Obj = regel;
    grMaster->setFocus();
}

bool TfrmVaretekstRegelAK::GemObjekt(TKOVForretningsKlasse *Obj)
{
    // With nothing to save the answer is true, so that a caller does not take it for a failed
    // save.
    if (!Obj || FKunVisning)
        return true;
    RydFejl();
    const bool gemt = GemRegel(
        Obj, [&](TMultiError *&Advarsler, TMultiError *&Fejlliste) { return GemPaaServer(Obj, Advarsler, Fejlliste); });
    // The row is redrawn whether or not the save succeeded, since either outcome can change what
    // it shows.
    grMaster->RedrawCurrentRow();
    return gemt;
}

void TfrmVaretekstRegelAK::SletLinie()
{
    TKOVForretningsKlasse *regel = AktuelRegel();
    if (!regel || FKunVisning)
        return;
    // A rule that cannot be brought up to date is not deleted; its own error is shown and the row
    // stays.
    if (!pocMaster->UpdateObject()) {
        VisFejl(fmErrorPanel, regel->Error(), nullptr, false);
        return;
    }
    // A rule that was never stored skips both the permission test and the server call and goes
    // straight to the removal of its row.
    if (!TKOVCorbaObject::IsNewID(regel)) {
        if (!MaaRedigere())
            return;
        RydFejl();
        TKOVError *fejl = nullptr;
        TMultiError *advarsler = nullptr;
        bool slettet = false;
        {
            const TTimeglas timeglas;
            // SletPaaServer returns nothing, so the true after it is the sign that the call came
            // through without throwing.
            slettet = TFacadeControllerAK::MedFejl(fejl, false, [&] {
                SletPaaServer(regel, advarsler);
                return true;
            });
        }
        const std::unique_ptr<TKOVError> vistFejl(fejl);
        const std::unique_ptr<TMultiError> vistAdvarsler(advarsler);
        VisFejl(fmErrorPanel, fejl, nullptr, false);
        // Warnings answer a delete the server did not carry out.
        if (advarsler && advarsler->Count() > 0) {
            regel->SetErrorCode(advarsler);
            VisFejl(fmErrorPanel, advarsler, nullptr, false);
            // Warnings overrule that sign: the rule gets them as its error, and the return below
            // keeps its row in the grid.
            slettet = false;
        }
        if (!slettet)
            return;
    }
    // The rule is taken off the unsaved ones, the cell editor closed and the session rolled back
    // before the row is removed; otherwise they could still refer to a rule that is gone.
    GlemIkkeGemt(regel);
    grMaster->CancelCellEdit();
    esMaster->Rollback();
    grMaster->RemoveObject(regel);
    grMaster->RedrawList();
}

void TfrmVaretekstRegelAK::FortrydLinie()
{
    // An undone rule must leave the unsaved ones, or it would be sent to the server again at the
    // next search.
    GlemIkkeGemt(AktuelRegel());
    esMaster->Rollback();
    grMaster->CancelCellEdit();
    grMaster->RedrawCurrentRow();
}

void TfrmVaretekstRegelAK::mniFortrydClick()
{
    TfrmSuperAK::mniFortrydClick();
    // Undo in a filter field belongs to that field, so the row is rolled back only when the grid
    // has the focus.
    if (grMaster->HarFokus())
        FortrydLinie();
}

void TfrmVaretekstRegelAK::IndsaetLinie()
{
    if (FKunVisning || !MaaRedigere())
        return;
    TKOVForretningsKlasse *ny = NyRegel();
    // The guard gives up the reference held here once the grid has been handed the rule, and does
    // so also if the insertion throws.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    if (ny)
        IndsaetObjektIGrid(grMaster, ny);
}

void TfrmVaretekstRegelAK::VaelgKonto()
{
    TKOVForretningsKlasse *regel = AktuelRegel();
    // A variant whose rules have no account can answer null here, and the command then does
    // nothing.
    TQ27KontoNr *holdt = regel ? Konto(regel) : nullptr;
    if (!holdt || !MaaRedigere())
        return;
    const std::unique_ptr<TQ27KontoNr> konto(TfrmKontoplanDialog::VaelgKontonummer(holdt->AsString(), true));
    // The chosen account belongs to the rule that was current when the dialog opened, so it is
    // dropped if another rule is current now or nothing was chosen.
    if (!konto || AktuelRegel() != regel)
        return;
    {
        const TKOVSessionScope session(esMaster);
        SaetKonto(regel, konto.get());
    }
    // The account was set on the rule and not typed into a cell, so the row has to be marked as
    // changed for the commit to take it up.
    grMaster->SetRowModified();
    grMaster->GaaTilKolonne(kRegelKonto);
}

TfrmVareteksterIndidividuelLandAK::TfrmVareteksterIndidividuelLandAK(QWidget *Owner)
    : TfrmVaretekstRegelAK(Owner)
{
    // This variant has text type, account and the box for blank accounts, so the base's code for
    // those optional controls comes into use. The fields must exist before Opbyg sets them up.
    BygFilter(Row({
        Field(QStringLiteral("&Varetekst"), Q27_CONTROL(eVaretekst).MinimumWidth(200)),
        Field(QStringLiteral("KS kode"), Q27_CONTROL(cbKodeKS).MinimumWidth(45)),
        Field(QStringLiteral("Virksomhed"), Q27_CONTROL(cbVirksomhed).MinimumWidth(180)),
        Field(QStringLiteral("Teksttype"), Q27_CONTROL(cbTeksttype).MinimumWidth(110)),
        Field(QStringLiteral("Konto"), Q27_CONTROL(eKontonummer).MinimumWidth(70)),
        Q27_CONTROL(cbVisBlanke).Caption(QStringLiteral("Vis blanke")),
    }));
    // Text types pair up by position, "Varetekst" with V and "Delvaretekst" with D. Kontoplan
    // turns on the account menu and the lookup in the account column, both of which rely on Konto
    // and SaetKonto below.
    Opbyg<TLandsVaretekstIndividuelStateCO>({
        .Navn = "frmVareteksterIndidividuelLandAK",
        .Titel = "Varetekst - Land",
        .Overskrift = "Varetekst Land",
        .HelpContext = HelpContext,
        .HjaelpTekst = "H&jælp til Varetekst Individuel, Land",
        .Kolonner = kLandKolonner,
        .TekstTyper = {QStringLiteral("Varetekst"), QStringLiteral("Delvaretekst")},
        .TekstTypeVaerdier = {QStringLiteral("V"), QStringLiteral("D")},
        .Kontoplan = true,
    });
}

TfrmVareteksterIndidividuelLandAK::~TfrmVareteksterIndidividuelLandAK() = default;

void TfrmVareteksterIndidividuelLandAK::Vis(QWidget *Owner)
{
    const std::unique_ptr<TfrmVareteksterIndidividuelLandAK> skaerm(Create<TfrmVareteksterIndidividuelLandAK>(Owner));
    skaerm->exec();
}

bool TfrmVareteksterIndidividuelLandAK::MaaRedigere() const
{
    // Editing here depends on write access, and through this one answer the base locks cells, new
    // lines, deletes of stored rules and the choice of account.
    return HarSkriveAdgang();
}

TKOVObjectList *TfrmVareteksterIndidividuelLandAK::ListRegler(const TFilter &Filter, TMultiError *&Fejlliste)
{
    // The filter's K/S number, with 2 for neither, is converted to the server's code; the other
    // values pass through as LaesFilter left them.
    return FacadeController()->listVaretekstIndividuelLand(Filter.VareTekst,
        TDataoverforselUtils::KoebSalgKodeFraInt(Filter.KSNr), Filter.KontoGrund, Filter.KontoSpec, Filter.VisBlanke,
        Filter.TekstType, Filter.VirkId, Fejlliste);
}

bool TfrmVareteksterIndidividuelLandAK::FindesDublet(
    TKOVForretningsKlasse *Regel, TKOVError *&Fejl, TMultiError *&Fejlliste)
{
    // The cast is not checked at run time. It relies on the grid holding rules of this class, as
    // listed by ListRegler or made by NyRegel.
    return FacadeController()->FindesDubletVaretekstIndividuelLand(
        static_cast<TLandsVaretekstIndividuelStateCO *>(Regel), Fejl, Fejlliste);
}

TKOVForretningsKlasse *TfrmVareteksterIndidividuelLandAK::GemPaaServer(
    TKOVForretningsKlasse *Regel, TMultiError *&Advarsler, TMultiError *&Fejlliste)
{
    return FacadeController()->saveVaretekstIndividuelLand(
        static_cast<TLandsVaretekstIndividuelStateCO *>(Regel), Advarsler, Fejlliste);
}

void TfrmVareteksterIndidividuelLandAK::SletPaaServer(TKOVForretningsKlasse *Regel, TMultiError *&Advarsler)
{
    FacadeController()->deleteVaretekstIndividuelLand(
        static_cast<TLandsVaretekstIndividuelStateCO *>(Regel), Advarsler);
}

TKOVForretningsKlasse *TfrmVareteksterIndidividuelLandAK::NyRegel()
{
    // The class must be the one the casts in this variant expect, since a new rule goes through
    // the same check, save and delete as a listed one.
    return CreateNew<TLandsVaretekstIndividuelStateCO>();
}

int TfrmVareteksterIndidividuelLandAK::KSNr(const TKOVForretningsKlasse *Regel) const
{
    return static_cast<const TLandsVaretekstIndividuelStateCO *>(Regel)->KoebsalgKodeNr();
}

TQ27KontoNr *TfrmVareteksterIndidividuelLandAK::Konto(TKOVForretningsKlasse *Regel) const
{
    // VaelgKonto only reads through this pointer and does not free it.
    return static_cast<TLandsVaretekstIndividuelStateCO *>(Regel)->bKontonummer();
}

void TfrmVareteksterIndidividuelLandAK::SaetKonto(TKOVForretningsKlasse *Regel, TQ27KontoNr *Konto)
{
    // The caller still owns the account it passes: VaelgKonto frees it when it returns.
    static_cast<TLandsVaretekstIndividuelStateCO *>(Regel)->SetbKontonummer(Konto);
}

void TfrmVareteksterIndidividuelLandAK::SaetKSNr(TKOVForretningsKlasse *Regel, int Nr)
{
    // Takes the same numbers as the combo box: 0 for K, 1 for S and 2 for neither.
    static_cast<TLandsVaretekstIndividuelStateCO *>(Regel)->SetKoebsalgKodeNr(Nr);
}
