/*
 * Shows archive documents in an upper grid above the run's lines without a link, and links the
 * current document to the lines marked with its number. Vis drives it all: Start searches the
 * archive into FBilag, and only when that gave something are the lines fetched into FLinieListe,
 * both grids filled and the dialog run. The two lists hold counted references, and the grids
 * merely show them, so controllers and grids have to let go before a list is released. Linking
 * works on the marks in linkToBilagsNr, while a refresh weeds finished documents and lines out of
 * the lists without asking the server again.
 */
#include "modules/dataoverforsel/forms/control/FControlBilagLink.h"

#include <algorithm>

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include "controls/Q27Colors.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"
#include "modules/arkiv/businessclasses/ArkivBilagSoegeStateCO.h"
#include "modules/arkiv/businessclasses/ArkivFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// The property names are used again further down, afsenderComputed as the column that fills the
// width and kommentarSymbol in the colour callback, so a name changed here must be changed there
// too.
const TQ27Kolonne kBilagLinkBilagKolonner[] = {
    {"Linket", "", "linketTidliger", tyBoolean, 50},
    {"Bilag", "", "bilagsnr", tyInteger, 65, 6, 6, 0, taRightJustify},
    {"Arkivdato", "", "arkivDato", tyDate, 95},
    {"AfsenderInfo", "", "afsenderComputed", tyString, 345, 60},
    {"Fakturadato", "", "fakturaDato", tyDate, 95},
    {"Betalingsdato", "", "betalingsDato", tyDate, 95},
    {"Beløb", "", "belob", tyDouble, 120, 12, 9, 2, taRightJustify, false, true, true},
    {"e-faktura", "", "efakturaKode", tyBoolean, 60},
    {"", "", "kommentarSymbol", tyString, 18, 3},
};

// The design indexes of the lines' two columns the screen fills itself.
constexpr int kBilagLinkBilagKolonne = TControlLinier::BilagKolonne;
constexpr int kBilagLinkBeKolonne = TControlLinier::BeKolonne;
// The least the sender's and the line's texts give way to, so that on a 1280-pixel screen the amounts after
// them show whole; on a narrower one the grids scroll.
constexpr int kBilagLinkTekstMindste = 200;

// The columns of a line no one types into.
bool BilagLinkFastKolonne(const QString &Egenskab)
{
    // The same test is handed to OpsaetGrid and asked by the edit callback, so a property added
    // here takes effect in both places.
    return Egenskab == QLatin1String("kommentarSymbol") || Egenskab == QLatin1String("belobUdenMoms")
        || Egenskab == QLatin1String("ajourfoertDato") || Egenskab == QLatin1String("ajourfoertInitialer");
}

// Packs a date as year, month and day in one integer: 15 March 2024 gives 20240000 + 300 + 15 =
// 20240315. An invalid QDate has year, month and day 0 and so gives 0.
int BilagLinkDato(const QDate &Dag)
{
    return Dag.year() * 10000 + Dag.month() * 100 + Dag.day();
}

} // namespace

