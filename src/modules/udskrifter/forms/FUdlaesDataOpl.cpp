/*
 * Fetches one XML text for a range of properties and a period and writes it to a file the user
 * picks. A click on the export button reads the period, calls the facade, and passes a non-blank
 * text to Gem, which asks for a file name, encodes the text through Indkodet and writes it.
 * Problems are shown in fmErrorPanel and leave the dialog open, so the user can correct the input
 * and try again. The file chooser is a replaceable function shared by the instances of the dialog.
 */
#include "modules/udskrifter/forms/FUdlaesDataOpl.h"

#include <memory>

#include <QCursor>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include "controls/Q27DateEdit.h"
#include "controls/Q27FilDialog.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/udskrifter/forms/UdskriftPeriode.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// Created on first use. While it is empty, Gem falls back to the ordinary save dialog, so setting
// an empty function restores that.
TfrmUdlaesDataOpl::TFilVaelger &UdlaesFilVaelger()
{
    static TfrmUdlaesDataOpl::TFilVaelger vaelger;
    return vaelger;
}

// Whole numbers of up to five digits without a thousand separator, as property numbers are
// identifiers rather than amounts.
void SaetEjendomsfelt(TQ27NumEdit *Edit, int Vaerdi)
{
    Edit->SetKOVCifre(5);
    Edit->SetKOVDecimaler(0);
    Edit->SetKOVThousandSeparator(false);
    Edit->SetMaxLength(5);
    Edit->setText(QString::number(Vaerdi));
}

} // namespace

void TfrmUdlaesDataOpl::SetFilVaelger(TFilVaelger Vaelger)
{
    UdlaesFilVaelger() = std::move(Vaelger);
}

