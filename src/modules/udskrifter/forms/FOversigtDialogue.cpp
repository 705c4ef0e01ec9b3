/*
 * Lists the printouts and carries out the commands on them. Forbered loads the rows into the
 * embedded frame; the menu, the grid's popup and the frame's buttons then lead to the same click
 * methods. A command on a row first recomputes the enabled states through UpdateControlStates and
 * stops if its own action is disabled. Failing server calls are caught by KaldOgVisFejl and end up
 * in the error panel. The UBX transfer instead runs as a worker function behind a progress dialog
 * and reports through a shared data object. FId holds the id that Vis hands back to its caller.
 */
#include "modules/udskrifter/forms/FOversigtDialogue.h"

#include <exception>

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/Q27Progress.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/FUdskLog.h"
#include "modules/udskrifter/forms/FVisUdskrift.h"
#include "modules/udskrifter/forms/FVisUdskriftDialogue.h"
#include "modules/udskrifter/forms/bestilling/BestillingsListe.h"
#include "modules/udskrifter/forms/bestilling/FBestillingLandmand.h"
#include "modules/udskrifter/forms/frameOversigtDialogue.h"

namespace {

// A request that is used once: it is set before the overview exists, and showEvent of the next
// overview clears it and acts on it.
bool gLandmandBestilling = false;

// What the UBX transfer's worker hands back: the server's question, an error to show, a lost
// connection, or an exception to raise again.
class TUBXOverfoersel : public TObject
{
public:
    int SystemNummer = -1;
    int Niveau = 1;
    QString LogId;
    // Borrowed, not owned. It is fetched again after a reconnect.
    TBestillingsModulFacadeCO *Facade = nullptr;
    // 0 when there is nothing to ask, else the code of the server's question, 1904606 or 1904608.
    int Resultat = 0;
    // A clone owned by this object, because the exception that carried the error is gone when the
    // GUI thread reads it.
    std::unique_ptr<TKOVError> Fejl;
    bool ForbindelseTabt = false;
};

// Data must be the TUBXOverfoersel given to Udfoer, as the cast is unchecked. Outcomes travel only
// through its fields; showing them is left to OverfoerTilUBX.
void KoerUBXOverfoersel(TObject *Data)
{
    auto &o = *static_cast<TUBXOverfoersel *>(Data);
    const auto kald = [&o] {
        QString meddelelse;
        o.Facade->overfoerTilUBX(o.SystemNummer, o.Niveau, nullptr, nullptr, o.LogId, meddelelse);
    };
    try {
        MedGenforsoeg(kald);
    } catch (const EWrongReconnectThread &) {
        // Not reported as an error yet: OverfoerTilUBX reconnects and runs this function once more
        // with the same object.
        o.ForbindelseTabt = true;
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = TfrmQ27::KaldetsFejl(E);
        // Without an error object there is nothing to clone or show, so the exception travels on.
        if (!fejl)
            throw;
        // Only these two codes are questions. For other errors Resultat stays 0 while Fejl is set,
        // which is how OverfoerTilUBX knows that the message belongs in the panel.
        if (fejl->Code() == TfrmOversigtDialogue::OverfoertFoer
            || fejl->Code() == TfrmOversigtDialogue::UdenAlleAnalyser)
            o.Resultat = fejl->Code();
        o.Fejl.reset(fejl->Clone());
    }
}

// An error's property that names a web address opens it in the browser; any other text is only shown.
bool ErWebadresse(const QString &Tekst)
{
    // Strict parsing refuses malformed text instead of repairing it. The host test turns down a
    // bare scheme, and the scheme test turns down kinds such as mailto and file.
    const QUrl url(Tekst.trimmed(), QUrl::StrictMode);
    const QString skema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (skema == QLatin1String("http") || skema == QLatin1String("https"));
}

} // namespace