// The order matters: the controls must exist before the grids are set up, and FLinier must be
// there before its hooks are set and before OpretMenuer adds another. The callbacks capture only
// the window, so they read FParametre and FLaeseadgang when called, not as they stand here.
TfrmControlBilagLink::TfrmControlBilagLink(QWidget *Owner)
    : TfrmControlLinieDialog(Owner)
    , FBilag(new TKOVObjectList)
    , FLinieListe(new TKOVObjectList)
{
    setObjectName(QStringLiteral("frmControlBilagLink"));
    setWindowTitle(QStringLiteral("Klar til link"));
    setProperty("HelpContext", HelpContext);
    FLaeseadgang = TControlLinier::Laeseadgang();

    Build(this,
        Column({
                   Q27_CONTROL(lblTitel).Caption("Klar til link"),
                   Row({Group(QStringLiteral("Betalingsdato"),
                            Form({Field("&Fra:", Q27_CONTROL(edFraDato)), Field("&Til:", Q27_CONTROL(edTilDato))})),
                       Group(QStringLiteral("Beløb "),
                           Form({Field("F&ra:", Q27_CONTROL(edFraBeloeb)), Field("Ti&l:", Q27_CONTROL(edTilBeloeb))})),
                       Group(QStringLiteral("T&ekst "), Row({Q27_CONTROL(edTekst).MinimumWidth(220)})),
                       Q27_CONTROL(btnSoeg).Caption("&Søg  ").NoAutoDefault(),
                       Group(QStringLiteral("Vis"),
                           Column({Q27_CONTROL(rbUdenLink).Caption("Bilag uden l&ink"),
                               Q27_CONTROL(rbAlle).Caption("&Alle bilag")})),
                       Stretch()}),
                   Q27_CONTROL(grMaster).MinimumSize(1100, 200).Stretch(1),
                   Row({Stretch(), Label(QStringLiteral("Sum for bilag")), Q27_CONTROL(edSumBelob).MinimumWidth(120)}),
                   Q27_CONTROL(grDetail).MinimumSize(1100, 200).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnLink).Caption("Lin&k").NoAutoDefault(),
                       Q27_CONTROL(btnOpfrisk).Caption("&Opfrisk").NoAutoDefault(),
                       Q27_CONTROL(btnNaeste).Caption("N&æste").NoAutoDefault()}),
               })
            .MenuBar(mnMain),
        {Q27_CONTROLLER(pocMaster).Class<TArkivBilagSoegeStateCO>(),
            Q27_CONTROLLER(pocDetail).Class<TControlFakturaDetailStateCO>().Session(Q27_SESSION(esDetail))});
    QFont titel = lblTitel->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 4);
    lblTitel->setFont(titel);
    // At most the screen's height, frame included, so that the buttons stay on a screen of 800 lines.
    const QScreen *skaerm = screen();
    // With 760 pixels available the least height becomes min(800, 720) = 720; with 1080 it stays
    // 800. Without a screen to ask, 800 is used.
    const int hoejde = skaerm ? skaerm->availableGeometry().height() - 40 : 800;
    setMinimumSize(1140, std::min(800, hoejde));
    // Chosen before the first search, because Visning reads this button when Start builds the
    // criteria.
    rbUdenLink->setChecked(true);
    edTekst->setMaxLength(100);
    for (TQ27NumEdit *beloeb : {edFraBeloeb, edTilBeloeb, edSumBelob}) {
        beloeb->SetKOVCifre(9);
        beloeb->SetKOVDecimaler(2);
        beloeb->SetKOVThousandSeparator(true);
    }
    // The sum is calculated, so it takes neither typing nor focus, and Tab passes it by.
    edSumBelob->setReadOnly(true);
    edSumBelob->setFocusPolicy(Qt::NoFocus);

    TilfoejKolonner(grMaster, kBilagLinkBilagKolonner);
    grMaster->Loaded();
    grMaster->SetKOVLookupObjectController(pocMaster);
    grMaster->SetKOVEditable(false);
    grMaster->SetKOVMaintainEmptyLine(false);
    // Only the kommentarSymbol cell is coloured; for other cells both colours are left as they
    // came in.
    grMaster->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            const auto *bilag = dynamic_cast<TArkivBilagSoegeStateCO *>(Obj);
            if (bilag && Egenskab == QLatin1String("kommentarSymbol"))
                TControlLinier::KommentarFarve(bilag->arkivKommentar(), bilag->eFakturaNote(), Baggrund, Tekst);
        });
    TControlLinier::KommentarKolonne(grMaster);
    grMaster->SetFyldKolonne(QStringLiteral("afsenderComputed"), kBilagLinkTekstMindste);

    TControlLinier::TilfoejKolonner(grDetail, true);
    TControlLinier::OpsaetGrid(grDetail, pocDetail, &BilagLinkFastKolonne);
    grDetail->SetFyldKolonne(QStringLiteral("tekstPostering"), kBilagLinkTekstMindste);
    // Answers only for the two columns the screen fills itself. For other columns Vaerdi is left
    // untouched, so a value already in it stands.
    grDetail->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        const auto *linie = dynamic_cast<const TControlFakturaDetailStateCO *>(Obj);
        if (!linie)
            return;
        // An unmarked line holds NullInt, which is turned into an empty QVariant so that the
        // number itself does not appear in the cell.
        if (Kolonne == kBilagLinkBilagKolonne) {
            Vaerdi
                = linie->linkToBilagsNr() == TQ27CorbaObject::NullInt ? QVariant() : QVariant(linie->linkToBilagsNr());
        } else if (Kolonne == kBilagLinkBeKolonne) {
            if (linie->kodeAjour() != QLatin1Char(' ') && !linie->kodeAjour().isNull())
                Vaerdi = QString(linie->kodeAjour());
            else if (linie->kodeBetalingsart() != TQ27CorbaObject::NullInt)
                Vaerdi = QString::number(linie->kodeBetalingsart());
            else
                Vaerdi = QString();
        }
    });
    grDetail->SetOnKOVSetValue([](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Vaerdi, TKOVError *&) {
        auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(Obj);
        if (!linie)
            return;
        const QString tekst = Vaerdi.toString().trimmed();
        bool tal = false;
        // The flag tal separates numbers from text: "412" gives 412 and true, while an empty text,
        // "12a" or a number too large for an int gives false. In the document column false
        // therefore removes the mark.
        const int nummer = tekst.toInt(&tal);
        if (Kolonne == kBilagLinkBilagKolonne) {
            // The number of the document the line is to be linked to; empty unmarks it.
            linie->SetlinkToBilagsNr(tal ? nummer : TQ27CorbaObject::NullInt);
        } else if (Kolonne == kBilagLinkBeKolonne) {
            // A number is the payment kind, anything else the update code.
            if (tal) {
                // One column edits two fields that exclude each other, so setting one blanks the
                // other. Without that an old update code would go on hiding the new payment kind
                // in the cell.
                linie->SetkodeBetalingsart(nummer);
                linie->SetkodeAjour(QLatin1Char(' '));
            } else {
                linie->SetkodeAjour(tekst.isEmpty() ? QChar(u' ') : tekst.at(0));
                linie->SetkodeBetalingsart(TQ27CorbaObject::NullInt);
                if (linie->kodeAjour() == QLatin1Char('I'))
                    linie->SetkodeMoms(0);
            }
        }
    });
    // Runs for each field about to be edited. The two columns without a property of their own are
    // known here by their design index written as text, which is why the comparison below is with
    // a number turned into a string.
    grDetail->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        const auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(Obj);
        if (FLaeseadgang || BilagLinkFastKolonne(Egenskab)) {
            Tilladt = false;
            return;
        }
        // Only a stored line without a link is marked with a document's number.
        if (Egenskab == QString::number(kBilagLinkBilagKolonne))
            Tilladt = linie && !TKOVCorbaObject::IsNewID(linie) && !HarLink(linie);
        else
            Tilladt = true;
    });
    // FLaeseadgang is read at every question, because Start sets it anew after the constructor has
    // installed these callbacks.
    grDetail->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = !FLaeseadgang; });
    grDetail->SetOnKOVOkAtOpretteNytObjekt([this](bool &Ok) { Ok = !FLaeseadgang; });

    // Has to come before the assignments below, which all go through FLinier. Sum answers 0 for as
    // long as FLinier is null.
    OpretLinier(grDetail, esDetail, fmErrorPanel);
    FLinier->OpdaterSum = [this] { OpdaterSum(); };
    FLinier->Linieliste = [this] { return FLinieListe; };
    FLinier->MaaRette = [this] { return !FLaeseadgang; };
    // Reads the run's dates at the time of the call. FParametre is still null while the
    // constructor runs and is set by Start, hence the test before each date.
    FLinier->LinierPaaServer = [this] {
        TSystemKlasse *system = SystemKlasse();
        return system->kasseregistreringFacade()->ControlLinierSomVaerdier(system->aktueltMedlemSystemNummer(), true,
            kasseregistrering::ControlFakturaFilter(), FParametre ? FParametre->opfriskFraDato() : nullptr,
            FParametre ? FParametre->opfriskTilDato() : nullptr);
    };
    OpretMenuer();

    // A change of current document clears the old message, shows the new document and recalculates
    // the sum, which counts only lines with that document's number. With no current document
    // nothing is shown and the sum becomes 0.
    pocMaster->SetOnKOVChange([this](QObject *) {
        fmErrorPanel->Ryd(true);
        if (const TArkivBilagSoegeStateCO *bilag = AktueltBilag())
            VisDokument(bilag->url());
        OpdaterSum();
    });
    // The clicked signal comes from a click by the user or from click(), not from setChecked, so
    // the choice made above starts no search. It also gives one search per switch, where toggled
    // would fire for both buttons.
    for (TQ27RadioButton *knap : {rbUdenLink, rbAlle})
        connect(knap, &QAbstractButton::clicked, this, [this] { VisValgt(); });
    connect(btnSoeg, &QPushButton::clicked, this, [this] { mniSoegArkivbilag->trigger(); });
    connect(btnLink, &QPushButton::clicked, this, [this] { mniLinkClick(); });
    connect(btnOpfrisk, &QPushButton::clicked, this, [this] { btnOpfriskClick(); });
    connect(btnNaeste, &QPushButton::clicked, this, [this] { btnNaesteClick(); });
    mniRydSoegefelterClick();
    SetFirstControl(grMaster);
}

