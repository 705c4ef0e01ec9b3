/*
 * Runs the account picker as a modal dialog and turns the user's choice into what the caller asked
 * for: the account itself, a new number object, or a number with its text or a filled record. The
 * pick functions all pass through Vis, which creates the dialog, initialises its frame, runs it
 * and fetches the account with a reference; the number variants then pass that account to Nummer,
 * which reads it and gives the reference back. TilknytKonti opens the same dialog without a
 * choice. Both buttons store the grid's row before they close, and done has the last word on
 * whether the dialog may go.
 */
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"

#include <cmath>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QVBoxLayout>

#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27Panel.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVUtils.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

namespace {

// The seam's chart-of-accounts picker: the class functions of the dialog.
class TKontoplanVaelger : public IKontoplanVaelger
{
public:
    // The reference that comes with the account passes on to the seam's caller, who has to release
    // it.
    TKOVForretningsKlasse *VaelgKonto(const QString &Prefix, bool Overfoer) override
    {
        return TfrmKontoplanDialog::VaelgKonto(Prefix, Overfoer);
    }
    TKOVForretningsKlasse *VaelgKontoMedTekst(const QString &Soegetekst, bool Overfoer) override
    {
        return TfrmKontoplanDialog::VaelgKontoMedTekst(Soegetekst, Overfoer);
    }
    TQ27KontoNr *VaelgKontonummerOgTekst(const QString &Prefix, bool Overfoer, QString &Tekst) override
    {
        return TfrmKontoplanDialog::VaelgKontonummerOgTekst(Prefix, Overfoer, Tekst);
    }
    TQ27KontoNr *VaelgKontonummer(const QString &Prefix, bool Overfoer) override
    {
        return TfrmKontoplanDialog::VaelgKontonummer(Prefix, Overfoer);
    }
    TQ27KontoNr *VaelgKontonummerRec(const QString &Prefix, bool Overfoer, TKontoplanRec &Rec) override
    {
        return TfrmKontoplanDialog::VaelgKontonummerRec(Prefix, Overfoer, Rec);
    }
    TQ27KontoNr *VaelgKontonummerMedTekst(const QString &Soegetekst, bool Overfoer, QString &Tekst) override
    {
        return TfrmKontoplanDialog::VaelgKontonummerMedTekst(Soegetekst, Overfoer, Tekst);
    }
    TQ27KontoNr *VaelgKontonummerMedTekstRec(const QString &Soegetekst, bool Overfoer, TKontoplanRec &Rec) override
    {
        return TfrmKontoplanDialog::VaelgKontonummerMedTekstRec(Soegetekst, Overfoer, Rec);
    }
};

// Turns the account's letter into the record's number: "U" gives 1, "I" gives 2, "9" gives 9, and
// any other text, the empty one included, gives 0.
int Momskode(const QString &KodeMomsIU)
{
    if (KodeMomsIU == QLatin1String("U"))
        return 1;
    if (KodeMomsIU == QLatin1String("I"))
        return 2;
    if (KodeMomsIU == QLatin1String("9"))
        return 9;
    return 0;
}

} // namespace

TfrmKontoplanDialog::TfrmKontoplanDialog(QWidget *Owner, int PrefixStart, int PrefixLaengde)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKontoplanDialog"));
    setWindowTitle(QStringLiteral("Kontoplan"));
    setProperty("HelpContext", HelpContext);

    using namespace Q27Layout;
    Build(this,
        Column({
            Q27_CONTROL(frameKontoplan).Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbOverfoer).Caption("Ov&erfør").Default()}),
        }));
    // Set here because the frame is initialised later, by Vis or TilknytKonti, once the dialog
    // exists.
    frameKontoplan->prefixStart = PrefixStart;
    frameKontoplan->prefixLaengde = PrefixLaengde;
    frameKontoplan->panTop->setProperty("HelpContext", 51010100);
    frameKontoplan->panLeft->setProperty("HelpContext", 51010110);
    frameKontoplan->panRight->setProperty("HelpContext", 51010120);

    reqFokus = new TKOVRequestHandler(this);
    reqFokus->setObjectName(QStringLiteral("reqFokus"));
    // The handler is a member used on each show, so it must survive its first request.
    reqFokus->SetKOVFreeOnRequestHandled(false);
    reqFokus->SetOnKOVExecute([this](QObject *) { frameKontoplan->grKonti->setFocus(); });

    OpretMenu();
    TQ27KontoNr::SetVisKonto799965(true);
    // Two gates stand before closing: a row that can't be stored keeps the dialog open here, and
    // done still refuses while errors are shown.
    connect(pbLuk, &QPushButton::clicked, this, [this] {
        if (GemAktuelRaekke())
            done(Q27ModalResult::mrCancel);
    });
    connect(pbOverfoer, &QPushButton::clicked, this, [this] {
        if (GemAktuelRaekke())
            done(Q27ModalResult::mrOk);
    });
}

