/*
 * Runs the dialog where a pane is chosen in a combo box, its lines are read through the budget
 * facade into a grid, and one grid column can be edited. That column has no property behind it:
 * callbacks turn the line's kind into cell format, colour, shown value and stored value. Edits are
 * made within the session esMain, and its post-commit handler sends the current line to the
 * server, as a save or, when the value is the empty marker of its kind, as a delete. The form owns
 * the lists in FRuder and FLinier while the grid only shows the lines, so the grid must let go of
 * a list before it is freed.
 */
#include "modules/budget/forms/FBudgetSupploplysninger.h"

#include <cmath>
#include <memory>

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetDefRudeStateCO.h"
#include "interfaces/budget/i/ValgmulighedState.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_decl.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetSupLinieStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

using TSoType = ::supplerendeoplysninger::SupplOplType;

// Grey is for cells that cannot be edited, light blue for editable cells that take an account
// number.
const QColor kSoGraa(0xEA, 0xEA, 0xEA);
const QColor kSoLysblaa(0xD2, 0xE1, 0xF6);
// Empty marker of the decimal kinds. It is compared with ==, so it has to be stored unchanged and
// never calculated with.
constexpr double kSoTomTal = -1e125;
// The level the values are kept at (LANDS_NIVEAU of SupplOplNiveau), whatever radio button shows.
constexpr int kSoLandsNiveau = 0;
// The grid column of the value.
constexpr int kSoVaerdiKolonne = 1;

// Gives null both for a null object and for an object of another class, so the callbacks can pass
// on whatever the grid hands them and test the result once.
TBudgetSupLinieStateCO *SoLinieAf(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBudgetSupLinieStateCO *>(Obj);
}

// These kinds are shown and entered through kontonr(), while their emptiness is judged on
// numeriskOplysning().
bool SoErKonto(TSoType Type)
{
    return Type == TSoType::SO_TYPE_KONTONR || Type == TSoType::SO_TYPE_BETALINGSART;
}

// Kinds whose value cell shows nothing.
bool SoUdenVaerdi(TSoType Type)
{
    return Type == TSoType::SO_TYPE_OVERSKRIFT || Type == TSoType::SO_TYPE_REFTEKST
        || Type == TSoType::SO_TYPE_PRODUKTIONSOMFANG || Type == TSoType::SO_TYPE_SKYDER;
}

// The empty marker of a numeric kind.
double SoTomVaerdi(TSoType Type)
{
    // SaetVaerdi writes this value and ErTom looks for it, so both must take it from here. An
    // emptied SO_HELTAL line holds NullInt, for example, while an emptied SO_TYPE_TAL_2_DECIMALER
    // line holds -1e125. A new numeric kind falls under default unless it gets a case of its own.
    switch (Type) {
    case TSoType::SO_TYPE_BELOEB_HELTAL:
    case TSoType::SO_HELTAL:
        return TQ27CorbaObject::NullInt;
    case TSoType::SO_TYPE_VALGMULIGHED:
        return -1;
    case TSoType::SO_TYPE_KONTONR:
    case TSoType::SO_TYPE_BETALINGSART:
        return 0;
    default:
        return kSoTomTal;
    }
}

} // namespace

