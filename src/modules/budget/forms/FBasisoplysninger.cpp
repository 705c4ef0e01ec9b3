/*
 * Runs a modal look-up in which the user searches for a basic number and transfers it to the
 * caller. vaelgBasisnummer creates the dialog, Forbered fills the group list and the search object
 * and runs the first search, and the event loop then waits for a transfer or a close. The search
 * object travels through its controller: RefreshObject copies it to the fields, UpdateObject
 * copies the fields back, so a refresh has to come before a search. Found lines are owned by the
 * dialog and replaced through VisLinier, and the answer is left in FResultat.
 */
#include "modules/budget/forms/FBasisoplysninger.h"

#include <memory>

#include <QAction>
#include <QButtonGroup>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BasisoplysningStateCO.h"
#include "interfaces/budget/co/EmneGruppeStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BasisoplysningSoegeParamStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The order of the entries matters, as the constructor reaches columns by position when it sets
// Omit.
const TQ27Kolonne kBasisKolonner[] = {
    {"Emnegruppe", "", "emneGruppeTekst", tyString, 356, 30},
    {"Emne", "", "emne", tyString, 309, 30},
    {"Basisnummer", "", "basisNummer", tyInteger, 137, 8, 8, 0, taRightJustify},
};

} // namespace

// Build comes first because it creates the controls and controllers; the settings and connections
// after it use those pointers without testing them.
Tfrmbasisoplysninger::Tfrmbasisoplysninger(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmbasisoplysninger"));
    setWindowTitle(QStringLiteral("Basisoplysninger"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Q27_CONTROL(lbOverskrift).Caption(QString::fromUtf8("Vælg basisnummer - ")), Q27_CONTROL(lbKolnavn),
                Stretch()}),
            Row({Column({Q27_CONTROL(btnSoegning).Caption("Find").NoAutoDefault(), Label("F5")}),
                Column({Q27_CONTROL(btnNySoegning).Caption(QString::fromUtf8("Ryd søgefelter")).NoAutoDefault(),
                    Label("Ctrl+F5")}),
                Stretch()}),
            Group(QString::fromUtf8("Find (Indtast dine søgekriterier i felterne herunder og brug Find - F5) "),
                Row({Form({
                         Field("Em&negruppe", Q27_CONTROL(cmbEmnegruppe).Bind("emneGruppeId").MinimumWidth(356)),
                         Field("E&mne", Q27_CONTROL(edEmne).Bind("emne").MinimumWidth(309)),
                         Field("Ba&sisnummer", Q27_CONTROL(ednBasis).Bind("basisNummer").MinimumWidth(100)),
                     }),
                    Group("Vis emner",
                        Column({Q27_CONTROL(rbAlleKalkuler).Caption("&Alle"),
                            Q27_CONTROL(rbAktuelKalkule).Caption("A&ktuel kalkule")})),
                    Stretch()})),
            Q27_CONTROL(grLinier).MinimumSize(830, 330).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocBasisoplysningerSoegeParam)
                .Class<TBasisoplysningSoegeParamStateCO>()
                .Session(Q27_SESSION(esBasisoplysningerSoegeParam)),
            Q27_CONTROLLER(ocLinier).Class<TBasisoplysningStateCO>()});
    fmErrorPanel->SkjulPanel();
    for (QLabel *l : {lbOverskrift, lbKolnavn}) {
        QFont skrift(QStringLiteral("Arial"));
        skrift.setPixelSize(37);
        skrift.setBold(true);
        l->setFont(skrift);
        l->setStyleSheet(QStringLiteral("color: navy"));
    }
    cmbEmnegruppe->SetUseValues(true);
    cmbEmnegruppe->SetKOVUndefinedForBlank(true);
    edEmne->SetMaxLength(50);
    ednBasis->SetKOVDataType(TKOVNumEdit::NT_Integer);
    ednBasis->SetKOVCifre(8);
    ednBasis->SetKOVDecimaler(0);
    auto *visEmner = new QButtonGroup(this);
    visEmner->addButton(rbAlleKalkuler);
    visEmner->addButton(rbAktuelKalkule);
    // setChecked does not emit clicked, so this initial choice starts no search while there is
    // still no search object.
    rbAktuelKalkule->setChecked(true);

    TilfoejKolonner(grLinier, kBasisKolonner);
    grLinier->Loaded();
    grLinier->BrugSkaermensSkrift();
    grLinier->GetColumnByGridCol(1)->Omit = true;
    grLinier->GetColumnByGridCol(2)->Omit = true;
    grLinier->SetKOVLookupObjectController(ocLinier);
    grLinier->SetKOVEditable(false);
    grLinier->SetKOVMaintainEmptyLine(false);
    grLinier->SetOptions(grLinier->Options() | goRowSelect);
    grLinier->SetOnDblClick([this](QObject *) { pbOverfoerClick(); });

    auto *pmEkstraFunktioner = new QMenu(this);
    pmEkstraFunktioner->setObjectName(QStringLiteral("pmEkstraFunktioner"));
    QAction *find = pmEkstraFunktioner->addAction(QStringLiteral("Find"));
    find->setObjectName(QStringLiteral("mniFind"));
    find->setShortcut(QKeySequence(Qt::Key_F5));
    QAction *ryd = pmEkstraFunktioner->addAction(QString::fromUtf8("Ryd søgefelter"));
    ryd->setObjectName(QStringLiteral("mniRydSoegefelter"));
    ryd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    // The actions are added to the dialog as well as to the menu, so that F5 and Ctrl+F5 work
    // while the menu is closed.
    for (QAction *a : {find, ryd}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the dialog's own coordinates, whereas popup expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
        [this, pmEkstraFunktioner](const QPoint &P) { pmEkstraFunktioner->popup(mapToGlobal(P)); });

    connect(find, &QAction::triggered, this, [this] { btnSoegningClick(); });
    connect(ryd, &QAction::triggered, this, [this] { btnNySoegningClick(); });
    connect(btnSoegning, &QPushButton::clicked, this, [this] { btnSoegningClick(); });
    connect(btnNySoegning, &QPushButton::clicked, this, [this] { btnNySoegningClick(); });
    // clicked fires for the button the user presses. toggled would fire for both buttons of the
    // pair on one change and search twice.
    connect(rbAlleKalkuler, &QRadioButton::clicked, this, [this] { btnSoegningClick(); });
    connect(rbAktuelKalkule, &QRadioButton::clicked, this, [this] { btnSoegningClick(); });
    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    // Closing ends with the same modal result as a transfer. What tells them apart is FResultat,
    // which is still -1 here.
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    esBasisoplysningerSoegeParam->SetOnKOVHandleError(
        [this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
            VisFejl(fmErrorPanel, Error, Obj, true);
            Handled = true;
        });
    SetFirstControl(cmbEmnegruppe);
}

