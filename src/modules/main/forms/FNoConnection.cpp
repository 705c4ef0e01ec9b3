#include "modules/main/forms/FNoConnection.h"

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

namespace {

// Only the GUI thread runs attempts.
bool gForsoegIgang = false;

} // namespace

TfrmNoConnection::TfrmNoConnection(TSystemKlasse &System, QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FSystem(System)
{
    setObjectName(QStringLiteral("frmNoConnection"));
    setWindowTitle(QStringLiteral("Ingen forbindelse"));

    imFejl = new QLabel(this);
    imFejl->setObjectName(QStringLiteral("imFejl"));
    imFejl->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    imFejl->setAlignment(Qt::AlignTop);

    stForbindelse = new QLabel(
        QStringLiteral("Forbindelsen til serveren er blevet afbrudt. Tryk på \"Etabler forbindelse\" for at etablere "
                       "forbindelse igen. Tryk på \"Afslut\" for at lukke programmet."),
        this);
    stForbindelse->setObjectName(QStringLiteral("stForbindelse"));
    stForbindelse->setWordWrap(true);
    stForbindelse->setMinimumWidth(320);

    stForbindelseKunneIkke = new QLabel(QStringLiteral("Forbindelsen kunne ikke etableres - prøv igen senere."), this);
    stForbindelseKunneIkke->setObjectName(QStringLiteral("stForbindelseKunneIkke"));
    QFont fed = stForbindelseKunneIkke->font();
    fed.setBold(true);
    stForbindelseKunneIkke->setFont(fed);
    stForbindelseKunneIkke->setVisible(false);

    pbEtabelerForbndelse = new QPushButton(QStringLiteral("&Etabler forbindelse"), this);
    pbEtabelerForbndelse->setObjectName(QStringLiteral("pbEtabelerForbndelse"));
    pbEtabelerForbndelse->setDefault(true);
    pbAfslut = new QPushButton(QStringLiteral("&Afslut"), this);
    pbAfslut->setObjectName(QStringLiteral("pbAfslut"));
    connect(pbEtabelerForbndelse, &QPushButton::clicked, this, [this] {
        // An unforeseen failure is shown as the application shows any failure of a click; the dialog
        // stays open for another attempt.
        try {
            etablerForbindelse();
        } catch (const Exception &E) {
            QMessageBox::critical(this, windowTitle(), FailureText(E));
        }
    });
    connect(pbAfslut, &QPushButton::clicked, this, [this] { pbAfslutClick(); });
    setTabOrder(pbEtabelerForbndelse, pbAfslut);

    auto *tekster = new QVBoxLayout;
    tekster->addWidget(stForbindelse);
    tekster->addWidget(stForbindelseKunneIkke);
    tekster->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(imFejl);
    top->addLayout(tekster, 1);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(pbEtabelerForbndelse);
    knapper->addWidget(pbAfslut);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addLayout(knapper);
}

void TfrmNoConnection::ForbindOgGenaabn()
{
    FSystem.SetversionTjekket(false);
    FSystem.Connect(false);
    TMedlemsoplysningerStateCO *medlem = FSystem.aktueltMedlem();
    const int ejendomsNummer = medlem ? medlem->ejendomsNummer() : -1;
    // Registers the client with the new session; the log-on's answer was taken at the first log-on.
    const std::unique_ptr<TKOVError> svar(FSystem.sikkerhedFacade()->logPaa(ejendomsNummer, true));
    if (medlem) {
        FSystem.OpenMember(FSystem.aktuelKredsnr(), ejendomsNummer, false);
        if (!FSystem.aktueltMedlem() || FSystem.readAdgang())
            throw EEjendomLaast(QStringLiteral("Ejendommen er låst af en anden bruger"));
        FSystem.OpdaterHovedvindueTitel();
    }
}

bool TfrmNoConnection::ForsoegIgang()
{
    return gForsoegIgang;
}

void TfrmNoConnection::Install()
{
    TSystemKlasse::SetNoConnectionDialog({&TfrmNoConnection::ForsoegIgang, [](TSystemKlasse &System, QWidget *Owner) {
                                              std::unique_ptr<TfrmNoConnection> dialog(
                                                  new TfrmNoConnection(System, Owner));
                                              return dialog->exec() == Q27ModalResult::mrOk;
                                          }});
}

void TfrmNoConnection::etablerForbindelse()
{
    raise();
    activateWindow();
    try {
        gForsoegIgang = true;
        const auto slut = qScopeGuard([] { gForsoegIgang = false; });
        ForbindOgGenaabn();
    } catch (const EVersionConflict &E) {
        const std::unique_ptr<TKOVError> fejl(FSystem.RunAutoUpdate(E.RequiredVersion()));
        if (fejl) {
            QApplication::beep();
            stForbindelse->setText(
                QStringLiteral("Den aktuelle klient kan ikke længere køre mod den eksisterende server - du skal have "
                               "en ny version med versions-nummer ")
                + E.RequiredVersion() + QStringLiteral(". Du bedes derfor afslutte programmet."));
        }
        return;
    } catch (const EEjendomLaast &) {
        QApplication::beep();
        stForbindelse->setText(QStringLiteral(
            "En anden bruger har i mellemtiden låst den ejendom du er inde på. Du bedes derfor afslutte programmet."));
        // The session is of no use without the property; a failed log-off changes nothing here.
        try {
            FSystem.Disconnect(false);
        } catch (const Exception &) { }
        return;
    } catch (const EKOVException &) {
        QApplication::beep();
        stForbindelseKunneIkke->setVisible(true);
        return;
    } catch (const ENoConnection &) {
        // The new session was lost again before the attempt was through.
        QApplication::beep();
        stForbindelseKunneIkke->setVisible(true);
        return;
    } catch (const Exception &E) {
        QApplication::beep();
        stForbindelseKunneIkke->setVisible(true);
        throw EUnknownReconnectError(QStringLiteral("Ukendt fejl under forsøg på at connecte: ") + E.Message());
    }
    done(Q27ModalResult::mrOk);
}

void TfrmNoConnection::pbAfslutClick()
{
    FSystem.SetvedAtAfslutte(true);
    FSystem.SetprogramAfsluttes(true);
    std::_Exit(1);
}
