#pragma once

// Declares TfrmRichTextEditDialog2, the "RTF Editor": a remark text held as rich text edited with fonts,
// sizes, bold, italic, underline, alignment and bullets, loaded from and saved to RTF files or edited in
// the desktop's own editor for RTF files. An instance that is never shown also turns remark texts into
// pictures for the remarks preview.

#include <functional>

#include <QColor>
#include <QImage>
#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTextCharFormat;
class QTextEdit;
class QToolBar;
class TfmErrorPanel;

class TfrmRichTextEditDialog2 : public TfrmQ27Dialog
{
    Q_OBJECT
    Q_PROPERTY(QString RichText READ RichText)

public:
    // Pictures of remark texts are this wide; a text higher than MaksBilledHoejde gives a picture of
    // ForHoejtBillede pixels.
    static constexpr int BilledBredde = 635;
    static constexpr int MaksBilledHoejde = 2900;
    static constexpr int ForHoejtBillede = 17;

    Q_INVOKABLE explicit TfrmRichTextEditDialog2(QWidget *Owner = nullptr);
    ~TfrmRichTextEditDialog2() override;

    // Shows Tekst (an RTF text) under "RTF Editor [Titel]", editable or read-only. True when closed
    // with "&Gem": Tekst then holds the plain text and RtfTekst the rich text; otherwise both stay.
    static bool EditRtf(QWidget *Owner, const QString &Titel, QString &Tekst, QString &RtfTekst, bool Redigerbar);

    // The text laid out BilledBredde pixels wide on Baggrund, 32 bits per pixel, as high as it needs, in
    // the editor's default font. A class function: a hidden editor would take the errors that the
    // system object routes to the newest form.
    static QImage RenderRtfToBitmap(const QString &RtfTekst, const QColor &Baggrund);
    // RTF text as remarks store it: no line breaks (after or before a group's end they go, elsewhere
    // they become one blank).
    static QString UdenLinieskift(QString RtfTekst);
    // The height of a picture for a text laid out Hoejde pixels high.
    static int BilledHoejde(int Hoejde);

    // How the outside editor is started on a file; replaceable for tests (empty: the desktop's default).
    using TAabner = std::function<void(const QString &Fil)>;
    static void SetEksternAabner(TAabner Aabner);

    QString RichText() const;
    void Indlaes(const QString &RtfTekst);
    void SetRedigerbar(bool Redigerbar);
    // Writes RichText with the page margins to the file; a failure raises the system's error text.
    void SaveRtfToFile(const QString &Fil) const;

    void OpenButtonClick();
    void SaveButtonClick();
    void ExportButtonClick();

    QMenuBar *mnMain = nullptr;
    QAction *mniFiler = nullptr;
    QAction *mniRediger = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKlip = nullptr;
    QAction *mniKopier = nullptr;
    QAction *mniSaetInd = nullptr;
    QAction *mniFont = nullptr;
    QAction *mniHjaelpMenu = nullptr;
    QAction *mniHjaelp = nullptr;
    QAction *mniOm = nullptr;

    QToolBar *tlbFunktioner = nullptr;
    QAction *OpenButton = nullptr;
    QAction *SaveButton = nullptr;
    QAction *ExportButton = nullptr;
    QAction *acKlip = nullptr;
    QAction *acKopier = nullptr;
    QAction *acSaetInd = nullptr;
    QAction *acFortryd = nullptr;
    QAction *BoldButton = nullptr;
    QAction *ItalicButton = nullptr;
    QAction *UnderlineButton = nullptr;
    QAction *tbFont = nullptr;
    QActionGroup *grJustering = nullptr;
    QAction *LeftAlign = nullptr;
    QAction *CenterAlign = nullptr;
    QAction *RightAlign = nullptr;
    QAction *BulletsButton = nullptr;

    QComboBox *FontName = nullptr;
    QSpinBox *FontSize = nullptr;
    QFrame *pnlBaggrund = nullptr;
    QFrame *sbPage = nullptr;
    QTextEdit *reEditor = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *lblPosition = nullptr;
    QLabel *lblAendret = nullptr;
    QLabel *lblTom = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnLuk = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void OpretMenuer();
    void OpretVaerktoej();
    void LoadFontNames();
    // Sets the tool bar and the font row from the marked text.
    void OpdaterVaerktoej();
    void OpdaterHandlinger();
    void ShowCaretPosition();
    void ShowModified();
    void SetEditMargins();
    void Stil(const std::function<void(QTextCharFormat &)> &Aendring);
    void AlignButtonClick(QAction *Knap);
    void BulletsButtonClick(bool Til);
    void VaelgFont();

    bool FRedigerbar = true;
    bool FOpdaterer = false;
};
