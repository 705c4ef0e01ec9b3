/*
 * Lets the user pick a print template and hands it back with its design. The list is read once
 * without designs when the dialog is built and filtered by kind in memory; Overfoer then reads the
 * chosen row again by its id to get the design. FSkabeloner holds the rows read, the grid shows a
 * selection of them, and FValgt keeps its own reference to the template fetched. A kind button
 * that goes on refills the grid through its toggled signal, so SaetTypeFilter needs no refill of
 * its own.
 */
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/udskrifter/co/UdskriftSkabelonSoegeParamCO.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// Positions in kSkabelonKolonner. The two columns name no property there, so the grid's value
// callback fills them; moving a column means changing its number here.
constexpr int kNiveauKolonne = 0;
constexpr int kTypeKolonne = 1;

const TQ27Kolonne kSkabelonKolonner[] = {
    {"Niveau", "", "", tyString, 50, 1},
    {"Skabelontype", "", "", tyString, 190, 40},
    {"Navn", "", "navn", tyString, 260, 60},
    {"Af", "", "ajourIni", tyString, 60, 10},
    {"Dato", "", "ajourDato", tyDate, 85},
};

// The templates of the place, with their design when Id names one template.
TKOVObjectList *LaesSkabeloner(int KredsNummer, int SystemNummer, const QString &Id)
{
    TUdskriftSkabelonSoegeParamCO *soeg = CreateNew<TUdskriftSkabelonSoegeParamCO>();
    // The search object is given back through Free on every way out, also when the server call
    // throws.
    const std::unique_ptr<TUdskriftSkabelonSoegeParamCO, void (*)(TUdskriftSkabelonSoegeParamCO *)> frigiv(
        soeg, [](TUdskriftSkabelonSoegeParamCO *S) { TKOVForretningsKlasse::Free(S); });
    // The design is asked for only together with an id: Indlaes passes an empty one for the list,
    // Overfoer the id of the chosen row.
    soeg->SethentSkabelon(!Id.isEmpty());
    soeg->SetkredsNummer(KredsNummer);
    soeg->SetsystemNummer(SystemNummer);
    soeg->SetudskriftSkabelonId(Id);
    return MedGenforsoeg([soeg] { return UdskrifterFacade()->listUdskriftSkabelon(soeg); });
}

} // namespace

TfrmAabnSkabelon::TfrmAabnSkabelon(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmAabnSkabelon"));
    setWindowTitle(QStringLiteral("Vis Skabelon"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Q27_CONTROL(lblSkabelontype).Caption("Skabelontype:"),
                Q27_CONTROL(rbAlle).Caption("Alle").Help(7070310),
                Q27_CONTROL(rbFaktura).Caption("Faktura, kreditnota og kladde").Help(7070310),
                Q27_CONTROL(rbGiro).Caption("Girokort").Help(7070310),
                Q27_CONTROL(rbKontoudtog).Caption("Kontoudtog").Help(7070310),
                Q27_CONTROL(rbKundeliste).Caption("Kundeliste").Help(7070310),
                Q27_CONTROL(rbVareliste).Caption("Vareliste").Help(7070310),
                Q27_CONTROL(rbTilbud).Caption("Tilbud").Help(7070310),
                Q27_CONTROL(rbDebitorliste).Caption("Debitorliste").Help(7070310),
                Q27_CONTROL(rbOrdre).Caption("Ordre").Help(7070310), Stretch()}),
            Q27_CONTROL(grSkabelon).MinimumSize(700, 300).Stretch(1).Help(7070320),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocSkabelon).Class<TUdskriftSkabelonStateCO>()});
    fmErrorPanel->SkjulPanel();
    using namespace fakturering;
    // rbAlle is left out on purpose: it stands for no kind, so ValgtType gives an empty string
    // while it is on.
    FTyper = {{rbFaktura, UDSKTYPE_FAKTURA.toString()}, {rbGiro, UDSKTYPE_GIRO.toString()},
        {rbKontoudtog, UDSKTYPE_KONTOUDTOG.toString()}, {rbKundeliste, UDSKTYPE_KUNDELISTE.toString()},
        {rbVareliste, UDSKTYPE_VARELISTE.toString()}, {rbTilbud, UDSKTYPE_TILBUD.toString()},
        {rbDebitorliste, UDSKTYPE_DEBITORLISTE.toString()}, {rbOrdre, UDSKTYPE_ORDRE.toString()}};
    // Set before the toggled signals are connected, so it starts no filtering; Indlaes does the
    // first one.
    rbAlle->setChecked(true);

    TilfoejKolonner(grSkabelon, kSkabelonKolonner);
    grSkabelon->Loaded();
    grSkabelon->BrugSkaermensSkrift();
    grSkabelon->SetKOVLookupObjectController(pocSkabelon);
    grSkabelon->SetKOVEditable(false);
    grSkabelon->SetKOVMaintainEmptyLine(false);
    grSkabelon->SetKOVTitleSort(true);
    grSkabelon->SetOptions(grSkabelon->Options() | goRowSelect);
    // Fills the two columns without a property. For the other columns Value stays as the grid gave
    // it.
    grSkabelon->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *skabelon = dynamic_cast<const TUdskriftSkabelonStateCO *>(Obj);
        if (!skabelon)
            return;
        if (Col == kNiveauKolonne)
            Value = QString(skabelon->niveau());
        else if (Col == kTypeKolonne)
            Value = SkabelontypeTekst(skabelon);
    });

    for (QRadioButton *knap :
        {rbAlle, rbFaktura, rbGiro, rbKontoudtog, rbKundeliste, rbVareliste, rbTilbud, rbDebitorliste, rbOrdre})
        connect(knap, &QRadioButton::toggled, this, [this](bool Til) {
            // A change of kind fires toggled twice, for the button going off and the one going on.
            // Only the latter refills the grid.
            if (Til)
                Filtrer();
        });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });

    // Comes last, since the filling needs the columns, the controller and the value callback in
    // place.
    Indlaes();
}

