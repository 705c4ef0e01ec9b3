/*
 * Shows the users in an editable grid, fetches them from the server and saves or deletes them one
 * row at a time. A posted request runs HentBrugere, which fills the grid and keeps a second,
 * counted list of the same objects for switching between all users and the inactive ones. Edits
 * are recorded in the session esBrugere: before a commit BekraeftNyAdgangskode may stop it by
 * throwing, after it Gem sends the row to the server, and errors end in VisEfterAlvor. FFejl marks
 * the current row as refused until it is saved or undone. Menu actions call OpdaterMenuer first
 * and then read the enabled state of their own menu item as the permission to go on.
 */
#include "modules/hovedmodul/forms/kreds/frameBrugere.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/forms/kreds/FBekraeftSletBruger.h"
#include "modules/hovedmodul/forms/kreds/FEjendomslegalisering.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/forms/FLandmandsBrugertyper.h"

namespace {

// An empty third field means a column without a property: password, property number and type.
// KolonneVaerdi, RedigeringsVaerdi and SaetKolonne serve these by column number, so the order here
// has to agree with KodeKolonne, EjendomKolonne and TypeKolonne.
const TQ27Kolonne kBrugereKolonner[] = {
    {"Ny adgangskode", "", "", tyString, 90, 8, 0, 0, taLeftJustify, true},
    {"Bruger ID", "Kreds", "kredsID", tyString, 50, 5, 0, 0, taLeftJustify, true},
    {"-", "Person", "brugerID", tyString, 90, 6, 0, 0, taLeftJustify, true},
    {"Ejd. nr.", "", "", tyString, 55, 5, 0, 0, taRightJustify, true},
    {"Type", "", "", tyString, 40, 3, 0, 0, taRightJustify, true},
    {"Brugerens navn", "", "navn", tyString, 200, 30, 0, 0, taLeftJustify, true},
    {"Login", "Sidste", "sidsteLogonDato", tyDate, 75},
    {"-", "Stk.", "logonForsoeg", tyInteger, 35, 10, 1, 0, taRightJustify},
    {"Skift kode senest", "", "skiftKodeSenest", tyAutomatic, 100},
    {"Mail-adresse", "", "eMailAdr", tyString, 220, 60, 0, 0, taLeftJustify, true},
    {"Kreds", "", "kredsNummer", tyInteger, 45, 10, 3, 0, taRightJustify},
    {"Demo", "", "demoBruger", tyBoolean, 40, 1, 0, 0, taCenter, true},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 60, 6},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

// The grid's callbacks name a column by text. For a column without a property that text is its
// number, so these strings are what MaaRedigere, NyVaerdi, the colour and font hooks and the sort
// keys compare with or pass on.
const QString kKode = QString::number(TfmBrugere::KodeKolonne);
const QString kEjendom = QString::number(TfmBrugere::EjendomKolonne);
const QString kType = QString::number(TfmBrugere::TypeKolonne);
const QString kKredsID = QStringLiteral("kredsID");
const QString kBrugerID = QStringLiteral("brugerID");

// In this font the character 3 is drawn as a left-pointing triangle; MarkoerTekst picks another
// character where the font is not installed.
const QString kMarkoerSkrift = QStringLiteral("Webdings");

// The type of the users created at level 22.
constexpr int kDistriktsniveauBruger = 999;
// A district employee, and the type of a user whose district ID has four characters.
constexpr int kKredsMedarbejder = 20;
constexpr int kFireTegnsID = 680;
// The first user type that may be tied to one property.
constexpr int kLandmand = 30;
// Failed log-ons after which a user counts as failed.
constexpr int kMaksLogonForsoeg = 2;
// A district where the demonstration users are kept.
constexpr int kDemoKreds = 792;
// Style of the question 1202004: OK and Cancel, question icon, Cancel the default.
constexpr int kOkAnnullerStyle = 289;
constexpr int kIdOk = 1;

// Gives null for a null object as well as for one of another class, which is why the callers test
// the result before using it.
TBrugerStateCO *Bruger(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TBrugerStateCO *>(Obj);
}

// The grid of the users: its editors of the columns without a property show what the user edits, not what
// the cell shows, and each editor takes what its column lets it.
class TBrugerGrid : public TQ27Grid
{
public:
    using TRedigeringsVaerdi = std::function<QVariant(TObj *Obj, int Kolonne)>;
    using TOpsaetEditor = std::function<void(QLineEdit *Editor, int Kolonne, const QString &Egenskab)>;

    using TQ27Grid::TQ27Grid;

    // Asked for the text to edit, and only while an editor of a column without a property is being
    // opened.
    TRedigeringsVaerdi RedigeringsVaerdi;
    // Called for line editors only. The column number is -1 when the column has a property, and
    // the property name then tells which one it is.
    TOpsaetEditor OpsaetEditor;

    QWidget *CreateCellEditor(TObjectColumn *Column, TObj *Obj) override
    {
        QWidget *editor = TQ27Grid::CreateCellEditor(Column, Obj);
        // The base class may return another kind of editor, or none; the cast leaves those as they
        // are.
        if (auto *felt = qobject_cast<QLineEdit *>(editor); felt && OpsaetEditor)
            OpsaetEditor(felt, Column->IsUnbound() ? Column->DesignIndex : -1, Column->PropertyName);
        return editor;
    }

    void ShowCellEditor(TObjectColumn *Column, TObj *Obj, int ARow, int GridCol) override
    {
        // ConvertValue is not told which column it works for, only that the property name is
        // empty. The number is therefore kept here while the base class opens the editor, and the
        // rollback object restores the old value even if that call throws.
        const QScopedValueRollback<int> kolonne(FRedigeret, Column->IsUnbound() ? Column->DesignIndex : -1);
        TQ27Grid::ShowCellEditor(Column, Obj, ARow, GridCol);
    }

