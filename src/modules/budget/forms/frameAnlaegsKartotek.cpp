/*
 * Shows and edits the depreciation figures of one account: a row of variables at the top and a
 * tree grid of lines below, both fetched by one server call. VisKonto notes the account and
 * column, HentLinier loads them, and a posted request runs InitVariabler, which sets locks,
 * colours and columns. Edits of the variables are tracked in esAfskrivningVariable and those of
 * the lines in esMain; GemAendringer saves them in that order. The budget screen that owns the
 * frame decides whether editing is open, shows the errors and is told after each save.
 * FSidsteKonto, the account last shown, is zeroed by a save so that the same number can be loaded
 * again.
 */
#include "modules/budget/forms/frameAnlaegsKartotek.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScopeGuard>

#include "controls/AdvarselFremviser.h"
#include "controls/FormUtil.h"
#include "controls/Q27BitBtn.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Form.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27TreeGrid.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/budget/businessclasses/AfskrivningSpecifikationLinieStateCO.h"
#include "modules/budget/businessclasses/AfskrivningVariableStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetFocusController.h"
#include "modules/budget/forms/BudgetNoder.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// The keys under which the two check boxes are stored for each system number. A changed key would
// no longer find the settings already written.
const QString kAKVisKonto = QStringLiteral("BUDGET_VIS_KONTO");
const QString kAKVisMaaneder = QStringLiteral("BUDGET_VIS_MAANEDER");
const QString kAKBekraeft = QString::fromUtf8("Bekræft");
// Screen colours: stopped values green, the server's own blue, the counter-account columns $3382D1.
const QColor kAKStoppet(0x00, 0x80, 0x00);
const QColor kAKBeregnet(0x00, 0x00, 0xFF);
// QColor takes red first, so the value $3382D1 above, written with blue first, becomes D1, 82, 33.
const QColor kAKModkonto(0xD1, 0x82, 0x33);
constexpr double kAKTomVaerdi = -1e125;

// Null in gives null out, and so does an object of another class; the grid callbacks rely on this
// and test the line before using it.
TAfskrivningSpecifikationLinieStateCO *AKLinieAf(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TAfskrivningSpecifikationLinieStateCO *>(Obj);
}

// A colour the server sends (RRGGBB) as a screen colour.
QColor AKFarve(int RRGGBB)
{
    // For example 0xD18233 gives red 209, green 130 and blue 51. Zero gives black.
    return QColor((RRGGBB >> 16) & 0xFF, (RRGGBB >> 8) & 0xFF, RRGGBB & 0xFF);
}

// Builds the name of a property that exists once per month, counted from 1: ("maanedVardiMd", 3,
// "Tastet") gives "maanedVardiMd3Tastet".
QString AKMaaned(const char *Foer, int Maaned, const char *Efter = "")
{
    return QLatin1String(Foer) + QString::number(Maaned) + QLatin1String(Efter);
}

// Zero counts as empty together with the two null markers. Where a zero must be seen, the caller
// has to test for it separately, as HentVaerdi does for the months.
bool AKTom(double Vaerdi)
{
    return Vaerdi == 0 || Vaerdi == kAKTomVaerdi || Vaerdi == double(TQ27CorbaObject::NullInt);
}

// A caption the grid keeps also while the column is hidden.
void AKSaetTitel(TObjectColumn *Kolonne, const QString &Titel)
{
    Kolonne->ColName = Titel;
    Kolonne->SavedTitle = Titel;
}

// Sets both text roles, because line edits draw with Text while check boxes and labels draw with
// WindowText.
void AKSaetFarver(QWidget *Felt, bool Skrivebeskyttet, const QColor &Tekst)
{
    QPalette p = Felt->palette();
    p.setColor(QPalette::Base, Skrivebeskyttet ? kIkkeRedigerbar : kHvid);
    p.setColor(QPalette::Text, Tekst);
    p.setColor(QPalette::WindowText, Tekst);
    Felt->setPalette(p);
}

// Leaves the background alone, so a field that has just been edited keeps the colour that shows
// whether it is locked.
void AKSaetTekstFarve(QWidget *Felt, const QColor &Tekst)
{
    QPalette p = Felt->palette();
    p.setColor(QPalette::Text, Tekst);
    p.setColor(QPalette::WindowText, Tekst);
    Felt->setPalette(p);
}

} // namespace

