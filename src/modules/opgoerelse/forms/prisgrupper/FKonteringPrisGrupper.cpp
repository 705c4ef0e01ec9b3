/*
 * Shows and edits posting rules in a grid, where a rule is found by an integer key made of its
 * account and formula. FHentning fetches and saves lines through the grid controller, which calls
 * the server with the district, system number and filter held by FValg. Edits gather in the
 * session esKonteringPrisgrupper; EfterCommit then saves the current rule and queues what has to
 * wait until the commit is over, such as new column headings. A position asked for during a fetch
 * is kept in FVentendeNoegle until Leveret settles it. UpdateControlStates gathers the conditions
 * for the menu items, and the actions refresh and test them before they change anything.
 */
#include "modules/opgoerelse/forms/prisgrupper/FKonteringPrisGrupper.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/prisgruppe/co/KonteringOverskriftStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/kontoplan/forms/dimensioner/DimensionsDialogFejl.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/prisgrupper/FPrisGrupper.h"
#include "modules/opgoerelse/forms/prisgrupper/FStopSletKontering.h"
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeFormler.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGruppeStartVaerdier.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGrupperSelectionController.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"

using namespace Q27Layout;

namespace {

const QString kKontoKolonne = QStringLiteral("kontoTQ27KontoNr");
// Cut from the property name in the cell colour callback, so that konto1TQ27KontoNr is passed on
// to FarvCelle as konto1 beside the full name.
const QString kKontonrEndelse = QStringLiteral("TQ27KontoNr");

// The seven account columns, whose values the chart of accounts can choose.
const QStringList kKontoKolonner
    = {QStringLiteral("kontoTQ27KontoNr"), QStringLiteral("konto1TQ27KontoNr"), QStringLiteral("konto2TQ27KontoNr"),
        QStringLiteral("fraGrundlag1TQ27KontoNr"), QStringLiteral("tilGrundlag1TQ27KontoNr"),
        QStringLiteral("fraGrundlag2TQ27KontoNr"), QStringLiteral("tilGrundlag2TQ27KontoNr")};

// The positions in kKontoKolonner are tied to the getters here, so a name that moves in the list
// must move here too. Other properties give null; Kontoplan can use the result directly because
// KontoplanTilladt has already limited the column to that list.
TQ27KontoNr *KonteringKontoNr(const TKonteringStateCO *Kontering, const QString &Egenskab)
{
    if (Egenskab == kKontoKolonner.at(0))
        return Kontering->kontoTQ27KontoNr();
    if (Egenskab == kKontoKolonner.at(1))
        return Kontering->konto1TQ27KontoNr();
    if (Egenskab == kKontoKolonner.at(2))
        return Kontering->konto2TQ27KontoNr();
    if (Egenskab == kKontoKolonner.at(3))
        return Kontering->fraGrundlag1TQ27KontoNr();
    if (Egenskab == kKontoKolonner.at(4))
        return Kontering->tilGrundlag1TQ27KontoNr();
    if (Egenskab == kKontoKolonner.at(5))
        return Kontering->fraGrundlag2TQ27KontoNr();
    if (Egenskab == kKontoKolonner.at(6))
        return Kontering->tilGrundlag2TQ27KontoNr();
    return nullptr;
}

TKonteringStateCO *SomKontering(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TKonteringStateCO *>(Obj);
}

// Both laesFraServer and gemPaaServer take their date from here, so the list and the saves go by
// the same day.
void SaetKonteringDato(TKOVDate &Dato)
{
    Dato.SetAsInteger(SystemKlasse()->opgaveValgTildato());
}

// The basic account, a blank and the two-digit sub-account.
QString KonteringKontoTekst(int Grundkonto, int Specifikation)
{
    // Basic account 1234 with sub-account 5 becomes "1234 05".
    return QStringLiteral("%1 %2").arg(Grundkonto).arg(Specifikation, 2, 10, QLatin1Char('0'));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Grid controller

bool TKonteringPrisGrupperGridController::erDublet(
    TKOVForretningsKlasse *NytObjekt, TKOVForretningsKlasse *Eksisterende)
{
    // Only the level is compared; account and formula, which make up the key, play no part here.
    // Rules of different levels are thus not duplicates of each other, and an object that is not a
    // rule is a duplicate of nothing.
    const TKonteringStateCO *ny = SomKontering(NytObjekt);
    const TKonteringStateCO *eksisterende = SomKontering(Eksisterende);
    return ny && eksisterende && ny->konteringNiv() == eksisterende->konteringNiv();
}

int TKonteringPrisGrupperGridController::KeyValue(TKOVForretningsKlasse *Obj)
{
    // The same key is used by GaaTilNoegle and Genindlaes to find a line, and DelNoegle splits it
    // again in laesFraServer. An object that is not a rule gets 0, the key that Genindlaes also
    // uses when there is no current rule.
    const TKonteringStateCO *kontering = SomKontering(Obj);
    return kontering ? LavNoegle(kontering->konto(), kontering->formel()) : 0;
}

TKOVObjectList *TKonteringPrisGrupperGridController::laesFraServer(int Noegle, bool Frem, int Antal)
{
    // The start is moved one step against the reading direction, so that the line with the key
    // itself lies inside the range asked for: key 500 is read forwards from 499 and backwards from
    // 501. Forwards from 0 stays at 0, so the key does not become negative.
    int start = Noegle;
    if (Frem && Noegle > 0)
        start = Noegle - 1;
    else if (!Frem)
        start = Noegle + 1;
    int konto = 0;
    int formel = 0;
    DelNoegle(start, konto, formel);
    TKOVDate dato;
    SaetKonteringDato(dato);
    const int kreds = FValg->Kreds();
    const int systemNummer = FValg->SystemNummer();
    const bool visAlle = FValg->VisAlle();
    TKOVObjectList *liste = MedGenforsoeg([&] {
        // Fetched inside the lambda, so that a repeated run asks SystemKlasse again and does not
        // hold on to the facade of the run before.
        const std::shared_ptr<TPrisgruppeFacadeCO> facade = SystemKlasse()->prisgruppeFacade();
        return facade->listKonteringer(Antal, formel, konto, Frem, kreds, systemNummer, &dato, visAlle);
    });
    // Sorted by the two parts of the key whichever way the page was read, so a page read backwards
    // has the same order as one read forwards. A null or empty list is returned as it came.
    if (liste && liste->Count() > 0) {
        liste->AddSortProperty(QStringLiteral("konto"), false);
        liste->AddSortProperty(QStringLiteral("formel"), false);
        liste->Sort();
    }
    return liste;
}

void TKonteringPrisGrupperGridController::gemPaaServer(TKOVForretningsKlasse *Obj)
{
    TKOVDate dato;
    SaetKonteringDato(dato);
    // The static cast rests on the grid holding only TKonteringStateCO objects, the class its
    // session was created for.
    auto *kontering = static_cast<TKonteringStateCO *>(Obj);
    const TTimeglas timeglas;
    MedGenforsoeg([&] {
        SystemKlasse()->prisgruppeFacade()->saveKontering(kontering, FValg->Kreds(), FValg->SystemNummer(), &dato);
    });
}

void TKonteringPrisGrupperGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    auto *kontering = static_cast<TKonteringStateCO *>(Obj);
    const TTimeglas timeglas;
    const std::shared_ptr<TPrisgruppeFacadeCO> facade = SystemKlasse()->prisgruppeFacade();
    // FValg tells how much goes with the line: this version, one sub-account or the whole basic
    // account. Unlike reading and saving, the deletion is not wrapped in MedGenforsoeg, so it is
    // sent once and a failure goes straight to the caller.
    switch (FValg->SletMaade()) {
    case SletVersion:
        facade->sletKonteringVersion(kontering, FValg->Kreds(), FValg->SystemNummer());
        break;
    case SletInterval: {
        // The last two digits of the account are the sub-account and the rest the basic account.
        // Account 123405 is sent as basic account 1234 with 5 as both ends of the interval, so
        // only that sub-account is covered.
        const int underkonto = kontering->konto() % 100;
        facade->sletKontering(kontering->formel(), kontering, kontering->konto() / 100, underkonto, underkonto);
        break;
    }
    case SletGrundkonto:
        facade->sletKonteringGrundkonto(kontering);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// The dialog

TfrmKonteringPrisGrupper::TfrmKonteringPrisGrupper(QWidget *Owner)
    : TfrmPrisGruppeDialog(Owner)
{
    setObjectName(QStringLiteral("frmKonteringPrisGrupper"));
    setWindowTitle(QStringLiteral("Kontering af prisgrupper"));
    setProperty("HelpContext", HelpContext);
    OpretSession<TKonteringStateCO>(
        esKonteringPrisgrupper, "esKonteringPrisgrupper", pocKontering, "pocKontering", reqKontering, "reqKontering");

    // Must come before Build, which places the menu bar and the toolbar created here.
    OpretMenuer();
    Build(this,
        Column(
            {
                Q27_CONTROL(tbKontering),
                Row({
                    Field(QStringLiteral("&Gå til indholdskonto"), Q27_CONTROL(edGaaTilIndholdsKonto).MinimumWidth(70)),
                    Field(QString::fromUtf8("G&å til konto"), Q27_CONTROL(edGaaTilKonto).MinimumWidth(70)),
                    Stretch(),
                    Q27_CONTROL(rbEjendom).Caption("Eje&ndom"),
                    Q27_CONTROL(rbKreds).Caption("&Kreds"),
                    Q27_CONTROL(rbLand).Caption("&Land"),
                    Spacing(24),
                    Q27_CONTROL(rbVisIBrug).Caption("Vis &i brug"),
                    Q27_CONTROL(rbVisAlle).Caption("Vis &alle"),
                }),
                Q27_CONTROL(grKonteringPrisgrupper).MinimumSize(1000, 300).Stretch(1),
                Q27_CONTROL(errPanel).Help(TfmErrorPanel::PanelHelpContext),
                Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default()}),
            })
            .MenuBar(mmKontering));
    edGaaTilIndholdsKonto->SetKOVCifre(6);
    edGaaTilKonto->SetKOVCifre(6);
    // The toolbar shares the actions of the menus, so UpdateControlStates switches the button and
    // the menu item in one go.
    tbKontering->addAction(mniNy);
    tbKontering->addAction(mniSletVersion);
    tbKontering->addAction(mniFortryd);
    tbKontering->addAction(mniOverskrift);
    tbKontering->addAction(mniFormler);
    TfmNiveauRamme::GrupperKnapper(this, {{rbEjendom, rbKreds, rbLand}, {rbVisIBrug, rbVisAlle}});
    rbVisAlle->setChecked(true);
    errPanel->SkjulPanel();
    OpretKolonner();

    ForbindGrid();

    FValg = std::make_unique<TPrisGrupperSelectionController>(this, [this] { Genindlaes(); });
    FValg->SetVisAlle(true, true);
    // The grid controller gets a bare pointer to FValg and reads it at each server call. FValg
    // must therefore exist first and live as long as the controller is in use.
    OpretHentning(
        QStringLiteral("KonteringPrisGrupper"), std::make_unique<TKonteringPrisGrupperGridController>(FValg.get()));

    TfmNiveauRamme::ForbindNiveauKnapper(this, rbLand, rbKreds, rbEjendom, [this](int Niveau) {
        FValg->SetAktueltNiveau(Niveau);
        UpdateControlStates();
    });
    connect(rbVisAlle, &QAbstractButton::clicked, this, [this] { FValg->SetVisAlle(true); });
    connect(rbVisIBrug, &QAbstractButton::clicked, this, [this] { FValg->SetVisAlle(false); });

    VaelgStartNiveau();
    // Gives the dialog a valid state at account 0. VisKonteringPrisGrupper calls Initialiser again
    // with the caller's account and message before the dialog is run.
    Initialiser(0, nullptr);
    SetFirstControl(grKonteringPrisgrupper);
    SaetGenindlaesning([this] { Genindlaes(); });
}

TfrmKonteringPrisGrupper::~TfrmKonteringPrisGrupper()
{
    // The signal comes from qApp, which outlives the dialog, and its lambda reads the grid and the
    // search fields. Without this, a change of focus during the destruction could run it on a
    // dialog that is half gone.
    disconnect(FFokusForbindelse);
    FrigivListe();
}

void TfrmKonteringPrisGrupper::OpretMenuer()
{
    mmKontering = new QMenuBar(this);
    mmKontering->setObjectName(QStringLiteral("mmKontering"));
    const TKontoKoblingMenuer menuer(this, mmKontering);
    menuer.Menu("mniMenu", QStringLiteral("&Menu"))->menuAction()->setEnabled(false);
    QMenu *rediger = menuer.Menu("mniRediger", QStringLiteral("&Rediger"));
    OpretNy(rediger);
    OpretKopi(rediger, QStringLiteral("Kopi"));
    mniStopSammenhaeng = Handling(this, "mniStopSammenhaeng")
                             .Dialog()
                             .Caption(QString::fromUtf8("STOP sammenhæng"))
                             .Menu(rediger)
                             .Kald([this] { StopSammenhaeng(); });
    mniSletSammenhaeng = Handling(this, "mniSletSammenhaeng")
                             .Dialog()
                             .Caption(QString::fromUtf8("Slet sammenhæng"))
                             .Menu(rediger)
                             .Kald([this] { SletSammenhaeng(); });
    OpretFortrydOgVis(
        menuer, rediger, [this] { SletVersionKlik(); }, [this] { HentOverskrifter(); },
        [this](bool Vis) { tbKontering->setVisible(Vis); });
    QMenu *funktioner = menuer.Menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .Kald([] { TQ27Lommeregner::VisLommeregner(); });
    mniPrisgruppe = Handling(this, "mniPrisgruppe")
                        .Dialog()
                        .Caption(QStringLiteral("&Prisgruppe..."))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_P))
                        .Menu(funktioner)
                        .Kald([this] { Prisgruppe(); });
    // Stays off until Leveret reports the first window of lines.
    mniPrisgruppe->setEnabled(false);
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .Kald([this] { Kontoplan(); });
    mniFormler
        = Handling(this, "mniFormler").Dialog().Caption(QStringLiteral("&Formler")).Menu(funktioner).Kald([this] {
              Formler();
          });
    OpretOpsaetningOgHjaelp(
        menuer, HelpContext, "mniHjaelpKonteringPrisgrupper", QString::fromUtf8("H&jælp til Kontering af prisgrupper"));
    tbKontering = new QToolBar(this);

    // Where the focus is decides whether the chart of accounts has anything to choose for.
    FFokusForbindelse = connect(qApp, &QApplication::focusChanged, this, [this] {
        if (mniKontoplan)
            mniKontoplan->setEnabled(KontoplanTilladt());
    });
}

