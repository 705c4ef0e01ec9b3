/*
 * Builds the debit/credit export window and runs its two exports, one into a folder and one by
 * mail. Each command goes through MensUdlaeser, which locks the commands for the length of the
 * run, and then to the method that makes the server call. That method reads the type, period and
 * check box from the controls at the time of the call, so nothing is copied into fields
 * beforehand. The repeat after a lost session, the error lines and the writing of files are left
 * to static functions of TfrmUdlaesData, which must get this window's panel and folder.
 */
#include "modules/udlaes/forms/FUdlaesDebetKredit.h"

#include <memory>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udlaes/businessclasses/UdlaesDebetKreditFacadeCO.h"
#include "modules/udlaes/forms/FUdlaesData.h"

using namespace Q27Layout;

namespace {

// Falls back to 0 when no member is current, so the member's system number is asked for only when
// there is one.
int DebetKreditSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    return system->aktueltMedlem() ? system->aktueltMedlemSystemNummer() : 0;
}

} // namespace

TfrmUdlaesDebetKredit::TfrmUdlaesDebetKredit(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmUdlaesDebetKredit"));
    setWindowTitle(QStringLiteral("Udlæs debet/kredit data"));
    setProperty("HelpContext", HelpContext);
    setWindowModality(Qt::ApplicationModal);

    // The actions are made before the control bar and the layout, because NyControlBar and
    // Vaerktoejsknap take them as arguments.
    mmUdlaesDebetKredit = new QMenuBar(this);
    mmUdlaesDebetKredit->setObjectName(QStringLiteral("mmUdlaesDebetKredit"));
    mniRediger = TilfoejGruppeMenu(mmUdlaesDebetKredit, "mniRediger", QStringLiteral("&Rediger"), 1);
    mniVis = TilfoejGruppeMenu(mmUdlaesDebetKredit, "mniVis", QStringLiteral("&Vis"), 2);
    mniFunktioner = TilfoejGruppeMenu(mmUdlaesDebetKredit, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QStringLiteral("&Værktøjslinie")).Menu(mniVis);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    mniUdlaesMail
        = Handling(this, "mniUdlaesMail").Caption(QStringLiteral("&Udlæs til mail")).Menu(mniFunktioner).Kald([this] {
              mniUdlaesMailClick();
          });
    mniUdlaesPC
        = Handling(this, "mniUdlaesPC").Caption(QStringLiteral("Udlæs til &PC")).Menu(mniFunktioner).Kald([this] {
              mniUdlaesPCClick();
          });

    cbarUdlaes = NyControlBar(this, "cbarUdlaes", mniVisToolbar);
    Build(cbarUdlaes,
        Row({Vaerktoejsknap(Q27_CONTROL(tbUdlaesMail), mniUdlaesMail, QStringLiteral("Udlæs til mail")),
                Vaerktoejsknap(Q27_CONTROL(tbUdlaesPC), mniUdlaesPC, QStringLiteral("Udlæs til PC")), Stretch(1)})
            .Margins(2)
            .Spacing(2));
    cbarUdlaes->setProperty("HelpContext", 7090120);

    // The patterns hold the letter å, so the narrow literals have to be read as UTF-8 to show
    // correctly in the labels.
    const auto fil = [](const char *Navn) { return Label(QString::fromUtf8(Navn)); };
    Build(this,
        Column(
            {
                Widget(cbarUdlaes),
                Q27_CONTROL(panTop).PanelNumber(1).Help(7090100).Layout(
                    Row({Q27_CONTROL(laUdlPer).Caption("Udlæs periode"), Q27_CONTROL(edPeriodeFra).MinimumWidth(80),
                        Q27_CONTROL(lbPeriodeStreg).Caption("-"), Q27_CONTROL(edPeriodeTil).MinimumWidth(80),
                        Spacing(16), Q27_CONTROL(cbNoInternal).Caption("Uden interne posteringer"), Stretch()})),
                Q27_CONTROL(panType).PanelNumber(2).Help(7090110).Layout(Column({Group(QStringLiteral(" Posteringer  "),
                    Grid({
                        {Label(QStringLiteral("Datatype:")), Label(QStringLiteral("Udlæs til filnavn:"))},
                        {Q27_CONTROL(rbKasse).Caption("Kun kasseposteringer"),
                            fil("krs-ejd-kasse-ddmmåå-ddmmåå-ddmmåå-ttmmss")},
                        {Q27_CONTROL(rbDrift).Caption("Opgørelse drift"),
                            fil("krs-ejd-opgdrift-ddmmåå-ddmmåå-ddmmåå-ttmmss")},
                        {Q27_CONTROL(rbAabningsbalance).Caption("Åbningsbalance"),
                            fil("krs-ejd-aabnbalance-ddmmåå-ddmmåå-ddmmåå-ttmmss")},
                    }))})),
                Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                Row({Stretch(), Q27_CONTROL(btnClose).Caption("&Luk").NoAutoDefault()}),
            })
            .MenuBar(mmUdlaesDebetKredit));

    // The group keeps the three buttons exclusive whatever parent the layout gives them;
    // ValgtUdlaesType relies on exactly one being checked.
    auto *typer = new QButtonGroup(this);
    for (TQ27RadioButton *knap : {rbKasse, rbDrift, rbAabningsbalance}) {
        typer->addButton(knap);
        connect(knap, &QRadioButton::clicked, this, [this] { rbClick(); });
    }
    // setChecked does not emit clicked, so rbClick does not run here. It need not: the cash type
    // uses the period fields and caption as they were just built.
    rbKasse->setChecked(true);
    for (TQ27DateEdit *dato : {edPeriodeFra, edPeriodeTil})
        dato->KOVYearAttr()->SetFourDigits(false);
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });

    TfrmUdlaesData::VisOpgavePeriode(edPeriodeFra, edPeriodeTil);
    edPeriodeFra->setFocus();
}