TfrmOversigtDialogue::TfrmOversigtDialogue(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOversigtDialogue"));
    setWindowTitle(QStringLiteral("Udskrifter-oversigt -Dialogue"));
    setProperty("HelpContext", HelpContext);
    // Read access is the lack of update right 'E'. It disables deletion and undo, and it bars rows
    // of type DLF from being shown.
    FLaeseAdgang = !HarOpdateringsAdgang(QLatin1Char('E'), false);
    // The budget printout ordering dialog is told by its class, or by its object name where only that is known.
    FKunBudget = Owner
        && (Owner->inherits("TfrmUdskriftsBestillingDialog")
            || Owner->objectName() == QLatin1String("frmUdskriftsBestillingDialog"));

    mmOversigt = new QMenuBar(this);
    mmOversigt->setObjectName(QStringLiteral("mmOversigt"));
    QMenu *udskrift = mmOversigt->addMenu(QStringLiteral("&Udskrift"));
    udskrift->setObjectName(QStringLiteral("mniUdskrift"));
    // Makes one command, with its object name and shortcut, and returns it unconnected. An empty
    // Genvej gives a command without a shortcut.
    const auto punkt = [this](QMenu *Menu, const char *Navn, const QString &Tekst, QKeySequence Genvej) {
        auto *a = new QAction(Tekst, this);
        a->setObjectName(QLatin1String(Navn));
        a->setShortcut(Genvej);
        a->setShortcutContext(Qt::WindowShortcut);
        Menu->addAction(a);
        // The action is also added to the dialog itself, so its window shortcut does not depend on
        // the menu alone.
        addAction(a);
        return a;
    };
    mniVisUdskrift = punkt(udskrift, "mniVisUdskrift", QStringLiteral("V&is udskrift..."), Qt::CTRL | Qt::Key_U);
    mniUdskriv = punkt(udskrift, "mniUdskriv", QStringLiteral("Udskriv..."), Qt::CTRL | Qt::Key_P);
    mniPDFPrint = punkt(udskrift, "mniPDFPrint", QStringLiteral("PDF til arkiv"), Qt::CTRL | Qt::Key_D);
    mniPDFMail = punkt(udskrift, "mniPDFMail", QStringLiteral("PDF mail"), {});
    udskrift->addSeparator();
    mniOpfriskBillede = punkt(udskrift, "mniOpfriskBillede", QStringLiteral("Opfrisk billede"), Qt::Key_F11);
    mniBestillinglandmand
        = punkt(udskrift, "mniBestillinglandmand", QStringLiteral("Bestilling Online..."), Qt::Key_F7);
    mniOverfoer = punkt(udskrift, "mniOverfoer", QStringLiteral("Ovf. UB&X"), Qt::CTRL | Qt::Key_B);
    QMenu *rediger = mmOversigt->addMenu(QStringLiteral("&Rediger"));
    rediger->setObjectName(QStringLiteral("mniRediger"));
    mniSletLinie = punkt(rediger, "mniSletLinie", QStringLiteral("&Slet linie"), Qt::CTRL | Qt::Key_Delete);
    mniFortryd = punkt(rediger, "mniFortryd", QStringLiteral("&Fortryd"), Qt::CTRL | Qt::Key_Z);
    QMenu *funktioner = mmOversigt->addMenu(QStringLiteral("&Funktioner"));
    funktioner->setObjectName(QStringLiteral("mniFunktioner"));
    mniRegnemaskine
        = punkt(funktioner, "mniRegnemaskine", QStringLiteral("Re&gnemaskine..."), Qt::CTRL | Qt::Key_Return);
    mniNotater = punkt(funktioner, "mniNotater", QStringLiteral("Notater oversigt..."), Qt::CTRL | Qt::Key_N);
    mniKontroller = punkt(funktioner, "mniKontroller", QStringLiteral("Kon&troller oversigt..."), Qt::CTRL | Qt::Key_Q);
    QMenu *opsaetning = mmOversigt->addMenu(QString::fromUtf8("&Opsætning"));
    opsaetning->setObjectName(QStringLiteral("mniOpsaetning"));
    QMenu *hjaelp = mmOversigt->addMenu(QString::fromUtf8("&Hjælp"));
    hjaelp->setObjectName(QStringLiteral("mniHjaelp"));
    // The help entry reads the HelpContext property when it is chosen, so a value set later takes
    // effect.
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniFormHjaelp", QString::fromUtf8("H&jælp til Udskrift-oversigt"),
             [this] { SystemKlasse()->ShowHelp(property("HelpContext").toInt()); }},
            .IFormen = true});
    connect(mniRegnemaskine, &QAction::triggered, this, [] { TQ27Lommeregner::VisLommeregner(); });
    connect(mniNotater, &QAction::triggered, this, [this] { mniNotaterClick(); });
    connect(mniKontroller, &QAction::triggered, this, [this] { mniKontrollerClick(); });

    using namespace Q27Layout;
    Build(this,
        Column({
            Q27_CONTROL(fmOversigtDialogue).Stretch(1),
            Q27_CONTROL(fmErrorPanel),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").Default()}),
        }));
    // Build has to come first: the menu bar is attached to the layout it creates.
    layout()->setMenuBar(mmOversigt);
    fmErrorPanel->SkjulPanel();

    // The grid's popup carries the same commands.
    QMenu *popup = fmOversigtDialogue->pmOversigt;
    // These are the same QAction objects and not copies, so disabling one in UpdateControlStates
    // greys it out in the popup too.
    for (QAction *a :
        {mniVisUdskrift, mniUdskriv, mniPDFPrint, mniPDFMail, mniOpfriskBillede, mniSletLinie, mniFortryd})
        popup->addAction(a);

    connect(mniVisUdskrift, &QAction::triggered, this, [this] { mniVisUdskriftClick(); });
    connect(mniUdskriv, &QAction::triggered, this, [this] { Udskriv1Click(); });
    connect(mniPDFPrint, &QAction::triggered, this, [this] { mniPDFPrintClick(); });
    connect(mniPDFMail, &QAction::triggered, this, [this] { mniPDFMailClick(); });
    connect(mniOpfriskBillede, &QAction::triggered, this, [this] { mniOpfriskBilledeClick(); });
    connect(mniBestillinglandmand, &QAction::triggered, this, [this] { mniBestillinglandmandClick(); });
    connect(mniOverfoer, &QAction::triggered, this, [this] { mniOverfoerClick(); });
    connect(mniSletLinie, &QAction::triggered, this, [this] { mniSletLinieClick(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { mniFortrydClick(); });
    TfmOversigtDialogue *f = fmOversigtDialogue;
    connect(f->btnVisUdskrift, &QPushButton::clicked, this, [this] { mniVisUdskriftClick(); });
    connect(f->btnUdskrivPDF, &QPushButton::clicked, this, [this] { Udskriv1Click(); });
    connect(f->btnPDFPrint, &QPushButton::clicked, this, [this] { mniPDFPrintClick(); });
    connect(f->btnPDFMail, &QPushButton::clicked, this, [this] { mniPDFMailClick(); });
    connect(f->btnOverfoer, &QPushButton::clicked, this, [this] { mniOverfoerClick(); });
    connect(f->btnBestillingLandmand, &QPushButton::clicked, this, [this] { mniBestillinglandmandClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    f->grOversigt->SetOnDblClick([this](QObject *) { mniVisUdskriftClick(); });
    // Row() still gives the old row at this point, so a move within the row is ignored and the
    // panel keeps its message. For a new row the work is queued until the grid has moved;
    // otherwise the states would be computed for the row being left. With this as context, the
    // queued call is dropped if the dialog is destroyed first.
    f->grOversigt->SetOnSelectCell([this](QObject *, int, int ARow, bool &) {
        if (ARow != fmOversigtDialogue->grOversigt->Row())
            QTimer::singleShot(0, this, [this] {
                fmErrorPanel->RydFejl();
                UpdateControlStates();
            });
    });
    SetFirstControl(f->grOversigt);
    // A reload passes "-1", so no particular document is asked for as the current row.
    SaetGenindlaesning(
        [this] { KaldOgVisFejl(fmErrorPanel, [this] { fmOversigtDialogue->Indlaes(QStringLiteral("-1")); }); });

    // Top 20; narrower screens get the whole width.
    if (const QScreen *skaerm = screen()) {
        // On an available area 1000 wide starting at 0, a dialog that wants more is placed at 5
        // and made 992 wide, so it ends at 997.
        const QRect flade = skaerm->availableGeometry();
        move(x(), flade.top() + 20);
        if (flade.width() < sizeHint().width()) {
            move(flade.left() + 5, flade.top() + 20);
            resize(flade.width() - 8, height());
        }
    }
}

TfrmOversigtDialogue::~TfrmOversigtDialogue() = default;

// Id is both input and output. If the user closes the overview without opening a printout, it
// comes back as it was given.
void TfrmOversigtDialogue::Vis(QWidget *Owner, QString &Id, std::unique_ptr<TKOVError> Fejl)
{
    const std::unique_ptr<TfrmOversigtDialogue> dialog(TfrmQ27Dialog::Create<TfrmOversigtDialogue>(Owner));
    dialog->Forbered(Id, std::move(Fejl));
    dialog->exec();
    Id = dialog->FId;
}

void TfrmOversigtDialogue::RequestLandmandBestilling(bool Flag)
{
    gLandmandBestilling = Flag;
}

// Must run before the dialog is shown, since showEvent uses the rows and the pending error set
// here. The frame gets its mode and error panel before it loads, so that loading can depend on
// both.
void TfrmOversigtDialogue::Forbered(const QString &Id, std::unique_ptr<TKOVError> Fejl)
{
    FId = Id;
    FVentendeFejl = std::move(Fejl);
    FUdskriftOenskes = false;
    fmOversigtDialogue->Initialiser(FKunBudget, fmErrorPanel);
    KaldOgVisFejl(fmErrorPanel, [&] { fmOversigtDialogue->Indlaes(Id); });
    // The flag starts as true, so only a prepared dialog moves the current cell, and it does so at
    // its first showing.
    FPrintKolonneValgt = false;
    UpdateControlStates();
}

void TfrmOversigtDialogue::VaelgPrintKolonne()
{
    TQ27Grid *grid = fmOversigtDialogue->grOversigt;
    int kolonne = -1;
    if (grid->FindColumnByProperty(QStringLiteral("printLok"), false, kolonne) && kolonne >= 0 && grid->Row() >= 0)
        grid->GotoCell(kolonne, grid->Row());
    // Set even when the column is missing or the list is empty, so that a later showing does not
    // move the cell the user has chosen.
    FPrintKolonneValgt = true;
}

void TfrmOversigtDialogue::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Only the grid shown has its width: moved to the column before, it would scroll its first columns
    // out of view.
    if (!FPrintKolonneValgt)
        VaelgPrintKolonne();
    // The text is looked up before the panel shows the error. The reset keeps the same message
    // from returning the next time the dialog is shown.
    if (FVentendeFejl) {
        SystemKlasse()->GetErrorText(FVentendeFejl.get());
        fmErrorPanel->VisFejlOgPanel(FVentendeFejl.get(), TfmErrorPanel::tyInformation, true);
        FVentendeFejl.reset();
    }
    if (gLandmandBestilling) {
        // Cleared before the call is queued, so one request starts one order. The zero timer lets
        // this show event finish first.
        gLandmandBestilling = false;
        QTimer::singleShot(0, this, [this] { mniBestillinglandmandClick(); });
    }
}

// A row without a type cannot be shown, which also covers an empty list. With read access a DLF
// row is refused, while a PDF or TXT row passes.
bool TfrmOversigtDialogue::KanIkkeVises() const
{
    const QString type = fmOversigtDialogue->AktuelType();
    if (type.isEmpty())
        return true;
    return type == QLatin1String("DLF") && FLaeseAdgang;
}

void TfrmOversigtDialogue::mniVisUdskriftClick()
{
    UpdateControlStates();
    // The grid's double-click and the frame's button do not pass through the action, so its
    // enabled state has to be tested here.
    if (!mniVisUdskrift->isEnabled() || KanIkkeVises())
        return;
    FUdskriftOenskes = true;
    // Queued so that the click or double-click has been fully handled before VisUdskrift closes
    // the dialog.
    QTimer::singleShot(0, this, [this] { VisUdskrift(); });
}

void TfrmOversigtDialogue::VisUdskrift()
{
    // Budget mode leaves before FId is touched, so there Vis returns the id it was given.
    if (FKunBudget) {
        VisBudgetUdskrift();
        return;
    }
    // Stored before the type is examined, because the id is what the caller gets once the dialog
    // has closed with mrOk.
    FId = fmOversigtDialogue->HentValgtId();
    const QString type = fmOversigtDialogue->AktuelType();
    if (type == QLatin1String("DLF") || type == QLatin1String("TXT") || type == QLatin1String("HTML")) {
        // Asked from the document window, that window shows it; otherwise it opens with it.
        if (!qobject_cast<TfrmVisUdskriftDialogue *>(parentWidget()))
            TfrmVisUdskriftDialogue::AabnDokument(FId);
        done(Q27ModalResult::mrOk);
        return;
    }
    // The viewer takes the id as a number, whereas the document window takes it as text.
    if (type == QLatin1String("AFP")) {
        // Asked from the viewer, the viewer shows it; otherwise the viewer opens with it.
        if (!qobject_cast<TfrmVisUdskrift *>(parentWidget()))
            TfrmVisUdskrift::AabnUdskrift(FId.toInt());
        done(Q27ModalResult::mrOk);
        return;
    }
    // A PDF is fetched to a file and opened outside the dialog, which stays open. Types not
    // handled here do nothing.
    if (type != QLatin1String("PDF"))
        return;
    const TOversigtStateCO *raekke = fmOversigtDialogue->AktuelRaekke();
    QString fil;
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        fil = fmOversigtDialogue->HentTilFil(raekke->ObjectID());
    });
    // The name is still empty if the fetch failed, and KaldOgVisFejl has then dealt with the
    // error.
    if (!fil.isEmpty())
        TQ27FileUtils::ShellOpen(fil);
}