bool TfrmKonteringPrisGrupper::KontoplanTilladt() const
{
    // On the grid the current column decides, and no current column means no. Elsewhere only the
    // two search fields count.
    if (grKonteringPrisgrupper->HarFokus()) {
        const TObjectColumn *kolonne = grKonteringPrisgrupper->GetCurrentColumn();
        return kolonne && kKontoKolonner.contains(kolonne->PropertyName);
    }
    return edGaaTilKonto->hasFocus() || edGaaTilIndholdsKonto->hasFocus();
}

void TfrmKonteringPrisGrupper::Kontoplan()
{
    // Tested again although the menu item follows the focus, because F4 in FormKeyDown and the
    // callbacks of the account columns come here without passing the item.
    if (!KontoplanTilladt() || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    errPanel->RydFejl();
    if (!grKonteringPrisgrupper->HarFokus()) {
        // Noted before the chart of accounts opens, since the dialog takes the focus away from the
        // field.
        const bool gaaTilKonto = edGaaTilKonto->hasFocus();
        TQ27NumEdit *felt = gaaTilKonto ? edGaaTilKonto : edGaaTilIndholdsKonto;
        const std::unique_ptr<TQ27KontoNr> konto(
            TModulDialoger::Kontoplan().VaelgKontonummer(felt->text().trimmed(), edGaaTilKonto->isEnabled()));
        if (konto && gaaTilKonto) {
            edGaaTilKonto->setText(QString::number(konto->AsInteger()));
            edGaaTilKonto->setFocus();
        }
        return;
    }
    TKonteringStateCO *kontering = AktuelKontering();
    const QString egenskab = grKonteringPrisgrupper->GetCurrentColumn()->PropertyName;
    // The chart of accounts opens also for a cell that may not be edited, with ret telling it so.
    // Whatever it returns in that case is dropped by the test below.
    const bool ret = kontering && MaaRedigere(kontering, egenskab);
    const std::unique_ptr<TQ27KontoNr> konto(
        TModulDialoger::Kontoplan().VaelgKontonummer(grKonteringPrisgrupper->GetKolonneTekst(egenskab).trimmed(), ret));
    if (!konto || !ret)
        return;
    // The rule keeps its own account object and has the chosen number assigned to it; konto itself
    // is freed on return.
    grKonteringPrisgrupper->SaetValgtVaerdi(
        esKonteringPrisgrupper, egenskab, [&] { KonteringKontoNr(kontering, egenskab)->Assign(konto.get()); });
    errPanel->RydFejl();
}

void TfrmKonteringPrisGrupper::OpretKolonner()
{
    // The property names tie the columns to the rest of the dialog: MaaRedigere, KonteringKontoNr,
    // the column headings and the searches with FindColumnByProperty go by them. A name changed
    // here has to be changed there too, whereas the order of the columns is free.
    static const TQ27Kolonne kolonner[] = {
        {"Vis", "", "visKode", tyString, 32, 1, 0, 0, taLeftJustify, true},
        {"A/P", "", "iBrug", tyString, 32, 1, 0, 0, taLeftJustify, true},
        {"Beregn", "Kon&to", "kontoTQ27KontoNr", tyEmbedded, 70, 10, 0, 0, taLeftJustify, true},
        {"Kontotekst", "", "kontoTekst", tyString, 150, 20},
        {"Formel", "Nr.", "formel", tyInteger, 45, 3, 3, 0, taRightJustify, true},
        {"Prisgruppe", "Nr.", "prisgruppeNummer", tyInteger, 70, 7, 6, 0, taRightJustify, true, true, true},
        {"Prisgruppe tekst", "", "prisgruppeTekst", tyString, 150, 20},
        {"R", "", "danType", tyString, 28, 1, 0, 0, taLeftJustify, true},
        {"Konto 1", "Konto", "konto1TQ27KontoNr", tyEmbedded, 70, 10, 0, 0, taLeftJustify, true},
        {"Konto 2", "Konto", "konto2TQ27KontoNr", tyEmbedded, 70, 10, 0, 0, taLeftJustify, true},
        {"Grundlag 1", "Fra", "fraGrundlag1TQ27KontoNr", tyEmbedded, 70, 10, 0, 0, taLeftJustify, true},
        {"Grundlag 1", "Til", "tilGrundlag1TQ27KontoNr", tyEmbedded, 70, 10, 0, 0, taLeftJustify, true},
        {"Grundlag 2", "Fra", "fraGrundlag2TQ27KontoNr", tyEmbedded, 70, 10, 0, 0, taLeftJustify, true},
        {"Grundlag 2", "Til", "tilGrundlag2TQ27KontoNr", tyEmbedded, 70, 10, 0, 0, taLeftJustify, true},
        {"Gyldighedsdato", "Fra", "fraDato", tyDate, 74, 10, 0, 0, taLeftJustify, true},
        {"-", "Til", "tilDato", tyDate, 74, 10, 0, 0, taLeftJustify, true},
        {"Ajourført", "Af", "ajourfoertInitialer", tyString, 50, 6},
        {"-", "Dato", "ajourfoertDato", tyDate, 74},
    };
    TQ27Grid *grid = grKonteringPrisgrupper;
    OpsaetKolonner(grid, kolonner);
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *Obj, bool &Tilladt) {
        const TKonteringStateCO *kontering = SomKontering(Obj);
        // With limited access the user may edit an unsaved rule and the rules of the account the
        // dialog was opened at, and no others. MaaRedigere holds the rules for the separate
        // columns.
        if (FBegraensetAdgang)
            Tilladt = !kontering || TKOVCorbaObject::IsNewID(kontering) || kontering->konto() == FStartKonto;
        else
            Tilladt = LandmandOpdateringsAdgang();
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            QString vaerdi = Egenskab;
            if (vaerdi.endsWith(kKontonrEndelse))
                vaerdi.chop(kKontonrEndelse.size());
            FarvCelle(Obj, Egenskab, vaerdi, Baggrund, Tekst);
        });
    // A new rule belongs to the level chosen at the moment it is created. SletVersionKlik later
    // compares that level with the one chosen then.
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (TKonteringStateCO *kontering = SomKontering(Obj))
            kontering->SetkonteringNiv(FValg->NiveauTegn());
    });
    IndlaesKolonner();
    grid->SetKOVMaintainEmptyLine(false);
    for (const QString &kolonne : kKontoKolonner)
        grid->RegistrerVisMulighed(kolonne, [this](TVisMulighederController *) { Kontoplan(); });
}