TfrmControlBilagLink::~TfrmControlBilagLink()
{
    // Controllers and grids let go of their objects before the lists are freed; in the opposite
    // order they would for a while point to released documents and lines.
    pocDetail->SetObject(nullptr);
    pocMaster->SetObject(nullptr);
    grDetail->SetKOVLookupObjectController(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grDetail->ClearList();
    grMaster->ClearList();
    FreeAndNilObjectList(FLinieListe);
    FreeAndNilObjectList(FBilag);
}

void TfrmControlBilagLink::OpretMenuer()
{
    const TMenuer menuer = OpretLinieMenuer([this] { return FParametre; });
    // Shared by the hook below and by a click in the upper grid. A document without a number is
    // passed on as 0 instead of NullInt.
    const auto visBilagetsKommentar = [this] {
        if (const TArkivBilagSoegeStateCO *bilag = AktueltBilag())
            VisControlKommentar(bilag->kommentarSymbol(),
                bilag->bilagsnr() == TQ27CorbaObject::NullInt ? 0 : bilag->bilagsnr(), bilag->arkivKommentar(),
                bilag->eFakturaNote());
    };
    // With focus in the upper grid the document's comment is shown and true tells that the request
    // has been dealt with; with focus elsewhere the answer is false and nothing is shown here.
    FLinier->AndenKommentar = [this, visBilagetsKommentar] {
        if (!grMaster->HarFokus())
            return false;
        visBilagetsKommentar();
        return true;
    };
    TControlLinier::KommentarVedKlik(grMaster, visBilagetsKommentar);
    // The condition for both link actions: the user may edit and the lines have no unsaved
    // changes. UpdateControlStates holds the same rule for the Link button, so the two should be
    // changed together.
    const auto rettes = [this] { return !FLaeseadgang && !esDetail->HasChanges(); };
    mniLink = Handling(this, "mniLink")
                  .Caption(QStringLiteral("&Link"))
                  .Menu(menuer.Rediger)
                  .Kald([this] { mniLinkClick(); })
                  .Aktiv(rettes);
    mniFjernLink = Handling(this, "mniFjernLink")
                       .Caption(QStringLiteral("F&jern link til arkivdokument"))
                       .Menu(menuer.Rediger)
                       .Kald([this] { mniFjernLinkClick(); })
                       .Aktiv([this, rettes] { return rettes() && grDetail->HarFokus(); });
    Handling(this, "pmiFjernLink")
        .Caption(QStringLiteral("F&jern link til arkivdokument"))
        .Menu(pmDetail)
        .Folger(mniFjernLink);
    // The menu item presses the radio button instead of searching itself, so button state and list
    // stay together and VisValgt is the one way in. When the choice is already made, no new search
    // is started.
    Handling(this, "mniVisUdenLink").Caption(QStringLiteral("Vis bilag uden l&ink")).Menu(menuer.Vis).Kald([this] {
        if (!rbUdenLink->isChecked())
            rbUdenLink->click();
    });
    Handling(this, "mniVisAlle").Caption(QStringLiteral("Vis &alle bilag")).Menu(menuer.Vis).Kald([this] {
        if (!rbAlle->isChecked())
            rbAlle->click();
    });
    menuer.Funktioner->addSeparator();
    // Kept in a member because the search button triggers this action and the search disables it
    // while it runs.
    mniSoegArkivbilag = Handling(this, "mniSoegArkivbilag")
                            .Caption(QStringLiteral("&Søg arkivbilag"))
                            .Menu(menuer.Funktioner)
                            .Kald([this] { mniSoegArkivbilagClick(); });
    Handling(this, "mniRydSoegefelter").Caption(QStringLiteral("&Ryd søgefelter")).Menu(menuer.Funktioner).Kald([this] {
        mniRydSoegefelterClick();
    });
    // The button does the refresh; the item has no action of its own.
    Handling(this, "mniOpfrisk")
        .Caption(QStringLiteral("Opfrisk"))
        .Shortcut(QKeySequence(Qt::Key_F11))
        .Menu(menuer.Funktioner);
    FuldfoerMenuer(menuer, QStringLiteral("Hjælp til Klar til link"), HelpContext);
}

// Runs the step modally and answers the dialog's result, or IngenBilag when there is no document
// to show. A first search that fails quietly also leaves FBilag empty and so ends the same way.
// The unique_ptr frees the window on each way out.
int TfrmControlBilagLink::Vis(QWidget *Owner, TOpfriskParamCO *Parametre)
{
    const std::unique_ptr<TfrmControlBilagLink> skaerm(TfrmQ27Dialog::Create<TfrmControlBilagLink>(Owner));
    skaerm->Start(Parametre);
    // Nothing to link: the run goes on without the window.
    if (skaerm->FBilag->Count() == 0)
        return IngenBilag;
    // Start has only filled FBilag; it is HentLinier that puts both lists into the grids.
    skaerm->HentLinier();
    return skaerm->exec();
}

// Prepares the window before it is shown: keeps the run's parameters without taking them over,
// reads the access again and makes the quiet first search.
void TfrmControlBilagLink::Start(TOpfriskParamCO *Parametre)
{
    FParametre = Parametre;
    FLaeseadgang = TControlLinier::Laeseadgang();
    const int fra = Parametre && Parametre->opfriskFraDato() ? Parametre->opfriskFraDato()->AsInteger() : 0;
    // Splits the packed date: 20240315 gives 2024, then 202403 % 100 = 3, then 15. The search
    // starts one year earlier, 20230315, and ends today. Without a from date the parts are 0, the
    // QDate is invalid and 0 is sent as the start.
    const QDate start = QDate(fra / 10000, fra / 100 % 100, fra % 100);
    SoegArkiv(true, 0, 0, 0, 0, QString(), start.isValid() ? BilagLinkDato(start.addYears(-1)) : 0,
        BilagLinkDato(Kalender::IDag()));
}

int TfrmControlBilagLink::Visning() const
{
    // The value goes into the criteria as visRegnskabsBilag: 0 for all documents, 1 for those
    // without a link.
    return rbAlle->isChecked() ? 0 : 1;
}

// Replaces the contents of FBilag with what the archive answers. After a failed search the list is
// empty, not the old one. The upper grid is emptied here but not filled again, so the caller must
// show the list and update the sum.
void TfrmControlBilagLink::SoegArkiv(bool Stille, int FraDato, int TilDato, double FraBeloeb, double TilBeloeb,
    const QString &Tekst, int FraDatoArkiv, int TilDatoArkiv)
{
    TSystemKlasse *system = SystemKlasse();
    auto *kriterier = CreateNew<TArkivBilagSoegeParamStateCO>();
    // The guard releases the criteria on every way out, also when an exception leaves the method.
    const auto frigiv = qScopeGuard([kriterier] { kriterier->Free(); });
    kriterier->SetsystemNummer(system->aktueltMedlemSystemNummer());
    kriterier->SetvisRegnskabsBilag(Visning());
    kriterier->fraDatoArkiv()->SetAsInteger(FraDatoArkiv);
    kriterier->tilDatoArkiv()->SetAsInteger(TilDatoArkiv);
    kriterier->fraDato()->SetAsInteger(FraDato);
    kriterier->tilDato()->SetAsInteger(TilDato);
    kriterier->SetfraBeloeb(FraBeloeb);
    kriterier->SettilBeloeb(TilBeloeb);
    kriterier->SetfriTekst(Tekst);
    kriterier->Settags(QString());
    kriterier->SetsortOrder(arkiv::BilagSoegSortOrder::BILAG_ASC);
    TKOVObjectList *fundne = nullptr;
    const auto soeg = [&] {
        const TTimeglas timeglas;
        fundne = MedGenforsoeg([&] { return system->arkivFacade()->soegArkivBilag(kriterier); });
    };
    bool gik = false;
    if (Stille) {
        // Only EKOVSaveException is held back here; other exceptions go on through Start to the
        // caller of Vis.
        try {
            soeg();
            gik = true;
        } catch (const EKOVSaveException &) {
            // The step's first search is silent: without documents the window is not shown.
        }
    } else {
        gik = KaldOgVisFejl(fmErrorPanel, soeg, {.Ryd = true, .KastUdenFejl = false});
    }
    // The controller and the grid must drop the old documents before the list gives them up.
    pocMaster->SetObject(nullptr);
    grMaster->ClearList();
    FBilag->ClearItems();
    if (gik && fundne) {
        for (int i = 0; i < fundne->Count(); ++i) {
            // FBilag takes a count of its own on each document, so that it outlives the answer
            // list freed below.
            fundne->Objects(i)->IncRefCount();
            FBilag->Add(fundne->Objects(i));
        }
    }
    FreeAndNilObjectList(fundne);
}

void TfrmControlBilagLink::mniSoegArkivbilagClick()
{
    // Closed during the server call so that the search is not started again from the menu; the
    // guard opens it on every way out.
    mniSoegArkivbilag->setEnabled(false);
    const auto tilbage = qScopeGuard([this] { mniSoegArkivbilag->setEnabled(true); });
    double fraBeloeb = edFraBeloeb->GetKOVValue();
    double tilBeloeb = edTilBeloeb->GetKOVValue();
    // A date that cannot be read counts as 0, the same value as a cleared field, so it does not
    // stop the search.
    const auto dato = [](TQ27DateEdit *Edit) {
        try {
            return Edit->GetDate()->AsInteger();
        } catch (const EKOVInvalidValue &) {
            return 0;
        }
    };
    // Here the archive dates are 0 and the user's own fields decide, unlike the first search and
    // VisValgt, which leave the fields out and limit by archive date.
    SoegArkiv(false, dato(edFraDato), dato(edTilDato), fraBeloeb, tilBeloeb, edTekst->text(), 0, 0);
    grMaster->ShowList(FBilag);
    OpdaterSum();
}

// Empties the fields only; the documents already shown stay until the next search. Also called at
// the end of the constructor, so that the window opens with empty fields.
void TfrmControlBilagLink::mniRydSoegefelterClick()
{
    for (TQ27DateEdit *dato : {edFraDato, edTilDato}) {
        // Changes the date object behind the field, so ShowValue is needed to bring the shown text
        // along.
        dato->GetDate()->SetAsInteger(0);
        dato->ShowValue();
    }
    for (TQ27NumEdit *beloeb : {edFraBeloeb, edTilBeloeb})
        beloeb->SetKOVValue(TQ27CorbaObject::NullFloat);
    edTekst->clear();
}

// Makes the same search as Start with the newly chosen view, but shows errors in the panel. What
// stands in the search fields is not used. Both buttons are closed during the call, so a second
// choice cannot start a search inside the first.
void TfrmControlBilagLink::VisValgt()
{
    for (TQ27RadioButton *knap : {rbUdenLink, rbAlle})
        knap->setEnabled(false);
    const auto tilbage = qScopeGuard([this] {
        for (TQ27RadioButton *knap : {rbUdenLink, rbAlle})
            knap->setEnabled(true);
    });
    const int fra = FParametre && FParametre->opfriskFraDato() ? FParametre->opfriskFraDato()->AsInteger() : 0;
    const QDate start = QDate(fra / 10000, fra / 100 % 100, fra % 100);
    SoegArkiv(false, 0, 0, 0, 0, QString(), start.isValid() ? BilagLinkDato(start.addYears(-1)) : 0,
        BilagLinkDato(Kalender::IDag()));
    grMaster->ShowList(FBilag);
    OpdaterSum();
}

// Fetches the run's lines without a link and fills both grids. If the call fails, the method stops
// before FLinieListe is touched. Points the server returns along with the lines are shown as
// errors, but the lines are still taken in.
void TfrmControlBilagLink::HentLinier()
{
    TSystemKlasse *system = SystemKlasse();
    TKOVObjectList *linier = nullptr;
    TPosteringError *spoergsmaal = nullptr;
    // Captured by reference, so the guard deletes the object that the last attempt left, not the
    // null the pointer holds here.
    const auto frigiv = qScopeGuard([&spoergsmaal] { delete spoergsmaal; });
    const auto hent = [&] {
        const TTimeglas timeglas;
        linier = MedGenforsoeg([&] {
            // The call may be repeated, so each attempt first drops what the one before it
            // answered.
            delete spoergsmaal;
            spoergsmaal = nullptr;
            return system->kasseregistreringFacade()->listControlFakturaDetailUdenLink(
                system->aktueltMedlemSystemNummer(), FParametre ? FParametre->opfriskFraDato() : nullptr,
                FParametre ? FParametre->opfriskTilDato() : nullptr, spoergsmaal);
        });
    };
    if (!KaldOgVisFejl(fmErrorPanel, hent, {.Ryd = true}))
        return;
    if (TControlLinier::HarPunkter(spoergsmaal))
        fmErrorPanel->VisFejl(spoergsmaal, TfmErrorPanel::tyFejl, false);
    FLinieListe->ClearItems();
    // The test for null sits in the loop's condition, so a missing answer simply gives an empty
    // list. Each line is counted for FLinieListe before linier is freed.
    for (int i = 0; linier && i < linier->Count(); ++i) {
        linier->Objects(i)->IncRefCount();
        FLinieListe->Add(linier->Objects(i));
    }
    FreeAndNilObjectList(linier);
    grMaster->ClearList();
    grDetail->ClearList();
    grMaster->ShowList(FBilag);
    grDetail->ShowList(FLinieListe);
    OpdaterSum();
}

TArkivBilagSoegeStateCO *TfrmControlBilagLink::AktueltBilag() const
{
    return dynamic_cast<TArkivBilagSoegeStateCO *>(pocMaster->CurrentObject());
}

TControlFakturaDetailStateCO *TfrmControlBilagLink::AktuelLinie() const
{
    return FLinier->AktuelLinie();
}

// A line has a link only when all three hold: a document number above 0, origin B and a url that
// is more than spaces. A mark in linkToBilagsNr alone is not a link. A null line gives false, so
// callers may pass a failed cast.
bool TfrmControlBilagLink::HarLink(const TControlFakturaDetailStateCO *Linie)
{
    return Linie && Linie->bilagPostering() > 0 && Linie->urlOprindelse() == QLatin1Char('B')
        && !Linie->url().trimmed().isEmpty();
}

double TfrmControlBilagLink::Sum() const
{
    const TArkivBilagSoegeStateCO *bilag = AktueltBilag();
    if (!bilag || !FLinier)
        return 0;
    // The lines marked with the document's number count, linked or not.
    const int nummer = bilag->bilagsnr();
    // For document 57 both a line marked 57 and a line already posted with 57 are included. A line
    // that meets both conditions is still one hit, so it is not counted twice.
    return FLinier->Sum([nummer](const TControlFakturaDetailStateCO *Linie) {
        return Linie->linkToBilagsNr() == nummer || Linie->bilagPostering() == nummer;
    });
}

void TfrmControlBilagLink::OpdaterSum()
{
    edSumBelob->SetKOVValue(Sum());
}

// Marks the current line if it has no mark, gathers all lines marked with the current document's
// number and links them in one server call. Lines marked for other documents are left for their
// own turn.
void TfrmControlBilagLink::mniLinkClick()
{
    TArkivBilagSoegeStateCO *bilag = AktueltBilag();
    if (FLaeseadgang || !bilag || bilag->bilagsnr() <= 0)
        return;
    const int nummer = bilag->bilagsnr();
    TControlFakturaDetailStateCO *aktuel = AktuelLinie();
    // Only an empty mark is filled in; a line already marked for another document keeps that
    // number.
    if (aktuel && aktuel->linkToBilagsNr() == TQ27CorbaObject::NullInt) {
        aktuel->SetlinkToBilagsNr(nummer);
        grDetail->GaaTilFoersteFelt();
        grDetail->RedrawCurrentRow();
    }
    // Only the lines marked with this document's number.
    TKOVObjectList markerede;
    TKOVObjectList *linier = grDetail->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(linier->Items(i));
        if (linie && linie->linkToBilagsNr() == nummer) {
            // The temporary list holds its own count on each line, given back by the guard below,
            // which runs before the list itself is destroyed.
            linie->IncRefCount();
            markerede.Add(linie);
        }
    }
    const auto frigiv = qScopeGuard([&markerede] { markerede.ClearItems(); });
    if (markerede.Count() == 0)
        return;
    // The cell is remembered because the rows are filled again after the call. It is sought out
    // only if the row still exists: with 7 rows, numbered from 0, row 6 is found and row 7 is not.
    const int raekke = grDetail->Row();
    const int kolonne = grDetail->Col();
    TSystemKlasse *system = SystemKlasse();
    // On failure the method stops here with the marks still on the lines, so the same link can be
    // tried again.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                MedGenforsoeg([&] {
                    system->kasseregistreringFacade()->linkArkivTilControlFakturaDetailPosteringer(
                        system->aktueltMedlemSystemNummer(), &markerede, bilag);
                });
            },
            {.Ryd = true, .Obj = bilag}))
        return;
    grDetail->RefillRows(false);
    if (raekke < grDetail->RowCount())
        grDetail->GotoCell(kolonne, raekke);
    grMaster->RedrawCurrentRow();
    OpdaterSum();
}