void TfrmOversigtDialogue::VisBudgetUdskrift()
{
    const TOversigtStateCO *raekke = fmOversigtDialogue->AktuelRaekke();
    TDialogueUdskriftStateCO *udskrift = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        QString fil;
        udskrift = TUdskriftsController::SaveDialogueUdskriftToFile(raekke->ObjectID(), nullptr, fil);
        // The window writes a file of its own.
        if (!fil.isEmpty())
            QFile::remove(fil);
    });
    // Null after a failed fetch: the overview stays open with the error in its panel.
    if (!udskrift)
        return;
    // The object is this method's to release. The guard does it after the modal window has closed,
    // and also if that window throws.
    const auto frigiv = qScopeGuard([udskrift] { TKOVForretningsKlasse::Free(udskrift); });
    TUdskriftsController::VisDialogueUdskriftModal(udskrift, this);
    done(Q27ModalResult::mrOk);
}

void TfrmOversigtDialogue::Udskriv1Click()
{
    UpdateControlStates();
    if (!mniUdskriv->isEnabled())
        return;
    fmErrorPanel->RydFejl();
    KaldOgVisFejl(fmErrorPanel, [this] { fmOversigtDialogue->UdskrivPDF(); });
    // KaldOgVisFejl handles a failure itself, so the states are refreshed whether or not the
    // printing succeeded.
    UpdateControlStates();
}

