/*
 * Edits one list of field settings at a time, for the level held by FKriterier. Opening the dialog
 * or changing the level leads to Laes, which fetches the list, adds the context columns the first
 * time and hands the rows to the grid. The grid's handlers translate between a cell and the value
 * and mark of one context, using the session esMain for writes. When that session has committed a
 * row, GemFelt sends it to the facade. A row being edited must therefore be committed or cancelled
 * before the level changes or the dialog closes.
 */
#include "modules/kontoplan/forms/opsaetning/FFeltOverspring.h"

#include <memory>

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QValidator>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/forms/opsaetning/OverspringSelectionController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

using namespace Q27Layout;

namespace {

const QColor kFejl(0xFF, 0x00, 0x00);

// The value of a field that the context lacks: the grid shows it as a blank and MaaRedigere
// refuses to edit it.
constexpr QChar kFindesIkke = u'-';
// The mark stored beside a value set at the level shown; the colour handler tests for it.
constexpr QChar kSatHer = u'*';

} // namespace

TfrmFeltOverspring::TfrmFeltOverspring(QWidget *Owner, int Art, const QString &CaptionTillaeg)
    : TfrmQ27Dialog(Owner)
    , FKriterier(std::make_unique<TOverspringSelectionController>(this,
          [this] {
              // Level changes made while the dialog is still being opened must not read; the first
              // read is made by Aabn, and Laes sets FLaest itself.
              if (FLaest)
                  Laes();
          }))
    , FArt(Art)
{
    setObjectName(QStringLiteral("frmFeltOverspring"));
    setWindowTitle(QStringLiteral("Feltoverspring") + CaptionTillaeg);
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Q27_CONTROL(rbKreds).Caption("&Kreds"), Q27_CONTROL(rbEjendom).Caption("Eje&ndom"), Stretch()}),
            Q27_CONTROL(grOverspring).MinimumSize(560, 220).Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocMain).Class<TFeltOverspringStateCO>().Session(Q27_SESSION(esMain))});
    fmErrorPanel->SkjulPanel();

    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mniVisOvenliggende = pmMain->addAction(QStringLiteral("Vis ovenliggende"));
    mniVisOvenliggende->setObjectName(QStringLiteral("mniVisOvenliggende"));
    mniVisOvenliggende->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mniFortrydRettelser = pmMain->addAction(QStringLiteral("&Fortryd rettelser"));
    mniFortrydRettelser->setObjectName(QStringLiteral("mniFortrydRettelser"));
    mniFortrydRettelser->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    addActions({mniVisOvenliggende, mniFortrydRettelser});
    mniVisOvenliggende->setEnabled(false);

    OpretKolonner();

    ovenliggende = new TQ27VisOvenliggendeNiveau(this);
    ovenliggende->setObjectName(QStringLiteral("ovenliggende"));
    ovenliggende->SetKOVObjectController(pocMain);
    ovenliggende->SetKOVGrid(grOverspring);
    ovenliggende->SetOnKOVGetOvenliggende(
        [this](TKOVForretningsKlasse *&Ovenliggende) { Ovenliggende = KredsensFelt(); });
    ovenliggende->Loaded();

    // Storing hangs on the commit of the session, so leaving a row, closing with the button and
    // changing level all save through the same path.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemFelt(); });
    VisRaekkefejl(esMain, fmErrorPanel, [this] { grOverspring->RedrawCurrentRow(); });

    connect(mniVisOvenliggende, &QAction::triggered, this, [this] {
        // The shortcut belongs to the dialog as well as the menu, so the level is tested here too:
        // only the property has the district above it.
        if (FKriterier->Niveau() == u'E')
            ovenliggende->VisHint();
    });
    connect(mniFortrydRettelser, &QAction::triggered, this, [this] { mniFortrydRettelserClick(); });
    connect(rbKreds, &QAbstractButton::clicked, this, [this] { NiveauKlik(QLatin1Char('K')); });
    connect(rbEjendom, &QAbstractButton::clicked, this, [this] { NiveauKlik(QLatin1Char('E')); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grOverspring);
    SaetGenindlaesning([this] { Laes(); });
}