    void ConvertValue(TObj *Obj, const QString &PropertyName, QVariant &Result, const QVariant &Value) override
    {
        TQ27Grid::ConvertValue(Obj, PropertyName, Result, Value);
        // Outside ShowCellEditor FRedigeret is -1 and the displayed value stands. With the
        // password ABC the cell keeps showing three asterisks, while the editor is given ABC
        // itself.
        if (PropertyName.isEmpty() && FRedigeret >= 0 && RedigeringsVaerdi)
            Result = RedigeringsVaerdi(Obj, FRedigeret);
    }

    // A stored cell of a column without a property shows what the frame shows there, not what was typed:
    // the new password stays masked.
    bool StoreCellValue() override
    {
        const bool gemt = TQ27Grid::StoreCellValue();
        const TObjectColumn *kolonne = GetCurrentColumn();
        // RedrawCell counts rows from the first data row, Row() from the top of the grid. With two
        // title rows, grid row 2 is data row 0; a position inside the title rows is skipped.
        if (kolonne && kolonne->IsUnbound() && Row() >= FixedRows())
            RedrawCell(Col(), Row() - FixedRows());
        return gemt;
    }

private:
    // Number of the column without a property whose editor is being opened, or -1 when there is
    // none.
    int FRedigeret = -1;
};

// Null counts as not saved, so callers can pass the current object without a test of their own.
bool ErBrugerGemt(const TBrugerStateCO *Bruger)
{
    return Bruger && Bruger->Stored();
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The users on the server

TKOVObjectList *TBrugerGridController::laesFraServer(int, bool, int)
{
    // The parameters are left unnamed because the whole list is fetched whatever range the grid
    // asks for.
    const TTimeglas timeglas;
    TKOVObjectList *liste = MedGenforsoeg([] { return SystemKlasse()->sikkerhedFacade()->listBrugere(); });
    if (liste) {
        // Orders by district number, then district ID, then user ID, all ascending. The sort keys
        // are removed afterwards so that a later sort of the same list starts with none of them.
        for (const char *egenskab : {"kredsNummer", "kredsID", "brugerID"})
            liste->AddSortProperty(QString::fromLatin1(egenskab), false);
        liste->Sort();
        liste->ClearSortProperties();
    }
    return liste;
}

void TBrugerGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    const TTimeglas timeglas;
    SystemKlasse()->sikkerhedFacade()->sletBruger(static_cast<TBrugerStateCO *>(Obj));
}

TKOVForretningsKlasse *TBrugerGridController::nytObjekt()
{
    return CreateNew<TBrugerStateCO>();
}

std::unique_ptr<TGridKeyItem> TBrugerGridController::noegle(TKOVForretningsKlasse *Obj)
{
    return std::make_unique<TPropertyListGKItem>(Obj);
}

// ---------------------------------------------------------------------------------------------------
// The frame

TfmBrugere::TfmBrugere(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("frameBrugere"));
    setProperty("HelpContext", HelpContext);
    // Describes the object controller and its edit session; the description is handed to Build
    // below, and esBrugere and pocBrugere are not used before that call.
    const auto brugere = Q27_CONTROLLER(pocBrugere).Class<TBrugerStateCO>().Session(Q27_SESSION(esBrugere));
    reqHentBrugere = new TKOVRequestHandler(this);
    reqHentBrugere->setObjectName(QStringLiteral("reqHentBrugere"));
    // Fetching goes through a request, so the constructor can ask for the list without running the
    // server call itself.
    reqHentBrugere->SetOnKOVExecute([this](QObject *) { HentBrugere(); });

    pmBrugere = new QMenu(this);
    pmBrugere->setObjectName(QStringLiteral("pmBrugere"));
    pmiNyBruger = Handling(this, "pmiNyBruger")
                      .Caption(QStringLiteral("Ny bruger"))
                      .Genvej(Qt::CTRL | Qt::Key_Y)
                      .Menu(pmBrugere)
                      .Kald([this] { NyBruger(); });
    pmiSletBruger = Handling(this, "pmiSletBruger")
                        .Dialog()
                        .Caption(QStringLiteral("Slet bruger"))
                        .Genvej(Qt::CTRL | Qt::Key_Delete)
                        .Menu(pmBrugere)
                        .Kald([this] { SletBruger(); });
    pmiFortrydRettelser = Handling(this, "pmiFortrydRettelser")
                              .Caption(QStringLiteral("&Fortryd rettelser"))
                              .Genvej(Qt::CTRL | Qt::Key_Z)
                              .Menu(pmBrugere)
                              .Kald([this] { FortrydRettelser(); });
    pmFunktioner = new QMenu(this);
    pmFunktioner->setObjectName(QStringLiteral("pmFunktioner"));
    pmiBrugertyper = Handling(this, "pmiBrugertyper")
                         .Dialog()
                         .Caption(QStringLiteral("&Brugertyper..."))
                         .Genvej({})
                         .Menu(pmFunktioner)
                         .Kald([this] { VaelgBrugertype(); });
    pmiAdgangTilEjendomme = Handling(this, "pmiAdgangTilEjendomme")
                                .Dialog()
                                .Caption(QStringLiteral("Adgang til ejendomme..."))
                                .Genvej(Qt::CTRL | Qt::Key_O)
                                .Menu(pmFunktioner)
                                .Kald([this] { AabnAdgangTilEjendomme(TQ27CorbaObject::NullInt, nullptr); });

