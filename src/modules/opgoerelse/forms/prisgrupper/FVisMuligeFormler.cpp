/*
 * Lists formulas with their description lines in a grid and lets the user carry one formula number
 * back to the caller. Initialiser sets the choices, the first show schedules the reading, and
 * Indlaes fetches the formulas for the date, account and kind of guidance, then spreads each over
 * several grid rows. The fetched list is kept in FFormler because the rows point into it. Each
 * change of account choice or guidance runs Indlaes again, unless FGenindlaes holds it back.
 * Movement by formula, from the number field or the arrow keys, ends in GaaTilFormel, which
 * searches the rows shown.
 */
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeFormler.h"

#include <memory>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/controlclasses/MemFormelLinieState.h"
#include "modules/opgoerelse/forms/prisgrupper/FVisMuligeKonti.h"
#include "modules/prisgruppe/businessclasses/PrisgruppeFacadeCO.h"

using namespace Q27Layout;

namespace {

// The property names are also used as plain strings further down, for the fill column, the cell
// colours and the change of caption, so a rename has to be made in all those places.
const TQ27Kolonne kMuligeFormlerKolonner[] = {
    {"Formel", "", "formelNummerAsString", tyAutomatic, 60},
    {"Beskrivelse af formlen", "", "beskrivelse", tyAutomatic, 762},
};

// The caption of the description column for each kind of guidance.
const char *const kFormelBeskrivelsesTitler[] = {
    "Beskrivelse af formlen",
    "Hvordan skal 'Kontering af prisgrupper' udfyldes",
    "Hvordan skal 'Prisgrupper' udfyldes",
};

// Splits an account into four digits and two, padded with zeros: 123456 becomes "1234 56" and
// 50001 becomes "0500 01". Konto() reads the same form back by dropping the space.
QString KontoTekst(int Konto)
{
    return QStringLiteral("%1 %2").arg(Konto / 100, 4, 10, QLatin1Char('0')).arg(Konto % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

TfrmVisMuligeFormler::TfrmVisMuligeFormler(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmVisMuligeFormler"));
    setWindowTitle(QStringLiteral("Vis mulige formler"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({
                Group(QString(),
                    Grid({
                        {Q27_CONTROL(rbAktuelKonto).Caption(QString::fromUtf8("På ak&tuel konto")),
                            Field("&Konto", Q27_CONTROL(edKonto).MinimumWidth(80))},
                        {Q27_CONTROL(rbAlleFormler).Caption("&Alle formler"),
                            Field(Q27_CONTROL(lbGaaTilFormel).Caption(QString::fromUtf8("G&å til formel")),
                                Q27_CONTROL(edGaaTilFormel).MinimumWidth(60))},
                    })),
                Group(QString(),
                    Column({
                        Q27_CONTROL(rbFormler).Caption("&Formler"),
                        Q27_CONTROL(rbKonteringPrisgruppe).Caption("K&ontering af prisgruppe"),
                        Q27_CONTROL(rbPrisgruppe).Caption("&Prisgruppe"),
                    })),
                Stretch(),
            }),
            Q27_CONTROL(grFormler).MinimumSize(600, 300).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Q27_CONTROL(pbVisMuligeKonti).Caption("Vis mu&lige konti").NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocFormler).Class<TMemFormelLinieStateCO>()});
    // The two choices of account belong together, as do the three kinds of guidance.
    rbAktuelKonto->setAutoExclusive(false);
    rbAlleFormler->setAutoExclusive(false);
    edKonto->setMaxLength(8);
    edGaaTilFormel->setMaxLength(6);
    fmErrorPanel->SkjulPanel();

    TilfoejKolonner(grFormler, kMuligeFormlerKolonner);
    grFormler->Loaded();
    grFormler->SetKOVEditable(false);
    grFormler->SetKOVTitleSort(false);
    grFormler->SetFyldKolonne(QStringLiteral("beskrivelse"));
    grFormler->SetKOVLookupObjectController(pocFormler);
    // A formula's number shows on its first line only.
    grFormler->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // Hides the number by giving the text the colour of its background. The number itself
            // stays in the row, since the searches and the arrow keys compare it on continuation
            // lines too.
            const auto *linie = dynamic_cast<TMemFormelLinieStateCO *>(Obj);
            if (linie && Egenskab == QLatin1String("formelNummerAsString") && !linie->formelVisible()
                && !linie->SkilleObjekt())
                Tekst = Baggrund;
        });