// Controls and controllers are declared first, then columns, session handlers and event filters
// are attached to them. The stored settings are read last, since they tick check boxes that must
// exist by then.
TfmAnlaegsKartotek::TfmAnlaegsKartotek(QWidget *Parent)
    : TframeQ27(Parent)
    , FSidsteKonto(std::make_unique<TQ27KontoNr>())
{
    setObjectName(QStringLiteral("frmAKBalance"));
    setProperty("HelpContext", HelpContext);

    const auto afskrivningVariable = Q27_CONTROLLER(pocAfskrivningVariable)
                                         .Class<TAfskrivningVariableStateCO>()
                                         .Session(Q27_SESSION(esAfskrivningVariable));
    reqInitVariabler = new TKOVRequestHandler(this);
    reqInitVariabler->setObjectName(QStringLiteral("reqInitVariabler"));
    // VisKonto and Genvis post this request after a load instead of calling InitVariabler
    // themselves.
    reqInitVariabler->SetOnKOVExecute([this](QObject *) { InitVariabler(); });

    // The length is one more than the digits and separator set further down: 4 for three-digit
    // years, and 7 for a share of three digits, a separator and two decimals.
    const auto tal = [](auto Kontrol, int Laengde) {
        return Kontrol.MinimumWidth(40).With([Laengde](QWidget *F) {
            F->setMaximumWidth(80);
            if (auto *edit = dynamic_cast<TQ27ObjectNumEdit *>(F))
                edit->SetMaxLength(Laengde);
        });
    };
    Build(this,
        Column({
            Q27_CONTROL(panTop).Layout(
                Row({
                        Q27_CONTROL(btnForrigeKonto).Caption(QStringLiteral("<")).MinimumSize(30, 27),
                        Q27_CONTROL(btnNaesteKonto).Caption(QStringLiteral(">")).MinimumSize(30, 27),
                        Q27_CONTROL(Q27KontoNrEditSoeg).MinimumWidth(70),
                        Q27_CONTROL(lbAKKontotekstSoeg).MinimumWidth(400),
                        Stretch(),
                    })
                    .Margins(0)),
            Q27_CONTROL(panLevetid)
                .Layout(Row({
                                Q27_CONTROL(lbLevetid).Caption(QStringLiteral("Rest levetid ultimo")),
                                tal(Q27_CONTROL(oedLevetidAar).Bind("levetidAar"), 4),
                                Q27_CONTROL(lbLevetidAar).Caption(QString::fromUtf8("år")),
                                tal(Q27_CONTROL(oedLevetidMd).Bind("levetidMdr"), 3),
                                Q27_CONTROL(lbLevetidMd).Caption(QStringLiteral("md.")),
                                Spacing(12),
                                Q27_CONTROL(lbSolgtAndel).Caption(QStringLiteral("Solgt andel af aktivet")),
                                tal(Q27_CONTROL(oedSolgtAndel).Bind("solgtAndel"), 7),
                                Q27_CONTROL(lbSolgtAndelPct).Caption(QStringLiteral("%")),
                                Spacing(12),
                                Q27_CONTROL(lbErhvervsAndel).Caption(QStringLiteral("Erhvervsandel")),
                                tal(Q27_CONTROL(oedErhvervsAndel).Bind("erhvervsAndel"), 4),
                                Q27_CONTROL(lbErhvervsAndelPct).Caption(QStringLiteral("%")),
                                Spacing(12),
                                Q27_CONTROL(lbErhvervsType).Caption(QString::fromUtf8("Vælg:")),
                                Q27_CONTROL(cmbErhvervsType).Bind("virksomhedsType").MinimumWidth(150),
                                Q27_CONTROL(panInvesteringAktiv)
                                    .Layout(Row({Q27_CONTROL(cbInvesteringsAktiv)
                                                        .Caption(QStringLiteral("Investeringsejendom"))
                                                        .Bind("investeringsAktiv")})
                                                .Margins(0)),
                                Stretch(),
                                Q27_CONTROL(cbVisKonto).Caption(QStringLiteral("&Vis konto")),
                                Q27_CONTROL(cbVisMaaneder).Caption(QString::fromUtf8("Vis måneder")),
                            })
                            .Margins(0)),
            Q27_CONTROL(grtMain).Stretch(1).Help(HelpContext),
        }),
        {afskrivningVariable,
            Q27_CONTROLLER(pocMain).Class<TAfskrivningSpecifikationLinieStateCO>().Session(Q27_SESSION(esMain))});

    // Six digits are four of account and two of specification: 990012 is account 9900,
    // specification 12.
    Q27KontoNrEditSoeg->setMaxLength(6);
    // The jump itself tells an account outside the chart (1100043).
    Q27KontoNrEditSoeg->SetvaliderKontonummer(false);
    AKSaetFarver(Q27KontoNrEditSoeg, false, Qt::black);
    {
        // Must come after AKSaetFarver, which has just painted the field white.
        QPalette p = Q27KontoNrEditSoeg->palette();
        p.setColor(QPalette::Base, QColor(0xD2, 0xE1, 0xF6));
        Q27KontoNrEditSoeg->setPalette(p);
    }
    QFont tekstSkrift(QStringLiteral("Arial"));
    tekstSkrift.setPixelSize(21);
    tekstSkrift.setBold(true);
    lbAKKontotekstSoeg->setFont(tekstSkrift);
    AKSaetTekstFarve(lbAKKontotekstSoeg, QColor(0x00, 0x00, 0x80));
    oedLevetidAar->SetKOVCifre(3);
    oedLevetidMd->SetKOVCifre(2);
    oedSolgtAndel->SetKOVDataType(TQ27ObjectNumEdit::NT_Double);
    oedSolgtAndel->SetKOVCifre(3);
    oedSolgtAndel->SetKOVDecimaler(2);
    oedErhvervsAndel->SetKOVCifre(3);
    cmbErhvervsType->SetItems(ErhvervsTyper());

    pmAnlaegsKartotek = new QMenu(this);
    pmAnlaegsKartotek->setObjectName(QStringLiteral("pmAnlaegsKartotek"));
    pmSletUdvalgteKorrektioner = pmAnlaegsKartotek->addAction(QStringLiteral("Slet udvalgte korrektioner"));
    pmSletUdvalgteKorrektioner->setObjectName(QStringLiteral("pmSletUdvalgteKorrektioner"));
    pmFortryd = pmAnlaegsKartotek->addAction(QStringLiteral("Fortryd"));
    pmFortryd->setObjectName(QStringLiteral("pmFortryd"));
    connect(pmAnlaegsKartotek, &QMenu::aboutToShow, this, [this] { pmAnlaegsKartotekPopup(); });
    connect(pmSletUdvalgteKorrektioner, &QAction::triggered, this, [this] { pmSletUdvalgteKorrektionerClick(); });
    connect(pmFortryd, &QAction::triggered, this, [this] { pmFortrydClick(); });

    OpretKolonner();

    // Shared by both sessions. An error passed in goes before the object's own, and the event is
    // marked as handled even when there is no error to show.
    const auto fejl = [this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        const TKOVError *vis = Error ? Error : (Obj ? Obj->Error() : nullptr);
        if (vis)
            Ejer()->VisFejlIPanel(vis, true);
        Handled = true;
    };
    esAfskrivningVariable->SetOnKOVHandleError(fejl);
    esMain->SetOnKOVHandleError(fejl);
    // A commit of esMain sends the lines to the server for the account last loaded, through the
    // same method that GemAendringer calls directly.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemLinier(FIndlaestGrund, FIndlaestUnder); });
    // Colours a field as typed as soon as its property changes. The names must match those given
    // to Bind above; the colour stays until InitVariabler paints the fields again.
    pocAfskrivningVariable->SetOnKOVObjectChanged([this](const QString &Egenskab) {
        const std::pair<const char *, QWidget *> felter[] = {{"levetidAar", oedLevetidAar},
            {"levetidMdr", oedLevetidMd}, {"solgtAndel", oedSolgtAndel}, {"erhvervsAndel", oedErhvervsAndel},
            {"virksomhedsType", cmbErhvervsType}, {"investeringsAktiv", cbInvesteringsAktiv}};
        for (const auto &[navn, felt] : felter) {
            if (Egenskab == QLatin1String(navn))
                AKSaetTekstFarve(felt, AKFarve(TastetFarve));
        }
    });

    for (QWidget *felt : {static_cast<QWidget *>(oedLevetidAar), static_cast<QWidget *>(oedLevetidMd),
             static_cast<QWidget *>(oedSolgtAndel), static_cast<QWidget *>(oedErhvervsAndel),
             static_cast<QWidget *>(cmbErhvervsType), static_cast<QWidget *>(cbInvesteringsAktiv),
             static_cast<QWidget *>(grtMain), static_cast<QWidget *>(Q27KontoNrEditSoeg)}) {
        felt->installEventFilter(this);
        // The search field keeps its own context menu, as the corrections in this menu do not
        // concern it.
        if (felt != Q27KontoNrEditSoeg) {
            felt->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(felt, &QWidget::customContextMenuRequested, this,
                [this, felt](const QPoint &Pos) { pmAnlaegsKartotek->exec(felt->mapToGlobal(Pos)); });
        }
    }
    grtMain->SetPopupMenu(pmAnlaegsKartotek);
    // The grid's cell editors are its children: Enter there saves as Enter on the grid does.
    FFokusForbindelse = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Ny) {
        // An editor may get the focus many times. Qt moves a filter that is already installed
        // instead of adding it twice, so no event is handled double.
        if (Ny && grtMain->isAncestorOf(Ny))
            Ny->installEventFilter(this);
    });
    // The signal is clicked, which setChecked does not emit. Reading the stored settings therefore
    // does not write them back.
    connect(cbVisKonto, &QCheckBox::clicked, this, [this] { cbVisKontoClick(); });
    connect(cbVisMaaneder, &QCheckBox::clicked, this, [this] { cbVisMaanederClick(); });

    LaesIndstillinger();
}

TfmAnlaegsKartotek::~TfmAnlaegsKartotek()
{
    // Qt keeps the connection until the base object goes: the focus moves while the controls are freed.
    disconnect(FFokusForbindelse);
    // The controller lets go of FVariable, and the grid of its list, before the objects are
    // released. The last line gives back the reference VisKonto took on the column.
    pocAfskrivningVariable->SetObject(nullptr);
    grtMain->SetKOVLookupObjectController(nullptr);
    grtMain->ClearList();
    TKOVForretningsKlasse::Free(FVariable);
    TKOVForretningsKlasse::Free(FAktivKolonne);
}

// Types count from 0: 0 gives "Anden virk 1", 6 gives "Anden virk 7" and 7 gives "Udlejning". A
// value outside 0 to 7 is shown as "Anden virk 1".
QString TfmAnlaegsKartotek::ErhvervsTypeKortTekst(int Vaerdi)
{
    if (Vaerdi == 7)
        return QStringLiteral("Udlejning");
    return QStringLiteral("Anden virk %1").arg(Vaerdi >= 0 && Vaerdi < 7 ? Vaerdi + 1 : 1);
}

// The order carries the meaning: entry 0 to 6 is "Anden virksomhed" 1 to 7 and entry 7 is
// "Udlejning", the same numbering as in ErhvervsTypeKortTekst.
QStringList TfmAnlaegsKartotek::ErhvervsTyper()
{
    QStringList typer;
    for (int i = 1; i <= 7; ++i)
        typer.append(QStringLiteral("Anden virksomhed %1").arg(i));
    typer.append(QStringLiteral("Udlejning"));
    return typer;
}

// Finds the budget screen on first use and remembers it. Callers need no null test, since a frame
// placed elsewhere throws.
TfrmBudgetSuper *TfmAnlaegsKartotek::Ejer() const
{
    if (!FEjer)
        FEjer = TfrmBudgetSuper::EjerAf(this);
    if (!FEjer)
        throw EKOVFrameworkError(QStringLiteral("TfmAnlaegsKartotek: the frame is not placed on a budget screen"));
    return FEjer;
}

// Throws until VisKonto has been given a column. Code that merely asks whether something is
// allowed tests FAktivKolonne itself and answers no instead.
TKolonneOpstillingStateCO *TfmAnlaegsKartotek::aktivKolonne() const
{
    if (!FAktivKolonne)
        throw Exception(QStringLiteral("Aktiv Kolonne ikke initieret"));
    return FAktivKolonne;
}

TAfskrivningSpecifikationLinieStateCO *TfmAnlaegsKartotek::AktuelLinie() const
{
    return AKLinieAf(pocMain->CurrentObject());
}

// Columns and cells -------------------------------------------------------------------------------------------