    auto *grid = new TBrugerGrid;
    using namespace Q27Layout;
    Build(this, Column({Widget(grid).Help(HelpContext).Stretch(1)}).Margins(0), {brugere});
    grBrugere = grid;
    grBrugere->setObjectName(QStringLiteral("grBrugere"));
    grid->RedigeringsVaerdi
        = [this](TKOVForretningsKlasse *Obj, int Kolonne) { return RedigeringsVaerdi(Bruger(Obj), Kolonne); };
    // The editor is made the parent of its validator, so the validator is deleted together with
    // it. The digit pattern also accepts empty text, which SaetKolonne stores as 0.
    grid->OpsaetEditor = [](QLineEdit *Editor, int Kolonne, const QString &Egenskab) {
        if (Kolonne == KodeKolonne)
            Editor->setEchoMode(QLineEdit::Password);
        if (Kolonne == KodeKolonne || Egenskab == kKredsID || Egenskab == kBrugerID)
            Editor->setValidator(new TStoreBogstaver(Editor));
        else if (Kolonne == EjendomKolonne || Kolonne == TypeKolonne)
            Editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Editor));
    };
    OpretKolonner();

    FBrugere = std::make_unique<TBrugerGridController>();
    // The fetch controller is given plain pointers to the grid and to FBrugere, so both must exist
    // before it and outlive it; the destructor resets it first for that reason.
    FHentning = std::make_unique<TSimpleFetchGridController>(grBrugere, FBrugere.get());

    // These three hooks make up the save: the first may throw to stop the commit, the second does
    // the server call, and the third shows the error and reports it as handled.
    esBrugere->SetOnKOVPreCommit([this](QObject *) { BekraeftNyAdgangskode(); });
    esBrugere->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    esBrugere->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisEfterAlvor(Obj, Fejl);
        Handled = true;
    });

    // Posted last, since HentBrugere needs the grid, its columns and FHentning in place.
    reqHentBrugere->PostRequest(nullptr);
}

TfmBrugere::~TfmBrugere()
{
    // The order matters: first the fetch controller that points to the grid, then the grid's and
    // the object controller's hold on the users, and last the references owned by the two lists.
    // Released earlier, the users could vanish while the grid still pointed to them.
    FHentning.reset();
    pocBrugere->SetObject(nullptr);
    grBrugere->SetKOVLookupObjectController(nullptr);
    grBrugere->ClearList();
    // HentBrugere, Gem and VisInaktiveBrugere take one reference for each user they add to these
    // lists; this gives those references back. Either list may be missing if it was never built.
    for (std::unique_ptr<TKOVObjectList> *liste : {&FAlle, &FInaktive}) {
        if (*liste)
            ReleaseListObjects(liste->get());
    }
}

// Returns 0 when there is no system object, so callers can compare levels without testing for it.
int TfmBrugere::Niveau()
{
    const TSystemKlasse *system = SystemKlasse();
    return system ? system->aktuelBrugertype() : 0;
}

QString TfmBrugere::MarkoerTekst()
{
    // The font list is searched on the first call only, and the answer is kept for the rest of the
    // run. The fallback is U+25C4, a left-pointing triangle found in ordinary fonts.
    static const bool symbolSkrift = QFontDatabase::families().contains(kMarkoerSkrift);
    return symbolSkrift ? QStringLiteral("3") : QString(QChar(0x25C4));
}

void TfmBrugere::OpretKolonner()
{
    TilfoejKolonner(grBrugere, kBrugereKolonner);
    grBrugere->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Value) {
        Value = KolonneVaerdi(Bruger(Obj), Kolonne);
    });
    grBrugere->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Value, TKOVError *&) {
        SaetKolonne(Bruger(Obj), Kolonne, Value);
    });
    grBrugere->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        Tilladt = MaaRedigere(Bruger(Obj), Kolonne);
    });
    // On a refused row Ctrl+Z and Esc undo it as "Fortryd rettelser" does, also while a cell is being typed in.
    grBrugere->SetOnKeyDown([this](QObject *, int &Key, TShiftState Shift) {
        // Masks out everything but Shift, Ctrl and Alt, so other state bits do not spoil the
        // comparison. Ctrl+Shift+Z does not count as undo, nor does Esc with a modifier.
        const TShiftState skift = Shift & (ssShift | ssCtrl | ssAlt);
        const bool fortryd = (Key == Qt::Key_Z && skift == ssCtrl) || (Key == Qt::Key_Escape && skift == 0);
        // Only a refused row takes the two keys over; otherwise they keep their usual meaning in
        // the grid.
        if (FFejl && fortryd) {
            // Key is passed by reference; 0 is handed back so that the keystroke already dealt
            // with here is not acted on again.
            Key = 0;
            FortrydRettelser();
        }
    });
    grBrugere->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &Tekst) {
            const TBrugerStateCO *bruger = Bruger(Obj);
            if (!bruger)
                return;
            // The same test picks the users for the inactive list in VisInaktiveBrugere, and the
            // two should be changed together. Two failed log-ons leave the text colour alone,
            // three turn it red.
            if (bruger->logonForsoeg() > kMaksLogonForsoeg || bruger->inaktivBruger())
                Tekst = kRoed;
            if (FFejl && Obj == pocBrugere->CurrentObject())
                Tekst = kRoed;
            // Placed last so that the marker cells get their own background whatever the row's
            // colours were before.
            if (bruger->ejendomsNummer() == Legaliseret && (Kolonne == kEjendom || Kolonne == kType)) {
                Tekst = kRoed;
                Baggrund = kHvid;
            }
        });
    grBrugere->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &Kolonne, QFont &Font) {
        const TBrugerStateCO *bruger = Bruger(Obj);
        // The test matches the one for the colours above: the marker character needs its font in
        // exactly the cells where KolonneVaerdi returns it.
        if (bruger && bruger->ejendomsNummer() == Legaliseret && (Kolonne == kEjendom || Kolonne == kType)) {
            Font.setFamily(kMarkoerSkrift);
            Font.setPointSize(12);
        }
    });
    grBrugere->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        TBrugerStateCO *bruger = Bruger(Obj);
        if (!bruger || Niveau() != kDistriktsniveau)
            return;
        // The new line's own values, before the row is entered: nothing for its session to save yet.
        bruger->SetkredsID(SystemKlasse()->aktuelKredsID());
        bruger->SetbrugerType(kDistriktsniveauBruger);
    });
    grBrugere->SetOnKOVNewValue(
        [this](TKOVForretningsKlasse *Obj, const QString &Kolonne, TKOVError *&) { NyVaerdi(Bruger(Obj), Kolonne); });
    // The sort order offered by the grid is ignored, because TitelSortering keeps its own
    // direction.
    grBrugere->SetOnKOVCustomTitleSort(
        [this](TObjectColumn *Kolonne, TSortOrder) { TitelSortering(Kolonne->DesignIndex); });
    grBrugere->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        // While this hook runs the grid still stands on the old row. The menus depend on the
        // current user, so their update waits for the event loop, when the move is done; a move
        // within the same row needs none.
        if (ARow != grBrugere->Row())
            QTimer::singleShot(0, this, [this] { OpdaterMenuer(); });
    });
    // A left click on the marker in either of the two marker columns works as a button for the
    // property access window. Opening is put off until the grid has finished with the mouse event.
    grBrugere->SetOnMouseUp([this](QObject *, Qt::MouseButton Knap, TShiftState, int X, int Y) {
        int kolonne = -1;
        int raekke = -1;
        grBrugere->MouseToCell(X, Y, kolonne, raekke);
        const TObjectColumn *k = Knap == Qt::LeftButton ? grBrugere->GetColumnByGridCol(kolonne) : nullptr;
        const TBrugerStateCO *bruger = Bruger(grBrugere->ObjectOfRow(raekke));
        if (k && bruger && bruger->ejendomsNummer() == Legaliseret
            && (k->DesignIndex == EjendomKolonne || k->DesignIndex == TypeKolonne))
            QTimer::singleShot(0, this, [this] { AabnAdgangTilEjendomme(TQ27CorbaObject::NullInt, nullptr); });
    });
    DimensionLinier::OpsaetGrid(grBrugere, pocBrugere, pmBrugere, 240);
    // All the columns are wider than a screen: the grid scrolls them rather than widen the window past it.
    grBrugere->setMinimumWidth(0);
    grBrugere->SetKOVMultipleNewObjects(false);
    // The empty line comes with the list: before it a focused grid would make a new user of it.
    grBrugere->SetKOVMaintainEmptyLine(false);
    grBrugere->SetKOVTitleSort(true);
    grBrugere->SetFyldKolonne(QStringLiteral("navn"));
    TSortCollection *sortering = grBrugere->KOVSortCollection();
    sortering->Clear();
    // The property number has no column property, so its key is the column number as text.
    // VisInaktiveBrugere sets up the same keys again when it changes lists.
    for (const QString &noegle : {QStringLiteral("kredsNummer"), kKredsID, kEjendom, kBrugerID})
        sortering->AddSort(noegle, soAscending);
}