    for (QRadioButton *rb : {rbFormler, rbKonteringPrisgruppe, rbPrisgruppe})
        connect(rb, &QRadioButton::clicked, this, [this] { VejledningValgt(); });
    // With auto-exclusion off, a click on a checked radio button would uncheck it, and a click on
    // one would leave the other checked. Both handlers therefore set both buttons before reading.
    // Setting them from code does not emit clicked, so the handlers do not call each other.
    connect(rbAktuelKonto, &QRadioButton::clicked, this, [this] {
        rbAktuelKonto->setChecked(true);
        rbAlleFormler->setChecked(false);
        KontoValgt();
    });
    connect(rbAlleFormler, &QRadioButton::clicked, this, [this] {
        rbAlleFormler->setChecked(true);
        rbAktuelKonto->setChecked(false);
        KontoValgt();
    });
    edKonto->installEventFilter(this);
    edGaaTilFormel->installEventFilter(this);
    connect(pbVisMuligeKonti, &QPushButton::clicked, this, [this] { VisMuligeKontiKlik(); });
    connect(pbOverfoer, &QPushButton::clicked, this, [this] {
        // Marks that the user asked for the transfer; ValgtFormel gives 0 without it, even when a
        // formula line is current.
        FOverfoert = true;
        done(Q27ModalResult::mrOk);
    });
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(pbLuk);
}

TfrmVisMuligeFormler::~TfrmVisMuligeFormler()
{
    // The rows go while the grid and the controller still exist, and the grid lets go of the
    // controller before the base class destroys the child objects.
    RydRaekker();
    grFormler->SetKOVLookupObjectController(nullptr);
}

// Must run before the dialog is shown. A negative or zero account means all formulas, a kind of
// guidance outside the known range becomes vjFormler, and a zero date becomes the end date of the
// chosen task. Indlaes is blocked while the fields are being set, and clearing FIndlaest makes the
// next show read the formulas.
void TfrmVisMuligeFormler::Initialiser(int StartKonto, int Dato, int Vejledning, bool OverfoerTilladt)
{
    FGenindlaes = false;
    const int konto = StartKonto < 0 ? 0 : StartKonto;
    rbAlleFormler->setChecked(konto == 0);
    rbAktuelKonto->setChecked(konto != 0);
    edKonto->setText(konto == 0 ? QString() : KontoTekst(konto));
    const int vejledning = Vejledning < 0 || Vejledning > vjPrisgruppe ? vjFormler : Vejledning;
    rbFormler->setChecked(vejledning == vjFormler);
    rbKonteringPrisgruppe->setChecked(vejledning == vjKonteringPrisgruppe);
    rbPrisgruppe->setChecked(vejledning == vjPrisgruppe);
    FDato = Dato != 0 ? Dato : SystemKlasse()->opgaveValgTildato();
    FOverfoerTilladt = OverfoerTilladt;
    pbOverfoer->setEnabled(OverfoerTilladt);
    TKOVDate dato;
    dato.SetAsInteger(FDato);
    setWindowTitle(QStringLiteral("Vis mulige formler pr. ") + dato.AsPresentation());
    FGenindlaes = true;
    FIndlaest = false;
    UpdateControlStates();
}

void TfrmVisMuligeFormler::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    pbLuk->setFocus(Qt::OtherFocusReason);
    if (!FIndlaest) {
        FIndlaest = true;
        // The zero timer delays the reading until the event loop runs again, so the show event is
        // finished before the server call starts. The flag is set first, so that a further show
        // event does not schedule a second reading.
        QTimer::singleShot(0, this, [this] { Indlaes(); });
    }
}

int TfrmVisMuligeFormler::Vejledning() const
{
    if (rbFormler->isChecked())
        return vjFormler;
    return rbPrisgruppe->isChecked() ? vjPrisgruppe : vjKonteringPrisgruppe;
}

// Returns the account as one number, basic account times 100 plus sub-account, or -1 when the
// field has no digits or the number exceeds 999999. Examples: "1234 56" gives 123456, "1234" gives
// 123400, "500" gives 50000, and "12345" gives 12345, that is basic account 123 with sub-account
// 45.
int TfrmVisMuligeFormler::Konto() const
{
    QString cifre = edKonto->text();
    cifre.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (cifre.isEmpty())
        return -1;
    // The basic account alone has sub-account 00.
    if (cifre.size() <= 4)
        cifre.append(QStringLiteral("00"));
    bool tal = false;
    const int konto = cifre.toInt(&tal);
    return tal && konto <= 999999 ? konto : -1;
}

