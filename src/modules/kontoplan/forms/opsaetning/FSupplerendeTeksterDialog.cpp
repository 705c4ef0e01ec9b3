/*
 * Edits the supplementary lines of one account in a copy and writes them back through the account.
 * SetKonto copies the lines into FLinier and gives the grid one numbered row object per shown
 * line; the grid's callbacks turn that number into an index in FLinier. The OK button commits the
 * row being typed and calls Gem only when something was written. Gem puts the lines into the
 * account, saves it on the server and undoes the change in the account unless the save succeeded.
 * SetNiveau and SetKonto must both be called before the dialog is run, as Rediger does.
 */
#include "modules/kontoplan/forms/opsaetning/FSupplerendeTeksterDialog.h"

#include <memory>

#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

TdlgSupplerendeTekster::TdlgSupplerendeTekster(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("dlgSupplerendeTekster"));
    setWindowTitle(QStringLiteral("Supplerende tekster"));
    setProperty("HelpContext", HelpContext);

    const auto konto = Q27_CONTROLLER(pocKonto).Class<TKontoStateCO>().Session(Q27_SESSION(esMain));

    Build(this,
        Column({
            Group(Q27_CONTROL(gbKonto), "Konto",
                Row({Q27_CONTROL(edKontonr).Bind(pocKonto, "kontonummer").Enabled(false),
                    Q27_CONTROL(edtekstKontoplan).Bind(pocKonto, "tekstKontoplan").Enabled(false).Stretch(1)})),
            Group(Q27_CONTROL(gbSupplerendeTekster), "Supplerende tekster",
                Column({Q27_CONTROL(grSupplerendeTekster).MinimumSize(540, 240).Stretch(1)}))
                .Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption("OK").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {konto, Q27_CONTROLLER(pocSupplerendeTekst).Class<TSupplerendeTekstLinieCO>().Session(esMain)});
    fmErrorPanel->SkjulPanel();
    edtekstKontoplan->setMaxLength(50);
    OpretKolonner();

    VisRaekkefejl(esMain, fmErrorPanel);
    connect(pbLuk, &QPushButton::clicked, this, [this] { pbLukClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grSupplerendeTekster);
}

TdlgSupplerendeTekster::~TdlgSupplerendeTekster()
{
    // The objects are let go while the controls still exist; the child widgets are deleted later,
    // in the base class's destructor.
    pocKonto->SetObject(nullptr);
    pocSupplerendeTekst->SetObject(nullptr);
    grSupplerendeTekster->SetKOVLookupObjectController(nullptr);
    grSupplerendeTekster->ClearList();
}

void TdlgSupplerendeTekster::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"Tekst", "", "", tyString, 504, 45, 0, 0, taLeftJustify, true},
    };
    TilfoejKolonner(grSupplerendeTekster, kolonner);
    grSupplerendeTekster->Loaded();
    grSupplerendeTekster->BrugSkaermensSkrift();
    grSupplerendeTekster->SetKOVLookupObjectController(pocSupplerendeTekst);
    grSupplerendeTekster->SetKOVAutoCommit(true);
    grSupplerendeTekster->SetKOVEditable(true);
    grSupplerendeTekster->SetKOVMaintainEmptyLine(false);
    grSupplerendeTekster->SetKOVVisitStrategy(vs_All);

    // A row shows, and writes into, line linieNummer of the dialog's copy of the lines.
    grSupplerendeTekster->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
        const auto *linie = static_cast<TSupplerendeTekstLinieCO *>(Obj);
        // Line numbers start at 1 and the list at 0: row 3 shows FLinier[2]. A missing row object
        // gives -1, which the range check turns into an empty text.
        const int index = linie ? linie->linieNummer() - 1 : -1;
        Value = index >= 0 && index < FLinier.size() ? FLinier.at(index) : QString();
    });
    grSupplerendeTekster->SetOnKOVSetValue(
        [this](TKOVForretningsKlasse *Obj, int, const QVariant &Value, TKOVError *&) {
            const auto *linie = static_cast<TSupplerendeTekstLinieCO *>(Obj);
            const int index = linie ? linie->linieNummer() - 1 : -1;
            if (index < 0 || index >= FLinier.size())
                return;
            FLinier[index] = Value.toString();
            // Any write counts as a change, even one that puts the same text back.
            FAendret = true;
        });
    grSupplerendeTekster->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *, bool &Tilladt) {
        // The right is looked up at each call, so it follows FNiveau, which is not yet set when
        // the columns are made.
        Tilladt = HarOpdateringsAdgangKreds(FNiveau, SystemKlasse()->aktuelKredsnr(), false);
    });
}