// Until this is called FFejlPanel is not set, so the other methods test it before use. The call
// also fits the columns to the user's level.
void TfmBrugere::SaetFejlPanel(TfmErrorPanel *Panel)
{
    FFejlPanel = Panel;
    FFejlPanel->SetBip(false);
    // The lookup in the type column depends on the row: a user with the marker gets the property
    // access window, others get the choice of user type.
    grBrugere->RegistrerVisMulighedId(TypeKolonne, [this](TVisMulighederController *) {
        const TBrugerStateCO *bruger = AktuelBruger();
        if (bruger && bruger->ejendomsNummer() == Legaliseret)
            AabnAdgangTilEjendomme(TQ27CorbaObject::NullInt, nullptr);
        else
            VaelgBrugertype();
    });
    const int niveau = Niveau();
    // Searches by column number, as the columns hidden with it have no property name to look them
    // up by.
    const auto skjul = [this](int Kolonne) {
        for (int i = 0; i < grBrugere->KOVColumns()->Count(); ++i) {
            TObjectColumn *k = grBrugere->KOVColumns()->GetItem(i);
            if (k->DesignIndex == Kolonne) {
                k->SetVisible(false);
                return;
            }
        }
    };
    if (niveau == kDistriktsniveau) {
        if (TObjectColumn *person = grBrugere->FindColumn(kBrugerID))
            person->StringLength = 3;
        skjul(EjendomKolonne);
        skjul(TypeKolonne);
        grBrugere->SkjulKolonne(QStringLiteral("demoBruger"));
        if (TObjectColumn *mail = grBrugere->FindColumn(QStringLiteral("eMailAdr"))) {
            // Moves the heading down to the second title line and leaves the first one empty.
            mail->SubCaption = mail->ColName;
            mail->ColName = QString();
        }
    } else if (niveau != kKredsAdministrator || SystemKlasse()->aktuelKredsnr() != kDemoKreds) {
        grBrugere->SkjulKolonne(QStringLiteral("demoBruger"));
    }
    // Column visibility and headings have changed above, so the title rows are built and filled
    // again.
    grBrugere->SetupTitleRows();
    grBrugere->FillTitleCells(false);
}

void TfmBrugere::HentBrugere()
{
    // Turned off in OpretKolonner and allowed from here on, as the list is now on its way.
    grBrugere->SetKOVMaintainEmptyLine(true);
    const auto hent = [this] { FHentning->genlaesLinie(0); };
    // With a panel, a failed fetch is shown there; before the panel is set, the exception goes on
    // to the caller.
    if (FFejlPanel)
        TfrmQ27::KaldOgVisFejl(FFejlPanel, hent);
    else
        hent();
    // The old references are given back only after the grid has fetched, so the previous users
    // stay alive while it changes lists.
    if (FAlle)
        ReleaseListObjects(FAlle.get());
    FAlle = std::make_unique<TKOVObjectList>();
    TKOVObjectList *vist = grBrugere->GetObjectList();
    for (int i = 0; i < vist->Count(); ++i) {
        // FAlle needs a reference of its own: the grid may later show another list, and the users
        // must survive that.
        vist->Objects(i)->IncRefCount();
        FAlle->Add(vist->Objects(i));
    }
    OpdaterMenuer();
}

