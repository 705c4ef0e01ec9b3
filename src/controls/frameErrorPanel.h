#pragma once

// The error panel: a frame that screens place along an edge to show errors, warnings and information
// as lines of text instead of message boxes. Each error becomes one line per carriage-return part of
// its text (every error of a multiple error in turn), once: an error already shown (same code, field,
// object and text) is not added again, and the newest error is scrolled into view. Kept errors survive
// clearing and are shown again after it. The panel tells the outermost product form how many lines it
// shows (message 0x4C7 with wParam 1241), so that the form can show or hide it.
//
// The panel keeps its own copy of every error it is given: the caller keeps, and frees, its own.
// Lines share the copy they came from, which goes with its last line.

#include <memory>
#include <vector>

#include "controls/Q27Frame.h"

class QTreeWidget;
class TKOVError;
class TQ27Panel;

class TfmErrorPanel : public TframeQ27
{
    Q_OBJECT

public:
    // Entry types.
    enum { tyFejl = 0, tyAdvarsel = 1, tyInformation = 2 };
    // wParam of the line-count notice (message 0x4C7) to the form.
    static constexpr int LinjeAntalNotits = 1241;
    static constexpr int PanelHelpContext = 40040000;

    explicit TfmErrorPanel(QWidget *Parent = nullptr);
    ~TfmErrorPanel() override;

    // The designed size: as wide as a screen, two lines high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // With Ryd the panel is cleared first (kept errors shown again); then the error's lines are added
    // and the form told the line count.
    void VisFejl(const TKOVError *Error, int Type, bool Ryd);
    // VisFejl, then VisPanel.
    void VisFejlOgPanel(const TKOVError *Error, int Type, bool Ryd);
    // VisFejlOgPanel of an error told once already, whose screen has been read again since: a text that the server
    // may have kept a change starts no reading again.
    void VisIgen(const TKOVError *Error);
    // Empties the list, keeps (a copy of) the error, or of each error of a multiple error, with the
    // given type among the kept errors (with RydFaste the earlier kept errors go first) and shows the
    // kept errors.
    void SaetFasteFejl(const TKOVError *Error, int Type, bool RydFaste);
    void VisFasteFejl();
    void Ryd(bool VisFaste);
    void RydFejl();
    void RydOgSkjul();
    void RydAlt();
    // Removes every line whose error has Code.
    void FjernFejl(int Code);
    // Removes every line whose error names the field PropertyName: the field was corrected.
    void FjernFeltFejl(const QString &PropertyName);
    // Keeps the lines of the first error of each distinct text.
    void FjernDubletter();
    bool HarFejlkode(int Code) const;
    bool FejlVises(int Code) const;
    bool HarLinier() const;
    int LinjeAntal() const;
    QString LinjeTekst(int Index) const;
    // The error of the line at Index.
    TKOVError *LinjeFejl(int Index) const;
    // The error of the line the user has marked; null when none. Valid while that line is shown.
    TKOVError *ValgtFejl() const;
    void VisPanel();
    void SkjulPanel();
    // Posts the line count to the outermost product form.
    void MeddelEjer();

    // An entry of type 0 (error) was added since the last clearing.
    bool HarFejl() const { return FHarFejl; }
    // Beep when lines are added; on by default.
    bool Bip() const { return FBip; }
    void SetBip(bool Value) { FBip = Value; }
    int FasteFejlAntal() const { return int(FFasteFejl.size()); }
    // The kept error at Index, 0 to FasteFejlAntal() - 1.
    const TKOVError *FastFejl(int Index) const { return FFasteFejl.at(std::size_t(Index)).get(); }

    TQ27Panel *panBottom = nullptr;
    QTreeWidget *listFejl = nullptr;

protected:
    // The beep of added lines.
    virtual void Beep();
    // The list's one column follows the list's width.
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void TilfoejFejllinier(const TKOVError *Error, int Type);
    void TilfoejFeltnavn(TKOVError *Error) const;
    void TilfoejLinie(const QString &Text, const std::shared_ptr<TKOVError> &Error);
    bool Vises(const TKOVError &Error) const;
    template<class TPredicate>
    void FjernLinier(TPredicate Fjern);
    void FjernLinie(int Index);
    void TomListe();

    bool FHarFejl = false;
    bool FBip = true;
    std::vector<std::unique_ptr<TKOVError>> FFasteFejl;
    // True while the kept errors are shown again after the panel was cleared: they are no new message.
    bool FViserFasteIgen = false;
    // The error of each line of listFejl, in line order.
    std::vector<std::shared_ptr<TKOVError>> FLinjeFejl;
};