int TdlgSupplerendeTekster::Rediger(QWidget *Ejer, TKontoStateCO *Konto, QChar Niveau)
{
    const std::unique_ptr<TdlgSupplerendeTekster> dialog(TfrmQ27Dialog::Create<TdlgSupplerendeTekster>(Ejer));
    // The level comes first, so that it is in place for the row-edit check when SetKonto fills the
    // grid.
    dialog->SetNiveau(Niveau);
    dialog->SetKonto(Konto);
    return dialog->exec();
}

void TdlgSupplerendeTekster::SetKonto(TKontoStateCO *Konto)
{
    FKonto = Konto;
    pocKonto->SetObject(Konto);
    // The account is only shown: binding enabled its fields, and the lines are what the dialog edits.
    edKontonr->setEnabled(false);
    edtekstKontoplan->setEnabled(false);
    const TSupplerendeTeksterStateCO *tekst = Konto ? Konto->supplerendeTekst() : nullptr;
    // FLinier is a list of its own, so typing does not reach the account. An account with 2 lines
    // is padded with 7 empty ones. One with 11 keeps them all: the last two get no row, but Gem
    // writes them back with the rest.
    FLinier = tekst ? tekst->linier() : QStringList();
    while (FLinier.size() < AntalLinier)
        FLinier.append(QString());
    FAendret = false;

    TKOVObjectList linier;
    // The local list only carries the rows to the grid; the guard empties it on every way out,
    // also after an exception.
    const auto frigiv = qScopeGuard([&linier] { linier.ClearItems(); });
    for (int nummer = 1; nummer <= AntalLinier; ++nummer) {
        auto *linie = CreateNew<TSupplerendeTekstLinieCO>();
        linie->SetlinieNummer(nummer);
        linie->Setkonto(Konto);
        linier.Add(linie);
    }
    grSupplerendeTekster->GenindlaesListe(&linier);
    grSupplerendeTekster->GotoCell(0, grSupplerendeTekster->FixedRows());
}

TQ27Grid *TdlgSupplerendeTekster::FrameGrid() const
{
    // The grid is found by its object name below the parent, so this name must match the one the
    // frame uses. When the answer is null, Gem saves without touching any rows.
    return parentWidget() ? parentWidget()->findChild<TQ27Grid *>(QStringLiteral("grKonti")) : nullptr;
}

void TdlgSupplerendeTekster::pbLukClick()
{
    fmErrorPanel->RydFejl();
    // This must come before the test of FAendret: committing the row may be what writes the last
    // typed text into FLinier and sets the flag.
    if (!grSupplerendeTekster->UpdateCurrentRow())
        return;
    if (!FAendret || !FKonto) {
        done(Q27ModalResult::mrCancel);
        return;
    }
    // A refusal stays on screen with what was typed, so that nothing typed is lost unseen.
    if (Gem())
        done(Q27ModalResult::mrOk);
}