int TfrmKonteringPrisGrupper::VisKonteringPrisGrupper(
    QWidget *Owner, int StartKonto, int SkriveAdgang, const TKOVError *StartMeddelelse)
{
    const std::unique_ptr<TfrmKonteringPrisGrupper> dialog(TfrmQ27Dialog::Create<TfrmKonteringPrisGrupper>(Owner));
    // The value -1 leaves the dialog's own write access in place. Another value must be set before
    // Initialiser, which works out the limited access from GetSkriveAdgang.
    if (SkriveAdgang != -1)
        dialog->FSkriveAdgang = SkriveAdgang;
    dialog->Initialiser(StartKonto, StartMeddelelse);
    return dialog->exec();
}

void TfrmKonteringPrisGrupper::Initialiser(int StartKonto, const TKOVError *StartMeddelelse)
{
    FStartKonto = StartKonto;
    if (StartKonto != 0)
        edGaaTilKonto->setText(QString::number(StartKonto));
    // Formula 0 asks for the start of the account and not for one particular rule.
    GaaTilNoegle(TKonteringPrisGrupperGridController::LavNoegle(StartKonto, 0));
    const int type = SystemKlasse()->aktuelBrugertype();
    // Limited access covers user types from 31 up to the write access. If the write access were
    // 40, type 35 would be limited while types 12 and 45 would not; with a write access below 31
    // it applies to nobody.
    FBegraensetAdgang = type >= 31 && type <= GetSkriveAdgang();
    // The dialog needs its own copy, because the message is not shown until Leveret reports that
    // the first fetch is over.
    FStartMeddelelse.reset(StartMeddelelse ? StartMeddelelse->Clone() : nullptr);
    FFoersteHentning = true;
}

