#include "modules/opgoerelse/forms/moms/frameMomsOpgoerelse.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScopeGuard>
#include <QVariant>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/opgoerelse/forms/moms/MomsOpgoerelseParameter.h"
#include "platform/Variants.h"

using namespace Q27Layout;

namespace {

constexpr TQ27Kolonne kMomsNavnKolonne[] = {{" ", "", "navn", tyString, 250, 60}};
constexpr int kMomsKolonneBredde = 120;

// The field rows in their order; the place row is the fourth.
struct TMomsFeltRaekke
{
    const char *Navn;
    const char *PropName;
};
constexpr TMomsFeltRaekke kMomsFelter[] = {
    {"SE-nummer", "senr"},
    {"Dato fra", "fradato"},
    {"Dato til", "tildato"},
    {"Sted", "sted"},
    {"Ajourføringsdato", "ajourdato"},
    {"Ajourføringsinitialer", "ajourinit"},
    {"Momsprincip", "momsprincip"},
    {"Angivelses omfang", "omfang"},
    {"Angivelse (Rettelsesnummer)", "version"},
    {"Tilstand: (Låst)", "tilstand"},
    {"Oprindelse", "oprindelse"},
    {"Overført til SKAT", "overfoertTS"},
    {"Status for overførsel til SKAT", "statusTS"},
};
// Counted from 1: OpbygGrid compares it with i + 1 and GentegnSted subtracts 1 for the grid's row
// index. It must follow the \"sted\" entry if the table above is reordered.
constexpr int kMomsStedRaekke = 4;
// These rows come after the VAT lines, and only when OpbygGrid is called with VisAlle.
constexpr TMomsFeltRaekke kMomsAlleFelter[] = {
    {"Betaling via Leverandørservice", "betalLevService"},
    {"Betalingsdato", "betalDato"},
    {"Overført dato:", "overfoertDato"},
    {"Overført af:", "overfoertAf"},
    {"Overført klokken", "overfoertKlok"},
    {"Genoverført", "genOverfoert"},
};

// The fields a new return may not be given.
const QStringList &MomsIkkeNyeFelter()
{
    // Of the field rows this leaves senr, fradato, tildato, sted, momsprincip and omfang open on a
    // new return. A field row added to the tables above is editable on new returns unless it is
    // listed here too.
    static const QStringList felter = {QStringLiteral("ajourdato"), QStringLiteral("ajourinit"),
        QStringLiteral("version"), QStringLiteral("tilstand"), QStringLiteral("oprindelse"),
        QStringLiteral("overfoertTS"), QStringLiteral("statusTS"), QStringLiteral("betalLevService"),
        QStringLiteral("betalDato"), QStringLiteral("overfoertDato"), QStringLiteral("overfoertAf"),
        QStringLiteral("overfoertKlok"), QStringLiteral("genOverfoert")};
    return felter;
}

bool ErNyAngivelse(const TMomsTilsvarStateCO *A)
{
    // Whether a return is new is read from the prefix of its object id; no separate flag is kept.
    return A->ObjectID().startsWith(QLatin1String("[NEW]"));
}

bool ErLaastAngivelse(const TMomsTilsvarStateCO *A)
{
    return A->tilstand() == QLatin1Char('L');
}

// Gives the first line with the number, still owned by the return, or null when the return has no
// such line. Callers must expect null: Vaerdi then shows an empty cell and GemVaerdi creates the
// line.
TMomsTilsvarLinieStateCO *MomsLinie(const TMomsTilsvarStateCO *A, int Linienr)
{
    const TKOVObjectList *linier = A->momslinierObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        auto *l = static_cast<TMomsTilsvarLinieStateCO *>(linier->Objects(i));
        if (l->linienr() == Linienr)
            return l;
    }
    return nullptr;
}

// Codes count from 1 and an unknown code gives an empty text. With {\"Halvår\", \"Kvartal\",
// \"Måned\"}, 2 becomes index 1, \"Kvartal\", while 0 and 4 fall outside.
QString MomsTekstAf(int Vaerdi, std::initializer_list<const char *> Tekster)
{
    const int i = Vaerdi - 1;
    return i >= 0 && i < int(Tekster.size()) ? QString::fromUtf8(Tekster.begin()[i]) : QString();
}

