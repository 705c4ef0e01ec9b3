/*
 * Takes a report request typed as text, sends it to the server and tells how it went.
 * VisRapportgenTest runs the dialog modally and hands the text back, KaldRapportgenerator makes
 * the call, and VisRapportgenerator chains the two and catches the exceptions they let through. An
 * empty string is the signal between the steps: a cancelled dialog and an empty memo look alike to
 * the call, which then does nothing. The field list in the dialog is guidance for the reader;
 * nothing here checks the typed request against it.
 */
#include "modules/udskrifter/forms/FRapportgenTest.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "controls/Q27Layout.h"
#include "controls/Q27Memo.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/controlclasses/ReportGeneratorFacadeController.h"

using namespace Q27Layout;

namespace {

// A QPointer turns null by itself when the dialog is deleted, so Aaben gives no dangling pointer
// even if exec throws and the clear after it is skipped.
QPointer<TfrmRapportgenTest> GAabenRapportgenTest;

// Holds 17 values, one for each row of kRapportgenFelter and in the same order, so a field added
// to one belongs in the other too. It is read as Latin-1, so keep it to such characters.
const char *const kRapportgenEksempel
    = "001;Bestilling;20170101;20171231;20160101;20161231;511;A;-1;-1;-1;-1;-1;-1;-1;-1;-1";

// The fields of a request in order: name and allowed values; a second line of a field has no name.
const char *const kRapportgenFelter[][2] = {
    {"Version", "000 - 999"},
    {"Bestilling", "Bestilling,Preview skat,Preview drift"},
    {"Periode", "Fra i bestillingsperiode på formen YYYYMMDD"},
    {"", "Til i bestillingsperiode på formen YYYYMMDD"},
    {"Sammenligningsperiode", "Fra i sammenligningsperiode på formen YYYYMMDD"},
    {"", "Til i sammenligningsperiode på formen YYYYMMDD"},
    {"Bestillingsnummer", "500 - 699"},
    {"Udgave", "A - J"},
    {"Saas", "1 for Ja eller -1 for Nej"},
    {"Kun til intern brug", "1 for Ja eller -1 for Nej"},
    {"Landmand", "1 for Ja eller -1 for Nej"},
    {"Landbrug", "1 for Ja eller -1 for Nej"},
    {"Selskab", "1 for Ja eller -1 for Nej"},
    {"Kun log", "1 for Ja eller -1 for Nej"},
    {"PDF", "1 for Ja eller -1 for Nej"},
    {"Inklude'r driver fil i mail", "1 for Ja eller -1 for Nej (optionel, default -1)"},
    {"I/S", "1 for Ja eller -1 for Nej (optionel, default -1)"},
};

// Blanks and control characters off both ends.
QString UdenKantTegn(const QString &Linie)
{
    // The limit is the character code 0x20, not Unicode white space, so a non-breaking space
    // survives where QString::trimmed would take it. For a blank, a tab, "511" and a blank, fra
    // stops at 2 and til at 5, which leaves mid(2, 3) = "511".
    qsizetype fra = 0;
    qsizetype til = Linie.size();
    while (fra < til && Linie.at(fra).unicode() <= 0x20)
        ++fra;
    // Stopping at fra keeps the length from going negative: a line of nothing but blanks ends with
    // til equal to fra and gives an empty string.
    while (til > fra && Linie.at(til - 1).unicode() <= 0x20)
        --til;
    return Linie.mid(fra, til - fra);
}

} // namespace