void TfrmVisMuligeFormler::RydRaekker()
{
    // The order matters: controller and grid release the rows before the formulas are freed,
    // because each formula line was given a pointer to its formula in Indlaes.
    pocFormler->SetObject(nullptr);
    grFormler->ClearList();
    FFormler.reset();
}

void TfrmVisMuligeFormler::Indlaes()
{
    if (!FGenindlaes)
        return;
    const TTimeglas timeglas;
    const bool alle = rbAlleFormler->isChecked();
    // An account that cannot be read is sent as 0, still with alle false, so the server is asked
    // about account 0 and not about all formulas.
    const int konto = alle ? 0 : qMax(0, Konto());
    const auto vejledning = static_cast<prisgruppe::Vejledning>(Vejledning());
    RydRaekker();
    TEjetObjektListe formler;
    KaldOgVisFejl(fmErrorPanel, [&] {
        formler.reset(MedGenforsoeg([&] {
            return SystemKlasse()->prisgruppeFacade()->visMuligeFormler(
                FDato, konto / 100, konto % 100, vejledning, alle);
        }));
    });
    // If the call delivered nothing, this is null; the loop below is then skipped and the grid
    // gets an empty list. The old rows were already cleared, so they do not stay beside an error.
    FFormler = std::move(formler);

    TEjetObjektListe raekker(new TKOVObjectList);
    for (int f = 0; FFormler && f < FFormler->Count(); ++f) {
        auto *formel = static_cast<TMuligeFormlerStateCO *>(FFormler->Items(f));
        const QStringList linier = formel->beskrivelse();
        // One row per description line, then a separator. A formula with three lines gives four
        // rows, with the ids of the three lines ending in 0, 1 and 2 so that they differ. A
        // formula without description lines gives the separator alone and cannot be reached by
        // number.
        for (int i = 0; i < linier.size(); ++i) {
            auto *linie = CreateNew<TMemFormelLinieStateCO>();
            TaskBroker()->ChangeObjectID(linie, formel->id() + QString::number(i));
            linie->SetformelNummer(formel->formelnummer());
            linie->Setbeskrivelse(linier.at(i));
            linie->Setmuligformel(formel);
            linie->SetformelVisible(i == 0);
            raekker->Add(linie);
        }
        auto *skille = CreateNew<TMemFormelLinieStateCO>();
        // The separator gets neither number nor formula, so code that takes a formula from a row
        // has to test SkilleObjekt first.
        skille->SetSkilleObjekt(true);
        skille->Setbeskrivelse(TMemFormelLinieStateCO::SkilleBeskrivelse());
        raekker->Add(skille);
    }
    grFormler->ShowList(raekker.get());
    UpdateControlStates();
}

TMemFormelLinieStateCO *TfrmVisMuligeFormler::AktuelLinie() const
{
    return dynamic_cast<TMemFormelLinieStateCO *>(grFormler->GetCurrentObject());
}

// Gives 0 for no choice: the dialog was not left by the transfer button, there is no current line,
// or the current line is a separator.
int TfrmVisMuligeFormler::ValgtFormel() const
{
    const TMemFormelLinieStateCO *linie = AktuelLinie();
    return FOverfoert && linie && !linie->SkilleObjekt() ? linie->formelNummer() : 0;
}

// Goes to the first row whose number is at least Nummer, which is the nearest following formula
// only when the rows are in ascending order. With formulas 10, 20 and 30, asking for 20 lands on
// the first line of 20, asking for 15 lands there too but shows FejlIkkeFormel, and asking for 35
// moves nothing and shows FejlIngenFormel. An empty grid gives no message.
void TfrmVisMuligeFormler::GaaTilFormel(int Nummer)
{
    fmErrorPanel->RydOgSkjul();
    const TKOVObjectList *raekker = grFormler->GetObjectList();
    if (!raekker || raekker->Count() == 0)
        return;
    for (int i = 0; i < raekker->Count(); ++i) {
        const auto *linie = static_cast<TMemFormelLinieStateCO *>(raekker->Items(i));
        if (linie->SkilleObjekt() || linie->formelNummer() < Nummer)
            continue;
        // List positions start at 0 below the heading, so the fixed rows are added: with one fixed
        // row, position 3 is grid row 4.
        const int raekke = grFormler->FixedRows() + i;
        grFormler->SetTopRow(raekke);
        grFormler->GotoCell(0, raekke);
        grFormler->setFocus(Qt::OtherFocusReason);
        if (linie->formelNummer() > Nummer)
            VisFejl(fmErrorPanel, FejlIkkeFormel);
        UpdateControlStates();
        return;
    }
    VisFejl(fmErrorPanel, FejlIngenFormel);
}