void TfmBrugere::Genlaes()
{
    // Unsaved edits are dropped first, both the open editor and the changes in the session, so
    // none of them reach the newly read users.
    grBrugere->CancelCellEdit();
    esBrugere->Rollback();
    // Remembers which list was shown and clears the flag. The inactive list is thrown away because
    // it points to the old users; VisInaktiveBrugere builds a new one from FAlle, so it has to
    // come after HentBrugere.
    const bool inaktive = std::exchange(FInaktiveVises, false);
    if (FInaktive) {
        ReleaseListObjects(FInaktive.get());
        FInaktive.reset();
    }
    HentBrugere();
    if (inaktive)
        VisInaktiveBrugere(true);
}

TBrugerStateCO *TfmBrugere::AktuelBruger() const
{
    return Bruger(pocBrugere->CurrentObject());
}

QVariant TfmBrugere::KolonneVaerdi(TBrugerStateCO *Bruger, int Kolonne) const
{
    if (!Bruger)
        return QVariant();
    const int ejendom = Bruger->ejendomsNummer();
    switch (Kolonne) {
    case KodeKolonne:
        // One asterisk for each character: the length of the password can be seen, its text
        // cannot.
        return QString(Bruger->password().size(), QLatin1Char('*'));
    case EjendomKolonne:
        if (ejendom == Legaliseret)
            return MarkoerTekst();
        // A number below Legaliseret gives an empty cell, Legaliseret itself the marker, and a
        // higher one its digits.
        return ejendom < Legaliseret ? QVariant() : QVariant(QString::number(ejendom));
    case TypeKolonne:
        return ejendom == Legaliseret ? MarkoerTekst() : QString::number(Bruger->brugerType());
    default:
        return QVariant();
    }
}

// Differs from KolonneVaerdi where the cell shows something that cannot be edited. A type of 0 is
// displayed as 0 but opens as an empty editor, and a row with the marker opens with its real type
// number.
QVariant TfmBrugere::RedigeringsVaerdi(TBrugerStateCO *Bruger, int Kolonne) const
{
    if (!Bruger)
        return QString();
    switch (Kolonne) {
    case KodeKolonne:
        return Bruger->password();
    case EjendomKolonne:
        return Bruger->ejendomsNummer() > 0 ? QString::number(Bruger->ejendomsNummer()) : QString();
    case TypeKolonne:
        return Bruger->brugerType() > 0 ? QString::number(Bruger->brugerType()) : QString();
    default:
        return QString();
    }
}

void TfmBrugere::SaetKolonne(TBrugerStateCO *Bruger, int Kolonne, const QVariant &Value)
{
    if (!Bruger)
        return;
    const QString tekst = Value.toString().trimmed();
    // Opened before the setters so that the change belongs to esBrugere and can be committed or
    // rolled back with the rest of the row.
    const TKOVSessionScope session(esBrugere);
    switch (Kolonne) {
    case KodeKolonne:
        // Surrounding spaces are already gone and letters are made upper case: abc1 typed with a
        // space on each side is stored as ABC1.
        Bruger->Setpassword(tekst.toUpper());
        break;
    case EjendomKolonne:
        // An emptied cell becomes 0, not the integer null; AabnAdgangTilEjendomme therefore treats
        // both as no property. Text that does not fit an int also becomes 0, as toInt returns that
        // on failure.
        Bruger->SetejendomsNummer(tekst.isEmpty() ? 0 : tekst.toInt());
        break;
    case TypeKolonne:
        Bruger->SetbrugerType(tekst.isEmpty() ? 0 : tekst.toInt());
        break;
    default:
        break;
    }
}

bool TfmBrugere::MaaRedigere(TBrugerStateCO *Bruger, const QString &Kolonne) const
{
    // The empty line has no user yet and must accept typing for one to be created.
    if (!Bruger)
        return true;
    // For a saved user the IDs are locked, while password, name, mail address and demo mark stay
    // open. The type is open only if the user has a property.
    if (ErBrugerGemt(Bruger)) {
        if (Kolonne == kKode || Kolonne == QLatin1String("navn") || Kolonne == QLatin1String("eMailAdr")
            || Kolonne == QLatin1String("demoBruger"))
            return true;
        if (Kolonne != kType)
            return false;
        if (Bruger->ejendomsNummer() > 0)
            return true;
        // A property typed into the row just now lets the type follow it.
        const TObjectColumn *aktuel = grBrugere->GetCurrentColumn();
        // What is being typed is not in the object yet, so it is read from the editor itself.
        // Empty text converts to 0 and does not open the type.
        const auto *felt = qobject_cast<const QLineEdit *>(grBrugere->Editor());
        const bool iEjendom = aktuel && aktuel->IsUnbound() && aktuel->DesignIndex == EjendomKolonne;
        return iEjendom && felt && felt->text().toInt() > 0 && grBrugere->IsRowModified();
    }
    // On a new row the type decides whether a property may be entered: type 20 keeps the cell
    // closed, type 30 opens it. A row with the marker keeps it closed too.
    if (Kolonne == kEjendom)
        return Bruger->brugerType() >= kLandmand && Bruger->ejendomsNummer() != Legaliseret;
    if (Kolonne == QLatin1String("logonForsoeg"))
        return false;
    // At district level the ID was filled in when the row was created and must stay the user's own
    // district.
    if (Kolonne == kKredsID)
        return Niveau() != kDistriktsniveau;
    return true;
}

void TfmBrugere::NyVaerdi(TBrugerStateCO *Bruger, const QString &Kolonne)
{
    if (!Bruger)
        return;
    const int niveau = Niveau();
    // Entering the district ID on a new row suggests a type. A district administrator gets 20, the
    // two other levels their own level number, and an ID of four characters gives 680 in each
    // case. For a saved user, or at another level, the branch is skipped and the method returns
    // without a redraw.
    if (Kolonne == kKredsID && !ErBrugerGemt(Bruger)
        && (niveau == kTarvik || niveau == kTolka || niveau == kKredsAdministrator)) {
        int type = niveau == kKredsAdministrator ? kKredsMedarbejder : niveau;
        if (Bruger->kredsID().size() == 4)
            type = kFireTegnsID;
        const TKOVSessionScope session(esBrugere);
        Bruger->SetbrugerType(type);
    } else if (Kolonne != kEjendom && Kolonne != kType) {
        return;
    }
    // The type cell may have changed without being edited, and a new type can open or close other
    // cells, so the whole row is drawn again.
    RedrawBruger(Bruger);
    OpdaterMenuer();
}