void TfmAnlaegsKartotek::OpretKolonner()
{
    // The rows must stand in the order of the Kol constants, because the callbacks and KolonneNr
    // identify a column by its place in this table. The columns have no property name; their
    // values go through HentVaerdi and SaetVaerdi.
    TQ27Kolonne kolonner[KolonneAntal] = {
        {"", "", "", tyString, 254, 100},
        {"Salg/tilb.førsel", "", "", tyDouble, 84, 12, 9, 0, taRightJustify, true, true, true},
        {"", "", "", tyDouble, 84, 12, 9, 0, taRightJustify, true, true, true},
        {"Kostpris", "", "", tyDouble, 84, 12, 9, 0, taRightJustify, true, true, true},
        {"Konto erhv.", "", "", tyString, 77, 7},
        {"Konto privat", "", "", tyString, 77, 7},
    };
    // The month columns are alike and start without a title; HentLinier names them from the data.
    for (int i = KolFoersteMaaned; i < KolonneAntal; ++i)
        kolonner[i] = {"", "", "", tyDouble, 77, 12, 9, 0, taRightJustify, true, true, true};
    TilfoejKolonner(grtMain, kolonner);
    grtMain->Loaded();
    grtMain->SetDefaultRowHeight(21);
    QFont skrift(QStringLiteral("Arial"));
    skrift.setPixelSize(13);
    grtMain->setFont(skrift);
    grtMain->SetKOVLookupObjectController(pocMain);
    // With auto commit off, typed figures wait in esMain until GemAendringer or a commit of the
    // session sends them.
    grtMain->SetKOVAutoCommit(false);
    grtMain->SetKOVEditable(true);
    grtMain->SetKOVMaintainEmptyLine(false);
    grtMain->SetKOVMultipleNewObjects(false);

    grtMain->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        HentVaerdi(Obj, Kolonne, Vaerdi);
    });
    grtMain->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi, TKOVError *&) {
        SaetVaerdi(Obj, Kolonne, Vaerdi);
    });
    grtMain->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = MaaRedigereLinier(); });
    grtMain->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        // The column arrives as text but holds its number, hence toInt here and in the callbacks
        // below.
        Tilladt = MaaRedigereCelle(AKLinieAf(Obj), Kolonne.toInt());
    });
    grtMain->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &KolonneNavn, QColor &Baggrund, QColor &Tekst) {
            TAfskrivningSpecifikationLinieStateCO *linie = AKLinieAf(Obj);
            if (!linie)
                return;
            const int kolonne = KolonneNavn.toInt();
            // Just the background depends on whether the cell is open; the text colour comes from
            // the line for figures and is fixed for the counter accounts.
            if (!MaaRedigereCelle(linie, kolonne))
                Baggrund = kIkkeRedigerbar;
            if (kolonne == KolTilbagefoersel)
                Tekst = AKFarve(linie->tilbagefoerselFarve());
            else if (kolonne == KolMellemResultat)
                Tekst = AKFarve(linie->mellemResultatFarve());
            else if (kolonne == KolKostpris)
                Tekst = AKFarve(linie->kostprisFarve());
            else if (kolonne == KolModkontoErhverv || kolonne == KolModkontoPrivat)
                Tekst = kAKModkonto;
            else if (kolonne >= KolFoersteMaaned)
                Tekst = AKFarve(
                    linie->GetPropertyByName(AKMaaned("maanedVardiFarveMd", kolonne - KolFoersteMaaned + 1)).toInt());
        });
    grtMain->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &, QFont &Skrift) {
        if (const TAfskrivningSpecifikationLinieStateCO *linie = AKLinieAf(Obj)) {
            Skrift.setBold(linie->fed());
            Skrift.setItalic(linie->kursiv());
        }
    });
    // In the month columns the line decides what a figure is: a share with two decimals, whole
    // years, a percentage, a number of months or a business type. The type is shown as text, so
    // its cell becomes a left-aligned string. Other lines keep the column's own format.
    grtMain->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &KolonneNavn, TObjectColumn *Kolonne) {
        const TAfskrivningSpecifikationLinieStateCO *linie = AKLinieAf(Obj);
        if (!linie || KolonneNavn.toInt() < KolFoersteMaaned)
            return;
        const auto format = [Kolonne](int Cifre, int Decimaler) {
            Kolonne->Digits = Cifre;
            Kolonne->Decimals = Decimaler;
            Kolonne->ThousandSep = false;
        };
        if (linie->solgtAndelLinie())
            format(3, 2);
        else if (linie->levetidAarLinie() || linie->erhvervsAndelLinie())
            format(3, 0);
        else if (linie->levetidMdrLinie())
            format(2, 0);
        else if (linie->erhvervsTypeLinie()) {
            Kolonne->ColType = tyString;
            Kolonne->ColAlignment = taLeftJustify;
        }
    });
}

// Finds a column by its place in the table of OpretKolonner. The position in the grid cannot be
// used, since it shifts when columns are hidden, and hidden columns lie in a list of their own
// that has to be searched too. Null when neither list has it.
TObjectColumn *TfmAnlaegsKartotek::KolonneNr(int Nr) const
{
    TObjectListColumns *kolonner = grtMain->KOVColumns();
    for (int i = 0; i < kolonner->Count(); ++i) {
        if (kolonner->GetItem(i)->DesignIndex == Nr)
            return kolonner->GetItem(i);
    }
    for (int i = 0; i < kolonner->GetHiddenCount(); ++i) {
        if (kolonner->GetHiddenItem(i)->DesignIndex == Nr)
            return kolonner->GetHiddenItem(i);
    }
    return nullptr;
}

// The number is the one used by the Kol constants, not the grid position; -1 when the cursor is in
// no known column.
int TfmAnlaegsKartotek::AktuelKolonneNr() const
{
    const TObjectColumn *k = grtMain->GetColumnByGridCol(grtMain->Col());
    return k ? k->DesignIndex : -1;
}

// Three conditions must hold together: the balance column is editable, the user has update access
// and the column is not locked. Before VisKonto has given a column the answer is no, and the owner
// is not asked.
bool TfmAnlaegsKartotek::MaaRedigereLinier() const
{
    if (!FAktivKolonne)
        return false;
    TfrmBudgetSuper *ejer = Ejer();
    return ejer->IsBalanceKolonneRedigerbar() && HarOpdateringsAdgang(QLatin1Char('E'), false)
        && !ejer->IsKolonneLaast(0);
}

// Adds the line's own protection to the general lock. Text and counter-account columns fall
// through to false and can therefore not be typed in.
bool TfmAnlaegsKartotek::MaaRedigereCelle(TAfskrivningSpecifikationLinieStateCO *Linie, int Kolonne) const
{
    if (!Linie || !MaaRedigereLinier())
        return false;
    switch (Kolonne) {
    case KolTilbagefoersel:
        return !Linie->tilbagefoerselSkrivebeskyttet();
    case KolMellemResultat:
        return !Linie->mellemResultatSkrivebeskyttet();
    case KolKostpris:
        return !Linie->kostprisSkrivebeskyttet();
    default:
        break;
    }
    if (Kolonne >= KolFoersteMaaned && Kolonne < KolonneAntal)
        return !Linie->GetPropertyByName(AKMaaned("maanedVardiSkrivebeskyttetMd", Kolonne - KolFoersteMaaned + 1))
                    .toBool();
    return false;
}

// Text and counter accounts are answered before the test for unfolded parents, so a parent keeps
// those while its figures disappear. An invalid QVariant gives an empty cell.
void TfmAnlaegsKartotek::HentVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) const
{
    TAfskrivningSpecifikationLinieStateCO *linie = AKLinieAf(Obj);
    if (!linie)
        return;
    if (Kolonne == KolLinietekst) {
        Vaerdi = linie->linietekst();
        return;
    }
    if (Kolonne == KolModkontoErhverv || Kolonne == KolModkontoPrivat) {
        const TQ27KontoNr *konto
            = Kolonne == KolModkontoErhverv ? linie->tmpModkontoErhverv() : linie->tmpModkontoPrivat();
        Vaerdi = konto && !konto->IsEmpty() ? konto->AsPresentation() : QString();
        return;
    }
    // An unfolded parent shows its figures in its children.
    const int node = grtMain->NodeIndex(linie);
    // A line that is not found among the nodes is treated like one without children.
    if (node >= 0) {
        const TNode *n = grtMain->nodeListe()->Items(node);
        if (n->HarBoern() && n->udfoldet) {
            Vaerdi = QVariant();
            return;
        }
    }
    double tal = 0;
    if (Kolonne == KolTilbagefoersel)
        tal = linie->tilbagefoersel();
    else if (Kolonne == KolMellemResultat)
        tal = linie->mellemResultat();
    else if (Kolonne == KolKostpris)
        tal = linie->kostpris();
    else if (Kolonne >= KolFoersteMaaned && Kolonne < KolonneAntal) {
        const int maaned = Kolonne - KolFoersteMaaned + 1;
        tal = linie->GetPropertyByName(AKMaaned("maanedVardiMd", maaned)).toDouble();
        if (linie->erhvervsTypeLinie()) {
            // A month without a name has no type to show. Without this test its value 0 would read
            // as "Anden virk 1".
            const bool navngivet = !linie->GetPropertyByName(AKMaaned("maanedNavnMd", maaned)).toString().isEmpty();
            Vaerdi = navngivet ? ErhvervsTypeKortTekst(int(tal)) : QString();
            return;
        }
        const bool betydendeNul = linie->GetPropertyByName(AKMaaned("maanedVardiMd", maaned, "BetydendeNul")).toBool();
        // A zero is shown when the server flags it as significant: 0 with the flag shows 0, while
        // 0 without it and the null markers leave the cell empty.
        Vaerdi = !AKTom(tal) || (betydendeNul && tal == 0) ? QVariant(tal) : QVariant();
        return;
    } else {
        return;
    }
    Vaerdi = AKTom(tal) ? QVariant() : QVariant(tal);
}