TfrmFeltOverspring::~TfrmFeltOverspring()
{
    // The helper holds both the controller and the grid, so it goes first. The controller and the
    // grid are then detached from the rows before the rows are cleared, and the district's list,
    // which the dialog owns, is freed last.
    delete ovenliggende;
    pocMain->SetObject(nullptr);
    grOverspring->SetKOVLookupObjectController(nullptr);
    grOverspring->ClearList();
    FreeAndNilObjectList(FKredsListe);
}

void TfrmFeltOverspring::OpretKolonner()
{
    // Only the field name has a fixed column. The context columns get their names from the first
    // list read, so TilfoejKontekstKolonner adds them later.
    static const TQ27Kolonne kolonner[] = {
        {"Felt", "", "feltNavnVis", tyString, 261, 40},
    };
    TilfoejKolonner(grOverspring, kolonner);
    grOverspring->Loaded();
    grOverspring->BrugSkaermensSkrift();
    grOverspring->SetKOVLookupObjectController(pocMain);
    grOverspring->SetKOVAutoCommit(true);
    grOverspring->SetKOVEditable(true);
    grOverspring->SetKOVMaintainEmptyLine(false);
    grOverspring->SetKOVMultipleNewObjects(false);
    grOverspring->SetKOVVisitStrategy(vs_All);
    grOverspring->SetPopupMenu(pmMain);

    // Column 0 is "Felt" and gives context -1, which is left to the grid's own property lookup;
    // column 3 reads context 2. A lacking field and a null character both become a single space.
    grOverspring->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *felt = dynamic_cast<TFeltOverspringStateCO *>(Obj);
        if (!felt || Kontekst(Col) < 0)
            return;
        const QChar vaerdi = felt->GetVaerdi(Kontekst(Col));
        Value = vaerdi == kFindesIkke || vaerdi.isNull() ? QStringLiteral(" ") : QString(vaerdi);
    });
    grOverspring->SetOnKOVSetValue(
        [this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&Error) {
            auto *felt = dynamic_cast<TFeltOverspringStateCO *>(Obj);
            if (!felt || Kontekst(Col) < 0)
                return;
            // Typing "j" stores 'J', and an emptied cell stores a space. "JA" is refused for its
            // length and "X" for its letter, both with UgyldigVaerdi and before the object is
            // touched.
            const QString tekst = Value.toString().toUpper();
            const QChar vaerdi = tekst.isEmpty() ? QChar(u' ') : tekst.at(0);
            if (tekst.size() > 1 || !QStringLiteral("JN ").contains(vaerdi)) {
                Error = TKOVError::CreateCode(QString(), UgyldigVaerdi, QString());
                return;
            }
            // Value and mark are changed within one session scope, so that they belong to the same
            // edit of the row. The mark makes the value count as set at this level and turns it
            // green.
            const TKOVSessionScope session(esMain);
            felt->SetVaerdi(Kontekst(Col), vaerdi);
            felt->SetMaerke(Kontekst(Col), kSatHer);
        });
    // The column arrives as its design index in text form: "3" means context 2, while "0" gives -1
    // and is refused, as is text that is not a number.
    grOverspring->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        bool tal = false;
        const int design = Kolonne.toInt(&tal);
        Tilladt = tal && MaaRedigere(dynamic_cast<TFeltOverspringStateCO *>(Obj), Kontekst(design));
    });
    grOverspring->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &, QColor &Tekst) {
            const auto *felt = dynamic_cast<TFeltOverspringStateCO *>(Obj);
            if (!felt)
                return;
            // An error takes precedence over the level colour: while the panel shows one, the
            // whole current row is red, whichever cell caused it.
            if (Obj == pocMain->CurrentObject() && fmErrorPanel->HarFejl()) {
                Tekst = kFejl;
                return;
            }
            bool tal = false;
            const int design = Kolonne.toInt(&tal);
            if (tal && Kontekst(design) >= 0 && felt->GetMaerke(Kontekst(design)) == kSatHer)
                Tekst = kEgetNiveau;
        });
    grOverspring->SetOnKOVEditChanged([](QObject *Sender) {
        auto *editor = qobject_cast<QLineEdit *>(Sender);
        // The handler runs at each edit change, so the validator is installed only when the editor
        // has none. The editor is its parent and deletes it.
        if (editor && !editor->validator())
            editor->setValidator(new TStoreBogstaver(editor));
    });
}

