/*
 * Puts up a modal box when the server session is lost and lets the user reconnect or end the
 * program. Install gives the system object two callbacks: one tells whether an attempt is already
 * running, the other shows the box and answers whether a session is back. Each click on "Etabler
 * forbindelse" is one attempt; a failure changes the labels and leaves the box open, and an
 * attempt that gets through closes it with mrOk. Screens with unsaved postings register a counter,
 * and the sum of these feeds both a label and the question asked before quitting. The attempt flag
 * and the counters are shared by the whole process and have no lock.
 */
#include "modules/main/forms/FNoConnection.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/SystemKlasse.h"

namespace {

// Only the GUI thread runs attempts.
bool gForsoegIgang = false;

// The counters of the screens whose postings are not yet stored, by their keys.
std::vector<std::pair<const void *, std::function<int()>>> &IkkeGemteTaellere()
{
    // Created on the first call, so a counter can be registered without regard to the order in
    // which static objects of other source files are initialised.
    static std::vector<std::pair<const void *, std::function<int()>>> taellere;
    return taellere;
}

// The singular needs a sentence of its own, because noun and pronoun change: 1 gives "1 postering
// ... Den gemmes", 3 gives "3 posteringer ... De gemmes". 0 takes the plural form, which
// VisIkkeGemte then hides.
QString IkkeGemteTekst(int Antal)
{
    return Antal == 1
        ? QStringLiteral("1 postering er endnu ikke gemt. Den gemmes, når forbindelsen er etableret igen.")
        : QStringLiteral("%1 posteringer er endnu ikke gemt. De gemmes, når forbindelsen er etableret igen.")
              .arg(Antal);
}

QString AfslutSpoergsmaal(int Antal)
{
    return (Antal == 1
                   ? QStringLiteral("1 postering er endnu ikke gemt og går tabt, hvis du afslutter nu.")
                   : QStringLiteral("%1 posteringer er endnu ikke gemt og går tabt, hvis du afslutter nu.").arg(Antal))
        + QStringLiteral("\n\nVil du afslutte alligevel?");
}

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
    // Hidden until an attempt fails. etablerForbindelse only turns it on, so it stays visible
    // through later attempts.
    stForbindelseKunneIkke->setVisible(false);

    stIkkeGemte = new QLabel(this);
    stIkkeGemte->setObjectName(QStringLiteral("stIkkeGemte"));
    stIkkeGemte->setWordWrap(true);
    // Must come after stIkkeGemte is created. The registered counters are called already here,
    // while the dialog is still being built.
    VisIkkeGemte();

    pbEtabelerForbndelse = new QPushButton(QStringLiteral("&Etabler forbindelse"), this);
    pbEtabelerForbndelse->setObjectName(QStringLiteral("pbEtabelerForbndelse"));
    pbEtabelerForbndelse->setDefault(true);
    pbAfslut = new QPushButton(QStringLiteral("&Afslut"), this);
    pbAfslut->setObjectName(QStringLiteral("pbAfslut"));
    // The box comes up under a typist's hands: the Tabs and Enters of the next line reach "Etabler
    // forbindelse" only, and ending the program takes a click or its Alt key.
    pbAfslut->setFocusPolicy(Qt::ClickFocus);
    // A push button in a QDialog is auto-default and takes over Enter while it has the focus. With
    // this off, Enter stays with "Etabler forbindelse" even after a click on this button.
    pbAfslut->setAutoDefault(false);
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
    pbEtabelerForbndelse->setFocus();

    auto *tekster = new QVBoxLayout;
    tekster->addWidget(stForbindelse);
    tekster->addWidget(stIkkeGemte);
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
    // Ties the dialog to its size hint, so the box grows by itself when a hidden label appears or
    // a text gets longer; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addLayout(knapper);
}

void TfrmNoConnection::ForbindOgGenaabn()
{
    // The version mark is cleared before connecting, and the property is re-opened only once there
    // is a session. A step that throws skips the rest, and etablerForbindelse sorts out the
    // failure.
    FSystem.SetversionTjekket(false);
    FSystem.Connect(false);
    FSystem.GenaabnEjendom();
}

void TfrmNoConnection::VisIkkeGemte()
{
    const int antal = IkkeGemte();
    stIkkeGemte->setText(IkkeGemteTekst(antal));
    stIkkeGemte->setVisible(antal > 0);
}