// Stores a typed figure as three properties: the value, a flag that it was typed and the colour
// for typed values. GemLinier later finds the line because esMain has tracked these changes.
void TfmAnlaegsKartotek::SaetVaerdi(TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi)
{
    TAfskrivningSpecifikationLinieStateCO *linie = AKLinieAf(Obj);
    if (!linie)
        return;
    QString egenskab;
    QString farve;
    QString tastet;
    if (Kolonne == KolTilbagefoersel) {
        egenskab = QStringLiteral("tilbagefoersel");
    } else if (Kolonne == KolMellemResultat) {
        egenskab = QStringLiteral("mellemResultat");
    } else if (Kolonne == KolKostpris) {
        egenskab = QStringLiteral("kostpris");
    } else if (Kolonne >= KolFoersteMaaned && Kolonne < KolonneAntal) {
        const int maaned = Kolonne - KolFoersteMaaned + 1;
        egenskab = AKMaaned("maanedVardiMd", maaned);
        // Months need all three names spelled out, as the number comes last in the colour:
        // "maanedVardiFarveMd3" beside "maanedVardiMd3Tastet".
        farve = AKMaaned("maanedVardiFarveMd", maaned);
        tastet = AKMaaned("maanedVardiMd", maaned, "Tastet");
    } else {
        return;
    }
    // For the other columns the names are formed from the property: "kostpris" gives
    // "kostprisFarve" and "kostprisTastet".
    if (farve.isEmpty()) {
        farve = egenskab + QStringLiteral("Farve");
        tastet = egenskab + QStringLiteral("Tastet");
    }
    const TKOVSessionScope session(esMain);
    // An emptied cell is stored as 0, and so is a null marker.
    const double tal = Vaerdi.toString().trimmed().isEmpty() ? 0.0 : Vaerdi.toDouble();
    linie->SetPropertyByName(egenskab, AKTom(tal) ? 0.0 : tal);
    linie->SetPropertyByName(tastet, true);
    linie->SetPropertyByName(farve, TastetFarve);
}

// Showing an account ------------------------------------------------------------------------------------------

void TfmAnlaegsKartotek::VisKonto(
    int KontoGrund, int KontoSpec, const QString &BudgetOpgaveID, TKolonneOpstillingStateCO *Kolonne)
{
    // GaaTilKonto sets this while it lets the owner change page, so a call that comes back here
    // from the page change does not load anything.
    if (FGenvisningUndertrykt)
        return;
    // The frame holds one reference on its column. The new one is taken before the old is
    // released, and the same column given again is left alone. Kolonne may be null.
    if (Kolonne != FAktivKolonne) {
        if (Kolonne)
            Kolonne->IncRefCount();
        TKOVForretningsKlasse::Free(FAktivKolonne);
        FAktivKolonne = Kolonne;
    }
    FBudgetOpgaveID = BudgetOpgaveID;
    // Account and specification become one number: 9900 and 12 give 990012. The search field
    // compares with it to avoid loading the account already shown.
    FSidsteKonto->SetAsInteger(KontoGrund * 100 + KontoSpec);
    HentLinier(KontoGrund, KontoSpec);
    reqInitVariabler->PostRequest(nullptr);
    FVisteKontoGrund = KontoGrund;
    FVisteKontoSpec = KontoSpec;
    FKontoVist = true;
    // Leaving the search field now starts no jump until a new digit is typed.
    FKontoTastet = false;
}

// Loads variables and lines for an account and puts them in place of the present ones. Without an
// account there is no server call: the grid becomes empty and FVariable null.
void TfmAnlaegsKartotek::HentLinier(int KontoGrund, int KontoSpec)
{
    // GemLinier closes this while it saves, so that a refresh in the meantime cannot replace the
    // lines being sent. The remembered account is left untouched as well.
    if (!FIndlaesningTilladt)
        return;
    FIndlaestGrund = KontoGrund;
    FIndlaestUnder = KontoSpec;
    Ejer()->ClearFejlPanel();

    std::unique_ptr<TKOVObjectList> linier;
    TAfskrivningVariableStateCO *variable = nullptr;
    std::unique_ptr<TMultiError> advarsler;
    if (KontoGrund > 0 || KontoSpec > 0) {
        TSystemKlasse *system = SystemKlasse();
        TKolonneOpstillingStateCO *kolonne = aktivKolonne();
        const int modul = Ejer()->aktueltModul();
        linier.reset(MedGenforsoeg([&] {
            TAfskrivningSpecifikationLinieStateCO *linie1 = nullptr;
            TAfskrivningSpecifikationLinieStateCO *linie2 = nullptr;
            TMultiError *spoergsmaal = nullptr;
            // The block may run more than once, so whatever an earlier attempt left in variable is
            // released first.
            TKOVForretningsKlasse::Free(variable);
            variable = nullptr;
            // Runs after the call whether it returned or threw. The two single lines are not used
            // here and are released; the messages move to advarsler, which outlives the attempt.
            const auto frigiv = qScopeGuard([&] {
                TKOVForretningsKlasse::Free(linie1);
                TKOVForretningsKlasse::Free(linie2);
                advarsler.reset(spoergsmaal);
            });
            return system->BudgetFacade()->listAfskrivningSpecifikation(system->aktueltMedlemSystemNummer(), kolonne,
                KontoGrund, KontoSpec, system->aktuelBudgetVersionNr(), modul, linie1, linie2, variable, spoergsmaal);
        }));
    }
    if (!linier)
        linier = std::make_unique<TKOVObjectList>();

    // The controller must point at the new object before the old one is released.
    pocAfskrivningVariable->SetObject(variable);
    TKOVForretningsKlasse::Free(FVariable);
    FVariable = variable;
    HuskVariable();

    for (int i = 0; i < linier->Count(); ++i) {
        if (auto *linie = AKLinieAf(linier->Objects(i))) {
            // Without this the indenting would be tracked as an edit, and GemAendringer would find
            // something to save right after a load.
            const auto ingenLog = ClientMemberCopy::UntrackedLoad(*linie);
            // Four spaces per level: level 2 gives eight, and a negative level gives none. The
            // text is trimmed first, so indentation already present does not add up.
            linie->Setlinietekst(
                QString(4 * std::max(linie->niveau(), 0), QLatin1Char(' ')) + linie->linietekst().trimmed());
        }
    }
    FMaanedsNavne.clear();
    if (linier->Count() > 0) {
        // The month names are taken from the first line and apply to the whole grid. With no lines
        // FMaanedsNavne stays empty and the old titles remain.
        TKOVForretningsKlasse *foerste = linier->Objects(0);
        for (int m = 1; m <= 12; ++m)
            FMaanedsNavne.append(foerste->GetPropertyByName(AKMaaned("maanedNavnMd", m)).toString());
        for (int m = 0; m < 12; ++m) {
            if (TObjectColumn *k = KolonneNr(KolFoersteMaaned + m))
                AKSaetTitel(k, FMaanedsNavne.at(m));
        }
    }
    // The tree is built and folded when the grid has no lines or nodes yet. Otherwise ReloadList
    // exchanges the lines, and the grid is not folded from here.
    if (!grtMain->listeAlle() || grtMain->listeAlle()->Count() == 0 || !grtMain->nodeListe()) {
        grtMain->SetlisteAlle(std::move(linier));
        grtMain->BuildNodes(std::make_unique<TAnlaegsKartotekNodeContainer>(), KolLinietekst);
        grtMain->CollapseAll();
    } else {
        grtMain->ReloadList(std::move(linier));
    }
    // The server's messages are shown while the months are hidden; with the months ticked they are
    // left out.
    if (advarsler && !cbVisMaaneder->isChecked()) {
        for (int i = 0; i < advarsler->Count(); ++i)
            Ejer()->VisFejlIPanel(advarsler->GetError(i), false);
    }
}

// Takes a copy of the values as loaded, which SaetTastetMarker compares with to see what was
// typed. Without variables the copy holds its defaults.
void TfmAnlaegsKartotek::HuskVariable()
{
    FIndlaest = {};
    if (!FVariable)
        return;
    FIndlaest.LevetidAar = FVariable->levetidAar();
    FIndlaest.LevetidMdr = FVariable->levetidMdr();
    FIndlaest.AfskrivningMdr = FVariable->afskrivningMdr();
    FIndlaest.SolgtAndel = FVariable->solgtAndel();
    FIndlaest.ErhvervsAndel = FVariable->erhvervsAndel();
    FIndlaest.VirksomhedsType = int(FVariable->virksomhedsType());
    FIndlaest.InvesteringsAktiv = FVariable->investeringsAktiv();
}

// On account 9900 specifications 0 to 49 and from 90 up show the business share: 9900/49 does,
// 9900/50 does not.
bool TfmAnlaegsKartotek::VisErhvervsAndel() const
{
    return FIndlaestGrund == 9900 && ((FIndlaestUnder >= 0 && FIndlaestUnder <= 49) || FIndlaestUnder >= 90);
}

// On 9900 this takes the range that VisErhvervsAndel leaves, 50 to 89, so the two are not shown
// together. On 9600 it starts at 90.
bool TfmAnlaegsKartotek::VisInvesteringsAktiv() const
{
    return (FIndlaestGrund == 9600 && FIndlaestUnder >= 90)
        || (FIndlaestGrund == 9900 && FIndlaestUnder >= 50 && FIndlaestUnder <= 89);
}

