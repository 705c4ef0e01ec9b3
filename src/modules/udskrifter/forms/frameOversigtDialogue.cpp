/*
 * Shows the list of finished printouts and lets the user print, delete and correct them.
 * Initialiser must run first, since it makes the fetch controller and connects the edit session to
 * the server; Indlaes then loads the rows and finds the wanted one. Edits go through the session,
 * and its commit saves the current row. AFP rows differ from the others throughout: they are
 * identified by number instead of object id, and their print settings can be edited.
 */
#include "modules/udskrifter/forms/frameOversigtDialogue.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "controls/Q27Colors.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FUdskrivValgPrinter.h"
#include "modules/udskrifter/forms/OversigtGridController.h"

namespace {

// Positions in kOversigtKolonner, counted from zero. 5 is the print type, and 6 to 10 run from the
// local print mark to the number of pages; a column added before them moves them all.
constexpr int kTypeKolonne = 5;
constexpr int kFoerstePrintKolonne = 6;
constexpr int kSidstePrintKolonne = 10;

const TQ27Kolonne kOversigtKolonner[] = {
    {"Nr", "", "udskriftNr", tyInteger, 40, 4, 4, 0, taRightJustify},
    {"Udskrift", "", "udskriftNavn", tyString, 300, 60},
    {"Udgave", "", "udgave", tyString, 50, 1, 0, 0, taLeftJustify, true},
    {"Mærke", "", "maerke", tyString, 60, 10, 0, 0, taLeftJustify, true},
    {"Fejl", "", "fejl", tyString, 35, 1, 0, 0, taCenter, true},
    {"Printtype", "", "", tyString, 60, 1, 0, 0, taCenter},
    {"Print", "Lok", "printLok", tyString, 35, 1, 0, 0, taCenter, true},
    {"-", "Cent", "printKOV", tyString, 35, 1, 0, 0, taCenter, true},
    {"Side", "Fra", "fraSide", tyInteger, 40, 4, 4, 0, taRightJustify, true},
    {"-", "Til", "tilSide", tyInteger, 40, 4, 4, 0, taRightJustify, true},
    {"Antal", "sider", "antal", tyInteger, 45, 2, 2, 0, taRightJustify, true},
    {"Printet", "", "pdfUdskrevet", tyBoolean, 50, 1, 0, 0, taCenter},
    {"Dannet", "Dato", "dannetDato", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"-", "Kl.", "dannetKlok", tyTime, 50, 5, 0, 0, taLeftJustify, true},
    {"Slettes", "", "sletteDato", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"Ovf.", "", "overfoert", tyString, 35, 1, 0, 0, taCenter, true},
    {"Periode", "Fra", "periodeFraDato", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"-", "Til", "periodeTilDato", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"On-", "line", "landmand", tyBoolean, 40, 1, 0, 0, taCenter},
    {"Init.", "", "ajourfoertInitialer", tyString, 64, 6, 0, 0, taLeftJustify, true},
};

TOversigtStateCO *SomOversigt(TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TOversigtStateCO *>(Obj);
}

// The type is compared without surrounding spaces and without regard to case, so "afp " counts
// too. A null row is not AFP.
bool ErAfp(const TOversigtStateCO *Raekke)
{
    return Raekke && Raekke->udskriftsType().trimmed().compare(QLatin1String("AFP"), Qt::CaseInsensitive) == 0;
}

} // namespace