// The error object serves only as the carrier of a question. Its text is found by code, so
// GetErrorText must run before ShowError.
bool TfrmOversigtDialogue::Spoerg(int Kode, int Stil)
{
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), Kode, QString()));
    spoergsmaal->SetSeverity(1);
    spoergsmaal->SetStyle(Stil);
    spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
    SystemKlasse()->GetErrorText(spoergsmaal.get());
    const int svar = SystemKlasse()->ShowError(spoergsmaal.get(), this);
    // Both answers count as consent because the callers use two styles, 36 and 33. Closing the box
    // in another way means no.
    return svar == KOVMessageBox::IDYES || svar == KOVMessageBox::IDOK;
}

void TfrmOversigtDialogue::mniPDFPrintClick()
{
    UpdateControlStates();
    TOversigtStateCO *raekke = fmOversigtDialogue->AktuelRaekke();
    if (!mniPDFPrint->isEnabled() || !raekke)
        return;
    // The question is asked only when the row is already marked as sent to the archive. A no
    // returns before the panel is cleared, so an earlier message remains.
    if (raekke->pdfOvfTilArkiv() && !Spoerg(ArkivIgen, 36))
        return;
    fmErrorPanel->RydFejl();
    KaldOgVisFejl(fmErrorPanel, [raekke] { MedGenforsoeg([raekke] { UdskrifterFacade()->sendPDFTilArkiv(raekke); }); });
    // The redraw also follows a failed call, so the list shows the row's state either way.
    fmOversigtDialogue->grOversigt->RedrawList();
}

