/*
 * Runs the search, the row selection and the error display that the e-invoice dialogs share, while
 * each subclass supplies its query through List. A subclass constructor calls Opbyg once, which
 * creates the controls, sets the start period and posts the first search. Find reads the period,
 * calls List with retry, and replaces the rows only if the call succeeded. A change of row comes
 * back through pocMain and updates the buttons. TfrmEfakturaDokumentSoeg adds saving and viewing,
 * which both fetch the invoice anew by the row's id and free it when done.
 */
#include "modules/efaktura/forms/FEfakturaSoeg.h"

#include <QAction>
#include <QDate>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27DateEdit.h"
#include "controls/Q27FilDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

const QColor kGraaCelle(0xEA, 0xEA, 0xEA);

} // namespace

// Makes only what needs no layout. The fields, the grid and the error panel stay null until the
// subclass calls Opbyg, so nothing here may touch them.
TfrmEfakturaSoeg::TfrmEfakturaSoeg(QWidget *Owner, const char *Navn, const QString &Titel)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QString::fromLatin1(Navn));
    setWindowTitle(Titel);
    Q27_CONTROLLER(pocMain).Owner(this);
    reqFind = new TKOVRequestHandler(this);
    reqFind->setObjectName(QStringLiteral("reqFind"));
    // The posted search passes false so that it leaves the text already in the error panel alone,
    // unlike a search the user starts.
    reqFind->SetOnKOVExecute([this](QObject *) { Find(false); });
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mniFind = Handling(this, "mniFind").Caption(QStringLiteral("F&ind")).Shortcut(Qt::Key_F5).Menu(pmMain).Kald([this] {
        Find();
    });
    // The pop-up menu is hidden until asked for; F5 works through the dialog.
    addAction(mniFind);
    // Qt emits customContextMenuRequested only under this policy. The point arrives in the
    // dialog's own coordinates, while popup wants screen coordinates, hence mapToGlobal.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        this, &QWidget::customContextMenuRequested, this, [this](const QPoint &P) { pmMain->popup(mapToGlobal(P)); });
}

TfrmEfakturaSoeg::~TfrmEfakturaSoeg()
{
    // The order matters: the controller drops its object and the grid drops the controller before
    // the list is cleared, so neither is left pointing at a freed row. The child widgets still
    // exist here, as QWidget deletes them later in its own destructor.
    pocMain->SetObject(nullptr);
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
    TKOVForretningsKlasse::Free(FSoegeParam);
}

// Param must not be the object already held, since that one is freed before the new one is stored.
void TfrmEfakturaSoeg::SkiftSoegeParam(TKOVForretningsKlasse *Param, const std::function<TKOVForretningsKlasse *()> &Ny)
{
    try {
        TKOVForretningsKlasse::Free(FSoegeParam);
        FSoegeParam = Param ? Param : Ny();
    } catch (const Exception &E) {
        // The old object may already be gone when Ny throws, so the pointer is cleared; otherwise
        // the destructor would free it a second time.
        FSoegeParam = nullptr;
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        // The subclass constructors call this before Opbyg, when there is no error panel yet, so
        // the message goes into a box.
        SystemKlasse()->ShowMessageBox(fejl.get());
    }
}

