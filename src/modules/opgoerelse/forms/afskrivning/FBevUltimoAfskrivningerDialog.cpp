/*
 * Shows the closing movements of one account at a time in a read-only grid. The go-to field and
 * the step buttons both end in VisKonto, which sets FIndeks, fetches that account's rows and then
 * updates heading, field and buttons. FLinier is the opener's list and is only read, while
 * FBevaegelser holds the fetched rows and is freed here. Account search, account choice and the
 * display of fetch errors are borrowed from static methods of TfrmAfskrivningDialog, which is not
 * a base class of this dialog.
 */
#include "modules/opgoerelse/forms/afskrivning/FBevUltimoAfskrivningerDialog.h"

#include <memory>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/co/BevUltimoAfskStateCO.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/LinieNoegle.h"
#include "modules/opgoerelse/forms/afskrivning/FAfskrivningDialog.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"

using namespace Q27Layout;

namespace {

// Widths in digits (set in pixels below); the server sends finished texts.
constexpr TQ27Kolonne kBevaegelseKolonner[] = {
    {"Tekst", "", "overskrift", tyString, 30, 60},
    {"Tilgang", "", "tilgang", tyString, 14, 20, 0, 0, taRightJustify},
    {"Afgang", "", "afgang", tyString, 14, 20, 0, 0, taRightJustify},
    {"Ultimo", "", "ultimo", tyString, 14, 20, 0, 0, taRightJustify},
};

// The go-to field's light blue (the colour value 16179666 of the form resource).
const QColor kGaaTilKontoFarve(0xD2, 0xE1, 0xF6);

} // namespace

TfrmBevUltimoAfskrivningerDialog::TfrmBevUltimoAfskrivningerDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmBevUltimoAfskrivningerDialog"));
    setWindowTitle(QString::fromUtf8("Vis bevægelser ultimo navnekonto"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Row({Q27_CONTROL(lblGaaTilKonto).Caption(QString::fromUtf8("G&å til konto")),
                Q27_CONTROL(edGaaTilKonto).MinimumWidth(80), Spacing(16), Q27_CONTROL(lblOverskrift), Stretch()}),
            Q27_CONTROL(grBevUltimoAfskrivninger).Stretch(1),
            Row({Q27_CONTROL(btnForegaaende).Caption(QString::fromUtf8("Vis fore&gående")).NoAutoDefault(),
                Q27_CONTROL(btnNaeste).Caption(QString::fromUtf8("Vis n&æste")).NoAutoDefault(), Stretch(),
                Q27_CONTROL(btnLuk).Caption(QStringLiteral("OK")).Default(),
                Q27_CONTROL(btnHelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel),
        }),
        {Q27_CONTROLLER(pocMain).Class<TBevUltimoAfskStateCO>()});
    lblGaaTilKonto->setBuddy(edGaaTilKonto);
    edGaaTilKonto->setMaxLength(7);
    QPalette farver = edGaaTilKonto->palette();
    farver.setColor(QPalette::Base, kGaaTilKontoFarve);
    edGaaTilKonto->setPalette(farver);
    // Lets eventFilter see the field's keys before the field itself handles them.
    edGaaTilKonto->installEventFilter(this);
    fmErrorPanel->SkjulPanel();

    TQ27Grid *grid = grBevUltimoAfskrivninger;
    TilfoejKolonner(grid, kBevaegelseKolonner);
    const QFontMetrics maal(grid->font());
    const int ciffer = maal.horizontalAdvance(QLatin1Char('0'));
    // The pixel width is computed from the constant table, not from the column's present width: 30
    // digits at 7 pixels plus 8 give 218.
    for (int i = 0; i < int(std::size(kBevaegelseKolonner)); ++i)
        grid->KOVColumns()->GetItem(i)->ColWidth = kBevaegelseKolonner[i].Bredde * ciffer + 8;
    grid->Loaded();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    // The grid takes focus by mouse click only, so Tab passes it by.
    grid->setFocusPolicy(Qt::ClickFocus);
    // Every column in sight.
    int bredde = 0;
    for (int c = 0; c < grid->ColCount(); ++c)
        bredde += grid->ColWidths(c);
    grid->setMinimumSize(bredde + 40, grid->DefaultRowHeight() * 8);

    reqFokuserbtnLuk = new TKOVRequestHandler(this);
    reqFokuserbtnLuk->setObjectName(QStringLiteral("reqFokuserbtnLuk"));
    reqFokuserbtnLuk->SetOnKOVExecute([this](QObject *) {
        // Tested when the request runs, as the button need not be visible yet when the request is
        // posted from this constructor.
        if (btnLuk->isEnabled() && btnLuk->isVisible())
            btnLuk->setFocus();
    });
    reqFokuserbtnLuk->PostRequest(nullptr);

    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnHelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    connect(btnNaeste, &QPushButton::clicked, this, [this] {
        // The old account is removed before the step; VisKonto then writes the one it reaches.
        edGaaTilKonto->clear();
        VisKonto(FIndeks + 1);
    });
    connect(btnForegaaende, &QPushButton::clicked, this, [this] {
        edGaaTilKonto->clear();
        VisKonto(FIndeks - 1);
    });
    // No list is set yet, so this turns both step buttons off until Start has found a line.
    OpdaterKnapper();
}

