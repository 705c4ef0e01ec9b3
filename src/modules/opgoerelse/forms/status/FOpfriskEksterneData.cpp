/*
 * Tells the user which periods are touched by new outside data and sends the user's decision to
 * the server. VisOpfriskEksterneData hands over the periods and the preset before the dialog runs,
 * and showEvent turns them into text through Linier. Both buttons go through Afgoer, which handles
 * an answer lost on the way, and both close the dialog through a scope guard. The outcome of a
 * refresh is kept in FFejl, from which the opener gets a copy.
 */
#include "modules/opgoerelse/forms/status/FOpfriskEksterneData.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27GroupBox.h"
#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/opgoerelse/businessclasses/OpfriskBerortOpgavePeriodeStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

using namespace Q27Layout;

namespace {

// The headings of the sources in the order the dialog tests them: the first flag set decides a
// period's source.
const char *const kKilder[] = {"Bedriftløsning", "Dataoverførsel", "Vurderingsoplysninger til ejendomsværdi", "Løn",
    "Dataoverførsel (Kontorløsning)", "Statusseddel", "SKAT", "Slet posteringer (KDSL)", "I/S fordeling fra regnskab",
    "I/S mellemregning (opgørelse)", "Kontering af restskat", "Flyt posteringer"};
constexpr int kKildeAntal = int(std::size(kKilder));
// The tax authority's place among the sources.
constexpr int kSkat = 6;

// The source of a period: the index of its first flag set in the order of kKilder; kKildeAntal for none.
int Kilde(const TOpfriskBerortOpgavePeriodeStateCO &P)
{
    // The flags must stand in the order of kKilder, since the index found here picks the heading;
    // the assertion compares the lengths, not the order. A period with both dataoverforsel and
    // kontrolTS gives 1 and is listed under "Dataoverførsel", so it doesn't count as a period from
    // the tax authority.
    const bool flag[] = {P.bedriftlosning(), P.dataoverforsel(), P.ejendomsvaerdier(), P.lon(), P.kontorLoesning(),
        P.statusseddel(), P.kontrolTS(), P.KDSL(), P.resltatOgBalanceForIS(), P.ISMellemregning(),
        P.konteringAfRestskat(), P.FlytPosteringer()};
    static_assert(std::size(flag) == std::size(kKilder));
    int kilde = 0;
    while (kilde < kKildeAntal && !flag[kilde])
        ++kilde;
    return kilde;
}

// Sends the decision on the notice. Once decided, no touched period is left and the same decision sent again is
// refused: a lost answer is read back, and when the server cannot be read after it the decision may be made.
// Answers whether a lost answer was read back as decided.
template<class TAfgoer>
bool Afgoer(TAfgoer Afgoerelse)
{
    // Stays false when the answer arrives normally; it becomes true when the read-back runs and
    // finds the notice decided.
    bool afgjort = false;
    try {
        GemEnGang(Afgoerelse, [&afgjort] {
            return afgjort
                = SystemKlasse()->opgoerelseFacade()->opfriskBerortAfgjort(FacadeCalls::MedlemSystemNummer());
        });
    } catch (const ETabtSvar &) {
        TabtSvar::RaiseMuligvisGemt();
    }
    return afgjort;
}

} // namespace

TfrmOpfriskEksterneData::TfrmOpfriskEksterneData(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOpfriskEksterneData"));
    setWindowTitle(QString::fromUtf8("Opfrisk berørt"));

    Build(this,
        Column({
            Q27_CONTROL(lbTekst1).Caption("Der er kommet data fra eksterne datakilder, som berører"),
            Q27_CONTROL(lbTekst2).Caption("tidligere og/eller igangværende opgørelsesperioder."),
            Group(Q27_CONTROL(gbData), "Der er kommet data fra: ",
                Column({
                    Q27_CONTROL(meData).MinimumSize(420, 120),
                    Q27_CONTROL(cbUdenSkat).Caption("Undlad at opfriske fra SKAT").Hidden(),
                }))
                .Stretch(1),
            Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default(),
                Q27_CONTROL(pbAnnuller).Caption("Ann&uller").NoAutoDefault()}),
        }));
    meData->setReadOnly(true);
    meData->setLineWrapMode(QPlainTextEdit::NoWrap);
    meData->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { pbAnnullerClick(); });
    SetFirstControl(pbOk);
}

TfrmOpfriskEksterneData::~TfrmOpfriskEksterneData() = default;

void TfrmOpfriskEksterneData::UpdateControlStates() { }