TKonteringStateCO *TfrmKonteringPrisGrupper::AktuelKontering() const
{
    return SomKontering(pocKontering->CurrentObject());
}

bool TfrmKonteringPrisGrupper::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    // The columns are set up in the constructor before FValg is created; until then nothing may be
    // edited.
    if (!FValg || !HarOpdateringsAdgang(FValg->NiveauTegn(), false))
        return false;
    static const char *const kAldrig[]
        = {"kontoTekst", "prisgruppeTekst", "fraDato", "ajourfoertDato", "ajourfoertInitialer"};
    for (const char *navn : kAldrig) {
        if (Egenskab == QLatin1String(navn))
            return false;
    }
    // Account and formula form the key of the rule, so they can be entered only while the rule is
    // unsaved. A new object or none at all counts as not saved here.
    const bool gemt = Obj && !TKOVCorbaObject::IsNewID(Obj);
    if ((Egenskab == kKontoKolonne || Egenskab == QLatin1String("formel")) && gemt)
        return false;
    if (Egenskab == QLatin1String("tilDato") && FValg->AktueltNiveau() == KontoKoblingNiveau::Land)
        return false;
    if (Egenskab == QLatin1String("prisgruppeNummer") && gemt && FBegraensetAdgang)
        return false;
    return true;
}

