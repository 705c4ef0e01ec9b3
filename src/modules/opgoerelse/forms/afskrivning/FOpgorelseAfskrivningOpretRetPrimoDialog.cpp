/*
 * Edits the opening quantities and amounts of one depreciation account at a time and posts each
 * change as the difference from the computed value. GaaTilKonto takes the account from the
 * opener's list through VisKonto or has the server build it through HentHoved; both lead to
 * VisKontoHoved and a fetch of the detail lines. Typed cells pass through SaetCelle into the line,
 * and the edit session's commit calls GemAendring, which posts and asks for a reload. FHoved is
 * the account in front, and FHovedEget tells whether this dialog must free it. Another account is
 * chosen only after KontrollerAfstemningPrimo has agreed.
 */
#include "modules/opgoerelse/forms/afskrivning/FOpgorelseAfskrivningOpretRetPrimoDialog.h"

#include <cmath>

#include <QAction>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/PosteringDialogUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/afskrivning/AfskrivningsRegler.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelsesController.h"
#include "modules/opgoerelse/forms/prisgrupper/PrisGruppeStartVaerdier.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PosteringGem.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "platform/Variants.h"

using namespace Q27Layout;

namespace {

// The order must match kPrimoKolonner, since these values are compared with column numbers. The
// two quantities and the amount must also stay side by side: subtracting kpKvantum1 gives their
// place in the access array, so kpBeloeb becomes 2.
enum TPrimoKolonne { kpKonto, kpTekst, kpKvantum1, kpKvantum2, kpBeloeb, kpV, kpP, kpSted, kpProd };

// Widths in characters (set in pixels below); a place or branch of -1 (none) shows empty. The value cells do not skip
// on when full: a digit typed past the last decimal would land in the next line and be posted there.
constexpr TQ27Kolonne kPrimoKolonner[] = {
    {"Konto", "", "kontonummer", tyEmbedded, 8, 7},
    {"Tekst", "", "kontotekst", tyString, 24, 35},
    {"Kvantum 1", "", "", tyDouble, 11, 14, 11, 2, taRightJustify, true, false, true},
    {"Kvantum2", "", "", tyDouble, 11, 14, 11, 2, taRightJustify, true, false, true},
    {"Beløb", "", "", tyDouble, 13, 14, 11, 2, taRightJustify, true, false, true},
    {"V", "", "kodeVirksomhed", tyString, 3, 1},
    {"P", "", "kodePerson", tyString, 3, 1},
    {"Sted", "", "", tyInteger, 5, 1, 1},
    {"Prod", "", "", tyInteger, 5, 4, 4},
};

// The go-to field's light blue (the colour value 16179666 of the form resource).
const QColor kPrimoGaaTilFarve(0xD2, 0xE1, 0xF6);

QString PrimoJaNej(double Vaerdi)
{
    // Everything above 0 reads as yes; 0 and negative values read as no.
    return Vaerdi > 0 ? QStringLiteral("Ja") : QStringLiteral("Nej");
}

// The letter of yes/no input ('J' or 'N'), or a null character for any other input.
QChar PrimoJaNejBogstav(const QString &Tekst)
{
    // Only the first letter counts, in either case: "ja" gives 'J' and "nope" gives 'N'. Callers
    // trim the text, as a leading space would make the input invalid.
    const QChar foerste = Tekst.isEmpty() ? QChar() : Tekst.at(0).toUpper();
    return foerste == u'J' || foerste == u'N' ? foerste : QChar();
}

double PrimoTal(const QVariant &Vaerdi)
{
    if (!Vaerdi.isValid() || Vaerdi.isNull())
        return 0;
    const double v = Vaerdi.toDouble();
    // Both empty markers become 0, so that a cleared cell is stored as zero and the marker itself
    // never enters a posted difference.
    return v == KOVEmptyValue::Double || v == KOVEmptyValue::Integer ? 0 : v;
}

double PrimoAfrund(double Beloeb)
{
    // Rounds to two decimals, so 10.126 becomes 10.13. It also removes the tiny remainders that
    // subtracting doubles leaves, such as 0.30000000000000004.
    return std::round(Beloeb * 100) / 100;
}

} // namespace