// Hands out the return's own date object, not a copy, so GemVaerdi can write through it. Null
// tells that the property is no date field, which Vaerdi and TilpasCelle use as their test for
// date rows.
TKOVDate *MomsDato(TMomsTilsvarStateCO *A, const QString &PropName)
{
    if (PropName == QLatin1String("fradato"))
        return A->fradato();
    if (PropName == QLatin1String("tildato"))
        return A->tildato();
    if (PropName == QLatin1String("ajourdato"))
        return A->Ajourdato();
    if (PropName == QLatin1String("betalDato"))
        return A->betalDato();
    if (PropName == QLatin1String("overfoertDato"))
        return A->overfoertDato();
    return nullptr;
}

// Cell values arrive as text or as numbers. Blank text, text that is no number and the empty
// marker KOVEmptyValue::Integer all become 0; the combo value \"2\" becomes 2.
int MomsHeltal(const QVariant &Value)
{
    if (Value.typeId() == QMetaType::QString)
        return Value.toString().trimmed().isEmpty() ? 0 : Value.toString().toInt();
    const int v = Value.toInt();
    return v == KOVEmptyValue::Integer ? 0 : v;
}

} // namespace

TfmMomsOpgoerelse::TfmMomsOpgoerelse(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmMomsOpgoerelse"));
    const auto session = Q27_SESSION(esMain);
    // The member is read at commit time, so a callback set later by Initialiser is the one that
    // runs, and after Nulstil none does.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        if (FPostCommit)
            FPostCommit();
    });
    reqFocusGrid = new TKOVRequestHandler(this);
    reqFocusGrid->setObjectName(QStringLiteral("reqFocusGrid"));
    reqFocusGrid->SetOnKOVExecute([this](QObject *) { FokuserGrid(); });

    Build(this, Column({Q27_CONTROL(grMomsOpgoerelse).Stretch(1)}).Margins(0),
        {session, Q27_CONTROLLER(pocMain).Class<TMomsOpgoerelseParameter>().Session(esMain)});

    pmMomsOpgoerelse = new QMenu(this);
    pmMomsOpgoerelse->setObjectName(QStringLiteral("pmMomsOpgoerelse"));
    Ny1 = pmMomsOpgoerelse->addAction(QStringLiteral("N&y"));
    Ny1->setObjectName(QStringLiteral("Ny1"));
    Ny1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    Ny1->setShortcutContext(Qt::WidgetShortcut);
    pmMomsOpgoerelse->addSeparator()->setVisible(false);
    Ny1->setEnabled(false);
    Ny1->setVisible(false);

    TQ27Grid *grid = grMomsOpgoerelse;
    grid->SetomvendtGrid(true);
    QFont skrift(QStringLiteral("Arial"));
    skrift.setPixelSize(18);
    grid->setFont(skrift);
    grid->SetKOVTitleFont(skrift);
    grid->SetDefaultRowHeight(21);
    grid->SetKOVAutoDisableFarve(true);
    TilfoejKolonner(grid, kMomsNavnKolonne);
    grid->Loaded();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVEditable(true);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->KOVOptions().VisitFixedCols = true;
    // Column 0 is left alone, as the grid takes the caption from the row's navn. During a rebuild
    // no value is given, because columns and returns need not match then.
    grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Value) {
        if (FGenopbygger || Kolonne < 1)
            return;
        if (TMomsTilsvarStateCO *a = KolonnensAngivelse(Kolonne))
            Value = Vaerdi(dynamic_cast<TMomsOpgoerelseParameter *>(Obj), a);
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Value, TKOVError *&) {
        GemVaerdi(Obj, Kolonne, Value);
    });
    grid->SetOnKOVCustomizeCell(
        [this](TKOVForretningsKlasse *Obj, const QString &, TObjectColumn *Kolonne) { TilpasCelle(Obj, Kolonne); });
    // The column comes as text here, unlike in the other handlers. Text that is no number, the
    // caption column and a column without a return all refuse editing.
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        bool tal = false;
        const int k = Kolonne.toInt(&tal);
        TMomsTilsvarStateCO *a = tal ? KolonnensAngivelse(k) : nullptr;
        Tilladt = a && MaaRedigeres(dynamic_cast<TMomsOpgoerelseParameter *>(Obj), a);
    });
    // The cell typed into is stored before another one becomes current.
    grid->SetOnSelectCell([this](QObject *, int, int, bool &) { GemAktuelCelle(); });
}