void TfrmKonteringPrisGrupper::GaaTilNoegle(int Noegle)
{
    // While a fetch is under way the position may not be reachable yet, so it is also remembered
    // for Leveret to try again. As long as it is remembered, both deletions refuse to start.
    // FSider is null once the whole list has been read, and then nothing is kept.
    if (FSider && FSider->henter())
        FVentendeNoegle = Noegle;
    FHentning->gaaTilLinie(Noegle);
}

void TfrmKonteringPrisGrupper::Genindlaes()
{
    // FValg gets this function as its callback before FHentning is created, so an early call has
    // nothing to reload.
    if (!FHentning)
        return;
    const TTimeglas timeglas;
    const TKonteringStateCO *kontering = AktuelKontering();
    KaldOgVisFejl(errPanel,
        [&] {
            // The key of the current rule keeps the user on the same account and formula after the
            // reload; without a current rule the list is read from key 0.
            FHentning->genlaesLinie(TIntegerGKItem(kontering
                    ? TKonteringPrisGrupperGridController::LavNoegle(kontering->konto(), kontering->formel())
                    : 0));
        },
        {.Ryd = true, .KastUdenFejl = false});
    grKonteringPrisgrupper->SetKOVMaintainEmptyLine(false);
    UpdateControlStates();
}

void TfrmKonteringPrisGrupper::Leveret(int Art)
{
    if (Art == TThreadFetchGridController::NytVindue) {
        // The first fetch is over once no later one (a start position) is still under way.
        if (FFoersteHentning && !FSider->henter()) {
            FFoersteHentning = false;
            // Left to the event loop, so that the headings are not fetched before this delivery
            // has returned.
            QTimer::singleShot(0, this, [this] { HentOverskrifter(); });
            if (FStartMeddelelse) {
                errPanel->VisFejlOgPanel(FStartMeddelelse.get(), TfmErrorPanel::tyAdvarsel, false);
                // Marks the start message as one that does not block; otherwise
                // UpdateControlStates would keep deletion and copying off while it is shown.
                FOverskriftFejl = true;
            }
        }
        const int aktuel = grKonteringPrisgrupper->Row() - grKonteringPrisgrupper->FixedRows();
        // A current line that is not the last counts as the position reached, and the remembered
        // key is dropped. On the last line it is kept: of ten lines, index 4 drops it and index 9
        // does not, as the line sought may still lie further on.
        if (aktuel < grKonteringPrisgrupper->GetObjectList()->Count() - 1)
            FVentendeNoegle = -1;
        mniPrisgruppe->setEnabled(true);
    } else if (Art == TThreadFetchGridController::RaekkerFoer && FVentendeNoegle >= 0) {
        // Lines have been put in front of those already there, so the remembered position is asked
        // for once more.
        FHentning->gaaTilLinie(FVentendeNoegle);
    }
    UpdateControlStates();
}

void TfrmKonteringPrisGrupper::HentOverskrifter()
{
    // An edited row is finished first. If that is refused, the headings stay as they are and the
    // user stays on the row.
    if (!grKonteringPrisgrupper->UpdateCurrentRow())
        return;
    const TKonteringStateCO *kontering = AktuelKontering();
    int konto = kontering ? kontering->konto() : 0;
    int formel = kontering ? kontering->formel() : 0;
    // EfterCommit leaves the account and formula of a newly saved rule here, since another row may
    // be current by the time this runs. They are used once; -1 means that there is nothing
    // waiting.
    if (FOverskriftKonto >= 0) {
        konto = FOverskriftKonto;
        formel = FOverskriftFormel;
        FOverskriftKonto = -1;
    }
    TKonteringOverskriftStateCO *overskrift = nullptr;
    if (!KaldOgVisFejl(errPanel,
            [&] {
                overskrift = MedGenforsoeg(
                    [&] { return SystemKlasse()->prisgruppeFacade()->hentKonteringOverskrift(formel, konto); });
            },
            {.Ryd = true, .KastUdenFejl = false})) {
        // Headings that could not be read are no hindrance to working with the rules, so this
        // error is marked as not blocking.
        FOverskriftFejl = true;
        return;
    }
    if (!overskrift)
        return;
    const auto frigiv = qScopeGuard([overskrift] { TKOVForretningsKlasse::Free(overskrift); });
    const TQ27KolonneOverskrift overskrifter[] = {
        {"konto1TQ27KontoNr", overskrift->konto1Linie1(), overskrift->konto1Linie2()},
        {"konto2TQ27KontoNr", overskrift->konto2Linie1(), overskrift->konto2Linie2()},
        {"fraGrundlag1TQ27KontoNr", overskrift->grundlagFra1Linie1(), overskrift->grundlagFra1Linie2()},
        {"tilGrundlag1TQ27KontoNr", overskrift->grundlagTil1Linie1(), overskrift->grundlagTil1Linie2()},
        {"fraGrundlag2TQ27KontoNr", overskrift->grundlagFra2Linie1(), overskrift->grundlagFra2Linie2()},
        {"tilGrundlag2TQ27KontoNr", overskrift->grundlagTil2Linie1(), overskrift->grundlagTil2Linie2()},
    };
    SaetKolonneOverskrifter(grKonteringPrisgrupper, overskrifter);
}

