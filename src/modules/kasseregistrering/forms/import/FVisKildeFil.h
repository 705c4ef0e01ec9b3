#pragma once

// The dialog "Ret kildefil": an import file in a text editor, where the user corrects it and saves it
// back in the encoding it was read in. "Fortryd" reads the file again from disk.

#include <QString>

#include "controls/Q27Dialog.h"
#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TQ27Memo;
class TfmErrorPanel;

class TfrmVisKildeFil : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51140000;

    Q_INVOKABLE explicit TfrmVisKildeFil(QWidget *Owner = nullptr);
    ~TfrmVisKildeFil() override;

    // Shows the file with the caret on line Linie (from 0); True when the user saved it.
    static bool RetKildefil(QWidget *Owner, const QString &Sti, int Linie);

    // Loads the file and notes the line to show once the dialog is up.
    void AabnFil(const QString &Sti, int Linie);
    // Reads the file from disk again and keeps the caret on its line.
    void Fortryd();
    // Writes the text back; a refusal or failure stays in the panel and keeps the dialog open.
    void Gem();
    bool Gemt() const { return FGemt; }
    QString Sti() const { return FSti; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmKildeFil = nullptr;
    QToolBar *tbKildeFil = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *pmiFortryd = nullptr;
    QAction *tbFortryd = nullptr;
    QAction *mniGenerelt = nullptr;
    QAction *mniOverspringKasseregistrering = nullptr;
    QAction *mniOverspringFakturering = nullptr;
    QAction *mniContextHelp = nullptr;
    QAction *mniFormHjaelp = nullptr;
    QAction *mniOm = nullptr;
    QMenu *pmKildeFil = nullptr;
    TQ27Memo *memoKildeFil = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnAnnuller = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpretMenuer();
    void LaesFil();
    void GaaTilLinie(int Linie);

    QString FSti;
    int FLinie = 0;
    bool FGemt = false;
    bool FVist = false;
    // The file was read whole, in this encoding.
    bool FLaest = false;
    TTekstKodning FKodning = TTekstKodning::Ansi;
};