// Needs a current line; FormKeyDown has checked that there is one. The remaining lines of the same
// formula are passed over by comparing numbers.
void TfrmVisMuligeFormler::PilNed()
{
    const TKOVObjectList *raekker = grFormler->GetObjectList();
    const TMemFormelLinieStateCO *aktuel = AktuelLinie();
    const int fra = grFormler->Row() - grFormler->FixedRows();
    for (int i = fra + 1; raekker && i < raekker->Count(); ++i) {
        const auto *linie = static_cast<TMemFormelLinieStateCO *>(raekker->Items(i));
        if (!linie->SkilleObjekt() && linie->formelNummer() != aktuel->formelNummer()) {
            GaaTilFormel(linie->formelNummer());
            return;
        }
    }
    // Past the last formula: round to the first, with the error that says the number was not there.
    GaaTilFormel(0);
}

// Needs a current line, as PilNed does. The search upwards meets the last line of the previous
// formula first, but GaaTilFormel searches from the top and so lands on its first line.
void TfrmVisMuligeFormler::PilOp()
{
    const TKOVObjectList *raekker = grFormler->GetObjectList();
    const TMemFormelLinieStateCO *aktuel = AktuelLinie();
    // On a separator, -1 matches no formula, so the formula directly above is taken. Take formula
    // 10 in positions 0 and 1, a separator in 2 and formula 20 in 3 and 4: from 4 the search
    // passes 3 and 2 and finds 10, and from 2 it finds 10 at once.
    const int nummer = aktuel->SkilleObjekt() ? -1 : aktuel->formelNummer();
    for (int i = grFormler->Row() - grFormler->FixedRows(); raekker && i >= 0; --i) {
        const auto *linie = static_cast<TMemFormelLinieStateCO *>(raekker->Items(i));
        if (!linie->SkilleObjekt() && linie->formelNummer() != nummer) {
            GaaTilFormel(linie->formelNummer());
            return;
        }
    }
    // No other formula above: the cursor goes to the first line of the formula it is already in.
    if (nummer >= 0)
        GaaTilFormel(nummer);
}

bool TfrmVisMuligeFormler::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    const bool pil = Event->key() == Qt::Key_Down || Event->key() == Qt::Key_Up;
    // The test for a current line protects PilNed and PilOp, which use it without checking. Arrows
    // with a modifier key are left to the normal handling.
    if (!pil || Event->modifiers() != Qt::NoModifier || !AktuelLinie())
        return false;
    // Only the grid moves formula by formula; the radio buttons keep their own arrow keys.
    if (Sender != grFormler && !grFormler->isAncestorOf(Sender))
        return false;
    if (Event->key() == Qt::Key_Down)
        PilNed();
    else
        PilOp();
    // Reports the key as handled, so that the grid does not also move one row.
    return true;
}