TfrmAabnSkabelon::~TfrmAabnSkabelon()
{
    // The rows in FSkabeloner are released after this body has run, and the child widgets go later
    // still. The controller and the grid therefore let go of the rows here, while both sides
    // exist.
    pocSkabelon->SetObject(nullptr);
    grSkabelon->SetKOVLookupObjectController(nullptr);
    grSkabelon->ClearList();
    TKOVForretningsKlasse::Free(FValgt);
}

void TfrmAabnSkabelon::Indlaes()
{
    fmErrorPanel->RydFejl();
    const TSystemKlasse *system = SystemKlasse();
    FKredsNummer = system->aktuelKredsnr();
    // Without a current member the search runs with property number 0.
    FSystemNummer = system->aktueltMedlem() ? system->aktueltMedlemSystemNummer() : 0;
    // A failed read shows the dialog empty, the failure in a message box.
    TKOVObjectList *skabeloner = nullptr;
    KaldOgVisFejlIBoks([this, &skabeloner] { skabeloner = LaesSkabeloner(FKredsNummer, FSystemNummer, QString()); });
    // A failed read leaves null, and an empty list takes its place, so the dialog still works and
    // shows no rows.
    FSkabeloner.reset(skabeloner ? skabeloner : new TKOVObjectList);
    Filtrer();
}

QRadioButton *TfrmAabnSkabelon::Knap(const QString &Type) const
{
    for (const auto &[knap, type] : FTyper)
        if (type == Type)
            return knap;
    return nullptr;
}

QString TfrmAabnSkabelon::ValgtType() const
{
    // The result is empty when rbAlle or no button is on. Filtrer asks rbAlle itself and so
    // doesn't rely on the empty string meaning every kind.
    for (const auto &[knap, type] : FTyper)
        if (knap->isChecked())
            return type;
    return QString();
}

void TfrmAabnSkabelon::SaetTypeFilter(const QString &BlanketTypeFilter, bool AlleTyper)
{
    if (BlanketTypeFilter.isEmpty())
        return;
    QRadioButton *filter = Knap(BlanketTypeFilter);
    if (!filter)
        throw Exception(QStringLiteral("TfrmAabnSkabelon.Kald: Ukendt blanketTypeFilter"));
    if (AlleTyper) {
        // The order of the list counts. The buttons exclude one another, so each one set turns off
        // the one before it, and rbOrdre, the last, stays on. Each step also runs Filtrer, and the
        // last run leaves the orders in the grid.
        for (QRadioButton *knap :
            {rbFaktura, rbGiro, rbKontoudtog, rbTilbud, rbVareliste, rbKundeliste, rbDebitorliste, rbAlle, rbOrdre}) {
            knap->setEnabled(true);
            knap->setChecked(true);
        }
        return;
    }
    for (QRadioButton *knap : findChildren<QRadioButton *>()) {
        knap->setEnabled(false);
        // Qt won't uncheck the checked button of an exclusive group, so the exclusion is lifted
        // while the button is cleared and put back at once.
        knap->setAutoExclusive(false);
        knap->setChecked(false);
        knap->setAutoExclusive(true);
    }
    // With the other buttons disabled the user can't leave this kind. Turning the button on fires
    // toggled, which fills the grid.
    filter->setEnabled(true);
    filter->setChecked(true);
}