TfrmKontoplanDialog::~TfrmKontoplanDialog()
{
    TQ27KontoNr::SetVisKonto799965(false);
}

void TfrmKontoplanDialog::OpretMenu()
{
    mmKontoplan = new QMenuBar(this);
    mmKontoplan->setObjectName(QStringLiteral("mmKontoplan"));
    layout()->setMenuBar(mmKontoplan);
    const auto menu = [this](const char *Navn, const QString &Caption) {
        QMenu *m = mmKontoplan->addMenu(Caption);
        m->setObjectName(QString::fromLatin1(Navn));
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        return m;
    };
    mniMenu = mmKontoplan->addAction(QStringLiteral("&Menu"));
    mniMenu->setObjectName(QStringLiteral("mniMenu"));
    mniMenu->setEnabled(false);
    // The shared builder returns the menu it made for the functions, and the dialog's own item is
    // added at its end.
    QMenu *funktioner = OpretKontoplanMenuer(this, mmKontoplan, frameKontoplan, TEjer::Dialog);
    funktioner->addSeparator();
    mniOverfoer = Handling(this, "mniOverfoer").Caption(QStringLiteral("Ov&erfør")).Menu(funktioner);
    QMenu *opsaetning = menu("mniOpsaetning", QStringLiteral("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QStringLiteral("&Hjælp"));
    // The main window's steps themselves: the items follow its items' enabling (UpdateControlStates).
    const auto hoved = [](std::function<void(TfrmMainForm &)> Trin) {
        return [Trin] {
            if (auto *hovedvindue = qobject_cast<TfrmMainForm *>(ApplicationMainForm()))
                Trin(*hovedvindue);
        };
    };
    const TStandardMenuPunkter standard = StandardMenuer(this, opsaetning, hjaelp,
        {.Generelt = {"mniGenerelt", {}, hoved([](TfrmMainForm &H) { H.Generelt(); })},
            .OverspringKasseregistrering
            = {"mniOverspringKasseregistrering", {}, hoved([](TfrmMainForm &H) { H.OverspringKasseregistrering(); })},
            .OverspringFakturering
            = {"mniOverspringFakturering", {}, hoved([](TfrmMainForm &H) { H.OverspringFakturering(); })},
            .HjaelpOmraade = {"mniHjaelpAktueltOmraade"},
            .HjaelpSkaerm = {"mniHjaelpKontoplan", QStringLiteral("H&jælp til Kontoplan")},
            .HelpContext = HelpContext});
    mniGenerelt = standard.Generelt;
    mniOverspringKasseregistrering = standard.OverspringKasseregistrering;
    mniOverspringFakturering = standard.OverspringFakturering;
    SaetMenuHjaelp(mmKontoplan);
    // F1 is the menu's.
    if (acHjaelp)
        acHjaelp->setShortcut(QKeySequence());

    // The menu item goes through the button, so it stores the row in the same way and does nothing
    // while the button is disabled.
    connect(mniOverfoer, &QAction::triggered, pbOverfoer, &QPushButton::click);
}

// "12" has length 2 and gives 12 * 10^4 = 120000, the first number it can stand for; "1234567" has
// length 7 and gives 123456.7, rounded to 123457.
int TfrmKontoplanDialog::KontonummerFraPrefix(const QString &Prefix, int *Laengde)
{
    const int laengde = int(Prefix.size());
    if (Laengde)
        *Laengde = laengde;
    // Blanks go before the conversion but stay in the length taken above, so a prefix of blanks
    // alone gives 0 with a length above 0.
    QString cifre = Prefix;
    cifre.remove(QLatin1Char(' '));
    if (cifre.isEmpty())
        return 0;
    bool ok = false;
    const qlonglong n = cifre.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(cifre));
    // A prefix longer than an account number scales down; a half goes to the even neighbour.
    return int(std::nearbyint(double(n) * std::pow(10.0, 6 - laengde)));
}

bool TfrmKontoplanDialog::FejlVises() const
{
    // Errors count only with a plan chosen; without one they would lock the user in the dialog.
    return frameKontoplan->errPanel->HarFejl() && frameKontoplan->kontoplanNummer() >= 0;
}

bool TfrmKontoplanDialog::GemAktuelRaekke()
{
    return frameKontoplan->grKonti->UpdateCurrentRow();
}

void TfrmKontoplanDialog::done(int Result)
{
    // QDialog's accept and reject end here too, so Esc is held back as well as the buttons.
    if (FejlVises())
        return;
    TfrmQ27Dialog::done(Result);
}

void TfrmKontoplanDialog::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // The focus moves through a posted request rather than inside the show event. It goes to the
    // accounts only when there is something to look for, a start number above 0 or a search text.
    if (frameKontoplan->prefixStart > 0 || FFokusGrid)
        reqFokus->PostRequest(nullptr);
}

