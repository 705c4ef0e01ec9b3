/*
 * Runs a modal dialog that shows, browses and edits one record of difference amounts at a time for
 * the current property. Hent and btnNyClick get a record from the server and hand it to
 * VisForskel, which binds it to the fields through pocMain and settles which controls are enabled.
 * Edits go the other way: Gem moves the fields into the record and commits the session esMain,
 * whose post-commit callback sends the record to the server. Browsing and OK go through Gem first,
 * so unsaved changes hold the user on the record shown.
 */
#include "modules/opgoerelse/forms/supplerende/FOpgorelseForskelsbelob.h"

#include <QAction>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include "controls/Q27EditSession.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/ForskelsBeloebStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

using namespace Q27Layout;

namespace {

constexpr int kForskelBeroertFejl = 1718001;

// The animal groups as their properties begin, and the rows of a group's numbers as their properties end.
constexpr const char *kForskelGrupper[] = {"Kvaeg", "Svin", "Faar"};
// The position here is both the second index of edTal and the row in the constructor's grid, so
// the order must match the labels there: index 1 is ForskelsBeloeb and stands in the row labelled
// Forskelsbeløb.
constexpr const char *kForskelTal[] = {"ReguleretBasisAntal", "ForskelsBeloeb", "AntalDetteAar", "AntalDetteAar1",
    "AntalDetteAar2", "ReduktionDetteAar", "ReduktionDetteAar1", "ReduktionDetteAar2"};

// Splits a yyyymmdd number, moves it one year back and joins it again: 20241231 gives 20231231.
// QDate turns 29 February into 28 February, so 20240229 gives 20230228; 0 makes an invalid date
// and comes back as 0.
int EtAarFoer(int Dato)
{
    const QDate dag(Dato / 10000, Dato / 100 % 100, Dato % 100);
    const QDate foer = dag.addYears(-1);
    return foer.year() * 10000 + foer.month() * 100 + foer.day();
}

// The error an exception of a server call carries: a save exception's own or its object's.
const TKOVError *ForskelKaldFejl(const EKOVException &E)
{
    if (const auto *gem = dynamic_cast<const EKOVSaveException *>(&E))
        return TfrmQ27::KaldetsFejl(*gem);
    return E.Error();
}

} // namespace