void TfrmFeltOverspring::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A dialog can be shown more than once, but it is opened and read only the first time. The
    // zero timer lets the show event finish before the server is called.
    if (FAabnet)
        return;
    FAabnet = true;
    QTimer::singleShot(0, this, [this] { Aabn(); });
}

void TfrmFeltOverspring::Aabn()
{
    // Init runs inside FKriterier's own opening, which also gets the controls and the error panel.
    // Nothing is read unless that opening succeeds.
    if (FKriterier->Aabn(
            [this] { FKriterier->Init(FArt); }, rbKreds, rbEjendom, fmErrorPanel, {rbKreds, rbEjendom, grOverspring}))
        Laes();
}

void TfrmFeltOverspring::Laes()
{
    // Set before the call, so that a level change reads again even if this first read fails.
    FLaest = true;
    ovenliggende->SkjulHint();
    TKOVObjectList *liste = nullptr;
    // The guard refers to the variable itself and so sees the pointer assigned later; the list is
    // released however the method is left.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    QStringList navne;
    const TOverspringSelectionController &k = *FKriterier;
    KaldOgVisFejl(fmErrorPanel,
        [&liste, &navne, &k] {
            const TTimeglas timeglas;
            liste = MedGenforsoeg([&] {
                return SystemKlasse()->opsaetningFacade()->hentOverspringsOplysninger(
                    k.KredsNummer(), navne, k.Art(), k.SystemNummer());
            });
        },
        {.Ryd = true});
    // The right depends on the level and is worked out before the rows are loaded, because
    // MaaRedigere uses it for each cell.
    FOpdateringsret = HarOpdateringsAdgang(k.Niveau(), false);
    // The contexts are taken from the first list that arrives. A failed read leaves the flag
    // unset, so the next successful one still creates the columns; later lists reuse them and must
    // have the contexts in the same order.
    if (!FKolonnerLavet && liste) {
        FKolonnerLavet = true;
        FKolonneNavne = navne;
        TilfoejKontekstKolonner();
    }
    grOverspring->GenindlaesListe(liste);
    mniVisOvenliggende->setEnabled(k.Niveau() == u'E');
    grOverspring->setFocus();
    grOverspring->GotoCell(grOverspring->FixedCols(), grOverspring->FixedRows());
}

void TfrmFeltOverspring::TilfoejKontekstKolonner()
{
    const QFontMetrics maal(grOverspring->font());
    for (const QString &navn : std::as_const(FKolonneNavne)) {
        // Columns are added after "Felt" in the order of the names, so name 0 gets design index 1,
        // which Kontekst turns back into 0.
        TObjectColumn *kolonne = grOverspring->KOVColumns()->Add();
        kolonne->ColName = navn;
        kolonne->ColType = tyString;
        kolonne->ColWidth = maal.horizontalAdvance(navn) + 10;
        kolonne->StringLength = 1;
        // Event-based columns have no property name; their values come and go through the get and
        // set handlers of OpretKolonner.
        kolonne->EventBased = true;
        kolonne->Editable = true;
        kolonne->ReadOnly = false;
        kolonne->ColAlignment = taCenter;
    }
    grOverspring->Loaded();
    grOverspring->SetFixedCols(1);
}

TFeltOverspringStateCO *TfrmFeltOverspring::AktuelFelt() const
{
    return dynamic_cast<TFeltOverspringStateCO *>(pocMain->CurrentObject());
}

bool TfrmFeltOverspring::MaaRedigere(TFeltOverspringStateCO *Felt, int Kontekst) const
{
    // The tests run from left to right: the field and the context must be valid before GetVaerdi
    // is called with them.
    return Felt && Kontekst >= 0 && FOpdateringsret && Felt->GetVaerdi(Kontekst) != kFindesIkke;
}