void TfrmOversigtDialogue::mniPDFMailClick()
{
    UpdateControlStates();
    TOversigtStateCO *raekke = fmOversigtDialogue->AktuelRaekke();
    if (!mniPDFMail->isEnabled() || !raekke)
        return;
    // Either mark is enough: a PDF already mailed, or one merely requested, leads to the question.
    // Unlike archiving, this command is also open to AFP rows.
    if ((raekke->pdfOvfTilMail() || raekke->pDFAnfordret()) && !Spoerg(MailIgen, 36))
        return;
    fmErrorPanel->RydFejl();
    KaldOgVisFejl(fmErrorPanel, [raekke] { MedGenforsoeg([raekke] { UdskrifterFacade()->anfPDFPrint(raekke); }); });
    fmOversigtDialogue->grOversigt->RedrawList();
}

void TfrmOversigtDialogue::mniOpfriskBilledeClick()
{
    fmErrorPanel->RydFejl();
    // The list is read from the server again without asking for a particular row, and the states
    // must follow because the current type may have changed.
    KaldOgVisFejl(fmErrorPanel, [this] { fmOversigtDialogue->Indlaes(QStringLiteral("-1")); });
    UpdateControlStates();
}

// The result tells mniOverfoerClick whether to ask and call again. Plain errors and lost
// connections are shown here and give 0, which ends its loop.
int TfrmOversigtDialogue::OverfoerTilUBX(const QString &LogId, int Niveau)
{
    // Lives on this stack frame while the worker writes to it, so Udfoer must not return before
    // the worker has finished.
    TUBXOverfoersel overfoersel;
    overfoersel.SystemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
    overfoersel.Niveau = Niveau;
    overfoersel.LogId = LogId;
    overfoersel.Facade = SystemKlasse()->bestillingsModulFacade();
    TfrmQ27Progress::Udfoer(this, QString::fromUtf8("Overfører til UBX"), &KoerUBXOverfoersel, &overfoersel);
    if (overfoersel.ForbindelseTabt) {
        // The worker may not reconnect: the GUI thread does, and the call is made once more.
        if (!SystemKlasse()->Reconnect()) {
            VisFejl(fmErrorPanel, IngenForbindelse, {}, false);
            return 0;
        }
        // The flag would otherwise still be true after a successful second run, and the facade is
        // fetched anew from the system object to match the new connection.
        overfoersel.ForbindelseTabt = false;
        overfoersel.Facade = SystemKlasse()->bestillingsModulFacade();
        TfrmQ27Progress::Udfoer(this, QString::fromUtf8("Overfører til UBX"), &KoerUBXOverfoersel, &overfoersel);
        // There is only one new attempt. A second loss is reported and ends the transfer instead
        // of looping.
        if (overfoersel.ForbindelseTabt) {
            VisFejl(fmErrorPanel, IngenForbindelse, {}, false);
            return 0;
        }
    }
    if (const TKOVError *fejl = overfoersel.Fejl.get()) {
        // A question is kept out of the panel because Spoerg shows it in a box. Its property text
        // is still handled below.
        if (overfoersel.Resultat == 0)
            fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, false);
        const QString egenskab = fejl->PropertyName().trimmed();
        if (ErWebadresse(egenskab)) {
            QDesktopServices::openUrl(QUrl(egenskab));
        } else if (!egenskab.isEmpty()) {
            // The panel shows error objects, so the plain text is wrapped in one with code 0.
            const std::unique_ptr<TKOVError> tekst(TKOVError::CreateCode(QString(), 0, egenskab));
            fmErrorPanel->VisFejlOgPanel(tekst.get(), TfmErrorPanel::tyInformation, false);
        }
    }
    return overfoersel.Resultat;
}