void TfrmEfakturaSoeg::Opbyg(const TItem &Felter, std::span<const TQ27Kolonne> Kolonner, const char *KlasseType,
    const TItem &Knapper, int FraDage, int TilDage, int GridBredde)
{
    Build(this,
        Column({
            Group(Q27_CONTROL(gbFind),
                QString::fromUtf8(
                    "Find (Indtast din afgrænsning via datofelter og/eller CVR. Tryk Find - F5 for at søge) "),
                Row({
                    Field("Dato fra", Q27_CONTROL(deFraDato).MinimumWidth(80)),
                    Field("Dato til", Q27_CONTROL(deTilDato).MinimumWidth(80)),
                    Felter,
                    Spacing(12),
                    Q27_CONTROL(pbFind).Caption("Find").NoAutoDefault(),
                    Stretch(),
                })),
            Q27_CONTROL(grMain).MinimumSize(GridBredde, 300).Stretch(1),
            Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Knapper,
        }));
    frameErrorPanel->SkjulPanel();
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    for (TQ27DateEdit *dato : {deFraDato, deTilDato})
        dato->KOVYearAttr()->SetFourDigits(false);
    const QDate idag = Kalender::IDag();
    // Dates are handed over as yyyyMMdd integers. The offset is added to the QDate first, so it
    // carries over month ends: 28 February 2025 with an offset of 3 becomes 20250303.
    deFraDato->GetDate()->SetAsInteger(idag.addDays(FraDage).toString(QStringLiteral("yyyyMMdd")).toInt());
    deTilDato->GetDate()->SetAsInteger(idag.addDays(TilDage).toString(QStringLiteral("yyyyMMdd")).toInt());
    deFraDato->ShowValue();
    deTilDato->ShowValue();
    // The button triggers the menu action instead of calling Find itself, so button, menu and F5
    // stay one path and are all covered if the action is disabled.
    connect(pbFind, &QPushButton::clicked, mniFind, &QAction::trigger);

    pocMain->SetKOVClassType(QString::fromLatin1(KlasseType));
    TilfoejKolonner(grMain, Kolonner);
    grMain->Loaded();
    grMain->SetKOVEditable(false);
    grMain->SetKOVTitleSort(false);
    grMain->SetKOVLookupObjectController(pocMain);
    grMain->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kGraaCelle; });
    // Opbyg runs inside the subclass constructor, so these virtual calls reach the subclass's
    // overrides. The row hook runs before the button hook.
    pocMain->SetOnKOVChange([this](QObject *) {
        ValgtRaekkeSkiftet();
        OpdaterKnapper();
    });
    SetFirstControl(deFraDato);
    // Posted rather than run at once, because the subclass constructor still has to set up its CVR
    // fields and connect its buttons after Opbyg returns.
    reqFind->PostRequest(nullptr);
}

int TfrmEfakturaSoeg::Dato(TQ27DateEdit *Felt)
{
    try {
        // StoreText moves the typed text into the date object. If it throws, that end of the
        // period counts as 0 and the search still goes ahead.
        Felt->StoreText();
    } catch (const Exception &) {
        return 0;
    }
    return Felt->GetDate()->AsInteger();
}

void TfrmEfakturaSoeg::Find(bool Ryd)
{
    if (Ryd)
        RydFejl();
    // The period is read once, before the call, so a retry sends the same dates.
    const int fra = Dato(deFraDato);
    const int til = Dato(deTilDato);
    TKOVObjectList *liste = nullptr;
    // The list is captured by reference because it is still null here; the guard must see the
    // pointer as it stands on leaving, also on the early return.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // A failed search returns before the grid is touched, so the rows from the previous search
    // stay beside the error message.
    if (!KaldOgVisFejl(frameErrorPanel,
            [&] {
                const TTimeglas timeglas;
                liste = MedGenforsoeg([&] { return List(fra, til); });
            },
            {.KastUdenFejl = false}))
        return;
    // The controller must let go of the chosen row before the grid replaces its list, or it could
    // be left holding an object from the old one.
    pocMain->SetObject(nullptr);
    if (liste)
        grMain->ShowList(liste);
    else
        grMain->RydListe();
    OpdaterKnapper();
}

void TfrmEfakturaSoeg::RydFejl()
{
    frameErrorPanel->RydOgSkjul();
}

// Blank text is tested separately so that an empty field differs from a typed 0: blank gives
// TomtCvr, 12345678 gives 12345678.
qint64 TfrmEfakturaSoeg::Cvr(const TQ27NumEdit *Felt)
{
    return Felt->FilteredText().trimmed().isEmpty() ? TomtCvr : Felt->GetValueAsInt64();
}

// The inverse of Cvr: TomtCvr empties the field instead of showing a negative number. Going
// through double loses nothing for an eight-digit number, as double is exact for whole numbers up
// to 2^53.
void TfrmEfakturaSoeg::SaetCvr(TQ27NumEdit *Felt, qint64 Cvr)
{
    if (Cvr == TomtCvr)
        Felt->clear();
    else
        Felt->SetKOVValue(double(Cvr));
}