// Build creates the controls and must come first; the callbacks are all in place before Fyld, and
// no lines are read until VaelgOpgave runs.
TfrmBudgetSupploplysninger::TfrmBudgetSupploplysninger(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBudgetSupploplysninger"));
    setWindowTitle(QStringLiteral("Supplerende oplysninger budget"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Form({
                     Field("O&pgave", Q27_CONTROL(cmbOpgave).MinimumWidth(300)),
                     Field("Perio&de:", Q27_CONTROL(lbPeriode).MinimumWidth(200)),
                     Field("&Sted", Q27_CONTROL(lbSted).Caption("0")),
                     Field("Alternativ", Q27_CONTROL(lbAlternativ).Caption("0")),
                 }),
                Group("Niveau",
                    Column({Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                        Q27_CONTROL(rbEjendom).Caption("Eje&ndom")})),
                Stretch()}),
            Q27_CONTROL(grMain).MinimumSize(760, 300).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").Default()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TBudgetSupLinieStateCO>().Session(Q27_SESSION(esMain))});
    fmErrorPanel->SkjulPanel();
    auto *niveauer = new QButtonGroup(this);
    for (QRadioButton *rb : {rbLand, rbKreds, rbEjendom})
        niveauer->addButton(rb);
    // With the other two buttons disabled the user stays on land level, so the right that HarRet
    // asks for matches kSoLandsNiveau, the level used in every read, save and delete.
    rbLand->setChecked(true);
    rbKreds->setEnabled(false);
    rbEjendom->setEnabled(false);
    cmbOpgave->SetUseValues(true);
    // The combo has no change handler: eventFilter reads the lines when the combo loses focus or
    // Enter is pressed, so stepping through the entries does not call the server for each one.
    cmbOpgave->installEventFilter(this);

    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("&Slet Supplerende oplysning"))
                  .Genvej(Qt::CTRL | Qt::Key_Delete)
                  .Kald([this] { Slet(); });
    mniFortryd
        = Handling(this, "mniFortryd").Caption(QStringLiteral("&Fortryd")).Genvej(Qt::CTRL | Qt::Key_Z).Kald([this] {
              Fortryd();
          });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Dialog()
                       .Caption(QStringLiteral("Kontoplan..."))
                       .Genvej(Qt::CTRL | Qt::Key_K)
                       .Kald([this] { Kontoplan(); });
    // The value is stored on the way out, as with Cancel.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        // A row that could not be updated keeps the dialog open, so the entry can be corrected.
        if (grMain->UpdateCurrentRow())
            done(Q27ModalResult::mrOk);
    });

    // The second column has an empty property name, so its value passes through the callbacks
    // below. They know it either as index 1 (kSoVaerdiKolonne) or as the text "1", and moving the
    // column means changing both.
    static const TQ27Kolonne kolonner[] = {
        {"Tekst", "", "tekst", tyString, 330, 60},
        {"Oplysning", "", "", tyString, 150, 20, 0, 0, taRightJustify, true},
        {"Datokode", "", "datoKode", tyString, 60, 1},
        {"Fradato", "", "fraDato", tyDate, 85, 10},
        {"Tildato", "", "tilDato", tyDate, 85, 10},
    };
    TilfoejKolonner(grMain, kolonner);
    OpsaetRedigerbartGrid(grMain, pocMain, false);
    grMain->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &V) {
        if (Kolonne == kSoVaerdiKolonne)
            V = Vaerdi(SoLinieAf(Obj));
    });
    grMain->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &V, TKOVError *&) {
        if (Kolonne == kSoVaerdiKolonne)
            SaetVaerdi(SoLinieAf(Obj), V);
    });
    grMain->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        // Tilladt is set for every column asked about, so the columns bound to a property are
        // refused as well.
        Tilladt = Kolonne == QLatin1String("1") && VaerdiRedigerbar(SoLinieAf(Obj));
    });
    // The format is chosen cell by cell, since two rows in the same column can be of different
    // kinds.
    grMain->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Navn, TObjectColumn *K) {
        const TBudgetSupLinieStateCO *linie = SoLinieAf(Obj);
        if (!linie || Navn != QLatin1String("1"))
            return;
        // Only the choice kind asks for a button further down; the other kinds keep this setting.
        K->ColButtonStyle = cbsNone;
        // Digits and decimals add up to 11 (11+0, 10+1, 9+2) in all numeric kinds except
        // SO_TYPE_MODULUS11, which has 10 digits.
        const auto tal = [K](TColumnType Type, int Cifre, int Decimaler) {
            K->ColType = Type;
            K->Digits = Cifre;
            K->Decimals = Decimaler;
        };
        switch (linie->oplysningType()) {
        case TSoType::SO_TYPE_BELOEB_HELTAL:
            tal(tyDouble, 11, 0);
            break;
        case TSoType::SO_TYPE_BELOEB_1_DECIMAL:
            tal(tyDouble, 10, 1);
            break;
        case TSoType::SO_TYPE_BELOEB_2_DECIMALER:
            tal(tyDouble, 9, 2);
            break;
        case TSoType::SO_HELTAL:
            tal(tyInteger, 11, 0);
            break;
        case TSoType::SO_TYPE_MODULUS11:
            tal(tyInteger, 10, 0);
            break;
        case TSoType::SO_TYPE_TAL_1_DECIMAL:
            tal(tyInteger, 10, 1);
            break;
        case TSoType::SO_TYPE_TAL_2_DECIMALER:
            tal(tyInteger, 9, 2);
            break;
        case TSoType::SO_TYPE_BOOLSK:
            K->ColType = tyBoolean;
            K->ColAlignment = taCenter;
            break;
        case TSoType::SO_TYPE_VALGMULIGHED:
            K->ColType = tyString;
            K->ColButtonStyle = cbsCombo;
            K->ComboItems.clear();
            K->ComboValues.clear();
            // The stored number is matched to an entry by its text: a line holding 3.0 is given by
            // Vaerdi as "3" and so finds the entry whose refVaerdi is 3. Both sides must keep
            // writing the number in the same way.
            for (const auto &v : linie->valgmuligheder()) {
                K->ComboItems.append(v->tekst());
                K->ComboValues.append(QString::number(v->refVaerdi()));
            }
            break;
        default:
            // Accounts and dates end here too, as Vaerdi hands them over as finished text.
            K->ColType = tyString;
            break;
        }
    });
    grMain->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Navn, QColor &Baggrund, QColor &) {
        const TBudgetSupLinieStateCO *linie = SoLinieAf(Obj);
        // VaerdiRedigerbar is false for null, so the account test below only runs with a line.
        // Without the update right the value column turns grey in every row.
        if (Navn != QLatin1String("1") || !VaerdiRedigerbar(linie))
            Baggrund = kSoGraa;
        else if (SoErKonto(linie->oplysningType()))
            Baggrund = kSoLysblaa;
    });
    grMain->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &, QFont &Skrift) {
        if (const TBudgetSupLinieStateCO *linie = SoLinieAf(Obj)) {
            Skrift.setBold(linie->fed());
            Skrift.setItalic(linie->kursiv());
        }
    });
    // Nothing else calls Gem: a value reaches the server only when a commit of esMain has gone
    // through.
    esMain->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    VisRaekkefejl(esMain, fmErrorPanel);
    Fyld();
    // After a change the server may have kept, the chosen pane's lines are read again: reading the panes
    // would choose the empty entry, and they do not change.
    SaetGenindlaesning([this] { VaelgOpgave(); });
    SetFirstControl(cmbOpgave);
}

