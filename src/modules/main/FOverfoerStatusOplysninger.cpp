/*
 * Lets the user transfer, cancel or reject status information for the chosen property and period,
 * each through its own server call. VisOverfoerStatusOplysninger shows the reason for the question
 * and runs the dialog. The three actions take the period from the system object and the property
 * from SystemNummer, and send their errors to the error panel of the owner, since the dialog
 * itself closes afterwards. Only the transfer can go several rounds, as its warnings have to be
 * accepted first.
 */
#include "modules/main/FOverfoerStatusOplysninger.h"

#include <memory>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"

namespace {

// The question before a rejection.
constexpr int kAfvisSpoergsmaal = 1501066;
// The accept level of a transfer whose warnings the user accepted.
constexpr int kAdvarslerAccepteret = 64;

// Throws instead of returning a default. It is evaluated as an argument of the server calls, so
// without a chosen property the call is never made.
int SystemNummer()
{
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    if (!medlem)
        throw EKOVFrameworkError(QStringLiteral("No property is chosen"));
    return medlem->systemNummer();
}

} // namespace

// Asks about the warnings one at a time and stops at the first answer that is not yes: with three
// warnings and a no to the second, the third is never shown. A null or empty list counts as
// accepted.
bool BekraeftAlleAdvarsler(const TMultiError *Advarsler)
{
    for (int i = 0; Advarsler && i < Advarsler->Count(); ++i) {
        // A copy is changed into a question, so the caller's warning keeps its own title and
        // style.
        std::unique_ptr<TKOVError> spoergsmaal(Advarsler->GetError(i)->Clone());
        spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
        spoergsmaal->SetStyle(TKOVError::QuestionStyle);
        if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
            return false;
    }
    return true;
}

