#include "controls/Q27Dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QPointer>
#include <QScopeGuard>

#include "controls/Q27SystemInterface.h"
#include "kovtools/KOVTasterEfterVisning.h"

Qt::WindowFlags TfrmQ27Dialog::DialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
}

TfrmQ27Dialog::TfrmQ27Dialog(QWidget *Owner, Qt::WindowFlags Flags)
    : TfrmQ27(Owner, Flags)
{
    acMain = new QActionGroup(this);
    acMain->setObjectName(QStringLiteral("acMain"));
    acMain->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    acHjaelp = new QAction(QStringLiteral("Hjælp"), acMain);
    acHjaelp->setObjectName(QStringLiteral("acHjaelp"));
    acHjaelp->setShortcut(QKeySequence(Qt::Key_F1));
    acHjaelp->setShortcutContext(Qt::WindowShortcut);
    addAction(acHjaelp);
    connect(acHjaelp, &QAction::triggered, this, [this] { acHjaelpExecute(); });
}

void TfrmQ27Dialog::KontrollerAdgang()
{
    if (!Klasse().HarAdgang())
        throw EIngenAdgang(QStringLiteral("Du har ikke adgang til dette billede"));
    FAdgangKontrolleret = true;
}

int TfrmQ27Dialog::exec()
{
    if (!FAdgangKontrolleret)
        KontrollerAdgang();
    // The dialog may be freed from inside its loop: the count is left alone then.
    const QPointer<TfrmQ27Dialog> selv(this);
    ++FLoekker;
    const auto ude = qScopeGuard([&selv] {
        if (selv)
            --selv->FLoekker;
    });
    // A key typed while the program was busy is no answer to a dialog the user has not seen yet.
    TKOVTasterEfterVisning::Hold(this, FSetMs);
    return TfrmQ27::exec();
}

void TfrmQ27Dialog::open()
{
    if (!FAdgangKontrolleret)
        KontrollerAdgang();
    TfrmQ27::open();
}

void TfrmQ27Dialog::setVisible(bool Visible)
{
    // A dialog made without Create is checked before it first appears.
    if (Visible && !FAdgangKontrolleret)
        KontrollerAdgang();
    // Loading comes first: it sets the product's font, which the size depends on. Loaded centred it
    // perhaps before its layout had given it its size: one that nobody has placed since is centred again at
    // the size it appears in.
    if (Visible && IsLoading())
        CompleteLoading();
    if (Visible && FCentreretPaa) {
        if (pos() == *FCentreretPaa) {
            if (!testAttribute(Qt::WA_Resized))
                adjustSize();
            CenterOnScreen();
        }
        FCentreretPaa.reset();
    }
    TfrmQ27::setVisible(Visible);
}

void TfrmQ27Dialog::reject()
{
    done(Q27ModalResult::mrCancel);
}

void TfrmQ27Dialog::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        Event->accept();
        reject();
        return;
    }
    TfrmQ27::keyPressEvent(Event);
}

void TfrmQ27Dialog::Loaded()
{
    TfrmQ27::Loaded();
    CenterOnScreen();
    if (!isVisible())
        FCentreretPaa = pos();
}

void TfrmQ27Dialog::acHjaelpExecute()
{
    if (IQ27System *system = Q27System())
        system->ShowFormHelp(this);
}