TfrmBudgetSupploplysninger::~TfrmBudgetSupploplysninger()
{
    // The child controls live until the base class destructor, after this body. The grid must
    // therefore drop its controller and list first, or it would be left pointing at deleted lines.
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
    FreeAndNilObjectList(FLinier);
    FreeAndNilObjectList(FRuder);
}

void TfrmBudgetSupploplysninger::VisBudgetSupploplysninger()
{
    const std::unique_ptr<TfrmBudgetSupploplysninger> dialog(
        TfrmQ27Dialog::Create<TfrmBudgetSupploplysninger>(Hovedvindue()));
    dialog->exec();
}

void TfrmBudgetSupploplysninger::Fyld()
{
    // The old panes go before the read, and the loop below tests FRuder, so a failed read ends
    // with the empty entry alone.
    FreeAndNilObjectList(FRuder);
    KaldOgVisFejl(fmErrorPanel, [this] {
        const TTimeglas timeglas;
        FRuder = MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listBudgetDefRuderTilBilledKode(1); });
    });
    // The empty entry takes index 0, so pane i of FRuder has index i + 1 in the combo: two panes
    // get 1 and 2. Texts and values must grow in step, as VaelgOpgave finds the pane's id by the
    // index of the text.
    QStringList tekster{QString()};
    QStringList vaerdier{QStringLiteral("-1")};
    for (int i = 0; FRuder && i < FRuder->Count(); ++i) {
        const auto *rude = static_cast<TBudgetDefRudeStateCO *>(FRuder->Objects(i));
        tekster.append(rude->rudeNavn());
        vaerdier.append(rude->rudeId());
    }
    cmbOpgave->SetItems(tekster);
    cmbOpgave->SetValues(vaerdier);
    cmbOpgave->SetItemIndex(0);
    // Matches the empty entry just chosen; VaelgOpgave enables the grid once a pane is picked.
    grMain->setEnabled(false);
    const TSystemKlasse *system = SystemKlasse();
    const auto dato = [](int Vaerdi) {
        TKOVDate d;
        d.SetAsInteger(Vaerdi);
        return d.AsPresentation();
    };
    lbPeriode->setText(dato(system->opgaveValgFradato()) + QStringLiteral("  -  ") + dato(system->opgaveValgTildato()));
}