TfrmOpgorelseAfskrivningOpretRetPrimoDialog::TfrmOpgorelseAfskrivningOpretRetPrimoDialog(QWidget *Owner)
    : TfrmAfskrivningDialog(Owner)
{
    setObjectName(QStringLiteral("frmOpgorelseAfskrivningOpretRetPrimoDialog"));
    setWindowTitle(QStringLiteral("Opret/ret primo afskrivninger"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Q27_CONTROL(lblGaaTilKonto).Caption(QString::fromUtf8("G&å til konto")),
                Q27_CONTROL(edGaaTilKonto).MinimumWidth(80), Spacing(16), Q27_CONTROL(lblOverskrift), Stretch(),
                Q27_CONTROL(lblSaldo).Caption(QStringLiteral("Saldo")), Q27_CONTROL(edSaldo).MinimumWidth(50)}),
            Row({Q27_CONTROL(rbVisIBrug).Caption(QStringLiteral("Vis &i brug")),
                Q27_CONTROL(rbVisAlle).Caption(QStringLiteral("Vis &alle")),
                Q27_CONTROL(rbVisNormale).Caption(QStringLiteral("Vis norma&le")), Stretch()}),
            Q27_CONTROL(grOpretRetPrimo).Help(GridHelpContext).Stretch(1),
            Row({Stretch(), Q27_CONTROL(lblOmsBelob).Caption(QString::fromUtf8("Sum regnskabs mæssig værdi")),
                Q27_CONTROL(neOmsBelob).MinimumWidth(140)}),
            Row({Q27_CONTROL(btnForegaaende).Caption(QString::fromUtf8("Vis fore&gående")).NoAutoDefault(),
                Q27_CONTROL(btnNaeste).Caption(QString::fromUtf8("Vis n&æste")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnLuk).Caption(QStringLiteral("OK")).NoAutoDefault(),
                Q27_CONTROL(btnHelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }));
    lblGaaTilKonto->setBuddy(edGaaTilKonto);
    lblSaldo->setBuddy(edSaldo);
    edGaaTilKonto->setMaxLength(7);
    edGaaTilKonto->installEventFilter(this);
    edSaldo->setMaxLength(3);
    edSaldo->installEventFilter(this);
    // Setting the button in code does not emit clicked, the signal that the loading is tied to
    // below, so nothing is fetched here.
    rbVisAlle->setChecked(true);
    neOmsBelob->SetKOVCifre(15);
    neOmsBelob->SetKOVDecimaler(2);
    neOmsBelob->SetKOVThousandSeparator(false);
    neOmsBelob->setEnabled(false);
    fmErrorPanel->SkjulPanel();

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    mniFortryd = pmGrid->addAction(QStringLiteral("Fortryd"));
    mniFortryd->setObjectName(QStringLiteral("mniFortryd"));
    mniFortryd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mniFortryd->setShortcutContext(Qt::WindowShortcut);
    // The action sits in the popup menu and on the dialog itself; the latter makes Ctrl+Z work
    // while the menu is closed.
    addAction(mniFortryd);
    connect(mniFortryd, &QAction::triggered, this, [this] { Fortryd(); });

    OpsaetGrid();

    reqFokuserJaNejSaldo = OpretFokus("reqFokuserJaNejSaldo", [this] { return edSaldo; });
    reqGenlaesBillede = new TKOVRequestHandler(this);
    reqGenlaesBillede->setObjectName(QStringLiteral("reqGenlaesBillede"));
    // GemAendring asks for the reload through this request. It runs inside the session's
    // post-commit, while IndlaesLinier rolls that same session back and frees the lines.
    reqGenlaesBillede->SetOnKOVExecute([this](QObject *) { IndlaesLinier(); });

    for (QRadioButton *knap : {rbVisIBrug, rbVisAlle, rbVisNormale})
        connect(knap, &QRadioButton::clicked, this, [this] { IndlaesLinier(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { Luk(); });
    connect(btnHelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    connect(btnNaeste, &QPushButton::clicked, this, [this] { Skridt(1); });
    connect(btnForegaaende, &QPushButton::clicked, this, [this] { Skridt(-1); });
    OpdaterTrinKnapper();
}

TfrmOpgorelseAfskrivningOpretRetPrimoDialog::~TfrmOpgorelseAfskrivningOpretRetPrimoDialog()
{
    // Detaches handlers and lines first. FHoved is freed only when HentHoved fetched it; otherwise
    // it is a line of the opener's list.
    RydGrid();
    if (FHovedEget)
        TKOVForretningsKlasse::Free(FHoved);
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::OpsaetGrid()
{
    TQ27Grid *grid = grOpretRetPrimo;
    // The base method of the same name is hidden by this one, so it has to be called with its
    // class name. Its width conversion comes first; the handlers below add what is special to
    // opening values.
    TfrmAfskrivningDialog::OpsaetGrid(grid, kPrimoKolonner, 10);
    grid->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(Obj);
        if (!linie)
            return;
        // A property name such as "kontotekst" turns into 0 here, which is neither quantity
        // column, so those cells keep their set-up.
        const int nr = Egenskab.toInt();
        const int art = nr == kpKvantum1 ? AfskrivningsRegler::PrimoKvantum1Visning(linie->kontoGrund())
            : nr == kpKvantum2           ? AfskrivningsRegler::PrimoKvantum2Visning(linie->kontoGrund())
                                         : -1;
        // The display kind depends on the line's account, so one column can differ from row to
        // row. Kind 5 is a short text for yes or no, kind 1 a date where the stored number passes
        // as one and otherwise a whole number, and kinds 2 and 3 are plain numbers with different
        // digits and separators.
        if (art == 5) {
            Kolonne->ColType = tyString;
            Kolonne->StringLength = 3;
        } else if (art == 1 && AfskrivningsRegler::ErDatoTal(linie->primoKvantum1())) {
            Kolonne->ColType = tyDate;
        } else if (art == 1) {
            Kolonne->Digits = 8;
            Kolonne->Decimals = 0;
        } else if (art == 2) {
            Kolonne->Digits = 11;
            Kolonne->Decimals = 0;
            Kolonne->ThousandSep = false;
        } else if (art == 3) {
            Kolonne->Digits = 6;
            Kolonne->Decimals = 2;
            Kolonne->ThousandSep = true;
        }
    });
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(Obj);
        const int nr = Egenskab.toInt();
        // Converting the number back to text rejects named properties, which toInt turns into 0.
        // "4" is the amount and looks up entry 2. Access must be at least 2 for editing, while
        // CelleVaerdi hides a value only at 0, so a value at 1 is shown but can't be changed.
        Tilladt = linie && Egenskab == QString::number(nr) && nr >= kpKvantum1 && nr <= kpBeloeb
            && AfskrivningsRegler::PrimoFeltAdgang(linie->kontoGrund())[nr - kpKvantum1] >= 2;
    });
    grid->SetOnKOVLommeregner([this](int Kolonne, bool &Aktiver) {
        const auto *linie = AktuelLinie();
        const TObjectColumn *kolonne = grOpretRetPrimo->GetColumnByGridCol(Kolonne);
        // Without a line or a column Aktiver keeps the value the grid gave it, as it does for
        // columns other than the amount and the first quantity.
        if (!linie || !kolonne)
            return;
        if (kolonne->DesignIndex == kpBeloeb)
            Aktiver = AfskrivningsRegler::PrimoFeltAdgang(linie->kontoGrund())[2] != 0;
        else if (kolonne->DesignIndex == kpKvantum1)
            Aktiver = AfskrivningsRegler::PrimoKvantum1Visning(linie->kontoGrund()) == 2
                || AfskrivningsRegler::PrimoKvantum1Visning(linie->kontoGrund()) == 3;
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *, const QString &, TKOVError *&) {
        // A declined confirmation undoes the entry through Fortryd, which puts all detail lines
        // back to their computed values.
        if (!FBeregn.BekraeftBeregning(FUndertype))
            Fortryd();
    });
    // This is the one way into GemAendring: a change is posted when the session commits it.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemAendring(); });
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        // The object's own error is preferred. Otherwise the session's error is shown and a clone
        // is put on the current line, which makes the grid paint that row in the error colour. The
        // error counts as handled in either case.
        if (Obj && Obj->Error()) {
            TfrmQ27::VisFejl(fmErrorPanel, Obj->Error());
        } else if (Fejl) {
            TfrmQ27::VisFejl(fmErrorPanel, Fejl);
            if (TOpgoerelseStateCO *linie = AktuelLinie())
                linie->SetError(Fejl->Clone());
            grOpretRetPrimo->RedrawRow(grOpretRetPrimo->Row());
        }
        Handled = true;
    });
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &Sted) { pmGrid->popup(grOpretRetPrimo->mapToGlobal(Sted)); });
}