// Handles keys in the two entry fields before the fields see them. Any key press there clears the
// old error, and returning true ends the handling, so Enter does not travel on to the rest of the
// dialog.
bool TfrmVisMuligeFormler::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::KeyPress)
        return TfrmQ27Dialog::eventFilter(Watched, Event);
    const auto *tast = static_cast<QKeyEvent *>(Event);
    const bool enter = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter;
    if (Watched == edKonto) {
        fmErrorPanel->RydOgSkjul();
        if (tast->key() == Qt::Key_F4 && tast->modifiers() == Qt::NoModifier) {
            VaelgKonto();
            return true;
        }
        if (enter) {
            // A typed account switches the choice to the current account; with an empty field
            // Enter reads again under the choice already made.
            if (!edKonto->text().trimmed().isEmpty()) {
                rbAktuelKonto->setChecked(true);
                rbAlleFormler->setChecked(false);
            }
            Indlaes();
            UpdateControlStates();
            return true;
        }
    } else if (Watched == edGaaTilFormel) {
        fmErrorPanel->RydOgSkjul();
        if (enter) {
            bool tal = false;
            const int nummer = edGaaTilFormel->text().trimmed().toInt(&tal);
            // Text that is not a number moves nothing, but Enter is still consumed.
            if (tal)
                GaaTilFormel(nummer);
            return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

void TfrmVisMuligeFormler::VaelgKonto()
{
    // The lookup's choice is written into the field without reading the formulas yet.
    FGenindlaes = false;
    std::unique_ptr<TQ27KontoNr> valgt;
    try {
        valgt.reset(TModulDialoger::Kontoplan().VaelgKontonummer(edKonto->text().trimmed(), edKonto->isEnabled()));
    } catch (...) {
        // The flag has to be restored before the exception goes on, otherwise Indlaes would return
        // at once from then on and the grid could not be refreshed.
        FGenindlaes = true;
        throw;
    }
    FGenindlaes = true;
    if (!valgt || valgt->IsEmpty())
        return;
    edKonto->setText(KontoTekst(valgt->AsInteger()));
    edKonto->setFocus(Qt::OtherFocusReason);
    // The choice now matches the field, but the grid still shows the earlier formulas until
    // something calls Indlaes, such as Enter in the field.
    rbAktuelKonto->setChecked(true);
    rbAlleFormler->setChecked(false);
    UpdateControlStates();
}

void TfrmVisMuligeFormler::KontoValgt()
{
    fmErrorPanel->RydOgSkjul();
    Indlaes();
}

void TfrmVisMuligeFormler::VejledningValgt()
{
    const TMemFormelLinieStateCO *aktuel = AktuelLinie();
    // The number is copied out now because Indlaes removes the row it comes from. On a separator 0
    // is kept, and the position is then not restored.
    const int husket = aktuel && !aktuel->SkilleObjekt() ? aktuel->formelNummer() : 0;
    fmErrorPanel->RydOgSkjul();
    // The columns first: reloading them empties the grid.
    int kolonne = 0;
    if (TObjectColumn *c = grFormler->FindColumnByProperty(QStringLiteral("beskrivelse"), false, kolonne)) {
        // The kind of guidance is the index into the captions, so their order must follow the
        // values of the vj constants.
        c->ColName = QString::fromUtf8(kFormelBeskrivelsesTitler[Vejledning()]);
        grFormler->ReloadColumns();
    }
    Indlaes();
    // If the new list lacks the remembered formula, this goes to the next higher one and shows the
    // error for it.
    if (husket != 0)
        GaaTilFormel(husket);
}

void TfrmVisMuligeFormler::VisMuligeKontiKlik()
{
    TMemFormelLinieStateCO *linie = AktuelLinie();
    if (linie && !linie->SkilleObjekt() && linie->muligformel())
        TfrmVisMuligeKonti::VisMuligeKonti(this, linie->muligformel());
}

// The account button depends on the current row, so this has to run after the rows or the position
// change. Going to a number is offered only while all formulas are listed.
void TfrmVisMuligeFormler::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const TMemFormelLinieStateCO *linie = AktuelLinie();
    pbVisMuligeKonti->setEnabled(linie && !linie->SkilleObjekt());
    const bool alle = rbAlleFormler->isChecked();
    lbGaaTilFormel->setEnabled(alle);
    edGaaTilFormel->setEnabled(alle);
}

bool TfrmVisMuligeFormler::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

int TfrmVisMuligeFormler::VisMuligeFormler(
    QWidget *Owner, int StartKonto, const TKOVDate *Dato, int Vejledning, bool OverfoerTilladt)
{
    const std::unique_ptr<TfrmVisMuligeFormler> dialog(TfrmQ27Dialog::Create<TfrmVisMuligeFormler>(Owner));
    dialog->move(145, 5);
    // A null date is passed as 0, which Initialiser replaces with the task's end date.
    dialog->Initialiser(StartKonto, Dato ? Dato->AsInteger() : 0, Vejledning, OverfoerTilladt);
    // 0 tells the caller that no formula was transferred. The choice is read while the dialog
    // still exists, since the grid holds it.
    if (dialog->exec() != Q27ModalResult::mrOk)
        return 0;
    return dialog->ValgtFormel();
}