TfrmForskelsBelob::TfrmForskelsBelob(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmForskelsBelob"));
    setWindowTitle(QString::fromUtf8("Forskelsbeløb"));
    setProperty("HelpContext", HelpContext);

    // pocMain has to be in place before the loop, which binds each field to it; the session esMain
    // tied to it holds the changes that Gem saves.
    const auto controller = Q27_CONTROLLER(pocMain).Class<TForskelsBeloebStateCO>().Session(Q27_SESSION(esMain));

    for (int g = 0; g < 3; ++g) {
        const QString gruppe = QLatin1String(kForskelGrupper[g]);
        for (int t = 0; t < 8; ++t) {
            auto *felt = new TQ27ObjectNumEdit(this);
            // Group and ending together make the property name: g = 1 and t = 1 give
            // SvinForskelsBeloeb and a control named edSvinForskelsBeloeb.
            const QString egenskab = gruppe + QLatin1String(kForskelTal[t]);
            felt->setObjectName(QStringLiteral("ed") + egenskab);
            felt->SetKOVCifre(9);
            felt->SetKOVThousandSeparator(true);
            felt->SetKOVObjectController(pocMain);
            felt->SetKOVObjectProperty(egenskab);
            felt->installEventFilter(this);
            edTal[g][t] = felt;
        }
        edDato[g] = new TQ27ObjectDateEdit(this);
        edDato[g]->setObjectName(QStringLiteral("ed%1Dato").arg(gruppe));
        edDato[g]->SetKOVObjectController(pocMain);
        edDato[g]->SetKOVObjectProperty(gruppe + QStringLiteral("Dato"));
        edDato[g]->setReadOnly(true);
        edInitialer[g] = new TQ27ObjectEdit(this);
        edInitialer[g]->setObjectName(QStringLiteral("ed%1Initialer").arg(gruppe));
        edInitialer[g]->SetKOVObjectController(pocMain);
        edInitialer[g]->SetKOVObjectProperty(gruppe + QStringLiteral("Initialer"));
        edInitialer[g]->setReadOnly(true);
    }

    // Only places an existing field in the grid, so the loop above must have filled edTal first.
    const auto tal = [this](int Gruppe, int Tal) { return Widget(edTal[Gruppe][Tal]).MinimumWidth(96); };
    Build(this,
        Column({
            Group(QString(),
                Row({
                    Field(QString::fromUtf8("Opgørelsesdato"), Q27_CONTROL(edOpgoerelsesdato).Bind("Opgoerelsesdato")),
                    Field(QString::fromUtf8("Opgørelsesdato forrige"),
                        Q27_CONTROL(edOpgoerelsesdatoForrige).Bind("OpgoerelsesdatoForrige")),
                    Stretch(),
                })),
            Group(Q27_CONTROL(gbForskelsbeloeb), QString(),
                Grid({
                    {Empty(), Label(QString::fromUtf8("Kvæg")), Label(QStringLiteral("Svin")),
                        Label(QString::fromUtf8("Får"))},
                    {Label(QStringLiteral("Reguleret basisantal")), tal(0, 0), tal(1, 0), tal(2, 0)},
                    {Label(QString::fromUtf8("Forskelsbeløb")), tal(0, 1), tal(1, 1), tal(2, 1)},
                    {Label(QString::fromUtf8("Antal dette år")), tal(0, 2), tal(1, 2), tal(2, 2)},
                    {Label(QString::fromUtf8("Antal dette år -1")), tal(0, 3), tal(1, 3), tal(2, 3)},
                    {Label(QString::fromUtf8("Antal dette år -2")), tal(0, 4), tal(1, 4), tal(2, 4)},
                    {Label(QString::fromUtf8("Reduktion dette år")), tal(0, 5), tal(1, 5), tal(2, 5)},
                    {Label(QString::fromUtf8("Reduktion dette år -1")), tal(0, 6), tal(1, 6), tal(2, 6)},
                    {Label(QString::fromUtf8("Reduktion dette år -2")), tal(0, 7), tal(1, 7), tal(2, 7)},
                    {Label(QStringLiteral("Dato")), Widget(edDato[0]), Widget(edDato[1]), Widget(edDato[2])},
                    {Label(QStringLiteral("Initialer")), Widget(edInitialer[0]), Widget(edInitialer[1]),
                        Widget(edInitialer[2])},
                })),
            Row({Q27_CONTROL(btnForrige).Caption(QString::fromUtf8("Vis foreg&ående")).NoAutoDefault(),
                Q27_CONTROL(btnNaeste).Caption(QString::fromUtf8("Vis n&æste")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnOK).Caption("OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault(),
                Q27_CONTROL(btnNy).Caption("N&y").NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }),
        {controller});
    edOpgoerelsesdato->setReadOnly(true);
    edOpgoerelsesdatoForrige->setReadOnly(true);
    for (TQ27ObjectDateEdit *dato : {edOpgoerelsesdato, edOpgoerelsesdatoForrige, edDato[0], edDato[1], edDato[2]})
        dato->KOVYearAttr()->SetFourDigits(false);
    fmErrorPanel->SkjulPanel();

    Fortryd1 = new QAction(QStringLiteral("Fortryd"), this);
    Fortryd1->setObjectName(QStringLiteral("Fortryd1"));
    Fortryd1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The action is added to gbForskelsbeloeb, so the shortcut works only while the focus is in
    // that box or one of its children.
    Fortryd1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    gbForskelsbeloeb->addAction(Fortryd1);
    connect(Fortryd1, &QAction::triggered, this, [this] { Fortryd1Click(); });
    for (QWidget *felt : Felter()) {
        // The fields' own context menu gives way to one that holds just the undo action.
        felt->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(felt, &QWidget::customContextMenuRequested, this, [this, felt](const QPoint &Pos) {
            QMenu menu(this);
            menu.addAction(Fortryd1);
            menu.exec(felt->mapToGlobal(Pos));
        });
    }

    connect(btnForrige, &QPushButton::clicked, this, [this] { btnForrigeClick(); });
    connect(btnNaeste, &QPushButton::clicked, this, [this] { btnNaesteClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { btnAnnullerClick(); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    connect(btnNy, &QPushButton::clicked, this, [this] { btnNyClick(); });
    // Gem only commits the session; this callback carries the committed record on to the server.
    esMain->SetOnKOVPostCommit([this](QObject *) { esMainKOVPostCommit(); });
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        // An error held by the object goes before the one passed in. The error counts as handled
        // even when neither exists.
        const TKOVError *fejl = Obj && Obj->Error() ? Obj->Error() : Error;
        if (fejl)
            fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
        Handled = true;
    });

    // The error panel would make it as wide as the screen.
    resize(sizeHint().width(), sizeHint().height());
    // After a change the server may have kept, the amounts of the date shown are read again; the shown object
    // is released first, or the answer would hand it back as it is.
    SaetGenindlaesning([this] {
        // The date must be read before VisForskel(nullptr) gives up the record. When no record is
        // shown, the end date of the task is used.
        const int vist = FForskel ? Dato(FForskel->Opgoerelsesdato()) : 0;
        esMain->Rollback();
        VisForskel(nullptr);
        Hent(vist != 0 ? vist : SystemKlasse()->opgaveValgTildato());
    });
    SetFirstControl(edTal[0][0]);
}

TfrmForskelsBelob::~TfrmForskelsBelob()
{
    // The controller lets go of the record before the dialog gives up its reference, so it is not
    // left pointing at a freed object.
    pocMain->SetObject(nullptr);
    if (FForskel)
        FForskel->Free();
}

void TfrmForskelsBelob::Vis(QWidget *Owner, const TKOVError *Fejl, const QString &BilledKode)
{
    std::unique_ptr<TfrmForskelsBelob> dialog(TfrmQ27Dialog::Create<TfrmForskelsBelob>(Owner));
    try {
        const int slutdato = SystemKlasse()->opgaveValgTildato();
        dialog->Hent(slutdato);
        // A task ending 20241231 gives the comparison date 20231231; UpdateControlStates opens the
        // numbers for editing only in the record of that date.
        dialog->FSammenligningsdato = EtAarFoer(slutdato);
        if (Fejl)
            dialog->fmErrorPanel->VisFejlOgPanel(Fejl, TfmErrorPanel::tyFejl, true);
        dialog->exec();
    } catch (...) {
        // The dialog is destroyed before the check, so its window is gone when the message
        // appears. The exception then goes on to the caller.
        dialog.reset();
        KontrollerBeroertBillede(BilledKode);
        throw;
    }
    dialog.reset();
    KontrollerBeroertBillede(BilledKode);
}

bool TfrmForskelsBelob::Hent(int Dato)
{
    TSystemKlasse *system = SystemKlasse();
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    try {
        TTimeglas timeglas;
        // The server call finishes before VisForskel is entered, so an exception leaves the shown
        // record and its binding as they were. VisForskel takes over the returned reference.
        VisForskel(
            system->opgoerelseBillederFacade()->hentForskelsBeloeb(&dato, system->aktueltMedlem()->systemNummer()));
        return true;
    } catch (const EKOVException &e) {
        fmErrorPanel->VisFejlOgPanel(ForskelKaldFejl(e), TfmErrorPanel::tyFejl, true);
        return false;
    }
}

// Takes over the caller's reference; null clears the dialog. The new record is bound before the
// old one is freed, so the controller does not keep a released object.
void TfrmForskelsBelob::VisForskel(TForskelsBeloebStateCO *Forskel)
{
    pocMain->SetObject(Forskel);
    if (FForskel)
        FForskel->Free();
    FForskel = Forskel;
    // The controller enables its fields for a new object; they keep the state last decided.
    SaetFelter(FFelterAktive);
    // Must come after FForskel is set, as the buttons and the editing rule are worked out from it.
    UpdateControlStates();
}

void TfrmForskelsBelob::GaaTil(int Dato)
{
    if (Gem())
        Hent(Dato);
}

bool TfrmForskelsBelob::Gem()
{
    if (pocMain->UpdateObject() && esMain->HasChanges()) {
        TKOVForretningsKlasse *fejlObjekt = nullptr;
        esMain->SaveChanges(fejlObjekt);
    }
    // The answer rests on what the session still holds, not on a result from SaveChanges: changes
    // left behind give false, which stops GaaTil and btnOKClick from moving on.
    return !esMain->HasChanges();
}

void TfrmForskelsBelob::KontrollerBeroertBillede(const QString &BilledKode)
{
    TSystemKlasse *system = SystemKlasse();
    if (!system->opgoerelseFacade()->erBilledeBeroertTidlBeregnet(BilledKode, system->aktueltMedlem()->systemNummer()))
        return;
    // The error object is only a carrier for the message: it starts with a code and no text, and
    // GetErrorText must run before Text() is read.
    std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), kForskelBeroertFejl, QString()));
    system->GetErrorText(fejl.get());
    ShowKOVMessageBox(
        fejl->Text(), QStringLiteral("Information"), KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONASTERISK);
}

// A missing date becomes 0, which the callers treat as no date.
int TfrmForskelsBelob::Dato(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

bool TfrmForskelsBelob::ForrigeMulig() const
{
    return FForskel && Dato(FForskel->OpgoerelsesdatoForrige()) != 0;
}

// The comparison record can be left forwards even without a next date, because btnNaesteClick then
// goes to the end date of the task.
bool TfrmForskelsBelob::NaesteMulig() const
{
    return FForskel
        && (Dato(FForskel->OpgoerelsesdatoNaeste()) != 0 || Dato(FForskel->Opgoerelsesdato()) == FSammenligningsdato);
}

// Gives 32 fields: the two statement dates and, for each of the three groups, eight numbers, a
// date and initials.
QList<QWidget *> TfrmForskelsBelob::Felter() const
{
    QList<QWidget *> felter{edOpgoerelsesdato, edOpgoerelsesdatoForrige};
    for (int g = 0; g < 3; ++g) {
        for (TQ27ObjectNumEdit *felt : edTal[g])
            felter.append(felt);
        felter.append(edDato[g]);
        felter.append(edInitialer[g]);
    }
    return felter;
}

void TfrmForskelsBelob::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    btnForrige->setEnabled(ForrigeMulig());
    btnNaeste->setEnabled(NaesteMulig());
    // A new record is offered only when there is nothing to browse to, which includes the case
    // where no record is shown.
    btnNy->setEnabled(!btnForrige->isEnabled() && !btnNaeste->isEnabled());

    // The access check stands last, so it is made only for a record of the comparison date.
    const bool aktive = FForskel && Dato(FForskel->Opgoerelsesdato()) == FSammenligningsdato
        && HarOpdateringsAdgang(QLatin1Char('E'), false);
    // An unchanged state needs no work here, as VisForskel has already put FFelterAktive on the
    // fields of a new record.
    if (aktive == FFelterAktive)
        return;
    FFelterAktive = aktive;
    SaetFelter(aktive);
}

// Switches all 32 fields first. When enabling, the eight date and initials fields are then
// switched off again, which leaves the 24 numbers open.
void TfrmForskelsBelob::SaetFelter(bool Aktive)
{
    for (QWidget *felt : Felter())
        felt->setEnabled(Aktive);
    if (Aktive) {
        edOpgoerelsesdato->setEnabled(false);
        edOpgoerelsesdatoForrige->setEnabled(false);
        for (int g = 0; g < 3; ++g) {
            edDato[g]->setEnabled(false);
            edInitialer[g]->setEnabled(false);
        }
    }
}

bool TfrmForskelsBelob::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmForskelsBelob::eventFilter(QObject *Watched, QEvent *Event)
{
    // Enter in a number saves the record.
    if (Event->type() == QEvent::KeyPress) {
        const int tast = static_cast<QKeyEvent *>(Event)->key();
        if ((tast == Qt::Key_Return || tast == Qt::Key_Enter) && qobject_cast<TQ27ObjectNumEdit *>(Watched)) {
            Gem();
            // Consuming the key keeps it from the dialog, where Enter would press the default
            // button OK and so close the window.
            return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// FForskel is used without a check, because the button is enabled only when ForrigeMulig finds a
// record with an earlier date.
void TfrmForskelsBelob::btnForrigeClick()
{
    GaaTil(Dato(FForskel->OpgoerelsesdatoForrige()));
}

void TfrmForskelsBelob::btnNaesteClick()
{
    const int naeste = Dato(FForskel->OpgoerelsesdatoNaeste());
    // A next date wins when there is one. From the comparison record 20231231 without a next date,
    // the step leads to the end of the task, 20241231. For other records NaesteMulig keeps the
    // button disabled when the next date is 0.
    if (Dato(FForskel->Opgoerelsesdato()) != FSammenligningsdato || naeste != 0)
        GaaTil(naeste);
    else
        GaaTil(SystemKlasse()->opgaveValgTildato());
}

void TfrmForskelsBelob::btnOKClick()
{
    // The dialog stays open while anything is still unsaved.
    if (Gem())
        done(Q27ModalResult::mrOk);
}

void TfrmForskelsBelob::btnAnnullerClick()
{
    // The session drops its changes before the dialog closes, so Cancel sends nothing to the
    // server.
    esMain->Rollback();
    done(Q27ModalResult::mrCancel);
}

void TfrmForskelsBelob::btnNyClick()
{
    TSystemKlasse *system = SystemKlasse();
    try {
        TTimeglas timeglas;
        // The created record replaces the shown one and its reference passes to the dialog; an
        // exception leaves the shown one in place.
        VisForskel(
            system->opgoerelseBillederFacade()->opretPrimoForskelsBelob(system->aktueltMedlem()->systemNummer()));
    } catch (const EKOVException &e) {
        fmErrorPanel->VisFejlOgPanel(ForskelKaldFejl(e), TfmErrorPanel::tyFejl, true);
    }
}

void TfrmForskelsBelob::Fortryd1Click()
{
    // What is typed but not yet stored goes into the record first, so the rollback takes it back
    // together with the earlier changes.
    pocMain->UpdateObject();
    esMain->Rollback();
}

void TfrmForskelsBelob::esMainKOVPostCommit()
{
    TSystemKlasse *system = SystemKlasse();
    TTimeglas timeglas;
    // An exception from the server is not caught here but goes back to the session that ran the
    // callback.
    system->opgoerelseBillederFacade()->gemForskelsBeloeb(FForskel, system->aktueltMedlem()->systemNummer());
}