TfrmRapportgenTest::TfrmRapportgenTest(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmRapportgenTest"));
    setWindowTitle(QStringLiteral("Rapportgenerator Test"));

    // The control members are null until Build has run, so the settings below must come after it.
    Build(this,
        Column({
            Row({Q27_CONTROL(laExample).Caption(QString::fromUtf8("Indtast parameter på formen :")),
                Q27_CONTROL(edExample).Stretch(1)}),
            Q27_CONTROL(edDescription).NoFrame().Stretch(1),
            Group(Q27_CONTROL(gbRapportgen), QStringLiteral("Rapport request parameter"),
                Column({Q27_CONTROL(edRequestParm)}))
                .Stretch(1),
            Row({Stretch(), Q27_CONTROL(btnOk).Caption("Ok").Default(),
                Q27_CONTROL(btnAnnuller).Caption("Annuller").NoAutoDefault()}),
        }));

    edExample->setText(QString::fromLatin1(kRapportgenEksempel));
    edExample->setReadOnly(true);
    edExample->setEnabled(false);
    edExample->setMinimumWidth(edExample->fontMetrics().horizontalAdvance(edExample->text()) + 16);

    QStringList linier;
    int navnBredde = 0;
    for (const auto &felt : kRapportgenFelter) {
        const QString navn = QString::fromUtf8(felt[0]);
        // The widest name decides where the second column starts, measured in the memo's own font
        // because the letters may differ in width.
        navnBredde = std::max(navnBredde, edDescription->fontMetrics().horizontalAdvance(navn));
        // A row without a name starts with the tab, so its text still lands under the second
        // column.
        linier.append(navn + QLatin1Char('\t') + QString::fromUtf8(felt[1]));
    }
    edDescription->setReadOnly(true);
    // Without wrapping, a field takes one line, which the height computed below relies on.
    edDescription->setLineWrapMode(QPlainTextEdit::NoWrap);
    edDescription->setTabStopDistance(
        navnBredde + edDescription->fontMetrics().horizontalAdvance(QStringLiteral("    ")));
    edDescription->setPlainText(linier.join(QLatin1Char('\n')));
    const QFontMetrics maal = edDescription->fontMetrics();
    // Room for the whole list without scrolling: with a line spacing of 16 pixels, 17 rows give 17
    // * 16 + 12 = 284.
    edDescription->setMinimumHeight(maal.lineSpacing() * int(std::size(kRapportgenFelter)) + 12);
    // Tab moves on to the buttons instead of putting a tab character into the request.
    edRequestParm->setTabChangesFocus(true);
    edRequestParm->setMinimumHeight(maal.lineSpacing() * 4);

    connect(btnOk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(edRequestParm);
    edRequestParm->setFocus(Qt::OtherFocusReason);
}

// A line break does not count as a separator: "001;Bestilling;" and "20170101" on two lines become
// "001;Bestilling;20170101", but without the semicolon at the break the two values would run
// together. Blanks inside a line are kept.
QString TfrmRapportgenTest::Request() const
{
    QString request;
    for (const QString &linie : edRequestParm->toPlainText().split(QLatin1Char('\n')))
        request += UdenKantTegn(linie);
    return request;
}

TfrmRapportgenTest *TfrmRapportgenTest::Aaben()
{
    return GAabenRapportgenTest.data();
}

void VisRapportgenTest(QWidget *Ejer, QString &Request)
{
    // Emptied first, so a cancelled dialog or an exception leaves no request from an earlier run
    // with the caller.
    Request.clear();
    const std::unique_ptr<TfrmRapportgenTest> dialog(TfrmQ27Dialog::Create<TfrmRapportgenTest>(Ejer));
    GAabenRapportgenTest = dialog.get();
    const int svar = dialog->exec();
    GAabenRapportgenTest.clear();
    if (svar == Q27ModalResult::mrOk)
        Request = dialog->Request();
}

void KaldRapportgenerator(const QString &Request)
{
    if (Request.isEmpty())
        return;
    TReportGeneratorFacadeController controller;
    const int systemNummer = FacadeCalls::MedlemSystemNummer();
    std::unique_ptr<TKOVError> fejl;
    try {
        // The hourglass lives in the try block and is gone before a message box opens below.
        const TTimeglas timeglas;
        controller.generateReportInTest(systemNummer, Request);
    } catch (const EKOVSaveException &E) {
        const TKOVError *carried = TfrmQ27::KaldetsFejl(E);
        // An exception that carries no error object is passed on unchanged to the caller.
        if (!carried)
            throw;
        // The error is cloned because it is shown after the handler has ended, when the exception
        // it came with no longer exists.
        fejl.reset(carried->Clone());
    }
    TSystemKlasse *system = SystemKlasse();
    if (!fejl) {
        ShowKOVMessageBox(QString::fromUtf8("Kald til rapportgenerator afsluttet, og beregning er gennemført."),
            QString(), KOVMessageBox::MB_OK);
        return;
    }
    // The error text is fetched first, since the call details are appended to what Text() then
    // returns.
    system->GetErrorText(fejl.get());
    fejl->SetText(fejl->Text()
        + QStringLiteral("\r\n\r\nTReportGeneratorFacadeController.generateReportInTest\r\n Sysnummer [%s]\r\n"
                         " Requestparm [%s]"));
    // The values follow the order of the two %s in the text: system number first, then the
    // request.
    fejl->EnsureAdditionalText().append({QString::number(systemNummer), Request});
    system->ShowErrorDirect(fejl.get());
}

void VisRapportgenerator(QWidget *Ejer, TfmErrorPanel *Panel)
{
    try {
        QString request;
        VisRapportgenTest(Ejer, request);
        KaldRapportgenerator(request);
    } catch (const std::exception &) {
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString(), 0, QStringLiteral("Fejl i TfrmRapportgenTest.kald")));
        TfrmQ27::VisFejl(Panel, fejl.get(), nullptr, true);
    }
}