void TfrmBudgetSupploplysninger::VaelgOpgave()
{
    // Reads from the server on each call, also when the same pane is still chosen. That is what
    // lets the reload callback use it to bring back the server's values.
    const int i = cmbOpgave->ItemIndex();
    const bool rude = i > 0;
    grMain->setEnabled(rude);
    if (!rude) {
        // The grid is cleared before the lines it shows are freed.
        grMain->ClearList();
        FreeAndNilObjectList(FLinier);
        return;
    }
    TSystemKlasse *system = SystemKlasse();
    const QString rudeId = cmbOpgave->Values()->Strings(i);
    // Without a current member the system number is 0; Gem and Slet do the same, so lines are read
    // and written under the same number.
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    TKOVDate fra;
    fra.SetAsInteger(system->opgaveValgFradato());
    TKOVDate til;
    til.SetAsInteger(system->opgaveValgTildato());
    // The answer goes into a local first, so a failed read leaves both FLinier and the rows in the
    // grid as they were.
    TKOVObjectList *linier = nullptr;
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            linier = MedGenforsoeg([&] {
                return system->BudgetFacade()->listBudgetSupTilRude(
                    rudeId, system->aktuelBudgetVersionNr(), systemNummer, 0, 0, &fra, &til, kSoLandsNiveau);
            });
        }))
        return;
    // The grid moves to the new list before the old one is freed. In the opposite order it would
    // hold deleted lines for a moment.
    grMain->ShowList(linier);
    FreeAndNilObjectList(FLinier);
    FLinier = linier;
    grMain->setFocus();
    // Row numbers include the title rows, so FixedRows() is the first row with data: with one
    // title row that is row 1.
    grMain->GotoCell(0, grMain->FixedRows());
}

TBudgetSupLinieStateCO *TfrmBudgetSupploplysninger::AktuelLinie() const
{
    // Follows the grid's current row through pocMain, and is null when there is no current line.
    return SoLinieAf(pocMain->CurrentObject());
}

bool TfrmBudgetSupploplysninger::HarRet() const
{
    // Anything but the two other levels counts as land level, so the answer is defined even with
    // no button checked.
    const QChar niveau = rbKreds->isChecked() ? QLatin1Char('K')
        : rbEjendom->isChecked()              ? QLatin1Char('E')
                                              : QLatin1Char('L');
    return HarOpdateringsAdgang(niveau, false);
}

bool TfrmBudgetSupploplysninger::VaerdiRedigerbar(const TBudgetSupLinieStateCO *Linie) const
{
    // Edit permission, cell colour and the transfer from the Kontoplan dialog all ask here, so a
    // cell that looks editable also is. The null test must stay first, as the last part reads the
    // line.
    return Linie && HarRet() && !SoUdenVaerdi(Linie->oplysningType());
}

bool TfrmBudgetSupploplysninger::ErTom(const TBudgetSupLinieStateCO *Linie)
{
    // Booleans, dates and the kinds without a value never count as empty, so Gem takes the save
    // path for them whatever they hold.
    const TSoType type = Linie->oplysningType();
    if (type == TSoType::SO_TYPE_BOOLSK || type == TSoType::SO_TYPE_DATO || SoUdenVaerdi(type))
        return false;
    // An exact comparison of doubles works here because the marker is stored as it is and never
    // calculated.
    return Linie->numeriskOplysning() == SoTomVaerdi(type);
}

