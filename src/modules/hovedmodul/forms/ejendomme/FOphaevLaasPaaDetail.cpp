/*
 * Runs a modal dialog that sends one release of detail postings, given a period, a posting type
 * and the system number of a property. Vis creates it for the owning screen and executes it;
 * btnOphaevClick reads the two dates, calls GemDetail through a grid controller and puts whatever
 * goes wrong in the error panel. FKanLukke ties the parts together: a failure clears it, and done
 * closes the dialog only while it is set. btnLukClick sets it again, which is how the dialog can
 * be left after a failure.
 */
#include "modules/hovedmodul/forms/ejendomme/FOphaevLaasPaaDetail.h"

#include <memory>

#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27ComboBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/hovedmodul/forms/ejendomme/FOphaevLaasPaaEjendom.h"
#include "modules/kasseregistrering/forms/afstemning/frameTjekOgLaas.h"
#include "platform/Exception.h"

using namespace Q27Layout;

TfrmOphaevLaasPaaDetail::TfrmOphaevLaasPaaDetail(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmOphaevLaasPaaDetail"));
    setWindowTitle(QString::fromUtf8("Ophæv lås på detailposteringer"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Grid({
                {Field(QStringLiteral("Periode Fra:"), Q27_CONTROL(edFradato).MinimumWidth(80)),
                    Field(QStringLiteral("Til:"), Q27_CONTROL(edTildato).MinimumWidth(80))},
                {Field(QStringLiteral("Posteringstype"), Q27_CONTROL(cbPosteringstype).MinimumWidth(240)).Span(1, 3)},
            }),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext).Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnOphaev).Caption(QString::fromUtf8("Ophæv &lås ")).Default(),
                Q27_CONTROL(btnLuk).Caption(QStringLiteral("L&uk")).NoAutoDefault()}),
        }));
    // With a two-digit year a date such as 31-12-24 takes eight characters, the length allowed
    // here.
    for (TQ27DateEdit *dato : {edFradato, edTildato}) {
        dato->KOVYearAttr()->SetFourDigits(false);
        dato->setMaxLength(8);
    }
    // These texts are more than captions: Posteringstype returns the chosen one as it stands and
    // GemDetail receives it, so a changed wording also changes what is sent.
    cbPosteringstype->SetItems({QString::fromUtf8("Omposteringer Dataoverførsel DA"),
        QStringLiteral("Omposteringer Faktura FA"), QString::fromUtf8("Omposteringer Løn LN")});
    cbPosteringstype->Loaded();
    fmErrorPanel->SkjulPanel();

    connect(btnOphaev, &QPushButton::clicked, this, [this] { btnOphaevClick(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { btnLukClick(); });
    SetFirstControl(edFradato);
}

TfrmOphaevLaasPaaDetail::TfrmOphaevLaasPaaDetail(TfrmOphaevLaasPaaEjendom *Ejer, int SystemNummer)
    : TfrmOphaevLaasPaaDetail(static_cast<QWidget *>(Ejer))
{
    FEjer = Ejer;
    FSystemNummer = SystemNummer;
}

TfrmOphaevLaasPaaDetail::~TfrmOphaevLaasPaaDetail() = default;

void TfrmOphaevLaasPaaDetail::Vis(TfrmOphaevLaasPaaEjendom *Ejer, int SystemNummer)
{
    // The unique_ptr deletes the dialog although Ejer is its Qt owner. A QObject leaves its
    // parent's list of children when it is destroyed, so Ejer does not delete it a second time.
    const std::unique_ptr<TfrmOphaevLaasPaaDetail> dialog(Create<TfrmOphaevLaasPaaDetail>(Ejer, SystemNummer));
    dialog->FKanLukke = true;
    dialog->exec();
}

void TfrmOphaevLaasPaaDetail::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    cbPosteringstype->SetItemIndex(0);
}

void TfrmOphaevLaasPaaDetail::btnOphaevClick()
{
    fmErrorPanel->RydFejl();
    TPeriodeStateCO *periode = CreateNew<TPeriodeStateCO>();
    const auto frigiv = qScopeGuard([periode] { periode->Free(); });
    // StoreText throws when the typed text is no date. The first bad field stops the release and
    // gets the focus, so GetDate below is read only after both fields have been accepted.
    for (TQ27DateEdit *dato : {edFradato, edTildato}) {
        try {
            dato->StoreText();
        } catch (const EKOVInvalidValue &) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, QStringLiteral("Ugyldig dato")));
            VisFejl(fmErrorPanel, fejl.get());
            dato->setFocus(Qt::OtherFocusReason);
            FKanLukke = false;
            return;
        }
    }
    periode->fraDato()->SetAsInteger(edFradato->GetDate()->AsInteger());
    periode->tilDato()->SetAsInteger(edTildato->GetDate()->AsInteger());
    // The plain QWidget constructor leaves FEjer null; GemDetail then gets a null pointer in place
    // of the screen's periods.
    TfmTjekOgLaas *perioder = FEjer ? FEjer->fmTjekOgLaas : nullptr;
    try {
        TPosteringError *modtaget = nullptr;
        // The guard holds modtaget by reference because the pointer is still null here and is set
        // during the call. It deletes the answer on each way out, exceptions included.
        const auto frigivFejl = qScopeGuard([&modtaget] { delete modtaget; });
        TTjekOgLaasGridController kontroller;
        // A refusal shows the text it carries; the dialog stays open.
        if (!KaldOgVisFejl(fmErrorPanel,
                [&] {
                    kontroller.GemDetail(TfmTjekOgLaas::mOphaevLaas, FSystemNummer, modtaget,
                        perioder ? perioder->Perioder() : nullptr, Posteringstype(), periode, false);
                },
                {.Fokus = btnOphaev})) {
            FKanLukke = false;
            return;
        }
        // A call that went through can still answer with errors. They count as a failure, just as
        // a refusal does.
        if (modtaget && modtaget->Count() > 0) {
            VisFejl(fmErrorPanel, modtaget);
            cbPosteringstype->setFocus(Qt::OtherFocusReason);
            FKanLukke = false;
            return;
        }
    } catch (const std::exception &E) {
        const auto *undtagelse = dynamic_cast<const Exception *>(&E);
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
            QString::fromUtf8("Ophæv lås på markerede posteringsrækker: Der opstod en ukendt fejl (")
                + (undtagelse ? undtagelse->Message() : QString::fromUtf8(E.what())) + QLatin1Char(')')));
        VisFejl(fmErrorPanel, fejl.get());
        btnOphaev->setFocus(Qt::OtherFocusReason);
        FKanLukke = false;
        return;
    }
    done(Q27ModalResult::mrOk);
}

QString TfrmOphaevLaasPaaDetail::Posteringstype() const
{
    const int valgt = cbPosteringstype->ItemIndex();
    return valgt >= 0 && valgt < cbPosteringstype->Items()->Count() ? cbPosteringstype->Items()->Strings(valgt)
                                                                    : QString();
}

void TfrmOphaevLaasPaaDetail::btnLukClick()
{
    // The flag must be set before done, which otherwise ignores the call after a failed release.
    FKanLukke = true;
    done(Q27ModalResult::mrCancel);
}

// QDialog's accept and reject end in done too, so this one test also holds back the Escape key
// while FKanLukke is false.
void TfrmOphaevLaasPaaDetail::done(int Result)
{
    if (FKanLukke)
        TfrmQ27Dialog::done(Result);
}

bool TfrmOphaevLaasPaaDetail::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
