#pragma once

// The dialog "Supplerende tekster": the supplementary text lines of one account at one level, nine of
// them shown. The account's own lines change only when the save succeeds: the dialog edits a copy.

#include <QChar>
#include <QStringList>

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKontoStateCO;
class TQ27Grid;
class TQ27GroupBox;
class TQ27ObjectEdit;
class TQ27ObjectKontoNrEdit;
class TfmErrorPanel;

class TdlgSupplerendeTekster : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51030000;
    static constexpr int AntalLinier = 9;

    Q_INVOKABLE explicit TdlgSupplerendeTekster(QWidget *Owner = nullptr);
    ~TdlgSupplerendeTekster() override;

    // Edits Konto's lines at Niveau ('L', 'K', 'E') in a dialog owned by Ejer, the chart-of-accounts
    // frame whose account grid "grKonti" shows the lines as rows. Answers 1 when the texts were saved.
    static int Rediger(QWidget *Ejer, TKontoStateCO *Konto, QChar Niveau);

    void SetNiveau(QChar Niveau) { FNiveau = Niveau; }
    // Konto is not counted; it outlives the dialog.
    void SetKonto(TKontoStateCO *Konto);
    // The lines as the dialog holds them: the account's, padded to nine.
    const QStringList &Linier() const { return FLinier; }
    bool Aendret() const { return FAendret; }

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27GroupBox *gbKonto = nullptr;
    TQ27ObjectKontoNrEdit *edKontonr = nullptr;
    TQ27ObjectEdit *edtekstKontoplan = nullptr;
    TQ27GroupBox *gbSupplerendeTekster = nullptr;
    TQ27Grid *grSupplerendeTekster = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVObjectController *pocKonto = nullptr;
    TKOVObjectController *pocSupplerendeTekst = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void OpretKolonner();
    void pbLukClick();
    // Saves the lines through the account; false (the account as it was) when the server refused.
    bool Gem();
    // The frame's account grid; null without one.
    TQ27Grid *FrameGrid() const;

    TKontoStateCO *FKonto = nullptr;
    QChar FNiveau;
    QStringList FLinier;
    bool FAendret = false;
};