QVariant TfrmBudgetSupploplysninger::Vaerdi(TBudgetSupLinieStateCO *Linie) const
{
    // Counterpart of SaetVaerdi. The variant's type follows the kind: bool for a boolean, double
    // for a filled number, text for the rest. The kinds with their own storage are sorted out
    // first, so the last line only meets plain numbers.
    if (!Linie)
        return {};
    const TSoType type = Linie->oplysningType();
    if (SoUdenVaerdi(type))
        return QString();
    if (type == TSoType::SO_TYPE_BOOLSK)
        return Linie->boolskOplysning();
    if (type == TSoType::SO_TYPE_DATO)
        return Linie->datoOplysning()->IsEmpty() ? QString() : Linie->datoOplysning()->AsPresentation();
    if (SoErKonto(type))
        return Linie->kontonr()->IsEmpty() ? QString() : Linie->kontonr()->AsPresentation();
    // Comes before the ErTom test, so an unset choice is returned as "-1" and not as empty text.
    // Rounding to an integer also avoids the exponent form that QString::number gives large
    // doubles.
    if (type == TSoType::SO_TYPE_VALGMULIGHED)
        return QString::number(std::lround(Linie->numeriskOplysning()));
    // Both branches are wrapped, since QString and double have no common type for the conditional
    // operator.
    return ErTom(Linie) ? QVariant(QString()) : QVariant(Linie->numeriskOplysning());
}

void TfrmBudgetSupploplysninger::SaetVaerdi(TBudgetSupLinieStateCO *Linie, const QVariant &Vaerdi)
{
    if (!Linie)
        return;
    // The change belongs to esMain: Fortryd can roll it back, and its commit leads to Gem.
    const TKOVSessionScope session(esMain);
    const TSoType type = Linie->oplysningType();
    // Trimmed, so a cell holding nothing but spaces counts as emptied.
    const QString tekst = Vaerdi.toString().trimmed();
    if (type == TSoType::SO_TYPE_BOOLSK) {
        Linie->SetboolskOplysning(Vaerdi.toBool());
    } else if (type == TSoType::SO_TYPE_DATO) {
        Linie->datoOplysning()->SetAsString(tekst);
    } else if (SoErKonto(type)) {
        Linie->kontonr()->SetAsString(tekst);
        // ErTom looks at the number and not at kontonr(), so the number has to be zeroed for a
        // cleared account to be deleted by Gem.
        if (tekst.isEmpty())
            Linie->SetnumeriskOplysning(0);
    } else {
        // Text that is not a number is treated like an emptied cell. In a SO_HELTAL line "12"
        // stores 12, while "abc" stores NullInt. A marker belonging to another kind is likewise
        // replaced by this line's own.
        bool tal = false;
        double v = Vaerdi.toDouble(&tal);
        // An emptied cell holds the empty marker of the line's kind.
        if (tekst.isEmpty() || !tal || v == kSoTomTal || v == double(TQ27CorbaObject::NullInt))
            v = SoTomVaerdi(type);
        Linie->SetnumeriskOplysning(v);
    }
}

void TfrmBudgetSupploplysninger::Erstat(TBudgetSupLinieStateCO *Gammel, TBudgetSupLinieStateCO *Ny)
{
    // Ny is the facade's answer and is only tested for null: null takes the row out of the grid,
    // anything else keeps Gammel in place and redraws it.
    if (!Ny) {
        grMain->RemoveObject(Gammel);
        return;
    }
    grMain->RedrawCurrentRow();
}