// EjersFejlpanel belongs to the caller and must outlive the dialog. It may be null, and errors are
// then not displayed.
TfrmOverfoerStatusOplysninger::TfrmOverfoerStatusOplysninger(TfmErrorPanel *EjersFejlpanel, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FEjersFejlpanel(EjersFejlpanel)
{
    setObjectName(QStringLiteral("frmOverfoerStatusOplysninger"));
    setWindowTitle(QString::fromUtf8("Overfør statusoplysninger"));
    setProperty("HelpContext", HelpContext);

    lbTekst = new QLabel(this);
    lbTekst->setObjectName(QStringLiteral("lbTekst"));
    lbTekst->setWordWrap(true);
    lbTekst->setMinimumWidth(360);

    pbOverfoer = new QPushButton(QString::fromUtf8("Ov&erfør"), this);
    pbOverfoer->setObjectName(QStringLiteral("pbOverfoer"));
    pbOverfoer->setDefault(true);
    pbAnnuller = new QPushButton(QStringLiteral("Ann&uller"), this);
    pbAnnuller->setObjectName(QStringLiteral("pbAnnuller"));
    pbAfvis = new QPushButton(QStringLiteral("&Afvis"), this);
    pbAfvis->setObjectName(QStringLiteral("pbAfvis"));
    pbHjaelp = new QPushButton(QString::fromUtf8("&Hjælp"), this);
    pbHjaelp->setObjectName(QStringLiteral("pbHjaelp"));
    for (QPushButton *knap : {pbAnnuller, pbAfvis, pbHjaelp})
        knap->setAutoDefault(false);

    connect(pbOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(pbAnnuller, &QPushButton::clicked, this, [this] { Annuller(); });
    connect(pbAfvis, &QPushButton::clicked, this, [this] { Afvis(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });

    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    for (QPushButton *knap : {pbOverfoer, pbAnnuller, pbAfvis, pbHjaelp})
        knapper->addWidget(knap);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(lbTekst);
    layout->addLayout(knapper);
    SetFirstControl(pbOverfoer);
}

void TfrmOverfoerStatusOplysninger::VisFejl(const TKOVError *Fejl)
{
    if (FEjersFejlpanel)
        FEjersFejlpanel->VisFejlOgPanel(Fejl, TfmErrorPanel::tyFejl, false);
}

// Takes the exception's own error first and its object's error second. Call it only from inside a
// catch block: the bare throw passes the current exception on, and with none active it would end
// the program.
void TfrmOverfoerStatusOplysninger::VisFejl(const std::exception &E)
{
    const auto *save = dynamic_cast<const EKOVSaveException *>(&E);
    const TKOVError *fejl = save ? save->Error() : nullptr;
    if (!fejl && save && save->Object())
        fejl = save->Object()->Error();
    if (!fejl)
        throw;
    QApplication::beep();
    VisFejl(fejl);
}

// The first round sends accept 0. If the server answers with two warnings and the user says yes to
// both, the next round sends 64, and a reply without warnings ends the loop. A no, a list of
// errors or a displayed exception also leads to done with mrOk, so that result does not prove a
// transfer.
void TfrmOverfoerStatusOplysninger::Overfoer()
{
    TSystemKlasse *system = SystemKlasse();
    int accept = 0;
    try {
        // Inside the try block, so the normal cursor is back before the catch block reports an
        // error.
        TTimeglas timeglas;
        for (;;) {
            TMultiError *fejl = nullptr;
            TMultiError *advarsler = nullptr;
            system->opgoerelseFacade()->overfoerStatusSeddel(
                fejl, system->opgaveValgFradato(), accept, advarsler, SystemNummer(), system->opgaveValgTildato());
            // The server call hands back both lists through raw pointers. They are taken over at
            // once, so each round frees its own lists, also on break.
            const std::unique_ptr<TMultiError> fejlListe(fejl);
            const std::unique_ptr<TMultiError> advarselListe(advarsler);
            // Errors come before warnings: when both are returned, the user is not asked about the
            // warnings.
            if (fejlListe && fejlListe->Count() > 0) {
                VisFejl(fejlListe.get());
                break;
            }
            if (!advarselListe || advarselListe->Count() == 0 || !BekraeftAlleAdvarsler(advarselListe.get()))
                break;
            accept = kAdvarslerAccepteret;
        }
    } catch (const EKOVSaveException &E) {
        VisFejl(E);
    }
    done(Q27ModalResult::mrOk);
}

// Cancelling is a server call of its own and not just a closed window. If VisFejl passes the
// exception on, done is not reached and the dialog stays open.
void TfrmOverfoerStatusOplysninger::Annuller()
{
    TSystemKlasse *system = SystemKlasse();
    try {
        TTimeglas timeglas;
        system->opgoerelseFacade()->annullerStatusSeddel(
            system->opgaveValgFradato(), SystemNummer(), system->opgaveValgTildato());
    } catch (const EKOVSaveException &E) {
        VisFejl(E);
    }
    done(Q27ModalResult::mrCancel);
}

// The question comes before the hourglass and the server call. Any answer but yes returns with
// nothing sent and the dialog still open.
void TfrmOverfoerStatusOplysninger::Afvis()
{
    TSystemKlasse *system = SystemKlasse();
    QApplication::beep();
    std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), kAfvisSpoergsmaal, QString()));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    if (system->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES)
        return;
    try {
        TTimeglas timeglas;
        system->opgoerelseFacade()->afvisStatusSeddel(
            system->opgaveValgFradato(), SystemNummer(), system->opgaveValgTildato());
    } catch (const EKOVSaveException &E) {
        VisFejl(E);
    }
    done(Q27ModalResult::mrCancel);
}

// Returns nothing to the caller; the outcome shows only in FejlPanel. A null Fejl leaves the text
// label empty.
void VisOverfoerStatusOplysninger(QWidget *Opgavevalg, TfmErrorPanel *FejlPanel, const TKOVError *Fejl)
{
    std::unique_ptr<TfrmOverfoerStatusOplysninger> dialog(
        TfrmQ27Dialog::Create<TfrmOverfoerStatusOplysninger>(FejlPanel, Opgavevalg));
    if (Fejl) {
        // GetErrorText works on the error it is given, so it gets a copy and the caller's const
        // error stays untouched.
        std::unique_ptr<TKOVError> tekst(Fejl->Clone());
        SystemKlasse()->GetErrorText(tekst.get());
        dialog->lbTekst->setText(tekst->Text());
    }
    dialog->exec();
}