void TfrmFeltOverspring::NiveauKlik(QChar Niveau)
{
    if (Niveau == FKriterier->Niveau())
        return;
    // A row being typed is stored at the level it was typed for.
    if (!grOverspring->UpdateCurrentRow()) {
        (FKriterier->Niveau() == u'K' ? rbKreds : rbEjendom)->setChecked(true);
        // The click has already moved the check mark, so the old button is checked again and the
        // refused row stays at its level.
        return;
    }
    fmErrorPanel->RydFejl();
    // The criteria must change after the commit above, since GemFelt takes the level from them.
    // The callback then reads the new level's list.
    FKriterier->SaetNiveau(Niveau);
}

void TfrmFeltOverspring::GemFelt()
{
    // The committed row is taken to be the controller's current object, so a commit must finish
    // before the current row moves on.
    TFeltOverspringStateCO *felt = AktuelFelt();
    if (!felt)
        return;
    const TTimeglas timeglas;
    SystemKlasse()->opsaetningFacade()->gemOverspringsOplysninger(FKriterier->Art(), FKriterier->Niveau(), felt);
    fmErrorPanel->RydFejl();
    // Redrawn after the error is cleared, so that the red text gives way to the colour of the
    // level.
    grOverspring->RedrawCurrentRow();
}

void TfrmFeltOverspring::mniFortrydRettelserClick()
{
    grOverspring->CancelCellEdit();
    grOverspring->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmFeltOverspring::pbLukClick()
{
    // A row that cannot be committed keeps the dialog open with its error showing.
    if (grOverspring->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

bool TfrmFeltOverspring::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Cancelling first keeps the unfinished row out of the commit that pbLukClick would make. The
    // result is still mrOk, because rows stored earlier must make VisOverspring drop the kept
    // settings.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        grOverspring->CancelCellEdit();
        fmErrorPanel->RydFejl();
        done(Q27ModalResult::mrOk);
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

TKOVForretningsKlasse *TfrmFeltOverspring::KredsensFelt()
{
    // A failed read leaves the pointer null, so the next request tries again. System number -1
    // asks for the district's own settings.
    if (!FKredsListe) {
        QStringList navne;
        const TOverspringSelectionController &k = *FKriterier;
        KaldOgVisFejl(fmErrorPanel, [this, &navne, &k] {
            FKredsListe = MedGenforsoeg([&] {
                return SystemKlasse()->opsaetningFacade()->hentOverspringsOplysninger(
                    k.KredsNummer(), navne, k.Art(), -1);
            });
        });
    }
    // The district's field is found by position, not by name: with one fixed row, grid row 4 is
    // entry 3. Both lists must therefore have the same fields in the same order.
    const int raekke = grOverspring->Row() - grOverspring->FixedRows();
    if (!FKredsListe || raekke < 0 || raekke >= FKredsListe->Count())
        return nullptr;
    TKOVForretningsKlasse *felt = FKredsListe->Objects(raekke);
    // The list keeps its own reference, so the caller gets an extra one to release without
    // destroying the cached entry.
    felt->IncRefCount();
    return felt;
}

bool TfrmFeltOverspring::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

namespace {

bool VisOverspring(int Art, const QString &CaptionTillaeg)
{
    const std::unique_ptr<TfrmFeltOverspring> dialog(
        TfrmQ27Dialog::Create<TfrmFeltOverspring>(ApplicationMainForm(), Art, CaptionTillaeg));
    if (dialog->exec() != Q27ModalResult::mrOk)
        return false;
    // Kind 1 drops the cash-book settings and any other kind the invoice settings, so a third kind
    // would need a branch of its own.
    if (Art == 1)
        SystemKlasse()->SetkasseregistreringOverspringsOplysninger(nullptr);
    else
        SystemKlasse()->SetfaktureringOverspringsOplysninger(nullptr);
    return true;
}

} // namespace

bool VisOverspringKasseregistrering()
{
    return VisOverspring(1, QStringLiteral(" kasseregistrering indtastning"));
}

bool VisOverspringFakturering()
{
    return VisOverspring(2, QStringLiteral(" fakturaindtastning"));
}