int TfrmOpgorelseAfskrivningOpretRetPrimoDialog::VisOpretRetPrimo(
    QWidget *Owner, TKOVObjectList *Linier, const TKOVError *Besked, int StartKonto, const QString &Undertype)
{
    std::unique_ptr<TfrmOpgorelseAfskrivningOpretRetPrimoDialog> dialog(
        TfrmQ27Dialog::Create<TfrmOpgorelseAfskrivningOpretRetPrimoDialog>(Owner));
    dialog->Start(Linier, Besked, StartKonto, Undertype);
    return dialog->exec();
}

int TfrmOpgorelseAfskrivningOpretRetPrimoDialog::GetSkriveAdgang() const
{
    return SkriveAdgang;
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::Start(
    TKOVObjectList *Linier, const TKOVError *Besked, int StartKonto, const QString &Undertype)
{
    StartPaa(Linier, Besked, StartKonto, Undertype);
    // The message is shown after this call, because GaaTilKonto begins by clearing the error
    // panel.
    GaaTilKonto(false);
    VisStartBesked();
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::showEvent(QShowEvent *Event)
{
    TfrmAfskrivningDialog::showEvent(Event);
    QPalette farver = edGaaTilKonto->palette();
    farver.setColor(QPalette::Base, kPrimoGaaTilFarve);
    edGaaTilKonto->setPalette(farver);
    // The focus request skips a hidden control, so it is posted when the dialog is being shown.
    reqFokuserGrid->PostRequest(nullptr);
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::GaaTilKonto(bool Enter)
{
    fmErrorPanel->RydFejl();
    const int konto = GaaTilKontonummer();
    // The division drops the sub-account: 960005 becomes 9600. An empty or invalid field arrives
    // as 0 and goes through the same rule.
    if (!AfskrivningsRegler::ErAfskrivningsobjekt(konto / 100)) {
        TfrmQ27::VisFejl(fmErrorPanel, IkkeAfskrivningKode);
        reqFokuserGaaTil->PostRequest(nullptr);
        return;
    }
    // Asked before the account in front is left. If the user stays, the field gets the present
    // account back, so that it agrees with the lines shown.
    if (!KontrollerAfstemningPrimo()) {
        if (FHoved)
            VisKontoIFelt(edGaaTilKonto, FHoved);
        return;
    }
    int fundet = -1;
    for (int i = 0; FLinier && i < FLinier->Count() && fundet < 0; ++i) {
        const TOpgoerelseStateCO *linie = Linie(i);
        // Needs an exact match, unlike FoersteLinieFra, which accepts the next account above. An
        // account that is not in the list is built by the server in HentHoved instead.
        if (linie && linie->kontoGrund() * 100 + linie->kontoSpecifikation() == konto)
            fundet = i;
    }
    if (fundet >= 0)
        VisKonto(fundet);
    else
        HentHoved(konto);
    if (Enter)
        reqFokuserGrid->PostRequest(nullptr);
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::HentHoved(int Konto)
{
    TOpgoerelseStateCO *hoved = nullptr;
    // A failed call returns before anything is changed, so the former account stays in front with
    // its lines.
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                hoved = MedGenforsoeg([&] {
                    return SystemKlasse()->opgoerelseBillederFacade()->danOpgoerelseStateObjekt(
                        Konto / 100, Konto % 100, FUndertype);
                });
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    // The former object is freed only now that its successor has arrived, and only if it was
    // fetched here. A null answer also clears the ownership flag, so nothing is freed twice.
    if (FHovedEget)
        TKOVForretningsKlasse::Free(FHoved);
    FHoved = hoved;
    FHovedEget = hoved != nullptr;
    if (FHoved) {
        VisKontoHoved();
        return;
    }
    edSaldo->clear();
    edSaldo->setEnabled(false);
    lblOverskrift->clear();
    // With no account to show, the screen is emptied; as elsewhere, the grid lets go of the lines
    // before they are freed.
    grOpretRetPrimo->ClearList();
    if (FDetaljer)
        FreeAndNilObjectList(FDetaljer);
    BeregnRegnskabsVaerdi();
    OpdaterTrinKnapper();
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::VisKonto(int Indeks)
{
    TOpgoerelseStateCO *linie = Linie(Indeks);
    if (Indeks == FIndeks || !linie)
        return;
    FIndeks = Indeks;
    // A fetched object must be freed before the pointer is overwritten. The new one belongs to the
    // opener's list, so the flag is turned off and the destructor leaves it alone.
    if (FHovedEget)
        TKOVForretningsKlasse::Free(FHoved);
    FHoved = linie;
    FHovedEget = false;
    VisKontoHoved();
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::VisKontoHoved()
{
    lblOverskrift->setText(FHoved->kontotekst());
    // Must come before IndlaesLinier, which reads the account to fetch from this field.
    VisKontoIFelt(edGaaTilKonto, FHoved);
    edSaldo->setText(FHoved->jaNejKode() == u'J' ? QStringLiteral("Ja") : QStringLiteral("Nej"));
    edSaldo->setEnabled(true);
    IndlaesLinier();
    OpdaterTrinKnapper();
}

int TfrmOpgorelseAfskrivningOpretRetPrimoDialog::Visning() const
{
    // Gives 1 for all, 2 for the normal ones and 0 for those in use; HentDetaljer passes the
    // number on to the server call.
    if (rbVisAlle->isChecked())
        return 1;
    return rbVisNormale->isChecked() ? 2 : 0;
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::IndlaesLinier()
{
    if (!FHoved)
        return;
    TQ27Grid *grid = grOpretRetPrimo;
    // The row is remembered because the fetch replaces the list. It is set again only if it still
    // exists: row 12 is not restored when the new list gives 8 rows.
    const int raekke = grid->Row();
    TQ27KontoNr konto;
    try {
        konto.SetAsString(edGaaTilKonto->text().trimmed());
    } catch (const EKOVInvalidValue &) {
        // The field may hold half-typed text when a show mode is clicked or a save asks for a
        // reload; the account in front is used then.
        konto.SetKonto(FHoved->kontoGrund(), FHoved->kontoSpecifikation());
    }
    grid->setUpdatesEnabled(false);
    // Must run before the fetch, which frees the lines that the cell editor and the session may
    // still refer to.
    GlemSession();
    HentDetaljer(FHentTilstand, QStringLiteral("AOD_ORP"), konto.GetGrundkonto(), konto.GetSpecifikation(), Visning());
    if (raekke < grid->RowCount())
        grid->SetRow(raekke);
    grid->setUpdatesEnabled(true);
    BeregnRegnskabsVaerdi();
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::BeregnRegnskabsVaerdi()
{
    double sum = 0;
    for (int i = 0; FDetaljer && i < FDetaljer->Count(); ++i) {
        const auto *linie = dynamic_cast<const TOpgoerelseStateCO *>(FDetaljer->Items(i));
        if (!linie)
            continue;
        // Accounts repeat their meaning for every 50 numbers: 9627 and 9677 both give 27 and are
        // added, while 9630 gives 30 and is subtracted. With 1000 on 9627 and 250 on 9630 the sum
        // is 750. Other remainders don't count, and no lines give 0.
        const int offset = linie->kontoGrund() % 50;
        if (offset == 27 || offset == 28 || offset == 36)
            sum += linie->primoBelob();
        else if (offset == 30 || offset == 37 || offset == 40)
            sum -= linie->primoBelob();
    }
    neOmsBelob->SetKOVValue(sum);
}

bool TfrmOpgorelseAfskrivningOpretRetPrimoDialog::KontrollerAfstemningPrimo()
{
    fmErrorPanel->RydFejl();
    // With no account in front there is nothing to check, so the first choice of an account passes
    // without a server call.
    if (!FHoved)
        return true;
    std::unique_ptr<TMultiError> spoergsmaal;
    {
        // The inner block ends the hourglass before a question is put to the user. The list of
        // questions handed out through s is owned and freed here.
        const TTimeglas timeglas;
        TMultiError *s = nullptr;
        SystemKlasse()->opgoerelseBillederFacade()->checkAfstemningPrimo(
            FHoved->kontoGrund(), FHoved->kontoSpecifikation(), FUndertype, s);
        spoergsmaal.reset(s);
    }
    if (!spoergsmaal || spoergsmaal->Count() == 0)
        return true;
    return TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get());
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::GemAendring()
{
    TOpgoerelseStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    const TTimeglas timeglas;
    fmErrorPanel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    TPosteringStateCO *postering = CreateNew<TPosteringStateCO>();
    // Frees the posting at every exit: a declined question, a normal end and an exception that is
    // thrown on.
    const auto frigiv = qScopeGuard([postering] { postering->Free(); });
    postering->SetposteringsTypeKode(QLatin1Char('U'));
    TQ27KontoNr nummer;
    nummer.SetKonto(linie->kontoGrund(), linie->kontoSpecifikation());
    postering->Setkontonummer(&nummer);
    postering->SetkontoGrundkonto(linie->kontoGrund());
    postering->SetkontoSpecifikation(linie->kontoSpecifikation());
    const int til = system->opgaveValgTildato();
    // The closing date is a number of the form yyyymmdd, taken apart by division and moved one
    // year back. 20231231 becomes 20221231, and 20240229 becomes 20230228, as addYears falls back
    // to the last day of February.
    const QDate primoDag = QDate(til / 10000, til / 100 % 100, til % 100).addYears(-1);
    TKOVDate dato;
    dato.SetAsInteger(primoDag.year() * 10000 + primoDag.month() * 100 + primoDag.day());
    postering->Setdato(&dato);
    postering->SetregnskabsType(QLatin1Char('D'));
    postering->SetkodeAjour(QLatin1Char('R'));
    postering->SetkodeGodkend(QLatin1Char('A'));
    // What is posted is the difference, not the typed value: a computed 1000 changed to 1200 posts
    // 200, and changed to 900 posts -100. Only the amount is rounded to two decimals.
    postering->Setkvantum1Postering(linie->primoKvantum1() - linie->beregnetPrimoKvantum1());
    postering->Setkvantum2Postering(linie->primoKvantum2() - linie->beregnetPrimoKvantum2());
    postering->Setbelob(PrimoAfrund(linie->primoBelob() - linie->beregnetPrimoBelob()));
    // After a lost answer the opening posting is looked for among what the server stored on the account since,
    // before it is sent again.
    TPosteringGem gem(postering);
    try {
        // False where a question was declined.
        const std::optional<bool> videre = KaldOgVisFejl(fmErrorPanel,
            [&] {
                int niveau = 0;
                // The first round saves at level 0. If the server answers with questions and the
                // user confirms them, the same posting is sent again at 64, and the loop ends when
                // no question comes back.
                for (;;) {
                    TMultiError *s = nullptr;
                    gem.Gem(
                        [&] { SystemKlasse()->posteringerFacade()->saveStatusposteringPrimo(niveau, postering, s); });
                    const std::unique_ptr<TMultiError> spoergsmaal(s);
                    if (!spoergsmaal || spoergsmaal->Count() == 0)
                        break;
                    // Only a confirmed question saves at 64; declined, the typed values stay unsaved in the
                    // grid with the questions in the panel.
                    if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get())) {
                        fmErrorPanel->VisFejlOgPanel(spoergsmaal.get(), TfmErrorPanel::tyFejl, false);
                        fmErrorPanel->FjernDubletter();
                        grOpretRetPrimo->RedrawRow(grOpretRetPrimo->Row());
                        return false;
                    }
                    niveau = 64;
                }
                // An error left on the posting itself is shown, but the method still goes on to
                // the reload.
                if (postering->Error())
                    TfrmQ27::VisFejl(fmErrorPanel, postering->Error());
                return true;
            },
            {.Ryd = true, .KastUdenFejl = false});
        // An empty optional does not equal false, so only a declined question ends here. It must
        // skip the reload, which would replace the lines and lose the typed values.
        if (videre == false)
            return;
    } catch (...) {
        // The reload is asked for even when the exception goes on, so that the grid shows what the
        // server holds and not the typed values.
        reqGenlaesBillede->PostRequest(nullptr);
        throw;
    }
    reqGenlaesBillede->PostRequest(nullptr);
    BeregnRegnskabsVaerdi();
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::SaetJaNej()
{
    const QString tekst = edSaldo->text().trimmed();
    const QChar bogstav = PrimoJaNejBogstav(tekst);
    // Empty input, or no account in front, changes nothing and gives no error.
    if (tekst.isEmpty() || !FHoved)
        return;
    if (bogstav.isNull()) {
        TfrmQ27::VisFejl(fmErrorPanel, JaNejUgyldigKode);
        reqFokuserJaNejSaldo->PostRequest(nullptr);
        return;
    }
    fmErrorPanel->RydFejl();
    TPrisGruppeStartVaerdiKode start(FUndertype);
    // The present price group and formula are sent along, so that the yes/no code is the only one
    // of these values to change.
    start.prisgruppe = FHoved->anvendtPrisgruppe();
    start.formel = FHoved->anvendtFormel();
    start.jaNejKode = bogstav;
    // A refused save keeps the code the server still has; the refusal stands in the panel.
    if (TOpgoerelsesBillederController::OpretPrisgruppe(FHoved, &start, fmErrorPanel))
        FHoved->SetjaNejKode(bogstav);
    // The text is written from the object, not from the input: "j" turns into "Ja", and after a
    // refused save the former answer returns.
    edSaldo->setText(FHoved->jaNejKode() == u'J' ? QStringLiteral("Ja") : QStringLiteral("Nej"));
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::GendanBeregnet(TOpgoerelseStateCO *Linie)
{
    // The same three values appear in ErAendret and GemAendring. Another editable value has to be
    // added in all three, or it could be changed without being noticed, posted or undone.
    Linie->SetprimoBelob(Linie->beregnetPrimoBelob());
    Linie->SetprimoKvantum1(Linie->beregnetPrimoKvantum1());
    Linie->SetprimoKvantum2(Linie->beregnetPrimoKvantum2());
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::Fortryd()
{
    TfrmAfskrivningDialog::Fortryd();
    // The base class has just put the amounts back, so the sum below the grid has to follow.
    BeregnRegnskabsVaerdi();
}

bool TfrmOpgorelseAfskrivningOpretRetPrimoDialog::ErAendret(const TOpgoerelseStateCO *Linie) const
{
    // Exact comparison of doubles works here because GendanBeregnet copies the computed values
    // unchanged; an undone line therefore counts as unchanged.
    return Linie->primoBelob() != Linie->beregnetPrimoBelob()
        || Linie->primoKvantum1() != Linie->beregnetPrimoKvantum1()
        || Linie->primoKvantum2() != Linie->beregnetPrimoKvantum2();
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::Skridt(int Retning)
{
    // The row being edited is finished first, and the reconciliation check comes after it. If
    // either says no, the account stays in front and the field keeps its text.
    if (!grOpretRetPrimo->UpdateCurrentRow() || !KontrollerAfstemningPrimo())
        return;
    edGaaTilKonto->clear();
    VisKonto(FIndeks + Retning);
}

QVariant TfrmOpgorelseAfskrivningOpretRetPrimoDialog::CelleVaerdi(TOpgoerelseStateCO *Linie, int Kolonne) const
{
    const int grund = Linie->kontoGrund();
    const AfskrivningsRegler::TFeltAdgang adgang = AfskrivningsRegler::PrimoFeltAdgang(grund);
    switch (Kolonne) {
    case kpKvantum1: {
        // Access 0 hides the value, whatever the line holds.
        if (adgang[0] == 0)
            return {};
        const int art = AfskrivningsRegler::PrimoKvantum1Visning(grund);
        if (art == 0)
            return {};
        if (art == 5)
            return PrimoJaNej(Linie->primoKvantum1());
        if (art == 1 && AfskrivningsRegler::ErDatoTal(Linie->primoKvantum1())) {
            // The variant is made from a pointer, so the date lives in the member FDato and not in
            // a local that would be gone on return. The next date cell overwrites it.
            FDato->SetAsInteger(AfskrivningsRegler::TalTilDato(Linie->primoKvantum1()));
            return VarFromObject(FDato.get());
        }
        return Linie->primoKvantum1();
    }
    case kpKvantum2:
        if (adgang[1] == 0)
            return {};
        if (AfskrivningsRegler::PrimoKvantum2Visning(grund) == 5)
            return PrimoJaNej(Linie->primoKvantum2());
        return Linie->primoKvantum2();
    case kpBeloeb:
        return adgang[2] == 0 ? QVariant() : QVariant(Linie->primoBelob());
    case kpSted:
        return Linie->kodeSted() >= 0 ? QVariant(Linie->kodeSted()) : QVariant();
    case kpProd:
        return Linie->produktionsgren() >= 0 ? QVariant(Linie->produktionsgren()) : QVariant();
    default:
        return {};
    }
}

void TfrmOpgorelseAfskrivningOpretRetPrimoDialog::SaetCelle(
    TOpgoerelseStateCO *Linie, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl)
{
    const int grund = Linie->kontoGrund();
    // Columns other than the two quantities get kind 0 and go straight to the switch at the end.
    const int art = Kolonne == kpKvantum1 ? AfskrivningsRegler::PrimoKvantum1Visning(grund)
        : Kolonne == kpKvantum2           ? AfskrivningsRegler::PrimoKvantum2Visning(grund)
                                          : 0;
    if (art == 5) {
        const QChar bogstav = PrimoJaNejBogstav(Vaerdi.toString().trimmed());
        if (bogstav.isNull()) {
            grOpretRetPrimo->RedrawRow(grOpretRetPrimo->Row());
            // Invalid input leaves the line as it was and hands the error back through Fejl,
            // marked with the column number.
            Fejl = TKOVError::CreateCode(QString::number(Kolonne), JaNejUgyldigKode, QString());
            return;
        }
        // Stores 1 for yes and 0 for no, which PrimoJaNej turns back into "Ja" and "Nej".
        const double tal = bogstav == u'J' ? 1 : 0;
        if (Kolonne == kpKvantum1)
            Linie->SetprimoKvantum1(tal);
        else
            Linie->SetprimoKvantum2(tal);
        return;
    }
    if (art == 1) {
        // Only a real date object is converted to the stored number; any other value in such a
        // cell falls through and is stored as a plain number.
        if (const auto *dato = VarToObjectOf<TKOVDate>(Vaerdi)) {
            Linie->SetprimoKvantum1(AfskrivningsRegler::DatoTilTal(dato->AsInteger()));
            return;
        }
    }
    switch (Kolonne) {
    case kpKvantum1:
        Linie->SetprimoKvantum1(PrimoTal(Vaerdi));
        break;
    case kpKvantum2:
        Linie->SetprimoKvantum2(PrimoTal(Vaerdi));
        break;
    case kpBeloeb:
        Linie->SetprimoBelob(PrimoTal(Vaerdi));
        break;
    default:
        break;
    }
}

bool TfrmOpgorelseAfskrivningOpretRetPrimoDialog::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edGaaTilKonto && Event->type() == QEvent::FocusIn) {
        // Entering the go-to field finishes the row being edited. If the grid can't accept the
        // row, focus goes back to it, so that the account isn't changed over an unfinished entry.
        if (!grOpretRetPrimo->UpdateCurrentRow())
            reqFokuserGrid->PostRequest(nullptr);
    } else if (Watched == edGaaTilKonto && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) {
            GaaTilKonto(true);
            return true;
        }
        if (tast->key() == Qt::Key_F4 && tast->modifiers() == Qt::NoModifier) {
            VaelgKonto(edGaaTilKonto);
            return true;
        }
    } else if (Watched == edSaldo && Event->type() == QEvent::FocusOut) {
        // Leaving the field saves the answer just as Enter does. The event still goes on to the
        // base class, as the field needs it to handle its loss of focus.
        SaetJaNej();
    } else if (Watched == edSaldo && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) {
            SaetJaNej();
            return true;
        }
    }
    return TfrmAfskrivningDialog::eventFilter(Watched, Event);
}