TfrmBevUltimoAfskrivningerDialog::~TfrmBevUltimoAfskrivningerDialog()
{
    // The grid must let go of the rows before they are freed. FLinier is left alone, as it belongs
    // to the opener.
    grBevUltimoAfskrivninger->ClearList();
    grBevUltimoAfskrivninger->SetKOVLookupObjectController(nullptr);
    FreeAndNilObjectList(FBevaegelser);
}

int TfrmBevUltimoAfskrivningerDialog::VisBevaegelserUltimo(
    QWidget *Owner, TKOVObjectList *Linier, TKOVError *Besked, int StartKonto)
{
    std::unique_ptr<TfrmBevUltimoAfskrivningerDialog> dialog(
        TfrmQ27Dialog::Create<TfrmBevUltimoAfskrivningerDialog>(Owner));
    // Start fetches the first rows before the dialog is shown. The dialog lives until exec
    // returns, so Linier and Besked must last as long as this call.
    dialog->Start(Linier, Besked, StartKonto);
    return dialog->exec();
}

void TfrmBevUltimoAfskrivningerDialog::Start(TKOVObjectList *Linier, TKOVError *Besked, int StartKonto)
{
    FLinier = Linier;
    TQ27KontoNr konto;
    konto.SetAsInteger(StartKonto);
    edGaaTilKonto->setText(konto.AsPresentation());
    GaaTilKonto();
    // Comes last, because a successful fetch under GaaTilKonto clears the error panel and would
    // wipe the message.
    if (Besked)
        TfrmQ27::VisFejl(fmErrorPanel, Besked);
}

TOpgoerelseStateCO *TfrmBevUltimoAfskrivningerDialog::Linie(int Indeks) const
{
    if (!FLinier || Indeks < 0 || Indeks >= FLinier->Count())
        return nullptr;
    return dynamic_cast<TOpgoerelseStateCO *>(FLinier->Items(Indeks));
}

void TfrmBevUltimoAfskrivningerDialog::GaaTilKonto()
{
    TQ27KontoNr gaaTil;
    try {
        gaaTil.SetAsString(edGaaTilKonto->text().trimmed());
    } catch (const EKOVInvalidValue &E) {
        // Text that is no valid account gives an error in the panel, and the account in front
        // stays.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), E.Code, E.Message()));
        TfrmQ27::VisFejl(fmErrorPanel, fejl.get());
        return;
    }
    // An empty field counts as 0, which every account number reaches, so the search stops at the
    // first statement line. A result of -1 changes nothing.
    const int indeks = TfrmAfskrivningDialog::FoersteLinieFra(FLinier, gaaTil.IsEmpty() ? 0 : gaaTil.AsInteger());
    if (indeks >= 0)
        VisKonto(indeks);
}

void TfrmBevUltimoAfskrivningerDialog::VisKonto(int Indeks)
{
    const TOpgoerelseStateCO *linie = Linie(Indeks);
    // Asking for the line already shown does not fetch it again.
    if (Indeks == FIndeks || !linie)
        return;
    // Must be set before IndlaesLinier, which finds its account through FIndeks.
    FIndeks = Indeks;
    IndlaesLinier();
    lblOverskrift->setText(linie->kontotekst());
    TfrmAfskrivningDialog::VisKontoIFelt(edGaaTilKonto, linie);
    OpdaterKnapper();
}

void TfrmBevUltimoAfskrivningerDialog::IndlaesLinier()
{
    const TOpgoerelseStateCO *linie = Linie(FIndeks);
    if (!linie)
        return;
    TQ27Grid *grid = grBevUltimoAfskrivninger;
    // Painting stays off while the rows are swapped. The catch below takes a failed fetch, so that
    // the line turning painting on again is still reached.
    grid->setUpdatesEnabled(false);
    try {
        KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                TKOVObjectList *bevaegelser = MedGenforsoeg([&] {
                    return SystemKlasse()->opgoerelseBillederFacade()->listBevUltimoAfskStates(
                        linie->kontoGrund(), linie->kontoSpecifikation());
                });
                // Runs only after the fetch has returned, so a failure leaves the old rows in
                // place. The grid is emptied before the old list is freed, since it still refers
                // to those rows.
                grid->ClearList();
                FreeAndNilObjectList(FBevaegelser);
                FBevaegelser = bevaegelser;
                grid->ShowList(FBevaegelser);
                fmErrorPanel->RydFejl();
            },
            {.Ryd = true, .KastUdenFejl = false});
    } catch (const EKOVException &E) {
        TfrmAfskrivningDialog::VisHentFejl(fmErrorPanel, E);
    }
    grid->setUpdatesEnabled(true);
}

bool TfrmBevUltimoAfskrivningerDialog::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edGaaTilKonto && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        // Returning true stops the key here. OK is the default button, so an Enter passed on could
        // close the dialog instead of finding the account.
        if (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) {
            GaaTilKonto();
            return true;
        }
        // Only a bare F4 opens the chart of accounts; with a modifier, as in Alt+F4, the key goes
        // on to the base class.
        if (tast->key() == Qt::Key_F4 && tast->modifiers() == Qt::NoModifier) {
            TfrmAfskrivningDialog::VaelgKonto(edGaaTilKonto);
            return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

void TfrmBevUltimoAfskrivningerDialog::OpdaterKnapper()
{
    // With four lines, index 0 allows only the next step and index 3 only the previous one. The
    // test for 0 or above keeps the next button off while no line is chosen.
    btnNaeste->setEnabled(FLinier && FIndeks < FLinier->Count() - 1 && FIndeks >= 0);
    btnForegaaende->setEnabled(FIndeks > 0);
}
