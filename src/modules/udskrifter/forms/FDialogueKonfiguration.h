#pragma once

// The dialog "Dialogue Konfiguration": the design packages of the document-composition tool, one line per
// package file; "Deploy" sends every line with the content of its file, and the chosen lines go into
// service.

#include <functional>

#include <QString>

#include "controls/Q27Dialog.h"

class QMenu;
class QPushButton;
class TDialogueDeployStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmDialogueKonfiguration : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7140000;
    static constexpr int GridHelpContext = 7140110;
    static constexpr int KnapHelpContext = 7140120;
    static constexpr int Gennemfoert = 1901094;
    // The grid column whose cells open the file dialog.
    static constexpr int FindKolonne = 3;

    // Asks for a package file, starting in Mappe; empty for none. Replaceable for tests.
    using TFilVaelger = std::function<QString(QWidget *Ejer, const QString &Mappe)>;
    static void SetFilVaelger(TFilVaelger Vaelger);

    Q_INVOKABLE explicit TfrmDialogueKonfiguration(QWidget *Owner = nullptr);
    ~TfrmDialogueKonfiguration() override;

    void Laes();
    // The file chosen becomes the current line's, and its folder the start folder.
    void VaelgFil();
    void btnDeployClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Grid *grDialogueKonfiguration = nullptr;
    TKOVObjectController *pocDialogueKonfiguration = nullptr;
    TKOVEditSession *esDialogueKonfiguration = nullptr;
    QMenu *pmDialogueKonfiguration = nullptr;
    QPushButton *btnDeploy = nullptr;
    QPushButton *btnHjaelp = nullptr;
    QPushButton *btnLuk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    TDialogueDeployStateCO *AktuelPakke() const;

    QString FStartMappe;
};