Tfrmbasisoplysninger::~Tfrmbasisoplysninger()
{
    // The controller and the grid let go of their objects before these are freed; in the opposite
    // order they would hold pointers to deleted lines or to a deleted search object.
    pocBasisoplysningerSoegeParam->SetObject(nullptr);
    grLinier->ClearList();
    grLinier->SetKOVLookupObjectController(nullptr);
    FreeAndNilObjectList(FLinier);
    FreeAndNilObjectList(FEmneGrupper);
    if (FSoegeParam)
        FSoegeParam->Free();
}

int Tfrmbasisoplysninger::vaelgBasisnummer(
    const QString &KalkuledefinitionId, const QString &KolonneNavn, int Vaerdi, int BasisNummer)
{
    const std::unique_ptr<Tfrmbasisoplysninger> dialog(
        TfrmQ27Dialog::Create<Tfrmbasisoplysninger>(ApplicationMainForm()));
    // The first search is done before exec, so the dialog opens with its lines in place. The
    // result is read before the smart pointer deletes the dialog on return.
    dialog->Forbered(KalkuledefinitionId, KolonneNavn, Vaerdi, BasisNummer);
    dialog->exec();
    return dialog->FResultat;
}

void Tfrmbasisoplysninger::Forbered(
    const QString &KalkuledefinitionId, const QString &KolonneNavn, int Vaerdi, int BasisNummer)
{
    FResultat = -1;
    lbKolnavn->setText(KolonneNavn);
    {
        const TTimeglas timeglas;
        // The old list is released and its pointer cleared before the call, so a call that throws
        // leaves no list rather than a dangling one.
        FreeAndNilObjectList(FEmneGrupper);
        FEmneGrupper = MedGenforsoeg([Vaerdi] { return SystemKlasse()->BudgetFacade()->listEmneGrupper(Vaerdi); });
    }
    // Two parallel lists: the text and the value at the same index belong together, and index 0 is
    // the choice of all groups. Groups with ids 7 and 9 give the values -1, 7, 9. A null group
    // list leaves "Alle" alone.
    QStringList tekster{QStringLiteral("Alle")};
    QStringList vaerdier{QStringLiteral("-1")};
    for (int i = 0; FEmneGrupper && i < FEmneGrupper->Count(); ++i) {
        auto *gruppe = static_cast<TEmneGruppeStateCO *>(FEmneGrupper->Objects(i));
        tekster.append(gruppe->emneGruppeTekst());
        vaerdier.append(gruppe->ObjectID());
    }
    cmbEmnegruppe->SetItems(tekster);
    cmbEmnegruppe->SetValues(vaerdier);

    // One search object serves the whole life of the dialog; a second call of Forbered reuses it
    // and overwrites its criteria.
    if (!FSoegeParam)
        FSoegeParam = CreateNew<TBasisoplysningSoegeParamStateCO>();
    FSoegeParam->SetkalkuledefinitionId(KalkuledefinitionId);
    FSoegeParam->Setvaerdi(static_cast<::budget::VaerdiType>(Vaerdi));
    FSoegeParam->SetalleEmneGrupper(true);
    FSoegeParam->Setemne(QString());
    FSoegeParam->SetbasisNummer(BasisNummer);
    FSoegeParam->SetemneGruppeId(QStringLiteral("-1"));
    // The fields must show the criteria before the search below, because btnSoegningClick begins
    // by reading the fields back into the object and would otherwise replace the criteria with
    // whatever the fields held.
    pocBasisoplysningerSoegeParam->SetObject(FSoegeParam);
    pocBasisoplysningerSoegeParam->RefreshObject();
    btnSoegningClick();
}