void TfrmKonteringPrisGrupper::EfterCommit()
{
    TKonteringStateCO *kontering = AktuelKontering();
    if (!kontering)
        return;
    // Noted before the save, after which the rule may no longer carry a new ID.
    const bool ny = TKOVCorbaObject::IsNewID(kontering);
    RydFejl();
    esKonteringPrisgrupper->Start();
    // A rule whose price group no district or property sets goes to the server with group 0 for none.
    const QChar niveau = kontering->prisgruppeNummerNiv();
    if (niveau != u'E' && niveau != u'K' && kontering->prisgruppeNummer() == KOVEmptyValue::Integer)
        kontering->SetprisgruppeNummer(0);
    esKonteringPrisgrupper->Stop();
    const bool visAendret = esKonteringPrisgrupper->IsPropertyChanged(kontering, QStringLiteral("visKode"));
    bool flyttet = false;
    // A false answer is turned into a refusal on the account column. The flag flyttet tells that
    // the line has got another place in the list, which is dealt with at the end.
    if (!FHentning->gemLinie(kontering, flyttet))
        DimensionsDialog::AfvisDublet(kontering, kKontoKolonne, FejlAfvist);
    if (visAendret)
        GaaTilNoegle(TKonteringPrisGrupperGridController::LavNoegle(kontering->konto(), kontering->formel()));
    if (!kontering->Error() && ny) {
        FOverskriftKonto = kontering->konto();
        FOverskriftFormel = kontering->formel();
        // HentOverskrifter begins by updating the current row, which must not happen in the middle
        // of this commit, so it waits for the event loop.
        QTimer::singleShot(0, this, [this] { HentOverskrifter(); });
    }
    // Several messages on the rule are shown as warnings. FBevarFejl marks them as not blocking,
    // so UpdateControlStates leaves deletion and copying open.
    if (auto *advarsler = dynamic_cast<TMultiError *>(kontering->Error())) {
        esKonteringPrisgrupper->DoHandleError(kontering, advarsler);
        FBevarFejl = true;
    }
    // Posted and not carried out here, so that the grid does not change its current row while the
    // commit is still running.
    if (flyttet)
        reqKontering->PostRequest(new TNewPositionRequest(grKonteringPrisgrupper, false, kontering));
    UpdateControlStates();
}

void TfrmKonteringPrisGrupper::RydFejl()
{
    TfrmPrisGruppeDialog::RydFejl();
    // The mark belongs to the error being cleared. Left standing, it would make the next error in
    // the panel count as not blocking.
    FOverskriftFejl = false;
}

void TfrmKonteringPrisGrupper::SletVersionKlik()
{
    // The enabled state of the menu item carries the conditions for deleting, so it is brought up
    // to date before it is tested.
    UpdateControlStates();
    TKonteringStateCO *kontering = AktuelKontering();
    // While a position is still waiting, the current rule may not be the one the user asked for,
    // so nothing is deleted.
    if (!kontering || !mniSletVersion->isEnabled() || FVentendeNoegle >= 0)
        return;
    // The list can hold rules from other levels than the one chosen; a version is deleted only at
    // its own level.
    if (kontering->konteringNiv() != FValg->NiveauTegn()) {
        TfrmQ27::VisFejl(errPanel, FejlAndetNiveau);
        QApplication::beep();
        return;
    }
    const int konto = kontering->konto();
    if (!Spoerg(SpoergSletVersion,
            {DatoTekst(kontering->fraDato()), DatoTekst(kontering->tilDato()),
                KonteringKontoTekst(konto / 100, konto % 100), QString::number(kontering->formel())}))
        return;
    SletRaekke(kontering, TKonteringPrisGrupperGridController::SletVersion);
}

void TfrmKonteringPrisGrupper::StopSammenhaeng()
{
    UpdateControlStates();
    TKonteringStateCO *kontering = AktuelKontering();
    if (!kontering || !mniStopSammenhaeng->isEnabled())
        return;
    const int grundkonto = kontering->konto() / 100;
    // Both ends start at the rule's own sub-account and are handed to the dialog, where the user
    // chooses the interval. The question that follows and the server call use the values as they
    // stand after it.
    int fra = kontering->konto() % 100;
    int til = fra;
    const int formel = kontering->formel();
    const QString slut = OpgaveSlutTekst();
    const std::unique_ptr<TKOVError> meddelelse(TKOVError::CreateFmt(
        QString(), MeddelStop, QString(), {KonteringKontoTekst(grundkonto, fra), QString::number(formel), slut}));
    if (TfrmStopSletKontering::VisStopSletKontering(
            this, meddelelse.get(), TfrmStopSletKontering::ModeStop, fra, til, grundkonto)
        != Q27ModalResult::mrOk)
        return;
    if (!Spoerg(SpoergStop,
            {KonteringKontoTekst(grundkonto, fra), KonteringKontoTekst(grundkonto, til), QString::number(formel),
                slut}))
        return;
    errPanel->RydFejl();
    if (!KaldOgVisFejl(errPanel,
            [&] {
                const TTimeglas timeglas;
                // A rule without a start date is sent with 0 as its date.
                const TKOVDate *fraDato = kontering->fraDato();
                SystemKlasse()->prisgruppeFacade()->stopKontering(formel, fraDato ? fraDato->AsInteger() : 0, kontering,
                    grundkonto, fra, til, SystemKlasse()->opgaveValgTildato());
            },
            {.Ryd = true, .KastUdenFejl = false})) {
        UpdateControlStates();
        return;
    }
    // The reload lands on the first sub-account of the interval: basic account 1234 and fra 5 give
    // account 123405 again, with the formula unchanged.
    FHentning->genlaesLinie(
        TIntegerGKItem(TKonteringPrisGrupperGridController::LavNoegle(grundkonto * 100 + fra, formel)));
    UpdateControlStates();
}