bool TdlgSupplerendeTekster::Gem()
{
    TQ27Grid *frameGrid = FrameGrid();
    if (frameGrid)
        frameGrid->DisablePaint();
    // Guards run in reverse order of their declaration, so the grid paints again only after the
    // account has been restored and the collected rows released.
    const auto tegn = qScopeGuard([frameGrid] {
        if (frameGrid)
            frameGrid->EnablePaint();
    });

    // What the account held: it gets it back unless the server stored the new lines.
    TSupplerendeTeksterStateCO *tekst = FKonto->supplerendeTekst();
    const bool nyTekst = tekst == nullptr;
    const QStringList gamleLinier = tekst ? tekst->linier() : QStringList();
    const QChar gammelNiv = FKonto->supplerendeTekstNiv();
    bool gemt = false;
    // Runs on each return and on an exception. An account that had no text object loses the new
    // one again; otherwise its old lines go back into the object it had. The level is restored in
    // both cases.
    const auto genskab = qScopeGuard([&] {
        if (gemt)
            return;
        const TKOVSessionScope session(esMain);
        FKonto->SetsupplerendeTekstNiv(gammelNiv);
        if (nyTekst)
            FKonto->SetsupplerendeTekst(nullptr);
        else
            tekst->Setlinier(gamleLinier);
    });

    QStringList linier = FLinier;
    // Goes backwards so that a removal does not shift the lines still to be looked at. Blank lines
    // vanish and the rest move up: "A", "", "C" and six empty lines are saved as "A", "C". FLinier
    // itself keeps its gaps, so after a refusal the grid still shows what was typed.
    for (qsizetype i = linier.size() - 1; i >= 0; --i) {
        if (linier.at(i).trimmed().isEmpty())
            linier.removeAt(i);
    }
    {
        const TKOVSessionScope session(esMain);
        if (nyTekst) {
            tekst = CreateNew<TSupplerendeTeksterStateCO>();
            FKonto->SetsupplerendeTekst(tekst);
            // Gives up the reference from CreateNew; the account holds the object now, which is
            // why tekst can still be used below.
            TKOVForretningsKlasse::Free(tekst);
        }
        tekst->Setlinier(linier);
        FKonto->SetsupplerendeTekstNiv(FNiveau);
    }
    FKonto->SaveObject();

    // The frame's rows of this account's lines go once the lines are saved; the frame shows them anew.
    TKOVObjectList raekker;
    const auto frigivRaekker = qScopeGuard([&raekker] { raekker.ClearItems(); });
    if (frameGrid) {
        const TKOVObjectList *alle = frameGrid->GetObjectList();
        for (int i = 0; i < alle->Count(); ++i) {
            auto *linie = dynamic_cast<TSupplerendeTekstLinieCO *>(alle->Objects(i));
            if (linie && linie->konto() == FKonto) {
                // The extra reference keeps the row alive until the guard clears the list, also
                // after the grid has dropped it. Gathering the rows in a separate list also avoids
                // removing from the grid's list while walking it.
                linie->IncRefCount();
                raekker.Add(linie);
            }
        }
    }

    TMultiError *spurgt = nullptr;
    const bool kaldt = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        // A new account whose answer was lost is looked for before the save goes again; the account of its number
        // the level saw as the save began is not taken for it.
        GemEnGang(
            FKonto, [&] { return SystemKlasse()->kontoplanFacade()->KontiFoer(FNiveau, FKonto); },
            [&] { SystemKlasse()->kontoplanFacade()->SaveKonto(FNiveau, FKonto, true, true, spurgt); },
            [&](const QSet<QString> &Foer) {
                return SystemKlasse()->kontoplanFacade()->KontoGemt(FNiveau, FKonto, Foer);
            });
    });
    // Takes over the object SaveKonto may have left in spurgt, so that it is deleted on both
    // returns below. A single entry in it counts as not saved, just as a failed call does, and the
    // account is restored.
    const std::unique_ptr<TMultiError> advarsler(spurgt);
    if (!kaldt || (advarsler && advarsler->Count() > 0))
        return false;
    // From here on the guard leaves the new lines and level in the account.
    gemt = true;
    if (frameGrid) {
        for (int i = 0; i < raekker.Count(); ++i)
            frameGrid->RemoveObject(static_cast<TKOVForretningsKlasse *>(raekker.Items(i)));
    }
    return true;
}

bool TdlgSupplerendeTekster::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
