#pragma once

// The base of every modal dialog of the product: a product form with a fixed border, centred on the
// screen, with the help action on F1 and Escape as Cancel, that refuses to open for a user without
// access to its class.

#include <memory>
#include <optional>
#include <utility>

#include <QPoint>

#include "controls/Q27Form.h"
#include "kovtools/KOVTasterEfterVisning.h"
#include "platform/Exception.h"

class QAction;
class QActionGroup;

// The modal results that product dialogs end with and their callers compare.
namespace Q27ModalResult {
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
} // namespace Q27ModalResult

// Raised when a dialog is opened by a user whose type its access levels do not admit.
class EIngenAdgang : public Exception
{
    Q27_EXCEPTION_CLASS(EIngenAdgang)
public:
    using Exception::Exception;
};

class TfrmQ27Dialog : public TfrmQ27
{
    Q_OBJECT

public:
    explicit TfrmQ27Dialog(QWidget *Owner = nullptr, Qt::WindowFlags Flags = DialogFlags());

    static Qt::WindowFlags DialogFlags();

    // Creates a dialog of class F and checks the user's access to F; without access the dialog is
    // destroyed again and EIngenAdgang raised. Dialogs are created this way; one created otherwise
    // makes the check when it is first shown.
    template<class F, class... TArgs>
    static F *Create(TArgs &&...Args)
    {
        std::unique_ptr<F> dialog(new F(std::forward<TArgs>(Args)...));
        dialog->KontrollerAdgang();
        return dialog.release();
    }

    // Raises EIngenAdgang when the logged-on user has no access to the dialog's class.
    void KontrollerAdgang();

    int exec() override;
    // The dialog is a notice, which takes a key only once it has been seen (TKOVTasterEfterVisning::kSetMs).
    void SomBesked() { FSetMs = TKOVTasterEfterVisning::kSetMs; }
    // Whether exec runs, also while a later dialog's loop runs above it.
    bool KoererLoekke() const { return FLoekker > 0; }
    void open() override;
    void setVisible(bool Visible) override;
    // Cancel: closes with mrCancel. A dialog whose cancel does more (a grid's cell edit thrown away, a
    // row stored first) overrides it; one that gives Escape another meaning takes the key in FormKeyDown.
    void reject() override;

    QActionGroup *acMain = nullptr;
    QAction *acHjaelp = nullptr;

protected:
    void Loaded() override;
    // Escape that no control used (an unchanged field, a grid that does not edit) is Cancel.
    void keyPressEvent(QKeyEvent *Event) override;
    // Shows the help of the dialog through the system object.
    virtual void acHjaelpExecute();

private:
    bool FAdgangKontrolleret = false;
    int FLoekker = 0;
    // How long the dialog is on the screen before it takes a key.
    int FSetMs = 0;
    // Where Loaded centred the dialog, until it is first shown.
    std::optional<QPoint> FCentreretPaa;
};