void TfrmKontoplanDialog::resizeEvent(QResizeEvent *Event)
{
    TfrmQ27Dialog::resizeEvent(Event);
    // A quarter of the frame less 10: a width of 1000 gives 240. Below 40 the result would be
    // negative, which Qt does not accept as a maximum, hence the floor of 0.
    frameKontoplan->panLeft->setMaximumWidth(std::max(0, frameKontoplan->width() / 4 - 10));
}

void TfrmKontoplanDialog::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    SpejlKontoplanMenuer();
    // Transfer needs both the caller's consent and a chosen plan, so it is worked out anew on each
    // update.
    const bool overfoer = FOverfoer && frameKontoplan->kontoplanNummer() >= 0;
    pbOverfoer->setEnabled(overfoer);
    mniOverfoer->setEnabled(overfoer);
    pbLuk->setEnabled(!FejlVises());
    // Finds the main window's action by object name and copies its state; if the window or the
    // action is not found, the item is disabled. A renamed action there would thus switch off the
    // item here.
    const auto hovedpunkt = [](QAction *Punkt, const char *Navn) {
        auto *hoved = qobject_cast<TfrmMainForm *>(ApplicationMainForm());
        QAction *a = hoved ? hoved->findChild<QAction *>(QString::fromLatin1(Navn)) : nullptr;
        Punkt->setEnabled(a && a->isEnabled());
    };
    hovedpunkt(mniGenerelt, "mniGenerelt");
    hovedpunkt(mniOverspringKasseregistrering, "mniOverspringKasseregistrering");
    hovedpunkt(mniOverspringFakturering, "mniOverspringFakturering");
}

bool TfrmKontoplanDialog::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameKontoplan->errPanel, Error, Control);
}

TKontoStateCO *TfrmKontoplanDialog::ValgtKonto() const
{
    // Any ending other than the transfer button's counts as cancelled, even if the grid has a
    // current account.
    if (result() != Q27ModalResult::mrOk)
        return nullptr;
    TKontoStateCO *konto = frameKontoplan->AktuelKonto();
    // The extra reference keeps the account alive after Vis has destroyed the dialog and its
    // frame.
    if (konto)
        konto->IncRefCount();
    return konto;
}

// The pointer decides the mode, not the text: an empty search text is still a search, while null
// means a prefix. A search skips the prefix conversion and so can't raise its error.
TKontoStateCO *TfrmKontoplanDialog::Vis(const QString &Prefix, const QString *Soegetekst, bool Overfoer)
{
    int laengde = 0;
    const int start = Soegetekst ? 0 : KontonummerFraPrefix(Prefix, &laengde);
    // The length is passed on for any typed prefix, even one with start number 0: "0" gives start
    // 0 and length 1, an empty prefix 0 and 0.
    const std::unique_ptr<TfrmKontoplanDialog> dialog(TfrmQ27Dialog::Create<TfrmKontoplanDialog>(
        ApplicationMainForm(), start, start > 0 || !Prefix.isEmpty() ? laengde : 0));
    // Leaves 5 pixels free on each side: a work area of 1920 x 1040 gives a dialog of 1910 x 1030.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        const QRect omraade = skaerm->availableGeometry();
        dialog->setGeometry(omraade.left() + 5, omraade.top() + 5, omraade.width() - 10, omraade.height() - 10);
    }
    dialog->frameKontoplan->Initialiser();
    TQ27KontoNr::SetIgnorerValidering(true, dialog.get());
    // The guard turns validation on again on each way out, an exception included. Declared after
    // the dialog, it runs before the dialog is destroyed.
    const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
    dialog->FOverfoer = Overfoer;
    if (Soegetekst) {
        // The search text and the account to go to are given to a frame that is already
        // initialised, unlike the prefix fields, which the constructor sets before that.
        dialog->frameKontoplan->SaetFindTekst(*Soegetekst);
        dialog->FFokusGrid = true;
    } else {
        dialog->frameKontoplan->gaaTilKonto = start;
    }
    dialog->exec();
    // The account is fetched while the dialog still lives; its destruction follows on return.
    return dialog->ValgtKonto();
}