void TfrmOversigtDialogue::mniOverfoerClick()
{
    UpdateControlStates();
    if (!mniOverfoer->isEnabled())
        return;
    fmErrorPanel->RydFejl();
    QString logId;
    // The connection is checked before the user is asked to choose a log. An empty id means that
    // none was chosen, and the command then ends without a message.
    const bool klar = KaldOgVisFejl(fmErrorPanel, [&] {
        TUtil::TjekForbindelse();
        logId = TfrmUdskLog::VaelgLog(this);
    });
    if (!klar || logId.isEmpty())
        return;
    int niveau = 1;
    // Starts at level 1 and repeats with the same log as long as the server asks and the user
    // agrees. If level 1 is answered with 1904606, a yes sends level 2; if that is answered with
    // 1904608, a yes sends level 4. A result of 0 or a no ends the loop.
    for (;;) {
        const int resultat = OverfoerTilUBX(logId, niveau);
        if (resultat != OverfoertFoer && resultat != UdenAlleAnalyser)
            return;
        if (!Spoerg(resultat, 33))
            return;
        niveau = resultat == OverfoertFoer ? 2 : 4;
    }
}

void TfrmOversigtDialogue::mniBestillinglandmandClick()
{
    UpdateControlStates();
    // The call queued by showEvent also arrives here, so a requested order is silently dropped
    // when no property is selected.
    if (!mniBestillinglandmand->isEnabled())
        return;
    TfrmBestillingLandmand::Vis(this);
}