// Builds the buttons, the grid and its rules, but loads nothing. The grid has no fetch controller
// until Initialiser has run.
TfmOversigtDialogue::TfmOversigtDialogue(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmOversigtDialogue"));
    using namespace Q27Layout;
    Build(this,
        Column(
            {
                Row({Q27_CONTROL(btnVisUdskrift).Caption("Vis udskrift...").NoAutoDefault(),
                    Q27_CONTROL(btnUdskrivPDF).Caption("Udskriv PDF").NoAutoDefault(),
                    Q27_CONTROL(btnPDFPrint).Caption("PDF-print").NoAutoDefault(),
                    Q27_CONTROL(btnPDFMail).Caption("PDF mail").NoAutoDefault(),
                    Q27_CONTROL(btnOverfoer).Caption("Ovf. UBX").NoAutoDefault(),
                    Q27_CONTROL(btnBestillingLandmand).Caption("Bestilling landmand...").NoAutoDefault(), Stretch()}),
                Q27_CONTROL(grOversigt).Help(GridHelpContext).MinimumSize(1180, 360).Stretch(1),
            })
            .Margins(0),
        {Q27_CONTROLLER(pocOversigt).Class<TOversigtStateCO>().Session(Q27_SESSION(esOversigt))});

    pmOversigt = new QMenu(this);
    pmOversigt->setObjectName(QStringLiteral("pmOversigt"));

    TilfoejKolonner(grOversigt, kOversigtKolonner);
    // The print settings are the district's and the land's business.
    const int brugertype = SystemKlasse()->aktuelBrugertype();
    const bool printKolonner = brugertype == 12 || brugertype == 21;
    // Visibility is set between adding the columns and Loaded, so that the grid starts out with
    // the right set.
    for (int i = kFoerstePrintKolonne; i <= kSidstePrintKolonne; ++i)
        grOversigt->KOVColumns()->GetItem(i)->SetVisible(printKolonner);
    grOversigt->Loaded();
    // A list in the screen's font, its hidden columns laid out of the grid.
    grOversigt->BrugSkaermensSkrift();
    if (!printKolonner)
        grOversigt->ReloadColumns();
    grOversigt->SetKOVLookupObjectController(pocOversigt);
    grOversigt->SetKOVEditable(true);
    grOversigt->SetKOVMaintainEmptyLine(false);
    // The print type column has no property of its own and shows the first letter of the type:
    // "PDF" becomes P and "AFP" becomes A.
    grOversigt->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (const TOversigtStateCO *raekke = SomOversigt(Obj); raekke && Col == kTypeKolonne)
            Value = raekke->udskriftsType().trimmed().left(1);
    });
    grOversigt->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    // Uses the same rule as the edit check, so a cell looks closed exactly when it is. The error
    // colour is set on its own and also reaches closed cells.
    grOversigt->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            if (!MaaRedigere(Obj, Egenskab))
                Baggrund = kIkkeRedigerbar;
            if (Obj && Obj->Error())
                Tekst = kFejlFarve;
        });
    grOversigt->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grOversigt, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Punkt) { pmOversigt->popup(grOversigt->mapToGlobal(Punkt)); });
}

TfmOversigtDialogue::~TfmOversigtDialogue()
{
    // The fetch controller goes first because it works on the grid and on FFag. The current row
    // and the list are released after it, and the temporary files last.
    FHentning.reset();
    pocOversigt->SetObject(nullptr);
    grOversigt->SetKOVLookupObjectController(nullptr);
    grOversigt->ClearList();
    for (const QString &fil : FTempFiler)
        QFile::remove(fil);
}

// Must be called before Indlaes, SletLinier and Fortryd, which use FHentning and FPanel without
// testing them. The panel is borrowed from the caller and has to outlive its use here.
void TfmOversigtDialogue::Initialiser(bool KunBudget, TfmErrorPanel *Panel)
{
    FPanel = Panel;
    FFag = std::make_unique<TOversigtGridController>();
    FFag->SetkunBudget(KunBudget);
    FHentning = std::make_unique<TSimpleFetchGridController>(grOversigt, FFag.get());
    // Each commit in the session sends the current row to the server. The old message is cleared
    // only after the save, so an exception leaves it standing.
    esOversigt->SetOnKOVPostCommit([this](QObject *) {
        if (TOversigtStateCO *raekke = AktuelRaekke()) {
            const TTimeglas timeglas;
            MedGenforsoeg([&] { FFag->gemPaaServer(raekke); });
            FPanel->RydFejl();
        }
    });
    // Shows the error in the panel and redraws the row so that it gets the error colour. Handled
    // stops further treatment of the error.
    esOversigt->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        TfrmQ27::VisFejl(FPanel, Fejl, Obj);
        if (const int index = grOversigt->GetObjectList()->IndexOf(Obj); Obj && index >= 0)
            grOversigt->RedrawRow(index);
        Handled = true;
    });
}

// The rows must be loaded before the search, which looks only in the grid's list. "-1" is what
// HentValgtId gives when no row is chosen, so its answer can be passed back here after a reload.
void TfmOversigtDialogue::Indlaes(const QString &Id)
{
    const TTimeglas timeglas;
    FHentning->genlaesLinie(0);
    if (Id != QLatin1String("-1"))
        VaelgUdskrift(Id);
}

// Finds the row by the key HentValgtId would give for it. An unknown id leaves the current row as
// it is.
void TfmOversigtDialogue::VaelgUdskrift(const QString &Id)
{
    bool tal = false;
    const int udskriftId = Id.toInt(&tal);
    for (TObject *o : *grOversigt->GetObjectList()) {
        auto *raekke = static_cast<TOversigtStateCO *>(o);
        // An id that is not a number gives 0 from toInt, so tal keeps it from matching an AFP row
        // numbered 0. For the other types the text itself is compared.
        const bool match = ErAfp(raekke) ? tal && raekke->udskriftID() == udskriftId : raekke->ObjectID() == Id;
        if (match) {
            grOversigt->GotoCell(grOversigt->Col(), grOversigt->RowOfObject(raekke));
            return;
        }
    }
}

