#pragma once

// Declares TfrmRichTextEditDialog, the rich-text editor that shows a text with a formatting tool bar and a
// status bar and hands it back as plain text and as RTF. Viewers open it read-only and ignore the result;
// editors keep it.

#include "controls/Q27Dialog.h"

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QSpinBox;
class QStatusBar;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class TQ27Button;
class TQ27MainMenu;
class TfmErrorPanel;

class TfrmRichTextEditDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmRichTextEditDialog(QWidget *Owner = nullptr);
    ~TfrmRichTextEditDialog() override;

    // Shows Tekst (RTF or plain) under the caption. With OK Tekst becomes the plain text, RichTekst the RTF,
    // and the answer is True; otherwise both stay as they were.
    static bool RedigerTekst(const QString &Caption, QString &Tekst, QString &RichTekst, bool Redigerbar);

    QString GetRichText() const;
    void LaesTekst(const QString &Tekst);
    // Read-only: the tool bar, the editor and the edit menu are off; the text can only be read.
    void SetRedigerbar(bool Value);
    bool Redigerbar() const { return FRedigerbar; }
    void btnOKClick();

    QToolBar *tbFormat;
    QComboBox *cbFontNavn;
    QSpinBox *edFontStr;
    QAction *tbFed;
    QAction *tbKursiv;
    QAction *tbUnderstreg;
    QAction *tbVenstre;
    QAction *tbCenter;
    QAction *tbHoejre;
    QAction *tbPunkter;
    QTextEdit *reEditor;
    TfmErrorPanel *fmErrorPanel;
    TQ27Button *btnOK;
    TQ27Button *btnAnnuller;
    QStatusBar *sbStatus;
    QLabel *lbLinie;
    QLabel *lbAendret;
    TQ27MainMenu *mnMain;
    QMenu *mniRediger;
    QAction *mniAfslut;
    QAction *mniHjaelpEditor;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpbygMenu();
    void OpbygVaerktoejer();
    void Formater(const QTextCharFormat &Format);
    void OpdaterVaerktoejer();
    void TekstAendret();
    // True when a character of the first line is larger than 12 points.
    bool ForStorSkrift() const;

    bool FRedigerbar = true;
    bool FAdvaret = false;
    bool FOpdaterer = false;
};