void TfmBrugere::RedrawBruger(TBrugerStateCO *Bruger)
{
    const int index = grBrugere->GetObjectList()->IndexOf(Bruger);
    // The user may be missing from the list on screen, for instance when it shows only the
    // inactive ones; IndexOf then gives -1 and there is nothing to draw.
    if (index >= 0)
        grBrugere->RedrawRow(index);
}

// Goes to the first user in the shown list with that property number. Husk is set to false on a
// hit and left untouched otherwise, so the caller's value survives a failed search.
bool TfmBrugere::GaaTilEjendom(int EjendomsNummer, bool &Husk)
{
    TKOVObjectList *liste = grBrugere->GetObjectList();
    for (int i = 0; i < liste->Count(); ++i) {
        const TBrugerStateCO *bruger = Bruger(liste->Objects(i));
        if (bruger && bruger->ejendomsNummer() == EjendomsNummer) {
            grBrugere->setFocus();
            grBrugere->GotoCell(grBrugere->Col(), grBrugere->FixedRows() + i);
            Husk = false;
            return true;
        }
    }
    return false;
}

void TfmBrugere::AabnAdgangTilEjendomme(int EjendomsNummer, TKOVObjectList *Legaliseringer)
{
    // The menu state is refreshed first because it is the permission check: the method is also
    // reached by mouse click and lookup, not just from the menu.
    OpdaterMenuer();
    if (!pmiAdgangTilEjendomme->isEnabled())
        return;
    TBrugerStateCO *bruger = AktuelBruger();
    const TObjectColumn *kolonne = grBrugere->GetCurrentColumn();
    const bool iEjendom = kolonne && kolonne->IsUnbound() && kolonne->DesignIndex == EjendomKolonne;
    const bool iNoegle = kolonne && (kolonne->PropertyName == kBrugerID || kolonne->PropertyName == kKredsID);
    const int ejendom = bruger ? bruger->ejendomsNummer() : TQ27CorbaObject::NullInt;
    // A user without a property holds the integer null for it.
    const bool harEjendom = ejendom != 0 && ejendom != TQ27CorbaObject::NullInt;
    QString kreds;
    QString person;
    int nummer = TQ27CorbaObject::NullInt;
    TKOVObjectList *liste = nullptr;
    const auto paaBruger = [&] {
        kreds = bruger->kredsID();
        person = bruger->brugerID();
    };
    // Decides what the window opens for, first match wins. A property and list from the caller
    // come before the grid; at district level it is the current user. Otherwise the column counts:
    // for a user with property 1234 the property column opens property 1234, and the user ID
    // column opens that user. If nothing fits, both IDs stay empty and the number stays null.
    if (EjendomsNummer > 0 && Legaliseringer) {
        nummer = EjendomsNummer;
        liste = Legaliseringer;
    } else if (Niveau() == kDistriktsniveau) {
        if (bruger)
            paaBruger();
    } else if (bruger && iEjendom && harEjendom) {
        if (ejendom == Legaliseret)
            paaBruger();
        else
            nummer = ejendom;
    } else if (bruger && (ejendom >= Legaliseret || iNoegle)) {
        paaBruger();
    }
    TfrmEjendomslegalisering::VisLegaliseringer(kreds, person, liste, nummer);
    if (bruger)
        RedrawBruger(bruger);
}

bool TfmBrugere::VisInaktiveBrugere(bool Vis)
{
    // Focus returns to the grid on every way out, including the early returns.
    const auto fokus = qScopeGuard([this] { grBrugere->setFocus(); });
    // A row that cannot be saved keeps its list on screen; changing lists would take the user away
    // from the error.
    if (!GemAktuelLinie())
        return false;
    const auto visListe = [this](const TKOVList *Liste) {
        TSortCollection *sortering = grBrugere->KOVSortCollection();
        sortering->Clear();
        for (const QString &noegle : {QStringLiteral("kredsNummer"), kKredsID, kEjendom, kBrugerID})
            sortering->AddSort(noegle, soAscending);
        // No column counts as sorted any more, so the next click on a title starts ascending.
        FSorteretKolonne = -1;
        grBrugere->ShowList(Liste);
        OpdaterMenuer();
    };
    if (!Vis) {
        if (FAlle)
            visListe(FAlle.get());
        FInaktiveVises = false;
        return true;
    }
    // Built on first use and kept until Genlaes drops it. Each user gets a further reference,
    // since FInaktive releases its users independently of FAlle.
    if (!FInaktive) {
        FInaktive = std::make_unique<TKOVObjectList>();
        for (int i = 0; FAlle && i < FAlle->Count(); ++i) {
            TBrugerStateCO *bruger = Bruger(FAlle->Objects(i));
            if (bruger && (bruger->inaktivBruger() || bruger->logonForsoeg() > kMaksLogonForsoeg)) {
                bruger->IncRefCount();
                FInaktive->Add(bruger);
            }
        }
    }
    // With nothing to show the present list stays, a message is given and false tells the caller
    // that the view did not change. Information severity keeps FFejl untouched, so no row is
    // marked as refused.
    if (FInaktive->IsEmpty()) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), IngenInaktiveFejl, QString()));
        fejl->SetSeverity(TKOVError::sevInformation);
        VisEfterAlvor(nullptr, fejl.get());
        return false;
    }
    visListe(FInaktive.get());
    FInaktiveVises = true;
    return true;
}