void TfrmOversigtDialogue::mniNotaterClick()
{
    UpdateControlStates();
    // The notes dialog is reached through a registry of module dialogs, so the command does
    // nothing where none is registered.
    if (!mniNotater->isEnabled() || !TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    auto *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::FAERDIGGOERELSE);
    // The parameters are released when the method is left, which is after VisNotater has returned
    // or thrown.
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    TModulDialoger::VisNotater(this, parametre, fmErrorPanel, 5, 20);
}

void TfrmOversigtDialogue::mniKontrollerClick()
{
    UpdateControlStates();
    if (!mniKontroller->isEnabled())
        return;
    // The overview only shows the outcomes; a picture chosen there is not opened.
    QString billede;
    TfrmKontrolUdfald::VisKontrolleroversigt(this, true, QString(), 0, 0, 0, true, billede, nullptr);
}

void TfrmOversigtDialogue::mniSletLinieClick()
{
    UpdateControlStates();
    if (!mniSletLinie->isEnabled())
        return;
    fmErrorPanel->RydFejl();
    fmOversigtDialogue->SletLinier();
    // The deletion can change both whether there are rows and which type is current, and the
    // enabled states depend on both.
    UpdateControlStates();
}

void TfrmOversigtDialogue::mniFortrydClick()
{
    UpdateControlStates();
    if (!mniFortryd->isEnabled())
        return;
    fmOversigtDialogue->Fortryd();
    UpdateControlStates();
}

void TfrmOversigtDialogue::btnOKClick()
{
    // The grid must accept the current row first. If it answers false, the dialog stays open and
    // the row can be corrected.
    if (fmOversigtDialogue->grOversigt->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmOversigtDialogue::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // The method is virtual and may be called before the constructor has built the controls. The
    // frame is made after the menu, and everything below uses both.
    if (!fmOversigtDialogue || !mniVisUdskrift)
        return;
    const TSystemKlasse *system = SystemKlasse();
    const bool raekker = fmOversigtDialogue->HarRaekker();
    const QString type = fmOversigtDialogue->AktuelType();
    const bool pdf = raekker && type == QLatin1String("PDF");
    const bool ejendom = system->aktueltMedlem() != nullptr;
    const bool opdatering = raekker && !FLaeseAdgang;
    // A PDF row can be viewed, printed, archived and mailed. An AFP row can only be viewed and
    // mailed, and a TXT row only viewed.
    mniVisUdskrift->setEnabled(raekker && !KanIkkeVises());
    mniUdskriv->setEnabled(pdf);
    mniPDFPrint->setEnabled(pdf);
    mniPDFMail->setEnabled(raekker && (pdf || type == QLatin1String("AFP")));
    mniBestillinglandmand->setEnabled(ejendom);
    // Needs a selected property and a user type below 30: type 29 may transfer, type 30 may not.
    mniOverfoer->setEnabled(ejendom && system->aktuelBrugertype() < 30);
    mniNotater->setEnabled(ejendom);
    mniKontroller->setEnabled(ejendom);
    // Deletion and undo depend on rows and the update right, not on the document's type.
    mniSletLinie->setEnabled(opdatering);
    mniFortryd->setEnabled(opdatering);
    TfmOversigtDialogue *f = fmOversigtDialogue;
    // The buttons are plain push buttons that do not follow the actions by themselves. Copying the
    // state keeps each rule in one place, so a new condition belongs on the action above.
    f->btnVisUdskrift->setEnabled(mniVisUdskrift->isEnabled());
    f->btnUdskrivPDF->setEnabled(mniUdskriv->isEnabled());
    f->btnPDFPrint->setEnabled(mniPDFPrint->isEnabled());
    f->btnPDFMail->setEnabled(mniPDFMail->isEnabled());
    f->btnOverfoer->setEnabled(mniOverfoer->isEnabled());
    f->btnBestillingLandmand->setEnabled(mniBestillinglandmand->isEnabled());
}

bool TfrmOversigtDialogue::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // Errors are not sorted by kind here; whether a message counts as shown is VisFejlIPanel's
    // answer.
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