bool TfrmUdlaesDebetKredit::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The key counts as handled even while "&Luk" is disabled, so Escape during a run neither
    // closes the window nor reaches the base class. Escape from a control in another window is
    // passed on.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier && Sender && Sender->window() == this) {
        if (btnClose->isEnabled())
            btnClose->click();
        return true;
    }
    return TfrmQ27::FormKeyDown(Sender, Event);
}

int TfrmUdlaesDebetKredit::ValgtUdlaesType() const
{
    // The result is cast straight to udlaesdebetkredit::UdlaesType, so these numbers must stay in
    // step with that type. With neither of the first two buttons checked, the third one is, which
    // gives 2.
    if (rbKasse->isChecked())
        return 0;
    return rbDrift->isChecked() ? 1 : 2;
}

void TfrmUdlaesDebetKredit::rbClick()
{
    // The opening balance is of one day; the hidden fields keep their values and are still sent.
    const bool aabning = rbAabningsbalance->isChecked();
    // Only the second date edit, edPeriodeTil, stays visible for the opening balance and serves as
    // its date; hence the caption changes from period to date.
    edPeriodeFra->setVisible(!aabning);
    lbPeriodeStreg->setVisible(!aabning);
    cbNoInternal->setVisible(!aabning);
    laUdlPer->setText(aabning ? QStringLiteral("Udlæs dato") : QStringLiteral("Udlæs periode"));
}

void TfrmUdlaesDebetKredit::MensUdlaeser(const std::function<void()> &Koersel)
{
    for (QAction *punkt : {mniUdlaesMail, mniUdlaesPC})
        punkt->setEnabled(false);
    // This blocks Escape as well, since FormKeyDown asks whether the button is enabled.
    btnClose->setEnabled(false);
    const TTimeglas timeglas;
    // The guard also runs when Koersel throws. It is declared after the hourglass and so is
    // destroyed first: the commands are back on before the hourglass object goes.
    const auto tilbage = qScopeGuard([this] {
        for (QAction *punkt : {mniUdlaesMail, mniUdlaesPC})
            punkt->setEnabled(true);
        btnClose->setEnabled(true);
    });
    Koersel();
}

void TfrmUdlaesDebetKredit::mniUdlaesPCClick()
{
    MensUdlaeser([this] { UdlaesDebetKreditTilPC(); });
}

void TfrmUdlaesDebetKredit::mniUdlaesMailClick()
{
    MensUdlaeser([this] { UdlaesDebetKreditTilMail(); });
}

void TfrmUdlaesDebetKredit::UdlaesDebetKreditTilPC()
{
    fmErrorPanel->RydFejl();
    // Owns the extract until the method returns; GemUdtraekIMappe below only borrows the pointer.
    TEjetObjektListe udtraek;
    std::unique_ptr<TMultiError> fejl;
    if (!TfrmUdlaesData::KaldKoersel(
            fmErrorPanel,
            [&](TMultiError *&Fejl) {
                // KaldKoersel may run this twice, the second time with a re-created session. The
                // controls are then read again, and reset replaces whatever the first attempt
                // left.
                udtraek.reset(SystemKlasse()->udlaesDebetKreditFacade()->udlaesDebetKreditTilPC(
                    udlaesdebetkredit::UdlaesType(ValgtUdlaesType()), DebetKreditSystemNummer(),
                    cbNoInternal->isChecked(), TfrmUdlaesData::PeriodeDato(edPeriodeFra),
                    TfrmUdlaesData::PeriodeDato(edPeriodeTil), Fejl));
            },
            fejl))
        return;
    // A run can return errors and files together, so its errors are shown first and the files are
    // still written. The panel was cleared at the start and is not cleared again in between.
    TfrmUdlaesData::VisKoerselsFejl(fejl.get(), fmErrorPanel);
    // FMappe goes by reference: the folder chosen now is remembered for the next export from this
    // window.
    TfrmUdlaesData::GemUdtraekIMappe(udtraek.get(), FMappe, fmErrorPanel);
}

void TfrmUdlaesDebetKredit::UdlaesDebetKreditTilMail()
{
    fmErrorPanel->RydFejl();
    QString tekst;
    QStringList filNavne;
    std::unique_ptr<TMultiError> fejl;
    // On a refusal KaldKoersel has already filled the panel, so nothing more is shown. Unlike the
    // export to a folder, no separate call for the run's errors is needed, because VisMailResultat
    // shows them before the mailed files.
    if (TfrmUdlaesData::KaldKoersel(
            fmErrorPanel,
            [&](TMultiError *&Fejl) {
                tekst = SystemKlasse()->udlaesDebetKreditFacade()->udlaesDebetKreditViaMail(
                    udlaesdebetkredit::UdlaesType(ValgtUdlaesType()), DebetKreditSystemNummer(),
                    cbNoInternal->isChecked(), TfrmUdlaesData::PeriodeDato(edPeriodeFra),
                    TfrmUdlaesData::PeriodeDato(edPeriodeTil), filNavne, Fejl);
            },
            fejl))
        TfrmUdlaesData::VisMailResultat(tekst, filNavne, fejl.get(), fmErrorPanel);
}

bool TfrmUdlaesDebetKredit::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