bool TfmBrugere::GemAktuelLinie()
{
    return grBrugere->UpdateCurrentRow();
}

// Asks only where the deletion touches more than the user: on a row with the marker, and for type
// 999 when the server counts property accesses for it. Other types go through without a question
// here, and the server is not called for them.
bool TfmBrugere::BekraeftSletning()
{
    const TBrugerStateCO *bruger = AktuelBruger();
    if (!bruger)
        return false;
    if (bruger->ejendomsNummer() == Legaliseret)
        return TfrmBekraeftSletBruger::Bekraeft({bruger->brugerID()});
    if (bruger->brugerType() != kDistriktsniveauBruger)
        return true;
    const int antal
        = SystemKlasse()->sikkerhedFacade()->findAntalLegaliseringer(bruger->kredsID() + bruger->brugerID());
    return antal <= 0 || TfrmBekraeftSletBruger::Bekraeft({bruger->brugerID()});
}

void TfmBrugere::OpdaterMenuer()
{
    const TBrugerStateCO *bruger = AktuelBruger();
    // Closed while the current row is an unsaved user, so a second new row cannot be started
    // before the first is saved or undone.
    pmiNyBruger->setEnabled(!bruger || ErBrugerGemt(bruger));
    pmiSletBruger->setEnabled(bruger != nullptr);
    pmiBrugertyper->setEnabled(
        (bruger && bruger->ejendomsNummer() > 0) || (Niveau() == kTarvik && SystemKlasse()->systemAdministrator()));
    pmiAdgangTilEjendomme->setEnabled(Niveau() == kKredsAdministrator || Niveau() == kDistriktsniveau);
    // The window that holds the frame mirrors these states in its own menu.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *form = qobject_cast<TfrmQ27 *>(w)) {
            form->UpdateControlStates();
            break;
        }
    }
}

void TfmBrugere::NyBruger()
{
    OpdaterMenuer();
    if (!pmiNyBruger->isEnabled())
        return;
    // The new line becomes the current user, so the second menu update below closes the menu item
    // again.
    FHentning->nyLinie();
    grBrugere->setFocus();
    OpdaterMenuer();
}

void TfmBrugere::SletBruger()
{
    if (FFejlPanel)
        FFejlPanel->RydFejl();
    OpdaterMenuer();
    TBrugerStateCO *bruger = AktuelBruger();
    if (!bruger || !pmiSletBruger->isEnabled() || !BekraeftSletning())
        return;
    grBrugere->CancelCellEdit();
    // Deleting the row may release the grid's reference, yet the user is needed afterwards for the
    // error and the list searches. This extra reference keeps it alive until the guard gives it
    // back on leaving the method.
    bruger->IncRefCount();
    const auto slip = qScopeGuard([bruger] { bruger->Free(); });
    // No panel is passed, because the error is shown by VisEfterAlvor, which also marks the row as
    // refused.
    TfrmQ27::KaldOgVisFejl(nullptr, [this] { FHentning->sletMarkeredeLinier(); },
        {.KastUdenFejl = false, .Derefter = [&](const EKOVSaveException &E) {
             VisEfterAlvor(bruger, TfrmQ27::KaldetsFejl(E));
             RedrawBruger(bruger);
         }});
    // A deleted user leaves the lists that are shown again later.
    if (grBrugere->GetObjectList()->IndexOf(bruger) < 0) {
        for (TKOVObjectList *liste : {FAlle.get(), FInaktive.get()}) {
            // Each list owns one reference, so each removal is paired with one Free. An inactive
            // user found in both lists is freed twice here; the guard's own reference still holds
            // it.
            if (const int i = liste ? liste->IndexOf(bruger) : -1; i >= 0) {
                liste->Delete(i);
                bruger->Free();
            }
        }
    }
    grBrugere->setFocus();
    OpdaterMenuer();
}

void TfmBrugere::FortrydRettelser()
{
    if (TBrugerStateCO *bruger = AktuelBruger()) {
        // The open editor is closed first, so its text cannot be written back into the row after
        // it has been restored.
        grBrugere->CancelCellEdit();
        FHentning->genvisLinie(bruger);
    }
    // Ends the refused state: the row loses its red text for that reason, and Ctrl+Z and Esc go
    // back to the grid.
    FFejl = false;
    if (FFejlPanel)
        FFejlPanel->RydFejl();
    OpdaterMenuer();
}

void TfmBrugere::VaelgBrugertype()
{
    OpdaterMenuer();
    TBrugerStateCO *bruger = AktuelBruger();
    if (!bruger || !pmiBrugertyper->isEnabled())
        return;
    const int type = VaelgLandmandsBrugertype();
    // Zero or less means no type was chosen, and the row is left as it is.
    if (type <= 0)
        return;
    grBrugere->SaetValgtVaerdi(esBrugere, QString(), [bruger, type] { bruger->SetbrugerType(type); });
    RedrawBruger(bruger);
}

// Runs before each commit and asks for a confirmation when a saved user has a password set.
// Returning lets the commit go on; throwing stops it before Gem is reached.
void TfmBrugere::BekraeftNyAdgangskode()
{
    TBrugerStateCO *bruger = nullptr;
    TKOVList aendrede;
    // The session is asked for what has changed rather than the grid for its current row. If no
    // user is among the changed objects, bruger ends as null and the test below returns.
    esBrugere->GatherChangedObjects(false, &aendrede);
    for (TObject *o : aendrede) {
        if ((bruger = dynamic_cast<TBrugerStateCO *>(o)))
            break;
    }
    aendrede.Clear();
    // No question for a new user, an empty password field, a temporary password, or a user with
    // three or more failed log-ons. At two failed log-ons the question is still asked.
    if (!SystemKlasse() || !ErBrugerGemt(bruger) || bruger->password().isEmpty() || bruger->logonForsoeg() >= 3
        || bruger->passwordMidlertidigt())
        return;
    std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), NyAdgangskodeFejl, QString()));
    fejl->SetStyle(kOkAnnullerStyle);
    fejl->SetTitle(QString::fromUtf8("Bekræft"));
    if (SystemKlasse()->ShowError(fejl.get(), nullptr) == kIdOk)
        return;
    // The user takes over the error object and the exception carries the user. VisEfterAlvor
    // recognises the code and leaves the panel alone, as the question has already been answered.
    bruger->SetError(fejl.release());
    // The edits are undone before the exception leaves, so the refused password does not wait in
    // the session for the next commit.
    esBrugere->Rollback();
    grBrugere->ClearRowModified();
    RedrawBruger(bruger);
    throw EKOVSaveException(bruger);
}