QString TfmOversigtDialogue::HentValgtId() const
{
    const TOversigtStateCO *raekke = AktuelRaekke();
    if (!raekke)
        return QStringLiteral("-1");
    return ErAfp(raekke) ? QString::number(raekke->udskriftID()) : raekke->ObjectID();
}

TOversigtStateCO *TfmOversigtDialogue::AktuelRaekke() const
{
    return SomOversigt(grOversigt->GetCurrentObject());
}

QString TfmOversigtDialogue::AktuelType() const
{
    const TOversigtStateCO *raekke = AktuelRaekke();
    return raekke ? raekke->udskriftsType().trimmed().toUpper() : QString();
}

bool TfmOversigtDialogue::HarRaekker() const
{
    return grOversigt->GetObjectList()->Count() > 0;
}

// The deletion date can be edited in every row, the print marks and the page range only in AFP
// rows, and nothing else at all. A PDF row therefore accepts sletteDato but refuses fraSide.
bool TfmOversigtDialogue::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    const TOversigtStateCO *raekke = SomOversigt(Obj);
    if (!raekke)
        return false;
    if (Egenskab == QLatin1String("sletteDato"))
        return true;
    static const QStringList afpEgenskaber{
        QStringLiteral("printLok"), QStringLiteral("printKOV"), QStringLiteral("fraSide"), QStringLiteral("tilSide")};
    return ErAfp(raekke) && afpEgenskaber.contains(Egenskab);
}

// Saves the printout to a file and answers its name, or an empty text if none was made. The file
// is kept until the frame is destroyed, so the caller must not count on it after that.
QString TfmOversigtDialogue::HentTilFil(const QString &Id)
{
    QString fil;
    TDialogueUdskriftStateCO *udskrift = TUdskriftsController::SaveDialogueUdskriftToFile(Id, nullptr, fil);
    TKOVForretningsKlasse::Free(udskrift);
    if (!fil.isEmpty())
        FTempFiler.append(fil);
    return fil;
}

void TfmOversigtDialogue::UdskrivPDF()
{
    TOversigtStateCO *raekke = AktuelRaekke();
    if (!raekke || AktuelType() != QLatin1String("PDF"))
        return;
    QString fil;
    {
        // The inner block ends the hourglass before the printer dialog opens.
        const TTimeglas timeglas;
        fil = HentTilFil(raekke->ObjectID());
    }
    // The row is marked as printed only after the print dialog has answered yes; a missing file or
    // a refusal changes nothing.
    if (fil.isEmpty() || !TfrmUdskrivValgPrinter::Udskriv(this, fil, raekke->udskriftNavn()))
        return;
    // The change is made inside the session and committed, which sets off the save in the
    // OnKOVPostCommit handler. Without the commit the mark would stay on the screen only.
    esOversigt->Start();
    raekke->SetpdfUdskrevet(true);
    esOversigt->Stop();
    esOversigt->Commit();
    if (const int index = grOversigt->GetObjectList()->IndexOf(raekke); index >= 0)
        grOversigt->RedrawRow(index);
}

void TfmOversigtDialogue::SletLinier()
{
    const TTimeglas timeglas;
    // An open cell editor is closed first, so it does not hold on to a row that is about to
    // disappear.
    grOversigt->CancelCellEdit();
    try {
        FHentning->sletMarkeredeLinier();
    } catch (const EQ27ServerFejl &E) {
        TfrmQ27::VisFejl(FPanel, E.Fejl(), E.Object());
    }
    grOversigt->setFocus();
}

// Drops the open cell edit, shows the current row afresh and blanks the level marks of the five
// editable fields. The session is stopped without the Commit that UdskrivPDF makes.
void TfmOversigtDialogue::Fortryd()
{
    TOversigtStateCO *raekke = AktuelRaekke();
    if (!raekke)
        return;
    grOversigt->CancelCellEdit();
    FHentning->genvisLinie(raekke);
    esOversigt->Start();
    // The setters share one signature, so a list of member pointers can give them all the same
    // blank. A new editable field needs its setter added here.
    for (auto setter : {&TOversigtStateCO::SetfraSideNiv, &TOversigtStateCO::SettilSideNiv,
             &TOversigtStateCO::SetprintKOVNiv, &TOversigtStateCO::SetprintLokNiv, &TOversigtStateCO::SetsletteDatoNiv})
        (raekke->*setter)(QChar(u' '));
    esOversigt->Stop();
    FPanel->RydFejl();
}
