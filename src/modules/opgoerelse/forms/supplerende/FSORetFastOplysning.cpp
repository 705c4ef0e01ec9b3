/*
 * Asks the user to confirm a correction that touches existing information, and shows the items
 * concerned on up to three lines. VisRetFastOplysning creates the dialog, passes each item to
 * VisOplysning and turns the closing button into a yes or no. VisOplysning takes the next free
 * line, fills it from the item and asks the server for the value one level above on the item's
 * start date. The dialog itself changes nothing on the server; carrying out the correction is left
 * to the caller.
 */
#include "modules/opgoerelse/forms/supplerende/FSORetFastOplysning.h"

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"

namespace {

// An open end (above 99990000) shows empty; else dd-mm-yy.
QString RetFastDato(const TKOVDate *Dato)
{
    // A null date counts as 0 and shows empty. 20240115 becomes 15-01-24, each part padded to two
    // digits, while 99991231 lies above the limit and shows empty.
    const int tal = Dato ? Dato->AsInteger() : 0;
    if (tal <= 0 || tal > 99990000)
        return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(tal % 100, 2, 10, QLatin1Char('0'))
        .arg(tal / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(tal / 10000 % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

TfrmSORetFastOplysning::TfrmSORetFastOplysning(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmSORetFastOplysning"));
    setWindowTitle(QStringLiteral("Ret fast oplysning"));
    setProperty("HelpContext", HelpContext);

    const auto felt = [this](QLineEdit *&Edit, const QString &Navn, int Linie) {
        Edit = new QLineEdit(this);
        Edit->setObjectName(Navn + QString::number(Linie + 1));
        Edit->setReadOnly(true);
        Edit->setMinimumWidth(71);
        return Q27Layout::Widget(Edit);
    };
    laTekst = new QLabel(QString::fromUtf8("Den rettelse, du er ved at foretage vil have indflydelse på allerede "
                                           "eksisterende oplysninger. Skal rettelsen gennemføres? "),
        this);
    laTekst->setObjectName(QStringLiteral("laTekst"));
    // Unlike the edits, the labels must exist before Build, because the grid takes them as ready
    // widgets.
    for (int i = 0; i < Linier; ++i) {
        laLinie[i] = new QLabel(QStringLiteral("Linie%1").arg(i + 1), this);
        laLinie[i]->setObjectName(QStringLiteral("laLinie%1").arg(i + 1));
    }
    using namespace Q27Layout;
    Build(this,
        Column({
            Widget(laTekst),
            Grid({
                {Empty(), Label(QStringLiteral("Fra")), Label(QStringLiteral("Til")), Label(QStringLiteral("Indhold")),
                    Label(QString::fromUtf8("Ovenliggende\nniveau på fradato"))},
                {Widget(laLinie[0]), felt(edDatoStart[0], QStringLiteral("edDatoStart"), 0),
                    felt(edDatoSlut[0], QStringLiteral("edDatoSlut"), 0),
                    felt(edIndhold[0], QStringLiteral("edIndhold"), 0),
                    felt(edOvenliggende[0], QStringLiteral("edOvenliggende"), 0)},
                {Widget(laLinie[1]), felt(edDatoStart[1], QStringLiteral("edDatoStart"), 1),
                    felt(edDatoSlut[1], QStringLiteral("edDatoSlut"), 1),
                    felt(edIndhold[1], QStringLiteral("edIndhold"), 1),
                    felt(edOvenliggende[1], QStringLiteral("edOvenliggende"), 1)},
                {Widget(laLinie[2]), felt(edDatoStart[2], QStringLiteral("edDatoStart"), 2),
                    felt(edDatoSlut[2], QStringLiteral("edDatoSlut"), 2),
                    felt(edIndhold[2], QStringLiteral("edIndhold"), 2),
                    felt(edOvenliggende[2], QStringLiteral("edOvenliggende"), 2)},
            }),
            Q27_CONTROL(frameErrorpanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault(),
                Q27_CONTROL(btnHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }));
    laTekst->setWordWrap(true);
    // Has to follow Build, which creates the edits. All lines start hidden, and VisOplysning shows
    // those it fills.
    for (int i = 0; i < Linier; ++i) {
        edIndhold[i]->setAlignment(Qt::AlignRight);
        edOvenliggende[i]->setAlignment(Qt::AlignRight);
        VisLinie(i, false);
    }
    connect(btnOK, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(btnHjaelp, &QPushButton::clicked, this, [this] { acHjaelpExecute(); });
}

void TfrmSORetFastOplysning::VisLinie(int Linie, bool Synlig)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             laLinie[Linie], edDatoStart[Linie], edDatoSlut[Linie], edIndhold[Linie], edOvenliggende[Linie]})
        w->setVisible(Synlig);
}

void TfrmSORetFastOplysning::VisOplysning(
    TSupplerendeOplysningerParamStateCO *Param, TSupplerendeOplysningStateCO *Oplysning, const QString &Overskrift)
{
    // The server's empty item stands for none.
    if (!Oplysning || (!Oplysning->isOplTilgaengelig() && Oplysning->datoStart()->AsInteger() <= 0))
        return;
    const int linie = !FBrugt[0] ? 0 : FBrugt[1] ? 2 : 1;
    FBrugt[linie] = true;
    VisLinie(linie, true);
    laLinie[linie]->setText(Overskrift);
    edDatoStart[linie]->setText(RetFastDato(Oplysning->datoStart()));
    edDatoSlut[linie]->setText(RetFastDato(Oplysning->datoSlut()));
    edIndhold[linie]->setText(Oplysning->display());

    // The level and dates are changed on a copy, so the caller's Param keeps its own. The guard
    // frees the copy also when the server call throws.
    auto *kopi = CreateNew<TSupplerendeOplysningerParamStateCO>();
    auto frigiv = qScopeGuard([kopi] { TKOVForretningsKlasse::Free(kopi); });
    kopi->Assign(Param);
    kopi->GaaTilOvenliggendeNiveau();
    // Start and end are both set to the item's start date, so the question covers that single day,
    // as the column heading says.
    kopi->SetdatoPrimo(Oplysning->datoStart());
    kopi->SetdatoUltimo(Oplysning->datoStart());
    TSupplerendeOplysningStateCO *over = SystemKlasse()->supplerendeOplysningerFacade()->hentSupplerendeOplysning(
        false, kopi, Oplysning->referenceNummer(), Oplysning->produktionsgren());
    // Without an answer the field stays empty. An answer is freed here once its text has been
    // taken.
    if (over) {
        edOvenliggende[linie]->setText(over->display());
        over->Free();
    }
}

// The lines follow time and not the order of the parameters: Foer, then Ny, then Efter. True means
// that the user pressed OK; any other way of closing gives false.
bool TfrmSORetFastOplysning::VisRetFastOplysning(TSupplerendeOplysningerParamStateCO *Param,
    TSupplerendeOplysningStateCO *Foer, bool Sletning, const TKOVError *Fejl, TSupplerendeOplysningStateCO *Efter,
    TSupplerendeOplysningStateCO *Ny)
{
    const std::unique_ptr<TfrmSORetFastOplysning> dialog(Create<TfrmSORetFastOplysning>());
    dialog->VisOplysning(Param, Foer, QString::fromUtf8("Tidligere gældende"));
    dialog->VisOplysning(Param, Ny, Sletning ? QStringLiteral("Slettet") : QStringLiteral("Ny oplysning"));
    dialog->VisOplysning(Param, Efter, QStringLiteral("Derefter"));
    // An error object with code 0 and no text counts as no error, and the panel is then not
    // filled.
    if (Fejl && (Fejl->Code() != 0 || !Fejl->Text().isEmpty()))
        dialog->frameErrorpanel->VisFejl(Fejl, TfmErrorPanel::tyFejl, true);
    return dialog->exec() == Q27ModalResult::mrOk;
}