void TfrmAabnSkabelon::Filtrer()
{
    const QString type = ValgtType();
    // Lists rows of FSkabeloner for this one refill and is emptied again as soon as the grid has
    // been loaded.
    TKOVObjectList viste;
    for (int i = 0; FSkabeloner && i < FSkabeloner->Count(); ++i) {
        auto *skabelon = static_cast<TUdskriftSkabelonStateCO *>(FSkabeloner->Objects(i));
        // With rbGiro on, type is the text of UDSKTYPE_GIRO and only rows of that kind pass; with
        // rbAlle on the kind isn't compared.
        if (rbAlle->isChecked() || skabelon->skabelontype() == type)
            viste.Add(skabelon);
    }
    grSkabelon->GenindlaesListe(&viste);
    viste.Clear();
}

void TfrmAabnSkabelon::Overfoer()
{
    fmErrorPanel->RydFejl();
    auto *aktuel = dynamic_cast<TUdskriftSkabelonStateCO *>(grSkabelon->GetCurrentObject());
    if (!aktuel)
        return;
    const QString id = aktuel->ObjectID();
    TKOVObjectList *svar = nullptr;
    // A failed fetch shows its error in the panel and leaves the dialog open, with FValgt as it
    // was, so the user can choose again.
    if (!KaldOgVisFejl(fmErrorPanel, [this, &svar, &id] { svar = LaesSkabeloner(FKredsNummer, FSystemNummer, id); }))
        return;
    // Owns the answer and releases it on return, which is why the template kept in FValgt gets a
    // reference of its own below.
    const TEjetObjektListe fundne(svar);
    TKOVForretningsKlasse::Free(FValgt);
    // An empty answer, for instance when the template has been deleted since the list was read,
    // gives null. The dialog closes all the same, and Kald returns false.
    FValgt = fundne && fundne->Count() > 0 ? dynamic_cast<TUdskriftSkabelonStateCO *>(fundne->Objects(0)) : nullptr;
    if (FValgt)
        FValgt->IncRefCount();
    done(Q27ModalResult::mrOk);
}

void TfrmAabnSkabelon::done(int Result)
{
    // Closing with another result than mrOk drops a template already fetched, so Kald can go by
    // FValgt alone.
    if (Result != Q27ModalResult::mrOk) {
        TKOVForretningsKlasse::Free(FValgt);
        FValgt = nullptr;
    }
    TfrmQ27Dialog::done(Result);
}

void TfrmAabnSkabelon::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    btnOverfoer->setEnabled(grSkabelon->GetCurrentObject() != nullptr);
}

bool TfrmAabnSkabelon::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmAabnSkabelon::Kald(QWidget *Owner, TUdskriftSkabelonStateCO *&Skabelon, const QString &BlanketTypeFilter,
    bool AlleTyper, const QString &KnapTekst)
{
    // The dialog is destroyed on return, and its destructor releases the reference in FValgt.
    const std::unique_ptr<TfrmAabnSkabelon> dialog(TfrmQ27Dialog::Create<TfrmAabnSkabelon>(Owner));
    dialog->btnOverfoer->setText(KnapTekst);
    // Comes before exec, so an unknown kind throws while nothing is on the screen yet.
    dialog->SaetTypeFilter(BlanketTypeFilter, AlleTyper);
    dialog->exec();
    TUdskriftSkabelonStateCO *valgt = dialog->FValgt;
    if (!valgt)
        return false;
    // The caller's own reference, which keeps the template alive after the dialog is gone.
    // Skabelon is written only on this path; on false it keeps its old value.
    valgt->IncRefCount();
    Skabelon = valgt;
    return true;
}