// The grid lets go of the rows and of the controller before the rows are freed, since it shows
// FRaekker itself and not a copy. The returns go last because the cells take their values from
// them.
TfmMomsOpgoerelse::~TfmMomsOpgoerelse()
{
    grMomsOpgoerelse->ClearList();
    grMomsOpgoerelse->SetKOVLookupObjectController(nullptr);
    FreeAndNilObjectList(FRaekker);
    FrigivLister();
}

// The rows in FRaekker stay, as the grid still shows them; OpbygGrid replaces them. Until new
// lists arrive no column finds a return.
void TfmMomsOpgoerelse::Nulstil()
{
    FAendret = false;
    FGenopbygger = false;
    FRedigerbar = true;
    FAngivelser = nullptr;
    FTekster = nullptr;
    FAendretKolonne = -1;
    FPostCommit = nullptr;
}

void TfmMomsOpgoerelse::Initialiser(TPostCommit PostCommit)
{
    // Nulstil clears FPostCommit too, so it has to run before the new callback is stored.
    Nulstil();
    FPostCommit = std::move(PostCommit);
}

// A null list means that the held one is kept, so the returns can be replaced while the texts
// stay. The grid is not rebuilt here.
void TfmMomsOpgoerelse::SaetLister(TKOVObjectList *AngivelsesListe, TKOVObjectList *TekstListe, bool Redigerbar)
{
    FRedigerbar = Redigerbar;
    // Moves the element pointers to the frame's list, which the accessor creates if needed. The
    // source is cleared before it is deleted, so that the elements live on in the frame's list
    // alone.
    const auto overtag
        = [](TKOVObjectList *Kilde, TKOVObjectList *(TfmMomsOpgoerelse::*Liste)(), TfmMomsOpgoerelse *Self) {
              if (!Kilde)
                  return;
              TKOVObjectList *maal = (Self->*Liste)();
              for (int i = 0; i < Kilde->Count(); ++i)
                  maal->Add(Kilde->Objects(i));
              Kilde->Clear();
              delete Kilde;
          };
    // The grid is emptied before the old returns are released, because its cells read from them.
    // The list object itself is reused.
    if (AngivelsesListe && FAngivelser) {
        grMomsOpgoerelse->ClearList();
        ReleaseListObjects(FAngivelser);
        FAngivelser->Clear();
    }
    if (TekstListe && FTekster) {
        ReleaseListObjects(FTekster);
        FTekster->Clear();
    }
    overtag(AngivelsesListe, &TfmMomsOpgoerelse::Angivelser, this);
    overtag(TekstListe, &TfmMomsOpgoerelse::Momstekster, this);
}

void TfmMomsOpgoerelse::FrigivLister()
{
    FreeAndNilObjectList(FAngivelser);
    FreeAndNilObjectList(FTekster);
}

// Creates the list on first use and so never gives null. The frame keeps ownership; AntalKolonner
// reads the field directly because it is const and must not create anything.
TKOVObjectList *TfmMomsOpgoerelse::Angivelser()
{
    if (!FAngivelser)
        FAngivelser = new TKOVObjectList();
    return FAngivelser;
}

TKOVObjectList *TfmMomsOpgoerelse::Momstekster()
{
    if (!FTekster)
        FTekster = new TKOVObjectList();
    return FTekster;
}

TMomsTilsvarStateCO *TfmMomsOpgoerelse::Angivelse(int Index)
{
    TKOVObjectList *liste = Angivelser();
    return Index >= 0 && Index < liste->Count() ? static_cast<TMomsTilsvarStateCO *>(liste->Objects(Index)) : nullptr;
}

// Column 1 is index 0 and column 3 is index 2; the caption column and columns past the last return
// give null.
TMomsTilsvarStateCO *TfmMomsOpgoerelse::KolonnensAngivelse(int Kolonne)
{
    return Kolonne >= 1 ? Angivelse(Kolonne - 1) : nullptr;
}