// May overlap with the investment box: 9900/60 shows both, 9600/85 just the type and 9600/95 both
// again.
bool TfmAnlaegsKartotek::VisErhvervsType() const
{
    const int g = FIndlaestGrund;
    return ((g == 9600 || g == 9650 || g == 9750) && FIndlaestUnder >= 80)
        || ((g == 9850 || g == 9900) && FIndlaestUnder >= 50);
}

// Brings locks, colours, visible fields, titles and account text in line with what HentLinier
// loaded. It is also called directly after a rollback and when the frame is emptied, so it must
// work with FVariable null.
void TfmAnlaegsKartotek::InitVariabler()
{
    TfrmBudgetSuper *ejer = Ejer();
    TAfskrivningVariableStateCO *v = FVariable;
    // Starts with the missing object: without variables all the fields are locked, whatever the v
    // && expressions below give.
    const bool grundLaast = !v || !ejer->IsBalanceKolonneRedigerbar() || ejer->IsKolonneLaast(0);
    const bool adgang = HarOpdateringsAdgang(QLatin1Char('E'), false);
    const auto laast = [&](bool Skrivebeskyttet) { return !adgang || grundLaast || Skrivebeskyttet; };

    const bool aarLaast = laast(v && v->levetidAarSkrivebeskyttet());
    const bool mdLaast = laast(v && v->levetidMdrSkrivebeskyttet());
    const bool solgtLaast = laast(v && v->solgtAndelSkrivebeskyttet());
    const bool erhvervLaast = laast(v && v->erhvervsAndelSkrivebeskyttet());
    const bool typeLaast = laast(v && v->virksomhedsTypeSkrivebeskyttet());
    const bool invLaast = laast(v && v->investeringsAktivSkrivebeskyttet());
    oedLevetidAar->setReadOnly(aarLaast);
    oedLevetidMd->setReadOnly(mdLaast);
    oedSolgtAndel->setReadOnly(solgtLaast);
    // Disabled by the general lock alone. Missing access or the field's own protection makes it
    // read-only but leaves it enabled.
    oedSolgtAndel->setEnabled(!grundLaast);
    oedErhvervsAndel->setReadOnly(erhvervLaast);
    cmbErhvervsType->setEnabled(!typeLaast);
    cbInvesteringsAktiv->setEnabled(!invLaast);

    // Green marks a value held fast by a correction, blue one the server calculates. The sold
    // share follows the colour sent with it instead.
    const auto stoppet = [](bool Stoppet) { return Stoppet ? kAKStoppet : kAKBeregnet; };
    AKSaetFarver(oedLevetidAar, aarLaast, stoppet(v && v->restlevetidStoppet()));
    AKSaetFarver(oedLevetidMd, mdLaast, stoppet(v && v->restlevetidStoppet()));
    AKSaetFarver(oedSolgtAndel, solgtLaast, v ? AKFarve(v->solgtAndelFarve()) : kAKBeregnet);
    AKSaetFarver(oedErhvervsAndel, erhvervLaast, stoppet(v && v->erhvervsandelStoppet()));
    AKSaetFarver(cmbErhvervsType, typeLaast, stoppet(v && v->erhvervstypeStoppet()));
    AKSaetTekstFarve(cbInvesteringsAktiv, stoppet(v && v->investeringAktivStoppet()));

    const bool erhverv = VisErhvervsAndel();
    const bool investering = VisInvesteringsAktiv();
    const bool type = VisErhvervsType();
    lbErhvervsAndel->setVisible(erhverv);
    oedErhvervsAndel->setVisible(erhverv);
    lbErhvervsAndelPct->setVisible(erhverv);
    panInvesteringAktiv->setVisible(investering);
    lbErhvervsType->setVisible(type);
    cmbErhvervsType->setVisible(type);

    if (TObjectColumn *k = KolonneNr(KolModkontoPrivat))
        AKSaetTitel(k, v && v->investeringsAktiv() ? QStringLiteral("Konto Inv.") : QStringLiteral("Konto privat"));
    // The heading is there when a share has been sold and is blank at 0. Without variables the
    // title stays as it is.
    if (TObjectColumn *k = KolonneNr(KolTilbagefoersel); k && v)
        AKSaetTitel(k, v->solgtAndel() != 0 ? QString::fromUtf8("Salg/tilbageførsel") : QString());

    // Cleared first, so that an unknown account or a failed lookup does not leave the previous
    // account's text standing.
    lbAKKontotekstSoeg->clear();
    QString tekst;
    if (FIndlaestGrund > 0 && FindKonto(FIndlaestGrund * 100 + FIndlaestUnder, &tekst))
        lbAKKontotekstSoeg->setText(tekst);

    // Visibility and titles are set before GenopbygGrid, which makes the grid read its columns
    // again. The variables are refreshed last.
    VisKontoKolonner();
    VisMaanedsKolonner();
    GenopbygGrid();
    pocAfskrivningVariable->RefreshObject();
}