TfrmUdlaesDataOpl::TfrmUdlaesDataOpl(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmUdlaesDataOpl"));
    setWindowTitle(QString::fromUtf8(" Udlæs Fagoplysninger til Kontorløsning "));

    Build(this,
        Column({
            Q27_CONTROL(laKredsnummer),
            Q27_CONTROL(laKredsnavn),
            Row({Q27_CONTROL(laEjendomme).Caption("Ejendomme fra"), Q27_CONTROL(eEjendomFra).MinimumWidth(60),
                Q27_CONTROL(laTil).Caption("til"), Q27_CONTROL(eEjendomTil).MinimumWidth(60),
                Q27_CONTROL(laPeriode).Caption("med  regnskabsperiode :"), Q27_CONTROL(edFraDato),
                Q27_CONTROL(laStreg).Caption("-"), Q27_CONTROL(edTilDato), Stretch()}),
            Row({Stretch(), Q27_CONTROL(btnUdlaesTilPC).Caption(QString::fromUtf8("U&dlæs til PC")).Default(),
                Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Stretch(1),
        }));
    setMinimumSize(620, 200);
    SaetEjendomsfelt(eEjendomFra, 1);
    SaetEjendomsfelt(eEjendomTil, 9999);
    UdskriftPeriode::OpsaetFelter(edFraDato, edTilDato, fmErrorPanel);

    TSystemKlasse *system = SystemKlasse();
    // Without a system object the dialog still opens, with district 0 and a blank name.
    const int kreds = system ? system->aktuelKredsnr() : 0;
    laKredsnummer->setText(QStringLiteral("Kredsnummer . : %1").arg(kreds));
    const QString navn
        = system ? MedGenforsoeg([&] { return system->sikkerhedFacade()->hentKredsnavn(kreds); }) : QString();
    laKredsnavn->setText(QStringLiteral("Kredsnavn . . . : %1").arg(navn));

    connect(btnUdlaesTilPC, &QPushButton::clicked, this, [this] { btnUdlaesTilPCClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    SetFirstControl(eEjendomFra);
}

QByteArray TfrmUdlaesDataOpl::Indkodet(const QString &Tekst)
{
    // The match is anchored at the start of the text, and [^>]* keeps it inside the declaration,
    // so an encoding attribute further down is not taken. A declaration with encoding="ISO-8859-1"
    // captures ISO-8859-1.
    static const QRegularExpression erklaering(
        QStringLiteral(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])"));
    const QRegularExpressionMatch fund = erklaering.match(Tekst);
    const QString navn = fund.hasMatch() ? fund.captured(1) : QStringLiteral("UTF-8");
    QStringEncoder koder(navn.toLatin1().constData(), QStringConverter::Flag::Stateless);
    // A name Qt has no converter for ends the same way as text that does not fit: an empty result,
    // which Gem reports.
    if (!koder.isValid())
        return {};
    // The added line end means that a successful result has at least some bytes, which lets empty
    // stand for failure.
    const QString linie = Tekst + QStringLiteral("\r\n");
    QByteArray bytes = koder.encode(linie);
    // An encoder puts a stand-in for a character it cannot hold; reading the bytes back shows it.
    QStringDecoder tilbage(navn.toLatin1().constData(), QStringConverter::Flag::Stateless);
    // The line end is part of the comparison on both sides. A euro sign under ISO-8859-1 does not
    // survive the round trip, so the text is refused instead of being saved with a changed
    // character.
    if (koder.hasError() || QString(tilbage.decode(bytes)) != linie)
        return {};
    return bytes;
}

bool TfrmUdlaesDataOpl::Gem(const QString &Tekst)
{
    TSystemKlasse *system = SystemKlasse();
    const QString forslag = QStringLiteral("%1 Fagoplysninger til Kontorløsning, kreds %2")
                                .arg(Kalender::IDag().toString(QStringLiteral("yyyyMMdd")))
                                .arg(system ? system->aktuelKredsnr() : 0);
    const TFilVaelger &vaelger = UdlaesFilVaelger();
    const QString valgt = vaelger
        ? vaelger(this, forslag)
        : TQ27FilDialog::GemFil(this, QString(), forslag, QStringLiteral("XML filer (*.xml *.XML)"));
    // A cancelled choice counts as finished, not as an error: the caller gets true and closes the
    // dialog without a file having been written.
    if (valgt.isEmpty())
        return true;
    const QByteArray bytes = Indkodet(Tekst);
    // The extension is added here, so a replacement chooser should answer with a path that lacks
    // it.
    const QString sti = valgt + QStringLiteral(".xml");
    QFile fil(sti);
    // The order matters: the encoding is tested before the file is opened, so text that cannot be
    // encoded does not truncate an existing file. A short write counts as a failure too.
    if (bytes.isEmpty() || !fil.open(QIODevice::WriteOnly | QIODevice::Truncate) || fil.write(bytes) != bytes.size()) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
            bytes.isEmpty() ? QStringLiteral("Fagoplysningerne kan ikke skrives i den tegnsætning, de angiver.")
                            : QStringLiteral("Filen %1 kan ikke skrives.").arg(sti)));
        fmErrorPanel->VisFejl(fejl.get(), 0, true);
        return false;
    }
    return true;
}

void TfrmUdlaesDataOpl::btnUdlaesTilPCClick()
{
    const TTimeglas timeglas;
    QCursor::setPos(mapToGlobal(rect().center()));
    TKOVDate fra;
    TKOVDate til;
    // Laes fills fra and til and is given the panel for its messages; when it answers false the
    // server is not called.
    const bool gyldig = UdskriftPeriode::Laes(edFraDato, edTilDato, fra, til, fmErrorPanel);
    bool gemt = false;
    if (gyldig) {
        TfrmQ27::VisFejl(fmErrorPanel, UdlaesningIGang);
        // repaint draws at once. The server call below holds up the event loop, so a mere update
        // would not show the progress message until the call was over.
        fmErrorPanel->repaint();
        TSystemKlasse *system = SystemKlasse();
        // -1 stands for no selected member.
        const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : -1;
        QString tekst;
        MedGenforsoeg([&] {
            system->opgoerelseBillederFacade()->hentFagoplysninger(system->aktuelKredsnr(), systemNummer,
                fra.AsInteger(), til.AsInteger(), int(eEjendomFra->GetValueAsInt64()),
                int(eEjendomTil->GetValueAsInt64()), tekst);
        });
        // The progress message is removed before the outcome is known, so it does not linger
        // beside the save dialog.
        fmErrorPanel->RydFejl();
        // A blank answer opens no save dialog; gemt stays false and the user can change the range.
        if (tekst.trimmed().isEmpty())
            TfrmQ27::VisFejl(fmErrorPanel, IngenData, {QStringLiteral("Fagoplysninger")});
        else
            gemt = Gem(tekst);
    }
    if (gemt)
        done(Q27ModalResult::mrOk);
    else
        fmErrorPanel->update();
}

bool TfrmUdlaesDataOpl::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // False says that the panel did not take the error: there was none, or SystemetsBoks claims
    // it.
    if (!Error || UdskriftPeriode::SystemetsBoks(Error))
        return false;
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

int TfrmUdlaesDataOpl::Vis(QWidget *Ejer)
{
    const std::unique_ptr<TfrmUdlaesDataOpl> dialog(TfrmQ27Dialog::Create<TfrmUdlaesDataOpl>(Ejer));
    return dialog->exec();
}