// Columns are made first, then the rows, which are handed to the grid as one finished list. The
// order of the rows is the fields, the VAT lines and, with VisAlle, the additional fields.
void TfmMomsOpgoerelse::OpbygGrid(bool VisAlle, bool SumPrSENr)
{
    // This outlasts the call: the frame stays read-only until SaetLister or Nulstil sets the flag
    // again.
    if (SumPrSENr)
        FRedigerbar = false;
    TQ27Grid *grid = grMomsOpgoerelse;
    grid->setUpdatesEnabled(false);
    // The guard turns painting on again on every way out, an exception included.
    const auto vis = qScopeGuard([grid] { grid->setUpdatesEnabled(true); });
    {
        // OnKOVGetValue gives no values while the flag is set. The inner block ends the guard
        // before the rows are shown, or the new cells would be empty.
        FGenopbygger = true;
        const auto slut = qScopeGuard([this] { FGenopbygger = false; });
        grid->ClearList();
        grid->KOVColumns()->Clear();
        TilfoejKolonner(grid, kMomsNavnKolonne);
        TKOVObjectList *angivelser = Angivelser();
        for (int i = 0; i < angivelser->Count(); ++i) {
            TObjectColumn *kolonne = grid->KOVColumns()->Add();
            kolonne->ColName = QStringLiteral(" ");
            kolonne->ColWidth = kMomsKolonneBredde;
            kolonne->StringLength = 50;
            kolonne->ColAlignment = taRightJustify;
            kolonne->ColType = tyString;
            kolonne->Digits = 11;
            kolonne->Decimals = 2;
            // Closes the whole column of a locked return; in the other columns MaaRedigeres
            // decides cell by cell.
            kolonne->Editable = !ErLaastAngivelse(Angivelse(i));
            kolonne->ReadOnly = !kolonne->Editable;
        }
        grid->Loaded();
        // The captions stay in view when the returns are scrolled; the cursor may still stand on them.
        grid->SetFixedCols(grid->ColCount() > 1 ? 1 : 0);
        grid->FillTitleCells(true);
    }

    auto *raekker = new TKOVObjectList();
    // Navn replaces the caption of the table when given. Line type and maaEditeres keep their
    // defaults, so a field row is of type F and not editable on a saved return.
    const auto felt = [raekker](const TMomsFeltRaekke &F, const char *Navn) {
        auto *r = CreateNew<TMomsOpgoerelseParameter>();
        r->Setnavn(QString::fromUtf8(Navn ? Navn : F.Navn));
        r->SetpropName(QString::fromLatin1(F.PropName));
        raekker->Add(r);
    };
    // When sums are shown the place row, i = 3, is captioned \"SUM\" but still reads the property
    // \"sted\".
    for (int i = 0; i < int(std::size(kMomsFelter)); ++i)
        felt(kMomsFelter[i], i + 1 == kMomsStedRaekke && SumPrSENr ? "SUM" : nullptr);
    TKOVObjectList *tekster = Momstekster();
    for (int i = 0; i < tekster->Count(); ++i) {
        const auto *t = static_cast<const TMomsTekstStateCO *>(tekster->Objects(i));
        auto *r = CreateNew<TMomsOpgoerelseParameter>();
        r->Setnavn(t->tekst());
        r->SetpropName(TMomsOpgoerelseParameter::MomsLinie);
        r->Setlinietype(TMomsOpgoerelseParameter::LinieRaekke);
        r->Setlinienr(t->linienr());
        r->SetmaaEditeres(t->linienr() != TilsvarLinie && t->linienr() != SumLinie);
        raekker->Add(r);
    }
    if (VisAlle)
        for (const TMomsFeltRaekke &f : kMomsAlleFelter)
            felt(f, nullptr);
    // The grid is given the new rows before the old ones are freed; in the opposite order it would
    // for a moment hold deleted objects.
    grid->ShowList(raekker);
    FreeAndNilObjectList(FRaekker);
    FRaekker = raekker;
    // Waiting events are handled here, so other handlers may run before OpbygGrid returns.
    // FRaekker must therefore already be the new list.
    QApplication::processEvents();
}