void TfrmNoConnection::TilmeldIkkeGemte(const void *Ejer, std::function<int()> Antal)
{
    // Removing the key first makes a second registration replace the first: a key registered with
    // a counter giving 2 and then with one giving 3 adds 3 to the sum, not 5.
    AfmeldIkkeGemte(Ejer);
    IkkeGemteTaellere().emplace_back(Ejer, std::move(Antal));
}

// An unknown key changes nothing. A screen must call this before anything its counter uses is
// destroyed, since IkkeGemte calls every function still in the list.
void TfrmNoConnection::AfmeldIkkeGemte(const void *Ejer)
{
    auto &taellere = IkkeGemteTaellere();
    taellere.erase(std::remove_if(taellere.begin(), taellere.end(), [Ejer](const auto &T) { return T.first == Ejer; }),
        taellere.end());
}

int TfrmNoConnection::IkkeGemte()
{
    // The counters are asked anew on each call; with none registered the sum is 0. A counter must
    // not register or remove one while it runs, as that would change the vector under the loop.
    int antal = 0;
    for (const auto &taeller : IkkeGemteTaellere())
        antal += taeller.second();
    return antal;
}

bool TfrmNoConnection::ForsoegIgang()
{
    return gForsoegIgang;
}

namespace {

// The box, modal: true when it re-established the session. It comes up under the typist's hands; once it
// is gone the keys go where they went.
bool VisIngenForbindelse(TSystemKlasse &System, QWidget *Owner)
{
    // A QPointer turns null if the widget is destroyed while the box is up; the focus is then left
    // alone.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    std::unique_ptr<TfrmNoConnection> dialog(new TfrmNoConnection(System, Owner));
    const bool forbundet = dialog->exec() == Q27ModalResult::mrOk;
    dialog.reset();
    if (fokus) {
        fokus->window()->activateWindow();
        fokus->setFocus();
    }
    return forbundet;
}

} // namespace

void TfrmNoConnection::Install()
{
    TSystemKlasse::SetNoConnectionDialog({&TfrmNoConnection::ForsoegIgang, &VisIngenForbindelse});
}

void TfrmNoConnection::etablerForbindelse()
{
    raise();
    activateWindow();
    pbEtabelerForbndelse->setFocus();
    // Recounts on every way out, exceptions included, since the number of unsaved postings may
    // have changed during the attempt.
    const auto taelIgen = qScopeGuard([this] { VisIkkeGemte(); });
    try {
        gForsoegIgang = true;
        // Ends with the try block, so the flag is already false when a handler below runs, and
        // also after an exception.
        const auto slut = qScopeGuard([] { gForsoegIgang = false; });
        ForbindOgGenaabn();
    } catch (const EVersionConflict &E) {
        // The returned error object is owned here. Null leaves the label text as it was; in both
        // cases the box stays open, because done is not called.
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
        // The label is switched on before the throw, which leaves the method. The new exception
        // carries the original message to the button's click handler.
        throw EUnknownReconnectError(QStringLiteral("Ukendt fejl under forsøg på at connecte: ") + E.Message());
    }
    // Reached only when ForbindOgGenaabn returned normally, as each handler returns or throws.
    // VisIngenForbindelse relies on this: mrOk means there is a session.
    done(Q27ModalResult::mrOk);
}

bool TfrmNoConnection::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Only the bare key is caught, and true is returned even when an attempt is running, so it
    // never gets to the base class. With Shift or another modifier the key takes the normal path.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        // An attempt under way is not started again from inside its own wait.
        if (!gForsoegIgang)
            pbEtabelerForbndelse->click();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

void TfrmNoConnection::pbAfslutClick()
{
    VisIkkeGemte();
    const int antal = IkkeGemte();
    // Without unsaved postings there is no question. MB_DEFBUTTON2 makes "No" the default, so a
    // stray Enter does not throw postings away.
    if (antal > 0
        && ShowKOVMessageBox(AfslutSpoergsmaal(antal), windowTitle(),
               KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION | KOVMessageBox::MB_DEFBUTTON2)
            != KOVMessageBox::IDYES) {
        // The click moved the focus to "Afslut"; it goes back so that the next keystroke means
        // reconnect again.
        pbEtabelerForbndelse->setFocus();
        return;
    }
    FSystem.SetvedAtAfslutte(true);
    FSystem.SetprogramAfsluttes(true);
    // Ends the process on the spot with exit status 1: no destructors, no atexit handlers, no
    // flushing of stdio buffers. Whatever has to happen on the way out must be done above this
    // line.
    std::_Exit(1);
}