void TfmBrugere::Gem()
{
    TBrugerStateCO *bruger = AktuelBruger();
    // Once the program has let go of its system object there is no server to save to.
    if (!bruger || !SystemKlasse())
        return;
    {
        const TTimeglas timeglas;
        // A new user whose answer was lost is looked for before the save goes again: its repeat would be
        // refused as a duplicate.
        GemEnGang([&] { SystemKlasse()->sikkerhedFacade()->gemBruger(bruger); },
            [&] { return SystemKlasse()->sikkerhedFacade()->brugerGemt(bruger); });
    }
    // Reached only when the save did not throw. After a failure the panel and FFejl are left for
    // the error handler.
    if (FFejlPanel)
        FFejlPanel->RydAlt();
    FFejl = false;
    // A user created here stays in the full list.
    if (FAlle && FAlle->IndexOf(bruger) < 0) {
        // FAlle takes its own reference, as in HentBrugere; without it the later release would
        // free the user once too often.
        bruger->IncRefCount();
        FAlle->Add(bruger);
    }
    RedrawBruger(bruger);
    // Put off to the event loop, because the commit that called this method is still under way.
    QTimer::singleShot(0, this, [this] { OpdaterMenuer(); });
}

void TfmBrugere::VisEfterAlvor(TKOVForretningsKlasse *Obj, const TKOVError *Fejl)
{
    // The beep sounds on every way out, also when there is no panel or nothing to show in it.
    const auto bip = qScopeGuard([] { QApplication::beep(); });
    // Without an error of its own the call falls back on the one stored in the object.
    if (!Fejl && Obj)
        Fejl = Obj->Error();
    if (!Fejl || !FFejlPanel || Fejl->Code() == NyAdgangskodeFejl)
        return;
    // A collection of errors is listed as separate warnings, and the method returns before FFejl
    // is set, so the row does not count as refused.
    if (const auto *flere = dynamic_cast<const TMultiError *>(Fejl)) {
        for (int i = 0; i < flere->Count(); ++i)
            FFejlPanel->SaetFasteFejl(flere->GetError(i), TfmErrorPanel::tyAdvarsel, false);
        FFejlPanel->VisPanel();
        return;
    }
    const int alvor = Fejl->Severity();
    FFejlPanel->VisFejlOgPanel(Fejl, alvor, true);
    // Set before the redraw below, since the colour hook reads it to turn the row red.
    if (alvor != TKOVError::sevInformation)
        FFejl = true;
    if (TBrugerStateCO *bruger = AktuelBruger())
        RedrawBruger(bruger);
    OpdaterMenuer();
}

void TfmBrugere::TitelSortering(int Kolonne)
{
    // A second click on the same title reverses the order and another column starts ascending:
    // clicking column 5, 5 and 1 gives ascending, descending, ascending.
    FFaldende = Kolonne == FSorteretKolonne ? !FFaldende : false;
    FSorteretKolonne = Kolonne;
    TKOVObjectList *liste = grBrugere->GetObjectList();
    const auto *kolonne = [&]() -> const TObjectColumn * {
        for (int i = 0; i < grBrugere->KOVColumns()->Count(); ++i) {
            if (grBrugere->KOVColumns()->GetItem(i)->DesignIndex == Kolonne)
                return grBrugere->KOVColumns()->GetItem(i);
        }
        return nullptr;
    }();
    if (!kolonne)
        return;
    // Not a property of the user but a key made up for this sort; the comparison below recognises
    // it. A plain sort on the type number would ignore that rows with the marker show no number.
    const QString typeNoegle = QStringLiteral("typeNoegle");
    QString noegle = kolonne->PropertyName;
    if (Kolonne == EjendomKolonne)
        noegle = QStringLiteral("ejendomsNummer");
    else if (Kolonne == TypeKolonne)
        noegle = typeNoegle;
    if (noegle.isEmpty())
        return;
    // Remembered so that the cursor can follow the same user to its new row after the sort.
    TKOVForretningsKlasse *aktuel = pocBrugere->CurrentObject();
    liste->ClearSortProperties();
    liste->AddSortProperty(noegle, FFaldende);
    liste->Sort([&](TKOVForretningsKlasse *A, TKOVForretningsKlasse *B, const QString &Key, int Retning) {
        if (Key != typeNoegle)
            return 0;
        const auto type = [](TKOVForretningsKlasse *Obj) {
            const TBrugerStateCO *b = Bruger(Obj);
            // Rows with the marker count as -1 and come before the numbers: types 30, marker and
            // 20 are ordered marker, 20, 30 when ascending.
            return !b ? 0 : b->ejendomsNummer() == Legaliseret ? -1 : b->brugerType();
        };
        const int forskel = type(A) < type(B) ? -1 : type(A) > type(B) ? 1 : 0;
        // A direction other than 0 turns the result round for descending order.
        return Retning == 0 ? forskel : -forskel;
    });
    liste->ClearSortProperties();
    grBrugere->RedrawList();
    // The user's index in the sorted list is turned into a grid row by adding the title rows;
    // without a current user the cursor stays where it is.
    if (const int index = aktuel ? liste->IndexOf(aktuel) : -1; index >= 0)
        grBrugere->GotoCell(grBrugere->Col(), grBrugere->FixedRows() + index);
}
