/*
 * Shows a picture's status in read-only fields bound to one object controller, and owns the status
 * object behind them. The constructor makes the controller, which Beskrivelse then binds the
 * fields to. Once the form has built that layout, Opsaet sets the widths and Smal may narrow the
 * counts. Opdater fetches a new status from the server and hands it to Vis, which replaces the old
 * one.
 */
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "controls/Q27Form.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

using namespace Q27Layout;

namespace {

// The widest of the states the server gives a picture's area, and of its counts.
const QString kBredesteTilstand = QStringLiteral("Beregnet");
const QString kBredesteAntal = QStringLiteral("999");

// The width a line edit needs to show Tekst whole, measured as the edit measures its contents: its
// margins and the cursor beside the text, then the style's frame.
int StatusFeltBredde(const QLineEdit *Felt, const QString &Tekst)
{
    const QMargins margins = Felt->textMargins() + Felt->contentsMargins();
    // The fixed part is 2 on each side and 1 for the cursor: a text 40 wide with no margins gives
    // 45 before the style adds its frame.
    const int tekst = Felt->fontMetrics().horizontalAdvance(Tekst) + 2 * 2 + 1 + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(Felt);
    option.lineWidth = Felt->hasFrame() ? Felt->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Felt) : 0;
    return Felt->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(tekst, Felt->fontMetrics().height()), Felt)
        .width();
}

} // namespace

TBilledStatusPanel::TBilledStatusPanel(QObject *Owner)
{
    Q27_CONTROLLER(ocStatusOplysninger).Class<TStatusoplysningerStateCO>().Owner(Owner);
}

TBilledStatusPanel::~TBilledStatusPanel()
{
    // The controller belongs to Owner and can outlive the panel, so it lets go of the status
    // before that is freed.
    ocStatusOplysninger->SetObject(nullptr);
    TKOVForretningsKlasse::Free(FStatus);
}

TControl<TQ27Panel> TBilledStatusPanel::Beskrivelse(QPushButton *&Naeste)
{
    // The fields are only described here. Their properties are set in Opsaet, when the widgets
    // exist.
    TKOVObjectController *oc = ocStatusOplysninger;
    return Control(panStatus, "panStatus")
        .NoFrame()
        .Help(8010150)
        .Layout(Row({
            Field("Moms", Control(edTilstandMoms, "edTilstandMoms").Bind(oc, "tilstandMoms")),
            Field("Drift", Control(edTilstandDrift, "edTilstandDrift").Bind(oc, "tilstandDrift")),
            Field("Likviditet", Control(edTilstandLikv, "edTilstandLikv").Bind(oc, "tilstandLikv")),
            Field("Skat", Control(edTilstandSkat, "edTilstandSkat").Bind(oc, "tilstandSkat")),
            Field(QString::fromUtf8("Åbne kontroller"),
                Control(edAabneKontroller, "edAabneKontroller").Bind(oc, "aabneKontroller")),
            Field("Accepterede kontroller",
                Control(edAccepteredeKontroller, "edAccepteredeKontroller").Bind(oc, "accepteredeKontroller")),
            Field(
                QString::fromUtf8("Åbne notater"), Control(edAabneNotater, "edAabneNotater").Bind(oc, "aabneNotater")),
            Field("Accepterede notater",
                Control(edAccepteredeNotater, "edAccepteredeNotater").Bind(oc, "accepteredeNotater")),
            Field("Fejl kontroller", Control(edFejlKontroller, "edFejlKontroller").Bind(oc, "fejlKontroller")),
            Stretch(),
            Control(Naeste, "pbNaeste").Caption(QString::fromUtf8("N&æste")).Help(40030000).NoAutoDefault(),
        }));
}

void TBilledStatusPanel::Opsaet()
{
    for (TQ27ObjectEdit *felt : {edTilstandMoms, edTilstandDrift, edTilstandLikv, edTilstandSkat, edAabneKontroller,
             edAccepteredeKontroller, edAabneNotater, edAccepteredeNotater, edFejlKontroller}) {
        felt->setReadOnly(true);
        felt->setFocusPolicy(Qt::NoFocus);
        // This ceiling holds for all nine fields at first; the loop below may raise it for the
        // states.
        felt->setMaximumWidth(90);
    }
    // A squeezed row takes its room from the counts: a state keeps room for its whole word, which a
    // narrower field would show scrolled to its end.
    for (TQ27ObjectEdit *tilstand : {edTilstandMoms, edTilstandDrift, edTilstandLikv, edTilstandSkat}) {
        // With a measured width of 70 a state may lie between 70 and 90. With 97 both limits
        // become 97, since a maximum left at 90 would be below the minimum.
        const int bredde = StatusFeltBredde(tilstand, kBredesteTilstand);
        tilstand->setMinimumWidth(bredde);
        tilstand->setMaximumWidth(qMax(bredde, 90));
    }
}

// Call it after Opsaet, which would set the counts back to 90.
void TBilledStatusPanel::Smal()
{
    for (TQ27ObjectEdit *antal :
        {edAabneKontroller, edAccepteredeKontroller, edAabneNotater, edAccepteredeNotater, edFejlKontroller})
        antal->setMaximumWidth(StatusFeltBredde(antal, kBredesteAntal));
}

// A failed call returns before Vis, so the old status stays both shown and owned. A null answer
// from a call that succeeds empties the fields and still counts as read.
bool TBilledStatusPanel::Opdater(const QString &Kode, TfmErrorPanel *Panel)
{
    TSystemKlasse *system = SystemKlasse();
    TStatusoplysningerStateCO *status = nullptr;
    if (!TfrmQ27::KaldOgVisFejl(Panel,
            [&] {
                status = MedGenforsoeg(
                    [&] { return system->opgoerelseFacade()->hentStatusoplysninger(system->aktueltMedlem(), Kode); });
            },
            {.KastUdenFejl = false}))
        return false;
    Vis(status);
    return true;
}

void TBilledStatusPanel::Vis(TStatusoplysningerStateCO *Status)
{
    // The controller gets the new object before the old one is freed, so it does not point at a
    // freed object in between. FStatus then holds the reference to give up at the next call or in
    // the destructor.
    ocStatusOplysninger->SetObject(Status);
    TKOVForretningsKlasse::Free(FStatus);
    FStatus = Status;
}

// A state of blanks alone counts as none, and the counts of controls and notes play no part.
// Without a status the answer is false.
bool TBilledStatusPanel::HarTilstand() const
{
    return FStatus
        && (!FStatus->tilstandDrift().trimmed().isEmpty() || !FStatus->tilstandSkat().trimmed().isEmpty()
            || !FStatus->tilstandMoms().trimmed().isEmpty() || !FStatus->tilstandLikv().trimmed().isEmpty());
}