// An invalid QVariant, the empty cell, is the answer for a missing row or return, an unknown
// property and a VAT line the return does not have.
QVariant TfmMomsOpgoerelse::Vaerdi(const TMomsOpgoerelseParameter *Raekke, TMomsTilsvarStateCO *A) const
{
    if (!Raekke || !A)
        return QVariant();
    if (Raekke->ErLinie()) {
        const TMomsTilsvarLinieStateCO *l = MomsLinie(A, Raekke->linienr());
        return l ? QVariant(l->momsbelob()) : QVariant();
    }
    const QString p = Raekke->propName();
    // A new return gives momsprincip and omfang as the number in text form, because TilpasCelle
    // sets up a combo box whose values are \"0\" to \"3\". With momsprincip 2 a new return gives
    // \"2\" and a saved one \"Kvartal\".
    const bool ny = ErNyAngivelse(A);
    if (p == QLatin1String("senr"))
        return A->senr();
    if (p == QLatin1String("sted"))
        return A->sted();
    if (p == QLatin1String("version"))
        return A->version();
    if (p == QLatin1String("oprindelse"))
        return A->oprindelse();
    if (p == QLatin1String("genOverfoert"))
        return A->genOverfoert();
    // Handles all date fields at once; a property that is no date gives null and falls through to
    // the tests below.
    if (TKOVDate *dato = MomsDato(A, p))
        return VarFromObject(dato);
    if (p == QLatin1String("ajourinit"))
        return A->ajourinit();
    if (p == QLatin1String("overfoertAf"))
        return A->overfoertAf();
    if (p == QLatin1String("overfoertKlok"))
        return A->overfoertKlok();
    if (p == QLatin1String("momsprincip"))
        return ny ? QVariant(QString::number(A->momsprincip()))
                  : QVariant(MomsTekstAf(A->momsprincip(), {"Halvår", "Kvartal", "Måned"}));
    if (p == QLatin1String("omfang"))
        return ny ? QVariant(QString::number(A->omfang()))
                  : QVariant(MomsTekstAf(A->omfang(), {"Moms+Energi", "Moms", "Energi"}));
    if (p == QLatin1String("tilstand"))
        return A->tilstand() == QLatin1Char('T') ? QStringLiteral("Tjekket")
            : A->tilstand() == QLatin1Char('L')  ? QString::fromUtf8("Låst")
                                                 : QString();
    if (p == QLatin1String("overfoertTS"))
        return A->overfoertTS() == 1 ? QStringLiteral("OK-overførsel") : QString();
    if (p == QLatin1String("statusTS")) {
        // A status without a text here, such as 2, shows as an empty cell.
        switch (A->statusTS()) {
        case 1:
            return QStringLiteral("Klar");
        case 3:
            return QStringLiteral("Afvist");
        case 7:
            return QString::fromUtf8("Anmærkning");
        case 8:
            return QStringLiteral("Betinget");
        case 9:
            return QString::fromUtf8("Overført");
        default:
            return QString();
        }
    }
    if (p == QLatin1String("betalLevService"))
        return A->betalLevService();
    return QVariant();
}

// A read-only frame or a locked return refuses everything, whatever the row says. On a saved
// return only VAT lines other than 699 and 900 are open, as field rows never get maaEditeres; a
// new return also opens the fields missing from MomsIkkeNyeFelter.
bool TfmMomsOpgoerelse::MaaRedigeres(const TMomsOpgoerelseParameter *Raekke, TMomsTilsvarStateCO *A) const
{
    if (!Raekke || !A || !FRedigerbar || ErLaastAngivelse(A))
        return false;
    if (!HarOpdateringsAdgang(QLatin1Char('E'), false))
        return false;
    if (!ErNyAngivelse(A))
        return Raekke->maaEditeres();
    if (Raekke->ErLinie())
        return Raekke->linienr() != TilsvarLinie && Raekke->linienr() != SumLinie;
    return !MomsIkkeNyeFelter().contains(Raekke->propName());
}

// One column holds amounts, dates, numbers and texts below each other, so the format cannot be
// fixed per column and is set here from the row of the cell.
void TfmMomsOpgoerelse::TilpasCelle(TKOVForretningsKlasse *Obj, TObjectColumn *Kolonne)
{
    const auto *r = dynamic_cast<const TMomsOpgoerelseParameter *>(Obj);
    TMomsTilsvarStateCO *a = r ? KolonnensAngivelse(Kolonne->DesignIndex) : nullptr;
    if (!a)
        return;
    const auto tal = [Kolonne](TColumnType Type, int Cifre, int Decimaler, bool Tusinder) {
        Kolonne->ColType = Type;
        Kolonne->Digits = Cifre;
        Kolonne->Decimals = Decimaler;
        Kolonne->ThousandSep = Tusinder;
    };
    if (r->ErLinie()) {
        tal(tyDouble, 11, 2, true);
        return;
    }
    const QString p = r->propName();
    // Only a new return offers the choice; on a saved one the cell falls through to plain text.
    if (ErNyAngivelse(a) && (p == QLatin1String("momsprincip") || p == QLatin1String("omfang"))) {
        Kolonne->ColType = tyString;
        Kolonne->ColButtonStyle = cbsCombo;
        Kolonne->ComboStyle = gcsDropDownList;
        Kolonne->DropDownCount = 4;
        Kolonne->ComboItems = p == QLatin1String("momsprincip")
            ? QStringList{QString(), QString::fromUtf8("Halvår"), QStringLiteral("Kvartal"), QString::fromUtf8("Måned")}
            : QStringList{QString(), QStringLiteral("Moms+Energi"), QStringLiteral("Moms"), QStringLiteral("Energi")};
        // Paired with ComboItems by position: \"Kvartal\" is third and stores \"2\". The blank
        // choice stores \"0\", and the order must match the texts in Vaerdi.
        Kolonne->ComboValues = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        return;
    }
    if (MomsDato(a, p)) {
        Kolonne->ColType = tyDate;
    } else if (p == QLatin1String("betalLevService")) {
        tal(tyDouble, 11, 2, true);
    } else if (p == QLatin1String("senr")) {
        tal(tyInteger, 8, 0, false);
    } else if (p == QLatin1String("sted") || p == QLatin1String("version") || p == QLatin1String("genOverfoert")) {
        tal(tyInteger, 2, 0, false);
    } else if (p == QLatin1String("oprindelse")) {
        tal(tyInteger, 3, 0, false);
    } else {
        Kolonne->ColType = tyString;
    }
}