TKontoStateCO *TfrmKontoplanDialog::VaelgKonto(const QString &Prefix, bool Overfoer)
{
    return Vis(Prefix, nullptr, Overfoer);
}

TKontoStateCO *TfrmKontoplanDialog::VaelgKontoMedTekst(const QString &Soegetekst, bool Overfoer)
{
    return Vis(QString(), &Soegetekst, Overfoer);
}

// Takes over the caller's reference to Konto and releases it on the way out, so Konto must not be
// used after the call. The texts are cleared first: after a cancelled pick they are empty, while
// the record's other fields keep their old values.
TQ27KontoNr *TfrmKontoplanDialog::Nummer(TKontoStateCO *Konto, QString *Tekst, TKontoplanRec *Rec, bool MedMomskode)
{
    if (Tekst)
        Tekst->clear();
    if (Rec)
        Rec->tekst.clear();
    if (!Konto)
        return nullptr;
    // Set up before the number is created, so the reference is released even if a later step
    // throws.
    const auto frigiv = qScopeGuard([Konto] { TKOVForretningsKlasse::Free(Konto); });
    auto nummer = std::make_unique<TQ27KontoNr>();
    nummer->Assign(Konto->kontonummer());
    if (Tekst)
        *Tekst = Konto->tekstKontoplan();
    if (Rec) {
        Rec->tekst = Konto->tekstKontoplan();
        // Only VaelgKontonummerRec asks for the code; the pick by search text stores 0 here.
        Rec->momsKode = MedMomskode ? Momskode(Konto->kodeMomsIU()) : 0;
        Rec->kodeSted = Konto->kodeSted();
        Rec->kodeVirkPrivat = Konto->kodeVirkPrivat();
        Rec->kodeProduktionsgren = Konto->kodeProduktionsgren();
    }
    return nummer.release();
}

TQ27KontoNr *TfrmKontoplanDialog::VaelgKontonummerOgTekst(const QString &Prefix, bool Overfoer, QString &Tekst)
{
    // The picked account goes straight into Nummer, null included, so a cancelled pick needs no
    // check here.
    return Nummer(VaelgKonto(Prefix, Overfoer), &Tekst, nullptr, false);
}

TQ27KontoNr *TfrmKontoplanDialog::VaelgKontonummer(const QString &Prefix, bool Overfoer)
{
    return Nummer(VaelgKonto(Prefix, Overfoer), nullptr, nullptr, false);
}

TQ27KontoNr *TfrmKontoplanDialog::VaelgKontonummerRec(const QString &Prefix, bool Overfoer, TKontoplanRec &Rec)
{
    return Nummer(VaelgKonto(Prefix, Overfoer), nullptr, &Rec, true);
}

TQ27KontoNr *TfrmKontoplanDialog::VaelgKontonummerMedTekst(const QString &Soegetekst, bool Overfoer, QString &Tekst)
{
    return Nummer(VaelgKontoMedTekst(Soegetekst, Overfoer), &Tekst, nullptr, false);
}

TQ27KontoNr *TfrmKontoplanDialog::VaelgKontonummerMedTekstRec(
    const QString &Soegetekst, bool Overfoer, TKontoplanRec &Rec)
{
    return Nummer(VaelgKontoMedTekst(Soegetekst, Overfoer), nullptr, &Rec, false);
}

void TfrmKontoplanDialog::TilknytKonti(TDriftsgrenStateCO *Driftsgren, TKOVObjectList *AnvendteKonti, int Kontoplan)
{
    const std::unique_ptr<TfrmKontoplanDialog> dialog(
        TfrmQ27Dialog::Create<TfrmKontoplanDialog>(ApplicationMainForm()));
    // These three must be in place before Initialiser, and the frame works on the caller's own
    // objects, which have to outlive the dialog.
    dialog->frameKontoplan->driftsgren = Driftsgren;
    dialog->frameKontoplan->anvendteKonti = AnvendteKonti;
    dialog->frameKontoplan->driftsgrenKontoplan = Kontoplan;
    dialog->frameKontoplan->Initialiser();
    // Keeps the transfer button and its menu item disabled, and the result of exec is not looked
    // at.
    dialog->FOverfoer = false;
    dialog->setWindowTitle(QStringLiteral("Kontoplan - Tilknyt konti til standard ejendom [")
        + Driftsgren->driftsgrenTekst() + QLatin1Char(']'));
    dialog->exec();
}

void TfrmKontoplanDialog::Registrer()
{
    // The seam takes ownership of the picker, which holds no state of its own and only forwards to
    // the class functions.
    TModulDialoger::RegistrerKontoplanVaelger(std::make_unique<TKontoplanVaelger>());
}