// Looks an account up in the chart. False covers both an unknown number and a failed call, the
// latter with its error in the owner's panel. Tekst is set when the answer is true and may be null
// when just the existence matters.
bool TfmAnlaegsKartotek::FindKonto(int Konto, QString *Tekst)
{
    TSystemKlasse *system = SystemKlasse();
    const TTimeglas timeglas;
    const auto hentet = TfrmQ27::KaldOgVisFejl(Ejer()->fmErrorPanel,
        [&] {
            return MedGenforsoeg([&] {
                return system->kontoplanFacade()->hentKontoGennemlaest(QLatin1Char('E'), Konto,
                    system->aktuelKontoplan(), system->aktuelKredsnr(), system->aktueltMedlemSystemNummer());
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    if (!hentet)
        return false;
    TKontoStateCO *konto = *hentet;
    if (!konto)
        return false;
    if (Tekst)
        *Tekst = konto->tekstKontoplan();
    TKOVForretningsKlasse::Free(konto);
    return true;
}

// The second counter account needs the tick as well as an account that has a business share or an
// investment box; the first follows the tick alone.
void TfmAnlaegsKartotek::VisKontoKolonner()
{
    if (TObjectColumn *k = KolonneNr(KolModkontoErhverv))
        k->SetVisible(cbVisKonto->isChecked());
    if (TObjectColumn *k = KolonneNr(KolModkontoPrivat))
        k->SetVisible(cbVisKonto->isChecked() && (VisErhvervsAndel() || VisInvesteringsAktiv()));
}

void TfmAnlaegsKartotek::VisMaanedsKolonner()
{
    for (int m = 0; m < 12; ++m) {
        if (TObjectColumn *k = KolonneNr(KolFoersteMaaned + m)) {
            k->SetVisible(cbVisMaaneder->isChecked());
            // The names are missing after a load without lines, hence the test on the size.
            if (m < FMaanedsNavne.size())
                AKSaetTitel(k, FMaanedsNavne.at(m));
        }
    }
}

// Makes the grid read its columns again without moving the user: row, column and top row are noted
// before and set again after.
void TfmAnlaegsKartotek::GenopbygGrid()
{
    const int raekke = grtMain->Row();
    const int kolonne = grtMain->Col();
    const int top = grtMain->TopRow();
    grtMain->ReloadColumns();
    // Four columns stay in place when scrolling sideways, but not unless there are more than four.
    // With just the first four visible none is fixed; with the twelve months added there are 16
    // and four are fixed.
    grtMain->SetFixedCols(grtMain->ColCount() > 4 ? 4 : 0);
    grtMain->OpdaterVisning();
    grtMain->SetCurrentRow(raekke);
    grtMain->SetCurrentCol(kolonne);
    grtMain->SetTopRowChecked(top);
    grtMain->update();
}

// Saving ------------------------------------------------------------------------------------------------------

bool TfmAnlaegsKartotek::GemAendringer()
{
    // What the user typed last is not yet in the objects when the owner asks before closing or stepping on.
    if (FVariable)
        pocAfskrivningVariable->UpdateObject();
    // A cell the grid refuses stops the whole save, and the false answer tells the owner to stay
    // on the account. An empty grid has no cell to store.
    if (grtMain->listeViste() && grtMain->listeViste()->Count() > 0 && !grtMain->UpdateCurrentCell())
        return false;
    // The variables go first, and the lines are not sent if that failed. With nothing changed the
    // answer is true.
    bool resultat = true;
    if (esAfskrivningVariable->HasChanges())
        resultat = GemVariable(FIndlaestGrund, FIndlaestUnder);
    if (resultat && esMain->HasChanges())
        resultat = GemLinier(FIndlaestGrund, FIndlaestUnder);
    return resultat;
}

// Tells the server which variables the user has set. A value counts as typed when it differs from
// the copy in FIndlaest or when the session lists it as changed. Flags are set here and not
// cleared. FVariable must not be null.
void TfmAnlaegsKartotek::SaetTastetMarker()
{
    TAfskrivningVariableStateCO *v = FVariable;
    const auto saet = [&](const char *Egenskab, bool Tastet, void (TAfskrivningVariableStateCO::*Saet)(bool)) {
        if (Tastet || esAfskrivningVariable->IsPropertyChanged(v, QLatin1String(Egenskab)))
            (v->*Saet)(true);
    };
    saet("levetidAar", v->levetidAar() != FIndlaest.LevetidAar, &TAfskrivningVariableStateCO::SetlevetidAarTastet);
    saet("levetidMdr", v->levetidMdr() != FIndlaest.LevetidMdr, &TAfskrivningVariableStateCO::SetlevetidMdrTastet);
    saet("afskrivningMdr", v->afskrivningMdr() != FIndlaest.AfskrivningMdr,
        &TAfskrivningVariableStateCO::SetafskrivningMdrTastet);
    saet("solgtAndel", v->solgtAndel() != FIndlaest.SolgtAndel, &TAfskrivningVariableStateCO::SetsolgtAndelTastet);
    saet("erhvervsAndel", v->erhvervsAndel() != FIndlaest.ErhvervsAndel,
        &TAfskrivningVariableStateCO::SeterhvervsAndelTastet);
    saet("virksomhedsType", int(v->virksomhedsType()) != FIndlaest.VirksomhedsType,
        &TAfskrivningVariableStateCO::SetvirksomhedsTypeTastet);
    saet("investeringsAktiv", v->investeringsAktiv() != FIndlaest.InvesteringsAktiv,
        &TAfskrivningVariableStateCO::SetinvesteringsAktivTastet);
}

// Clears the flags untracked; tracked, they would count as new changes and the next GemAendringer
// would save again.
void TfmAnlaegsKartotek::NulstilTastetMarker()
{
    TAfskrivningVariableStateCO *v = FVariable;
    if (!v)
        return;
    const auto ingenLog = ClientMemberCopy::UntrackedLoad(*v);
    v->SetlevetidAarTastet(false);
    v->SetlevetidMdrTastet(false);
    v->SetafskrivningMdrTastet(false);
    v->SetsolgtAndelTastet(false);
    v->SeterhvervsAndelTastet(false);
    v->SetvirksomhedsTypeTastet(false);
    v->SetinvesteringsAktivTastet(false);
}

// Saves the variables for the given account. True also when there was nothing to save; false after
// an error or a declined question, and then the typed values are rolled back.
bool TfmAnlaegsKartotek::GemVariable(int KontoGrund, int KontoSpec)
{
    TAfskrivningVariableStateCO *v = FVariable;
    if (!v || !esAfskrivningVariable->HasChanges())
        return true;
    TfrmBudgetSuper *ejer = Ejer();
    ejer->ClearFejlPanel();
    {
        // The flags are set inside the session, so they belong to the same set of changes as the
        // values typed.
        const TKOVSessionScope session(esAfskrivningVariable);
        SaetTastetMarker();
    }
    TSystemKlasse *system = SystemKlasse();
    // The values go back first, then the flags, then the fields. InitVariabler ends it because it
    // replaces the colour for typed values with the ordinary ones.
    const auto rulTilbage = [&] {
        esAfskrivningVariable->Rollback();
        NulstilTastetMarker();
        pocAfskrivningVariable->RefreshObject();
        InitVariabler();
    };
    try {
        const TTimeglas timeglas;
        // The first call is made without confirmation. If the server answers with questions and
        // the user accepts them, the same object is sent again with Bekraeftet true.
        const auto gem = [&](bool Bekraeftet) {
            TMultiError *spoergsmaal = nullptr;
            system->BudgetFacade()->saveAfskrivningVariable(system->aktueltMedlemSystemNummer(), aktivKolonne(),
                KontoGrund, KontoSpec, system->aktuelBudgetVersionNr(), spoergsmaal, Bekraeftet, v);
            return std::unique_ptr<TMultiError>(spoergsmaal);
        };
        const std::unique_ptr<TMultiError> spoergsmaal = gem(false);
        if (spoergsmaal && spoergsmaal->Count() > 0) {
            if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal.get(), 0, kAKBekraeft)) {
                rulTilbage();
                return false;
            }
            gem(true);
        }
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = TfrmQ27::KaldetsFejl(E);
        if (fejl)
            ejer->VisFejlIPanel(fejl, true);
        rulTilbage();
        return false;
    }
    // With 0 here the search field accepts the same account number as a new one, so it can be
    // loaded again after the save.
    FSidsteKonto->SetAsInteger(0);
    esAfskrivningVariable->Commit();
    NulstilTastetMarker();
    // Comes after Commit and the clearing of the flags, so the owner's reaction finds no unsaved
    // variables here.
    ejer->anlaegskartotekSavedEvent();
    return true;
}

// Saves the changed lines for the given account. After an error or a declined question the changes
// stay in esMain and the grid gets the focus, unlike GemVariable, which rolls back.
bool TfmAnlaegsKartotek::GemLinier(int KontoGrund, int KontoSpec)
{
    if (!pocMain->CurrentObject() || !esMain->HasChanges())
        return true;
    TfrmBudgetSuper *ejer = Ejer();
    TBudgetFocusController *fokus
        = ejer->GetBalanceGrid() ? TBudgetFocusController::ForGrid(ejer->GetBalanceGrid()) : nullptr;
    // The balance grid's change delay is suspended during the save; the guard resumes it on each
    // way out. There may be no balance grid, hence the null tests.
    if (fokus)
        fokus->SuspenderAendringsForsinkelse();
    const auto genoptag = qScopeGuard([fokus] {
        if (fokus)
            fokus->GenoptagAendringsForsinkelse();
    });
    // Keeps HentLinier from exchanging the lines while they are being sent. Both fejlet and the
    // path after a completed save open it again, and must do so for later loads to work.
    FIndlaesningTilladt = false;
    const auto fejlet = [&] {
        grtMain->setFocus();
        FIndlaesningTilladt = true;
        return false;
    };

    TKOVList aendrede;
    // Gathers what the session has tracked, and the loop picks out the specification lines among
    // it.
    esMain->GatherChangedObjects(false, &aendrede);
    TKOVObjectList linier;
    for (TObject *o : aendrede) {
        if (auto *linie = dynamic_cast<TAfskrivningSpecifikationLinieStateCO *>(o))
            linier.Add(linie);
    }
    aendrede.Clear();
    // No references were taken for these lists, so they are emptied with Clear and the lines
    // remain the grid's.
    const auto slip = qScopeGuard([&linier] { linier.Clear(); });
    TSystemKlasse *system = SystemKlasse();
    try {
        const TTimeglas timeglas;
        const auto gem = [&](bool Bekraeftet) {
            TMultiError *spoergsmaal = nullptr;
            system->BudgetFacade()->saveAfskrivningSpecifikationer(system->aktueltMedlemSystemNummer(), aktivKolonne(),
                KontoGrund, KontoSpec, system->aktuelBudgetVersionNr(), &linier, spoergsmaal, Bekraeftet);
            return std::unique_ptr<TMultiError>(spoergsmaal);
        };
        const std::unique_ptr<TMultiError> spoergsmaal = gem(false);
        if (spoergsmaal && spoergsmaal->Count() > 0) {
            if (!TAdvarselFremviser::VisAdvarsler(spoergsmaal.get(), 0, kAKBekraeft))
                return fejlet();
            gem(true);
        }
    } catch (const EKOVSaveException &E) {
        if (const TKOVError *fejl = TfrmQ27::KaldetsFejl(E))
            ejer->VisFejlIPanel(fejl, true);
        return fejlet();
    }
    FIndlaesningTilladt = true;
    FSidsteKonto->SetAsInteger(0);
    // The server now holds the values, so the tracked changes are dropped. A Commit here would run
    // the post-commit handler, which is this method.
    esMain->Rollback();
    ejer->anlaegskartotekSavedEvent();
    if (fokus) {
        // The line is looked up by number after the owner has been told, instead of keeping a
        // pointer from before, because the balance may have been filled again.
        TQ27KontoNr konto;
        konto.SetAsInteger(KontoGrund * 100 + KontoSpec);
        if (TKOVForretningsKlasse *linie = fokus->FindLinie(&konto))
            fokus->FokuserLinie(linie);
    }
    return true;
}

// Search and jump ---------------------------------------------------------------------------------------------

void TfmAnlaegsKartotek::SoegKonto()
{
    // Returns the focus to the search field with its text marked on each way out, after a jump as
    // well as after an error.
    const auto fokuser = qScopeGuard([this] {
        if (Q27KontoNrEditSoeg->isEnabled() && Q27KontoNrEditSoeg->isVisible()) {
            Q27KontoNrEditSoeg->setFocus();
            Q27KontoNrEditSoeg->selectAll();
        }
    });
    int konto = 0;
    try {
        // An unreadable number throws here; its message is shown in the owner's panel and no jump
        // is made.
        konto = Q27KontoNrEditSoeg->GetKontoNr()->AsInteger();
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        Ejer()->VisFejlIPanel(fejl.get(), true);
        return;
    }
    GaaTilKonto(konto);
}

void TfmAnlaegsKartotek::GaaTilKonto(int Konto)
{
    TfrmBudgetSuper *ejer = Ejer();
    // When the account cannot be used, the frame is emptied: the controller lets go before the
    // variables are released, InitVariabler then locks the fields, and the tree is built on an
    // empty list.
    if (!TBudgetLiniestyringController::MarkerKontoAnvendt(ejer, objectName(), Konto)) {
        pocAfskrivningVariable->SetObject(nullptr);
        TKOVForretningsKlasse::Free(FVariable);
        FVariable = nullptr;
        InitVariabler();
        grtMain->SetlisteAlle(std::make_unique<TKOVObjectList>());
        grtMain->BuildNodes(std::make_unique<TAnlaegsKartotekNodeContainer>(), KolLinietekst);
        grtMain->OpdaterVisning();
        return;
    }
    FKontoTastet = false;
    // 990012 gives account 9900 here, and Konto % 100 gives specification 12 further down.
    const int grund = Konto / 100;
    TQ27TreeGrid *balance = ejer->GetBalanceGrid();
    const bool anlaeg = ejer->IsAnlaegsKartotekKonto(grund);
    int balanceKolonne = 0;
    if (anlaeg) {
        // Noted before the cursor moves, so that an asset account can be shown with the balance in
        // the same column as before.
        balanceKolonne = balance ? balance->Col() : 0;
        // An asset account must exist in the chart before the frame or the balance moves;
        // otherwise the present account stays on screen with the error.
        if (!FindKonto(Konto, nullptr)) {
            Q27KontoNrEditSoeg->setFocus();
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), ErrKontoUkendt, QString()));
            ejer->VisFejlIPanel(fejl.get(), true);
            return;
        }
    }
    if (!balance)
        return;
    TBudgetFocusController *fokus = TBudgetFocusController::ForGrid(balance);
    TQ27KontoNr konto;
    konto.SetAsInteger(Konto);
    TKOVForretningsKlasse *linie = fokus->FindLinie(&konto);
    // If the balance already has the line, an asset account is shown at once. If not, the owner
    // brings its page up to date and the line is looked up a second time.
    if (linie) {
        if (anlaeg)
            VisKonto(grund, Konto % 100, FBudgetOpgaveID, aktivKolonne());
    } else {
        // The page change may ask this frame to show itself again. VisKonto and Genvis return at
        // once while this is set, and the guard clears it even after an exception.
        FGenvisningUndertrykt = true;
        const auto tilbage = qScopeGuard([this] { FGenvisningUndertrykt = false; });
        ejer->OpdaterAktivSide(this);
        linie = fokus->FindLinie(&konto);
    }
    if (linie) {
        fokus->SuspenderAendringsForsinkelse();
        const auto genoptag = qScopeGuard([fokus] { fokus->GenoptagAendringsForsinkelse(); });
        fokus->FokuserLinie(linie);
    }
    // An asset account returns to the column noted above; other accounts go to the first column
    // that is not fixed.
    balance->SetCurrentCol(anlaeg ? balanceKolonne : balance->FixedCols());
}