// Works only on a line with an actual link, not on one that is merely marked. The result of the
// call is not asked for: rows and sum are redrawn from the objects whether it succeeded or not.
void TfrmControlBilagLink::mniFjernLinkClick()
{
    TControlFakturaDetailStateCO *linie = AktuelLinie();
    if (FLaeseadgang || !HarLink(linie))
        return;
    TSystemKlasse *system = SystemKlasse();
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] {
                system->kasseregistreringFacade()->fjernArkivLinkPaaControlFakturaDetailPostering(
                    system->aktueltMedlemSystemNummer(), linie);
            });
        },
        {.Ryd = true, .Obj = linie});
    grDetail->RedrawCurrentRow();
    grMaster->RedrawCurrentRow();
    OpdaterSum();
}

// Clears away what is finished, using only the state held by the objects. An open cell editor is
// cancelled first, since its line may be released, and painting is off until the grids have been
// given the shortened lists.
void TfrmControlBilagLink::btnOpfriskClick()
{
    grDetail->CancelCellEdit();
    grMaster->DisablePaint();
    grDetail->DisablePaint();
    // Runs backwards because Delete moves the later entries down: removing number 3 of 0 to 4
    // moves number 4 into its place, and that one has already been looked at. Free then gives up
    // the count that the list held.
    for (int i = FBilag->Count() - 1; i >= 0; --i) {
        auto *bilag = dynamic_cast<TArkivBilagSoegeStateCO *>(FBilag->Objects(i));
        if (bilag && bilag->linketTidliger()) {
            FBilag->Delete(i);
            TKOVForretningsKlasse::Free(bilag);
        }
    }
    for (int i = FLinieListe->Count() - 1; i >= 0; --i) {
        auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(FLinieListe->Objects(i));
        if (HarLink(linie)) {
            FLinieListe->Delete(i);
            TKOVForretningsKlasse::Free(linie);
        }
    }
    grMaster->ShowList(FBilag);
    grDetail->ShowList(FLinieListe);
    grMaster->EnablePaint();
    grDetail->EnablePaint();
    esDetail->Rollback();
    OpdaterSum();
}

void TfrmControlBilagLink::UpdateControlStates()
{
    TfrmControlLinieDialog::UpdateControlStates();
    // Unsaved line changes close all three buttons. Read-only access closes Link and Refresh but
    // not Next, so such a user can still move on from the step.
    const bool uaendret = !esDetail->HasChanges();
    btnNaeste->setEnabled(uaendret);
    btnLink->setEnabled(uaendret && !FLaeseadgang);
    btnOpfrisk->setEnabled(uaendret && !FLaeseadgang);
}

// Ends the dialog with mrOk as its result, which Vis passes on to its caller from exec.
void TfrmControlBilagLink::btnNaesteClick()
{
    Luk(Q27ModalResult::mrOk);
}