// Writes the cell to the return behind the column, not to the row, which all returns share. A
// property without a branch here is not stored.
void TfmMomsOpgoerelse::GemVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Value)
{
    const auto *r = dynamic_cast<const TMomsOpgoerelseParameter *>(Obj);
    TMomsTilsvarStateCO *a = r ? KolonnensAngivelse(Kolonne) : nullptr;
    if (!a)
        return;
    // Only the first edit records its column; later edits in other columns leave it until FAendret
    // is reset.
    if (!FAendret) {
        FAendret = true;
        FAendretKolonne = Kolonne;
    }
    const TKOVSessionScope session(esMain);
    if (r->ErLinie()) {
        // An emptied amount cell arrives as the empty marker, which must become 0 before it enters
        // the sums.
        const double beloeb = Value.toDouble() == KOVEmptyValue::Double ? 0 : Value.toDouble();
        TMomsTilsvarLinieStateCO *l = MomsLinie(a, r->linienr());
        // A return may lack a line that the catalogue lists, so the line is created with the first
        // amount typed.
        if (!l) {
            l = CreateNew<TMomsTilsvarLinieStateCO>();
            l->Setlinienr(r->linienr());
            a->momslinierObjectList()->Add(l);
        }
        l->Setmomsbelob(beloeb);
        l->SetmomsbelobRet(u'*');
        GenberegnTilsvar(a);
        return;
    }
    const QString p = r->propName();
    if (p == QLatin1String("senr")) {
        a->Setsenr(MomsHeltal(Value));
        a->SetsenrRet(u'*');
    } else if (p == QLatin1String("fradato") || p == QLatin1String("tildato")) {
        TKOVDate *dato = MomsDato(a, p);
        // The date comes either as a TKOVDate object or as a plain value; a blank value sets the
        // date to 0.
        if (auto *given = dynamic_cast<TKOVDate *>(VarToObject(Value)))
            dato->SetAsInteger(given->AsInteger());
        else
            dato->SetAsInteger(MomsHeltal(Value));
    } else if (p == QLatin1String("sted")) {
        a->Setsted(MomsHeltal(Value));
    } else if (p == QLatin1String("oprindelse")) {
        a->Setoprindelse(MomsHeltal(Value));
    } else if (p == QLatin1String("momsprincip")) {
        a->Setmomsprincip(MomsHeltal(Value));
    } else if (p == QLatin1String("omfang")) {
        a->Setomfang(MomsHeltal(Value));
    } else if (p == QLatin1String("tilstand")) {
        const QString tekst = Value.toString();
        // Only the first character is kept: \"Låst\" gives L, the value ErLaastAngivelse tests
        // for. Empty text is stored as a space.
        a->Settilstand(tekst.isEmpty() ? QChar(u' ') : tekst.at(0));
    }
}