// Settings, undo and corrections ------------------------------------------------------------------------------

void TfmAnlaegsKartotek::LaesIndstillinger()
{
    TSystemKlasse *system = SystemKlasse();
    // Without a member there is no one to read settings for, and both boxes keep their state.
    if (!system || !system->aktueltMedlem())
        return;
    FLaeserIndstillinger = true;
    const auto faerdig = qScopeGuard([this] { FLaeserIndstillinger = false; });
    const int systemNummer = system->aktueltMedlemSystemNummer();
    // Just the stored value 1 ticks the box; another value leaves it unticked.
    cbVisKonto->setChecked(MedGenforsoeg([&] {
        return system->stamoplysningerFacade()->readIntegerConfig(systemNummer, kAKVisKonto);
    }) == 1);
    cbVisMaaneder->setChecked(MedGenforsoeg([&] {
        return system->stamoplysningerFacade()->readIntegerConfig(systemNummer, kAKVisMaaneder);
    }) == 1);
}

// Stores a tick as 1 or 0. The answer tells the caller whether to rearrange the columns: false
// when the current row was refused, in which case nothing is written, and false while the settings
// are being read.
bool TfmAnlaegsKartotek::SkrivIndstilling(const QString &Noegle, bool Vaerdi)
{
    if (grtMain->listeViste() && grtMain->listeViste()->Count() > 0 && !grtMain->UpdateCurrentRow())
        return false;
    TSystemKlasse *system = SystemKlasse();
    if (system && system->aktueltMedlem()) {
        const int systemNummer = system->aktueltMedlemSystemNummer();
        MedGenforsoeg(
            [&] { system->stamoplysningerFacade()->writeIntegerConfig(systemNummer, Noegle, Vaerdi ? 1 : 0); });
    }
    return !FLaeserIndstillinger;
}

void TfmAnlaegsKartotek::cbVisKontoClick()
{
    if (!SkrivIndstilling(kAKVisKonto, cbVisKonto->isChecked()))
        return;
    VisKontoKolonner();
    GenopbygGrid();
}

void TfmAnlaegsKartotek::cbVisMaanederClick()
{
    if (!SkrivIndstilling(kAKVisMaaneder, cbVisMaaneder->isChecked()))
        return;
    VisMaanedsKolonner();
    GenopbygGrid();
    // HentLinier shows the server's messages depending on this tick, so those from the earlier
    // view are removed.
    Ejer()->ClearFejlPanel();
}

// Loads the account last fetched once more, from the server. It does nothing while GaaTilKonto is
// changing page.
void TfmAnlaegsKartotek::Genvis()
{
    if (FGenvisningUndertrykt)
        return;
    HentLinier(FIndlaestGrund, FIndlaestUnder);
    reqInitVariabler->PostRequest(nullptr);
    FKontoVist = true;
    FKontoTastet = false;
}

void TfmAnlaegsKartotek::pmFortrydClick()
{
    // The open cell is dropped first, so its text is not stored after the rollback. Both sessions
    // are then emptied before the reload puts the server's values on the screen.
    grtMain->CancelCellEdit();
    esAfskrivningVariable->Rollback();
    esMain->Rollback();
    Genvis();
}

// Asks FFokus, which eventFilter keeps, instead of the real focus, since an open menu may have
// that. Null means the grid or another control was last.
QWidget *TfmAnlaegsKartotek::VariabelFokus() const
{
    QWidget *f = FFokus.data();
    for (QWidget *felt : {static_cast<QWidget *>(oedLevetidAar), static_cast<QWidget *>(oedLevetidMd),
             static_cast<QWidget *>(oedSolgtAndel), static_cast<QWidget *>(oedErhvervsAndel),
             static_cast<QWidget *>(cmbErhvervsType), static_cast<QWidget *>(cbInvesteringsAktiv)}) {
        if (f == felt)
            return felt;
    }
    return nullptr;
}

// Decides whether the menu's delete action is open. A variable field with the focus goes first;
// otherwise the current line and column decide. The line kinds are tested in order, and the first
// group that fits gives the answer.
bool TfmAnlaegsKartotek::SletKorrektionerTilladt() const
{
    if (!FAktivKolonne || Ejer()->IsKolonneLaast(0))
        return false;
    if (QWidget *felt = VariabelFokus()) {
        const TAfskrivningVariableStateCO *v = FVariable;
        if (!v)
            return false;
        // A correction can be removed when the server reports the value as stopped and the field
        // is not protected. The sold share has no such report, so its protection alone decides.
        if (felt == oedLevetidAar)
            return v->restlevetidStoppet() && !v->levetidAarSkrivebeskyttet();
        if (felt == oedLevetidMd)
            return v->restlevetidStoppet() && !v->levetidMdrSkrivebeskyttet();
        if (felt == oedErhvervsAndel)
            return v->erhvervsandelStoppet() && !v->erhvervsAndelSkrivebeskyttet();
        if (felt == cmbErhvervsType)
            return v->erhvervstypeStoppet() && !v->virksomhedsTypeSkrivebeskyttet();
        if (felt == oedSolgtAndel)
            return !v->solgtAndelSkrivebeskyttet();
        return v->investeringAktivStoppet() && !v->investeringsAktivSkrivebeskyttet();
    }
    TAfskrivningSpecifikationLinieStateCO *l = AktuelLinie();
    if (!l)
        return false;
    const int kol = AktuelKolonneNr();
    // A column of -1, when there is none, is not a month.
    const bool maaned = kol >= KolFoersteMaaned && kol < KolonneAntal;
    const bool maanedAaben = maaned
        && !l->GetPropertyByName(AKMaaned("maanedVardiSkrivebeskyttetMd", kol - KolFoersteMaaned + 1)).toBool();
    // Scrap lines exclude the reversal, cost and counter-account columns; the others, months
    // included, follow the protection of the intermediate result.
    if (l->scrapKostprisLinie() || l->scrapOpskrivningLinie())
        return kol != KolTilbagefoersel && kol != KolKostpris && kol != KolModkontoErhverv && kol != KolModkontoPrivat
            && !l->mellemResultatSkrivebeskyttet();
    // For these lines the correction lies in a single month, so the cursor must be in an open
    // month column and the grid must have had the focus last.
    if ((l->solgtAndelLinie() || l->levetidAarLinie() || l->levetidMdrLinie() || l->erhvervsAndelLinie()
            || l->erhvervsTypeLinie())
        && FFokus == grtMain)
        return maanedAaben;
    if (l->primoLinie())
        return kol == KolKostpris && !l->kostprisSkrivebeskyttet();
    if (l->afskrivningAnskaffelsesSumLinie())
        return kol == KolMellemResultat;
    // Either the cost column or a month, each with its own protection.
    if (l->nedskrivningLinie() || l->opskrivningLinie())
        return (kol == KolKostpris && !l->kostprisSkrivebeskyttet()) || maanedAaben;
    return false;
}