void TfrmKonteringPrisGrupper::SletSammenhaeng()
{
    UpdateControlStates();
    TKonteringStateCO *kontering = AktuelKontering();
    if (!kontering || !mniSletSammenhaeng->isEnabled() || FVentendeNoegle >= 0)
        return;
    const int grundkonto = kontering->konto() / 100;
    const int formel = kontering->formel();
    const std::optional<bool> flere = LaesOgVisFejl(errPanel,
        [&] { return SystemKlasse()->prisgruppeFacade()->findesFlereKonteringerKontogrund(kontering); },
        {.Ryd = true, .KastUdenFejl = false});
    // Empty when the server call failed; the error is then already in the panel, and nothing is
    // deleted on an unknown answer.
    if (!flere)
        return;
    // False where the user called the deletion off.
    const std::optional<bool> videre = KaldOgVisFejl(errPanel,
        [&] {
            if (*flere) {
                int fra = kontering->konto() % 100;
                int til = fra;
                const std::unique_ptr<TKOVError> meddelelse(TKOVError::CreateFmt(QString(), MeddelSlet, QString(),
                    {KonteringKontoTekst(grundkonto, fra), QString::number(formel), OpgaveSlutTekst()}));
                if (TfrmStopSletKontering::VisStopSletKontering(this, meddelelse.get(), 0, fra, til, grundkonto)
                        != Q27ModalResult::mrOk
                    || !Spoerg(SpoergSletInterval,
                        {KonteringKontoTekst(grundkonto, fra), KonteringKontoTekst(grundkonto, til),
                            QString::number(formel)}))
                    return false;
                // An interval is deleted directly on the server, outside the grid's own row
                // deletion, and so the list has to be read again afterwards.
                SystemKlasse()->prisgruppeFacade()->sletKontering(formel, kontering, grundkonto, fra, til);
                FHentning->genlaesLinie(
                    TIntegerGKItem(TKonteringPrisGrupperGridController::LavNoegle(grundkonto * 100 + fra, 0)));
            } else if (Spoerg(SpoergSletGrundkonto, {QString::number(grundkonto)})) {
                // The basic account goes by way of the grid's row deletion, which ends in the
                // SletGrundkonto case of sletPaaServer.
                FjernRaekke(kontering, TKonteringPrisGrupperGridController::SletGrundkonto);
            }
            return true;
        },
        {.Ryd = true, .KastUdenFejl = false});
    // True only when the optional holds false. A failed call leaves it empty and goes on, so the
    // menu items are updated and the grid gets the focus back also after an error.
    if (videre == false)
        return;
    UpdateControlStates();
    grKonteringPrisgrupper->setFocus();
}

void TfrmKonteringPrisGrupper::Prisgruppe()
{
    if (!mniPrisgruppe->isEnabled())
        return;
    const TKonteringStateCO *kontering = AktuelKontering();
    TPrisGruppeStartVaerdier start;
    if (kontering) {
        // An unset price group is held as KOVEmptyValue::Integer and is handed to the dialog as 0.
        start.prisgruppe = kontering->prisgruppeNummer() == KOVEmptyValue::Integer ? 0 : kontering->prisgruppeNummer();
        start.formel = kontering->formel();
    }
    TfrmPrisGrupper::VisPrisGrupper(this, &start, -1, nullptr);
}

void TfrmKonteringPrisGrupper::Formler()
{
    TKonteringStateCO *kontering = AktuelKontering();
    int kolonne = 0;
    // On the grid: the grid or its cell's editor holds the focus, also under the menu the item was chosen in.
    const bool vaelg = grKonteringPrisgrupper->HarFokus() && kontering
        && MaaRedigere(kontering, QStringLiteral("formel"))
        && grKonteringPrisgrupper->FindColumnByProperty(QStringLiteral("formel"), false, kolonne);
    // The dialog opens at the rule's account, and the formula it transfers goes into the rule.
    const int formel = TfrmVisMuligeFormler::VisMuligeFormler(
        this, kontering ? kontering->konto() : 0, nullptr, TfrmVisMuligeFormler::vjKonteringPrisgruppe, vaelg);
    // A formula is taken over only if the rule could be edited when the dialog opened, and if one
    // above 0 was chosen.
    if (!vaelg || formel <= 0)
        return;
    esKonteringPrisgrupper->Start();
    kontering->Setformel(formel);
    esKonteringPrisgrupper->Stop();
    // The formula was set from code and not through the cell's editor, so the row is marked as
    // changed by hand. HentOverskrifter then begins by updating the row, before it reads the
    // headings for the new formula.
    grKonteringPrisgrupper->SetRowModified();
    grKonteringPrisgrupper->RedrawCurrentRow();
    HentOverskrifter();
}