// Takes over ownership of Linier. The grid gets the new list before the old one is freed, so it is
// never left showing deleted lines. Linier must not be the list already held in FLinier, since
// that one is freed here.
void Tfrmbasisoplysninger::VisLinier(TKOVObjectList *Linier)
{
    grLinier->ShowList(Linier);
    FreeAndNilObjectList(FLinier);
    FLinier = Linier;
}

void Tfrmbasisoplysninger::btnSoegningClick()
{
    fmErrorPanel->RydFejl();
    // Nothing is searched before Forbered has made the search object, or when the fields cannot be
    // written back to it.
    if (!FSoegeParam || !pocBasisoplysningerSoegeParam->UpdateObject())
        return;
    // The radio buttons are not bound to the search object, so their choice is copied by hand. The
    // flag for all groups follows from the chosen id: "-1" gives true, "7" gives false.
    FSoegeParam->SetaktuelKalkule(rbAktuelKalkule->isChecked());
    FSoegeParam->SetalleEmneGrupper(FSoegeParam->emneGruppeId() == QLatin1String("-1"));
    KaldOgVisFejl(fmErrorPanel, [this] {
        const TTimeglas timeglas;
        // VisLinier is reached only when the call has returned a list; if it throws, the lines of
        // the previous search stay in the grid and in FLinier.
        MedGenforsoeg([this] { VisLinier(SystemKlasse()->BudgetFacade()->listBasisOplysninger(FSoegeParam)); });
    });
    grLinier->setFocus();
}

// Clears the criteria and searches again. The refresh must stand between the two, or the search
// would read the old field contents back into the cleared object.
void Tfrmbasisoplysninger::btnNySoegningClick()
{
    fmErrorPanel->RydFejl();
    if (!FSoegeParam)
        return;
    FSoegeParam->RydSoegefelter();
    pocBasisoplysningerSoegeParam->RefreshObject();
    // The old lines are removed before the new search, so if that search fails the grid is empty
    // and does not show lines that no longer match the criteria.
    VisLinier(new TKOVObjectList());
    btnSoegningClick();
}

void Tfrmbasisoplysninger::pbOverfoerClick()
{
    // Without a current line the cast gives null and the dialog stays open, for instance on a
    // double click in an empty grid.
    const auto *linie = dynamic_cast<TBasisoplysningStateCO *>(ocLinier->CurrentObject());
    if (!linie)
        return;
    FResultat = linie->basisNummer();
    done(Q27ModalResult::mrOk);
}