void TfmAnlaegsKartotek::pmAnlaegsKartotekPopup()
{
    // Evaluated each time the menu opens, because focus, line and protection change between
    // openings.
    pmSletUdvalgteKorrektioner->setEnabled(SletKorrektionerTilladt());
}

// Runs a server call that removes corrections, then notifies the owner as after a save. RulTilbage
// drops variables typed and not yet saved. If the call throws, neither the rollback nor the notice
// happens.
void TfmAnlaegsKartotek::Korrektion(const std::function<void()> &Kald, bool RulTilbage)
{
    {
        const TTimeglas timeglas;
        Kald();
    }
    if (RulTilbage)
        esAfskrivningVariable->Rollback();
    FSidsteKonto->SetAsInteger(0);
    Ejer()->anlaegskartotekSavedEvent();
}

void TfmAnlaegsKartotek::pmSletUdvalgteKorrektionerClick()
{
    TSystemKlasse *system = SystemKlasse();
    TBudgetFacadeCO *facade = system->BudgetFacade();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int version = system->aktuelBudgetVersionNr();
    TKolonneOpstillingStateCO *kolonne = aktivKolonne();
    const int grund = FVisteKontoGrund;
    const int under = FVisteKontoSpec;
    // Each flag names one kind of value to release, in the order remaining life, business share,
    // type, scrap cost, scrap write-up and investment. Pending edits of the variables are rolled
    // back after the call.
    const auto stop = [&](bool Rest, bool Erhverv, bool Type, bool ScrapKost, bool ScrapOp, bool Inv) {
        Korrektion(
            [&] {
                facade->sletStoppedeFelter(
                    systemNummer, kolonne, grund, under, Rest, Erhverv, Type, ScrapKost, ScrapOp, Inv, version);
            },
            true);
    };

    // The same order of choice as in SletKorrektionerTilladt: a variable field with the focus goes
    // before the grid. The sold share is calculated again by the server, while the other fields
    // have their stop removed.
    if (QWidget *felt = VariabelFokus()) {
        if (felt == oedSolgtAndel) {
            Ejer()->ClearFejlPanel();
            Korrektion([&] { facade->beregnSolgtAndel(systemNummer, kolonne, grund, under, version); }, false);
        } else if (felt == oedLevetidAar || felt == oedLevetidMd) {
            stop(true, false, false, false, false, false);
        } else if (felt == oedErhvervsAndel) {
            stop(false, true, false, false, false, false);
        } else if (felt == cmbErhvervsType) {
            stop(false, false, true, false, false, false);
        } else {
            stop(false, false, false, false, false, true);
        }
        return;
    }
    TAfskrivningSpecifikationLinieStateCO *l = AktuelLinie();
    if (!l)
        return;
    const int kol = AktuelKolonneNr();
    const bool maaned = kol >= KolFoersteMaaned && kol < KolonneAntal;
    const auto maanedKorrektion = [&] {
        if (maaned) {
            // The line goes to the server with the flag of the chosen month set, which singles
            // that month out. Set untracked, the flag does not make esMain appear changed.
            const auto ingenLog = ClientMemberCopy::UntrackedLoad(*l);
            l->SetPropertyByName(AKMaaned("maanedVardiMd", kol - KolFoersteMaaned + 1, "Tastet"), true);
        }
        Korrektion(
            [&] {
                facade->sletKorrektionSolgtAndelOgScrapVardiMaaned(systemNummer, kolonne, grund, under, l, version);
            },
            false);
    };
    if ((l->solgtAndelLinie() || l->levetidAarLinie() || l->levetidMdrLinie() || l->erhvervsAndelLinie()
            || l->erhvervsTypeLinie())
        && FFokus == grtMain) {
        if (kol < 0)
            return;
        maanedKorrektion();
    }
    if (l->scrapKostprisLinie() || l->scrapOpskrivningLinie()) {
        if (kol < 0)
            return;
        // In a month column that month is corrected; in another column the stop on the scrap value
        // itself is released, for cost or write-up according to the line.
        if (maaned)
            maanedKorrektion();
        else
            stop(false, false, false, l->scrapKostprisLinie(), l->scrapOpskrivningLinie(), false);
    }
    if (l->primoLinie())
        Korrektion([&] { facade->sletKorrektionPrimo(systemNummer, kolonne, l, grund, under, version); }, true);
    if (l->afskrivningAnskaffelsesSumLinie())
        Korrektion(
            [&] { facade->sletKorrektionEfterpostering(systemNummer, kolonne, l, grund, under, version); }, true);
    if (l->nedskrivningLinie() || l->opskrivningLinie()) {
        if (kol < 0)
            return;
        // The same split as for scrap lines: a month is corrected alone, another column removes
        // the later posting.
        if (maaned)
            maanedKorrektion();
        else
            Korrektion(
                [&] { facade->sletKorrektionEfterpostering(systemNummer, kolonne, l, grund, under, version); }, true);
    }
}

// Keys and focus ----------------------------------------------------------------------------------------------

bool TfmAnlaegsKartotek::eventFilter(QObject *Watched, QEvent *Event)
{
    auto *felt = qobject_cast<QWidget *>(Watched);
    // A cell editor counts as the grid. The search field is left out, so FFokus still names the
    // last field or the grid while an account is being typed.
    if (Event->type() == QEvent::FocusIn && felt && felt != Q27KontoNrEditSoeg)
        FFokus = grtMain->isAncestorOf(felt) ? grtMain : felt;
    if (Watched == Q27KontoNrEditSoeg) {
        if (Event->type() == QEvent::KeyPress) {
            const auto *tast = static_cast<QKeyEvent *>(Event);
            if (tast->key() == Qt::Key_F4) {
                // What has been typed is saved before another account is picked; if that fails the
                // chart does not open. F4 is consumed in both cases.
                if (GemAendringer()) {
                    QString tekst;
                    std::unique_ptr<TQ27KontoNr> valgt(
                        TfrmKontoplanDialog::VaelgKontonummerOgTekst(Q27KontoNrEditSoeg->text(), true, tekst));
                    if (valgt && !valgt->IsEmpty()) {
                        FKontoTastet = true;
                        Q27KontoNrEditSoeg->GetKontoNr()->SetAsInteger(valgt->AsInteger());
                        Q27KontoNrEditSoeg->ShowValue();
                        const int konto = valgt->AsInteger();
                        // The account already shown is not loaded again, unless a save has zeroed
                        // FSidsteKonto.
                        if (konto > 0 && konto != FSidsteKonto->AsInteger())
                            GaaTilKonto(konto);
                    }
                }
                return true;
            }
            // Marks that a number has been typed. Just the digits do this, so moving through the
            // field with Tab starts no jump.
            if (tast->key() >= Qt::Key_0 && tast->key() <= Qt::Key_9)
                FKontoTastet = true;
        } else if (Event->type() == QEvent::FocusOut) {
            // After the edit has stored its own text.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Read when the queued call runs. A jump needs a number above 0, one that
                    // differs from the account shown, and a digit typed since the last display.
                    const int konto = Q27KontoNrEditSoeg->GetKontoNr()->AsInteger();
                    if (konto > 0 && konto != FSidsteKonto->AsInteger() && FKontoTastet)
                        GaaTilKonto(konto);
                },
                Qt::QueuedConnection);
        }
        // Events of the search field stop here, so Enter in it does not reach the save below.
        return TframeQ27::eventFilter(Watched, Event);
    }
    // Enter saves instead of moving on. In the grid the cell is stored first, and the event is
    // consumed whether or not the save succeeded.
    if (ErEnter(Event)) {
        if (Watched == grtMain || (felt && grtMain->isAncestorOf(felt)))
            grtMain->UpdateCurrentCell();
        GemAendringer();
        return true;
    }
    // The box is saved as soon as it is clicked. The filter sees the release before the box has
    // changed state, so the save is queued until the click has been handled.
    if (Watched == cbInvesteringsAktiv && Event->type() == QEvent::MouseButtonRelease) {
        const bool svar = TframeQ27::eventFilter(Watched, Event);
        QMetaObject::invokeMethod(
            this, [this] { GemAendringer(); }, Qt::QueuedConnection);
        return svar;
    }
    return TframeQ27::eventFilter(Watched, Event);
}