QStringList TfrmOpfriskEksterneData::Linier(const TKOVObjectList *Liste, bool &SkatPerioder)
{
    QStringList kilder[kKildeAntal];
    // Each list starts with its heading, so last() below has an element to answer and a size of 1
    // means that the source got no period.
    for (int k = 0; k < kKildeAntal; ++k)
        kilder[k].append(QString::fromUtf8(kKilder[k]));
    for (int i = 0; Liste && i < Liste->Count(); ++i) {
        auto *periode = static_cast<TOpfriskBerortOpgavePeriodeStateCO *>(Liste->Items(i));
        const int kilde = Kilde(*periode);
        if (kilde == kKildeAntal) {
            ShowKOVMessageBox(QStringLiteral("TFrmOpfriskEksterneData.FormShow: Ukendt opfrisk-state"),
                QStringLiteral("Q27 - opgoerelse\\forms\\FOpfriskEksterneData"), KOVMessageBox::MB_ICONEXCLAMATION);
            continue;
        }
        const QString tekst = QStringLiteral(" (") + periode->datoFra()->FormatDate(false) + QStringLiteral(") - (")
            + periode->datoTil()->FormatDate(false) + QStringLiteral(") ");
        // Compares with the entry added last, so equal periods that follow each other within a
        // source are shown once. With a heading in last place the texts differ and the period is
        // added.
        if (kilder[kilde].last() != tekst)
            kilder[kilde].append(tekst);
    }
    QStringList linier;
    for (QStringList &kilde : kilder) {
        if (kilde.size() < 2)
            continue;
        // The parts are joined without a separator, so the heading brings its own blank and tab,
        // and each period text its own blanks at both ends.
        kilde.first() = kilde.first().trimmed() + QStringLiteral(" \t");
        linier.append(kilde.join(QString()));
    }
    // Relies on the heading still being counted: more than one entry means at least one period.
    SkatPerioder = kilder[kSkat].size() > 1;
    return linier;
}

void TfrmOpfriskEksterneData::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // An outcome from an earlier showing is dropped, so Fejl answers null until "OK" has been
    // handled.
    FFejl.reset();
    bool skatPerioder = false;
    const QStringList linier = Linier(FListe, skatPerioder);
    meData->clear();
    for (const QString &linie : linier)
        meData->appendPlainText(linie);
    // The check box was built hidden and appears when the tax authority delivered periods.
    if (skatPerioder)
        cbUdenSkat->show();
    const bool opdatering = HarOpdateringsAdgang(QLatin1Char('E'), false);
    pbOk->setEnabled(opdatering);
    cbUdenSkat->setEnabled(opdatering);
    // "OK" is disabled without the update right, so the focus moves to the button that still
    // works.
    if (!opdatering)
        pbAnnuller->setFocus();
}

void TfrmOpfriskEksterneData::pbOkClick()
{
    // The dialog closes whatever the refresh's outcome; the opener shows it.
    const auto luk = qScopeGuard([this] { done(Q27ModalResult::mrOk); });
    try {
        TTimeglas timeglas;
        // Read also while the check box is hidden, so the opener's preset is sent in that case
        // too.
        const bool udenSkat = cbUdenSkat->isChecked();
        const int systemNummer = FacadeCalls::MedlemSystemNummer();
        // Read back as decided after a lost answer, the refresh is done.
        if (Afgoer([&] {
                // When the answer is lost the call throws before reset runs and FFejl stays empty;
                // the fixed notice below then fills it.
                FFejl.reset(SystemKlasse()->opgoerelseFacade()->opfriskBeroertEksterneData(udenSkat, systemNummer));
            }))
            FFejl.reset(TOpgoerelseFacadeCO::OpfrisketBesked());
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = KaldetsFejl(E);
        // The error is cloned because the exception ends with this handler while FFejl must last
        // until the opener reads it. An exception without an error object still gives one, made
        // from its message.
        FFejl.reset(fejl ? fejl->Clone() : TKOVError::CreateCode(QString(), 0, E.Message()));
    }
}

void TfrmOpfriskEksterneData::pbAnnullerClick()
{
    // The guard runs on each way out of the method, so the dialog also closes after an error was
    // shown and when an exception passes on.
    const auto luk = qScopeGuard([this] { done(Q27ModalResult::mrCancel); });
    try {
        TTimeglas timeglas;
        const int systemNummer = FacadeCalls::MedlemSystemNummer();
        Afgoer([&] { SystemKlasse()->opgoerelseFacade()->annullerOpfriskBerortEksterneData(systemNummer); });
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = KaldetsFejl(E);
        // A failure without an error object has nothing to show here and goes on to the caller.
        if (!fejl)
            throw;
        std::unique_ptr<TKOVError> kopi(fejl->Clone());
        SystemKlasse()->ShowErrorDirect(kopi.get());
    }
}

TKOVError *VisOpfriskEksterneData(QWidget *Opgavevalg, const TKOVObjectList *Perioder, bool KontrolModSkat)
{
    std::unique_ptr<TfrmOpfriskEksterneData> dialog(TfrmQ27Dialog::Create<TfrmOpfriskEksterneData>(Opgavevalg));
    dialog->SetListe(Perioder);
    dialog->cbUdenSkat->setChecked(!KontrolModSkat);
    dialog->exec();
    // The dialog and the error it keeps die on return, so the caller gets a clone of its own.
    return dialog->Fejl() ? dialog->Fejl()->Clone() : nullptr;
}