void TfrmBudgetSupploplysninger::Gem()
{
    // Works on the current line, so it relies on the commit happening while the row being left is
    // still the current one.
    TBudgetSupLinieStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    fmErrorPanel->RydOgSkjul();
    // When the object does not accept its update, the line's errors are shown and the server is
    // not called.
    if (!pocMain->UpdateObject()) {
        VisFejl(fmErrorPanel, nullptr, linie);
        return;
    }
    TSystemKlasse *system = SystemKlasse();
    // The line is given the chosen task period just before it is sent, whatever dates it was read
    // with.
    linie->fraDato()->SetAsInteger(system->opgaveValgFradato());
    linie->tilDato()->SetAsInteger(system->opgaveValgTildato());
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    const TTimeglas timeglas;
    // An emptied value deletes the one entered on the server instead of storing the marker.
    if (ErTom(linie))
        Erstat(linie, system->BudgetFacade()->deleteBudgetSup(systemNummer, kSoLandsNiveau, linie));
    else
        Erstat(linie,
            MedGenforsoeg([&] { return system->BudgetFacade()->saveBudgetSup(systemNummer, kSoLandsNiveau, linie); }));
}

void TfrmBudgetSupploplysninger::Slet()
{
    TBudgetSupLinieStateCO *linie = AktuelLinie();
    if (!linie || !HarRet())
        return;
    // An open cell edit is dropped first, so half-typed text is not stored in a line about to be
    // deleted.
    grMain->CancelCellEdit();
    TSystemKlasse *system = SystemKlasse();
    linie->fraDato()->SetAsInteger(system->opgaveValgFradato());
    linie->tilDato()->SetAsInteger(system->opgaveValgTildato());
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    // On failure the row keeps its modified mark and the message stays in the panel. Unlike Gem,
    // this deletes whatever the line holds, without asking ErTom.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                Erstat(linie, system->BudgetFacade()->deleteBudgetSup(systemNummer, kSoLandsNiveau, linie));
            },
            {.Ryd = true, .Obj = linie, .KastUdenFejl = false}))
        return;
    // With the mark gone, leaving the row does not commit the deleted value anew.
    grMain->ClearRowModified();
    grMain->RedrawCurrentRow();
}

void TfrmBudgetSupploplysninger::Fortryd()
{
    if (!HarRet())
        return;
    fmErrorPanel->RydOgSkjul();
    // The editor is closed before the rollback, so its text cannot end up in the restored line,
    // and the redraw comes last to show the value rolled back to.
    grMain->CancelCellEdit();
    esMain->Rollback();
    grMain->RedrawCurrentRow();
}

void TfrmBudgetSupploplysninger::Kontoplan()
{
    TBudgetSupLinieStateCO *linie = AktuelLinie();
    // The Kontoplan dialog opens in any case; this decides whether the chosen account may go into
    // the line. If not, it serves for looking up only and the result is dropped.
    const bool overfoer = linie && VaerdiRedigerbar(linie) && SoErKonto(linie->oplysningType());
    std::unique_ptr<TQ27KontoNr> konto(TfrmKontoplanDialog::VaelgKontonummer(
        overfoer && !linie->kontonr()->IsEmpty() ? linie->kontonr()->AsPresentation().trimmed() : QString(), overfoer));
    if (!konto || !overfoer)
        return;
    // Set through esMain like a typed value, so it can be undone and is saved in the same way.
    grMain->SaetValgtVaerdi(esMain, QString(), [&] { linie->kontonr()->SetAsInteger(konto->AsInteger()); });
}

void TfrmBudgetSupploplysninger::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool ret = HarRet();
    // The Kontoplan action is left out here, since looking up accounts needs neither a line nor
    // the update right.
    mniSlet->setEnabled(AktuelLinie() && ret);
    mniFortryd->setEnabled(ret);
    TSplitterController::OpdaterFejlpanelOgGrid(grMain, nullptr, fmErrorPanel);
}

bool TfrmBudgetSupploplysninger::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmBudgetSupploplysninger::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == cmbOpgave) {
        // The event type is tested first, as the cast to QKeyEvent only holds for key events.
        const bool enter = Event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Enter);
        if (Event->type() == QEvent::FocusOut || enter) {
            // Queued, so the combo is done with the event before VaelgOpgave disables or fills the
            // grid and moves the focus.
            QMetaObject::invokeMethod(
                this, [this] { VaelgOpgave(); }, Qt::QueuedConnection);
            // Enter is swallowed, or it would go on to the default button OK and close the dialog.
            // A FocusOut is passed on, as the combo needs it itself.
            if (enter)
                return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}