void TfrmKonteringPrisGrupper::GaaTilKonto()
{
    errPanel->RydFejl();
    bool tal = false;
    const int konto = edGaaTilKonto->text().trimmed().toInt(&tal);
    // An empty field or a text that is not a whole number leaves the list where it is.
    if (!tal)
        return;
    GaaTilNoegle(TKonteringPrisGrupperGridController::LavNoegle(konto, 0));
    int kolonne = 0;
    if (grKonteringPrisgrupper->FindColumnByProperty(QStringLiteral("iBrug"), false, kolonne))
        grKonteringPrisgrupper->GotoCell(kolonne, grKonteringPrisgrupper->Row());
    grKonteringPrisgrupper->setFocus();
}

void TfrmKonteringPrisGrupper::GaaTilIndholdsKonto(bool Frem)
{
    errPanel->RydFejl();
    bool tal = false;
    const int konto = edGaaTilIndholdsKonto->text().trimmed().toInt(&tal);
    if (!tal)
        return;
    const TTimeglas timeglas;
    // The search looks through every rule: the whole list is read once, in place of the pages.
    if (FSider) {
        // The paged controller is released before its successor is attached to the same grid.
        // FSider stays null from here on, so the switch happens only once and later searches use
        // the list already read.
        FHentning.reset();
        FSider = nullptr;
        FHentning = std::make_unique<TSimpleFetchGridController>(grKonteringPrisgrupper, FGrid.get());
        FHentning->gaaTilLinie(0);
    }
    TKOVObjectList *liste = grKonteringPrisgrupper->GetObjectList();
    const int fixed = grKonteringPrisgrupper->FixedRows();
    const int aktuel = grKonteringPrisgrupper->Row() - fixed;
    // A rule matches if the number sought is in one of its six content accounts; the rule's own
    // account is not looked at.
    const auto bruger = [konto](const TKonteringStateCO *K) {
        for (const int indhold :
            {K->tilGrundlag2(), K->fraGrundlag2(), K->tilGrundlag1(), K->fraGrundlag1(), K->konto2(), K->konto1()}) {
            if (indhold == konto)
                return true;
        }
        return false;
    };
    // The search starts beside the current line and does not wrap around. From index 4 in a list
    // of ten it looks at 5 to 9 going forwards and at 3 down to 0 going backwards, so repeating it
    // moves from match to match.
    int fundet = -1;
    if (Frem) {
        for (int i = aktuel + 1; i < liste->Count() && fundet < 0; ++i)
            fundet = bruger(static_cast<TKonteringStateCO *>(liste->Items(i))) ? i : -1;
    } else {
        for (int i = aktuel - 1; i >= 0 && fundet < 0; --i)
            fundet = bruger(static_cast<TKonteringStateCO *>(liste->Items(i))) ? i : -1;
    }
    if (fundet < 0) {
        TfrmQ27::VisFejl(errPanel, FejlIkkeFundet);
        return;
    }
    int kolonne = 0;
    grKonteringPrisgrupper->FindColumnByProperty(QStringLiteral("iBrug"), false, kolonne);
    // The index counts lines in the list, while grid rows include the fixed ones at the top: with
    // two fixed rows, index 5 is row 7.
    grKonteringPrisgrupper->GotoCell(kolonne, fixed + fundet);
    grKonteringPrisgrupper->setFocus();
}

bool TfrmKonteringPrisGrupper::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    const bool enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    if (enter && Sender == edGaaTilKonto) {
        GaaTilKonto();
        return true;
    }
    if (enter && Sender == edGaaTilIndholdsKonto) {
        // Enter searches forwards and Shift+Enter backwards.
        GaaTilIndholdsKonto(!(Event->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier
        && (Sender == edGaaTilKonto || Sender == edGaaTilIndholdsKonto)) {
        Kontoplan();
        return true;
    }
    // Alt+T goes to the account column of the current row, matching the letter marked in its
    // heading.
    if (Event->key() == Qt::Key_T && Event->modifiers() == Qt::AltModifier) {
        int kolonne = 0;
        if (grKonteringPrisgrupper->FindColumnByProperty(kKontoKolonne, false, kolonne))
            grKonteringPrisgrupper->GotoCell(kolonne, grKonteringPrisgrupper->Row());
        grKonteringPrisgrupper->setFocus();
        return true;
    }
    return TfrmPrisGruppeDialog::FormKeyDown(Sender, Event);
}

void TfrmKonteringPrisGrupper::UpdateControlStates()
{
    TfrmPrisGruppeDialog::UpdateControlStates();
    // FValg is created late in the constructor, so a call before that stops here.
    if (!FValg || !mniNy)
        return;
    const TKonteringStateCO *kontering = AktuelKontering();
    const bool gemt = kontering && !TKOVCorbaObject::IsNewID(kontering);
    const bool ret = HarOpdateringsAdgang(FValg->NiveauTegn(), false);
    const bool land = FValg->AktueltNiveau() == KontoKoblingNiveau::Land;
    // An error blocks deleting a version and copying, except when it concerns the headings, is the
    // start message or is a warning kept from a save.
    const bool blokerende = errPanel->HarFejl() && !FOverskriftFejl && !FBevarFejl;
    const bool raekkeAendret = grKonteringPrisgrupper->IsRowModified();
    mniNy->setEnabled(ret && gemt);
    mniFortryd->setEnabled(kontering != nullptr);
    // A row with changes must be saved or undone before its version can be deleted.
    mniSletVersion->setEnabled(gemt && ret && !raekkeAendret && !blokerende);
    mniStopSammenhaeng->setEnabled(gemt && ret && land);
    mniSletSammenhaeng->setEnabled(gemt && ret && land);
    mniKopi->setEnabled(SystemKlasse()->aktuelBrugertype() == 12 && land && !blokerende && gemt);
    // The answer for the level buttons also governs the two filter buttons, so level and filter
    // are locked and released together.
    const bool skift = OpdaterNiveauKnapper();
    rbVisAlle->setEnabled(skift);
    rbVisIBrug->setEnabled(skift);
}