bool TfrmEfakturaSoeg::AabnAdresse(const QString &Adresse)
{
    if (!Q27WebbrowserController::IsUrl(Adresse))
        return false;
    return Q27WebbrowserController::OpenUrl(Q27WebbrowserController::WebAdresse(Adresse));
}

void TfrmEfakturaDokumentSoeg::ForbindKnapper()
{
    // Evaluated at each click, not when the buttons are connected, so it follows the current row.
    const auto valgt = [this] { return grMain->GetCurrentObject() != nullptr; };
    ForbindRaekkeKnap(pbGemPaaPC, valgt, "Vælg en faktura der skal gemmes på pc-en...", [this] { GemPaaPC(); });
    ForbindRaekkeKnap(pbVisFaktura, valgt, "Vælg en faktura der skal vises...", [this] { VisFaktura(); });
    OpdaterKnapper();
}

void TfrmEfakturaDokumentSoeg::OpdaterKnapper()
{
    const bool valgt = grMain->GetCurrentObject() != nullptr;
    pbGemPaaPC->setEnabled(valgt);
    pbVisFaktura->setEnabled(valgt);
}

TKOVForretningsKlasse *TfrmEfakturaDokumentSoeg::HentValgtFaktura()
{
    const TKOVForretningsKlasse *valgt = grMain->GetCurrentObject();
    if (!valgt)
        return nullptr;
    // Copied out of the row first, so the fetch and its retries do not depend on the row staying
    // in the grid.
    const QString id = valgt->ObjectID();
    // A failed call yields no value, which value_or turns into null. Callers can therefore treat
    // null as "nothing to do", because the panel already shows the reason.
    return KaldOgVisFejl(
        frameErrorPanel, [&] { return MedGenforsoeg([&] { return HentFaktura(id); }); }, {.KastUdenFejl = false})
        .value_or(nullptr);
}

void TfrmEfakturaDokumentSoeg::VisFaktura()
{
    TKOVForretningsKlasse *faktura = HentValgtFaktura();
    // Frees the fetched invoice even if VisHentet throws.
    const auto frigiv = qScopeGuard([faktura] { TKOVForretningsKlasse::Free(faktura); });
    if (faktura)
        VisHentet(faktura);
}

void TfrmEfakturaDokumentSoeg::GemPaaPC()
{
    TKOVForretningsKlasse *faktura = HentValgtFaktura();
    const auto frigiv = qScopeGuard([faktura] { TKOVForretningsKlasse::Free(faktura); });
    // An empty array takes the document's place after a failed fetch; the test on faktura after
    // the dialog keeps it from being written over a file.
    const QByteArray bytes = faktura ? Dokument(faktura) : QByteArray();
    TQ27FilDialog dialog(this, QStringLiteral("Gem Efaktura"), QStringLiteral("."));
    dialog.setObjectName(QStringLiteral("dlgGemEfaktura"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("XML-filer  (*.xml *.XML)"));
    // A name typed without an extension gets one: "faktura" is saved as "faktura.xml".
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    // Replacing an existing file is what the user asked for.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QString fil = dialog.Valgt();
    if (fil.isEmpty() || !faktura)
        return;
    TQ27FileUtils::WriteBytesToFile(fil, bytes);
}

bool TfrmEfakturaSoeg::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}

// The click handler copies both functions, since the references end with this call. Mangler is
// kept as a bare pointer, so it must outlive the connection, as a string literal does.
void TfrmEfakturaSoeg::ForbindRaekkeKnap(
    QPushButton *Knap, const std::function<bool()> &Valgt, const char *Mangler, const std::function<void()> &Handling)
{
    connect(Knap, &QPushButton::clicked, this, [this, Valgt, Mangler, Handling] {
        RydFejl();
        if (!Valgt()) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, QString::fromUtf8(Mangler)));
            VisFejl(frameErrorPanel, fejl.get(), nullptr, false);
        } else
            Handling();
    });
}