void TfmMomsOpgoerelse::GenberegnTilsvar(TMomsTilsvarStateCO *A)
{
    TMomsTilsvarLinieStateCO *tilsvar = MomsLinie(A, TilsvarLinie);
    if (!tilsvar)
        return;
    double salg = 0;
    double koeb = 0;
    const TKOVObjectList *linier = A->momslinierObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *l = static_cast<const TMomsTilsvarLinieStateCO *>(linier->Objects(i));
        if (l->linienr() >= 100 && l->linienr() <= 199)
            salg += l->momsbelob();
        else if (l->linienr() >= 200 && l->linienr() <= 698)
            koeb += l->momsbelob();
    }
    tilsvar->Setmomsbelob(salg - koeb);
    GentegnAktuelKolonne();
}

// Translates the frame's column number, the DesignIndex, to the grid's current position by
// searching, as the two need not be equal. Gives -1 when no grid column has the number.
int TfmMomsOpgoerelse::GridKolonne(int Kolonne) const
{
    for (int c = 0; c < grMomsOpgoerelse->ColCount(); ++c)
        if (const TObjectColumn *k = grMomsOpgoerelse->GetColumnByGridCol(c); k && k->DesignIndex == Kolonne)
            return c;
    return -1;
}

int TfmMomsOpgoerelse::AktuelKolonne() const
{
    const TObjectColumn *k = grMomsOpgoerelse->GetColumnByGridCol(grMomsOpgoerelse->Col());
    return k ? k->DesignIndex : -1;
}

int TfmMomsOpgoerelse::AktuelRaekke() const
{
    // Leaves out the title rows and counts from 1: with one fixed row, grid row 1 is row 1.
    // SaetRaekke does the reverse.
    return grMomsOpgoerelse->Row() - grMomsOpgoerelse->FixedRows() + 1;
}

void TfmMomsOpgoerelse::SaetKolonne(int Kolonne)
{
    // A column number the grid does not have leaves the cursor where it is.
    if (const int c = GridKolonne(Kolonne); c >= 0)
        grMomsOpgoerelse->SetCol(c);
}

void TfmMomsOpgoerelse::SaetRaekke(int Raekke)
{
    grMomsOpgoerelse->SetRow(Raekke - 1 + grMomsOpgoerelse->FixedRows());
}

int TfmMomsOpgoerelse::AntalKolonner() const
{
    return FAngivelser ? FAngivelser->Count() : 0;
}

bool TfmMomsOpgoerelse::ErRaekkeAendret() const
{
    return grMomsOpgoerelse->IsRowModified();
}

void TfmMomsOpgoerelse::NulstilRaekkeAendret()
{
    grMomsOpgoerelse->ClearRowModified();
}

void TfmMomsOpgoerelse::MarkerRaekkeAendret()
{
    grMomsOpgoerelse->SetRowModified();
}

void TfmMomsOpgoerelse::GemAktuelCelle()
{
    grMomsOpgoerelse->UpdateCurrentCell();
}

void TfmMomsOpgoerelse::GentegnKolonne(int Kolonne)
{
    const int c = GridKolonne(Kolonne);
    if (c < 0)
        return;
    const int antal = grMomsOpgoerelse->GetObjectList()->Count();
    for (int i = 0; i < antal; ++i)
        grMomsOpgoerelse->RedrawCell(c, i);
}

void TfmMomsOpgoerelse::GentegnAktuelKolonne()
{
    GentegnKolonne(AktuelKolonne());
}

// Redraws the place cell of the first return only, at row index 3.
void TfmMomsOpgoerelse::GentegnSted()
{
    if (const int c = GridKolonne(1); c >= 0)
        grMomsOpgoerelse->RedrawCell(c, kMomsStedRaekke - 1);
}

void TfmMomsOpgoerelse::FokuserGrid()
{
    // A hidden grid is not given the focus, for instance when reqFocusGrid runs while the frame is
    // not shown.
    if (grMomsOpgoerelse->isVisible())
        grMomsOpgoerelse->setFocus();
}

void TfmMomsOpgoerelse::FokuserFoersteCelle()
{
    // Without returns there is no cell at column 1 to go to.
    if (AntalKolonner() == 0)
        return;
    SaetKolonne(1);
    SaetRaekke(1);
    FokuserGrid();
}

// The open cell is stored first so that the rollback takes its text back as well; the cell editor
// is then closed and the column redrawn from the restored values. Storing can set FAendret through
// GemVaerdi, so the flag is cleared after it.
void TfmMomsOpgoerelse::Fortryd()
{
    GemAktuelCelle();
    esMain->Rollback();
    grMomsOpgoerelse->CancelCellEdit();
    GentegnAktuelKolonne();
    FAendret = false;
    NulstilRaekkeAendret();
}
