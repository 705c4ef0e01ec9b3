#pragma once

// The base of every statement picture: a module window of the main window that keeps the statement marked
// in use on the server while any picture is open.

#include <array>
#include <memory>

#include <QString>

#include "controls/Q27Form.h"

class QWidget;
class TMultiError;
class TfmErrorPanel;

class TfrmOpgorelseBilledeSuper : public TfrmQ27
{
    Q_OBJECT

public:
    // The first picture alive marks the statement of the task period in use on the server.
    explicit TfrmOpgorelseBilledeSuper(QWidget *Owner = nullptr);
    // The last picture to go clears the mark.
    ~TfrmOpgorelseBilledeSuper() override;

    // An offset of the help-context table that leaves its part alone.
    static constexpr int kIkkeBrugt = 2147483647;

    // The picture code of a picture form class: its class information "BilledKode", which every concrete
    // picture declares (Q_CLASSINFO("BilledKode", "FI")); empty for a class without.
    static QString BilledKode(TfrmQ27Class Klasse);
    QString BilledKode() const { return BilledKode(Klasse()); }
    // The form's error panel.
    virtual TfmErrorPanel *FejlPanel() = 0;
    // The help contexts of the picture's code: Base for the form and Base plus each offset for its parts
    // (primary accounts, supplementary information, notes, control outcomes, linked accounts, linked
    // supplementary information); an offset of kIkkeBrugt leaves its part alone. Account-based pictures
    // take them; the base does nothing.
    virtual void SaetHjaelpKontekster(int Base, const std::array<int, 6> &Offsets);

    // False when the server refused to activate the picture; its "N&æste" then stays disabled.
    bool BilledeAktiveret() const { return FBilledeAktiveret; }
    void SetBilledeAktiveret(bool Value) { FBilledeAktiveret = Value; }

    // The statement picture forms alive.
    static int AabneBilleder();
    // A session made anew holds no mark: while a picture is open the statement is marked in use in it again.
    // Raises what the call raises.
    static void MarkerIBrugIgen();

    // A Yes/No question of the error text of Kode titled "Bekræft", after a beep; true for Yes.
    static bool BekraeftKode(int Kode, QWidget *Kontrol);

    // How "Sl&et alt" or "Fortr&yd beregning" ended on the server.
    enum class TIndholdUdfald { Udfoert, Afvist, Fejlet };
    // Deletes the picture's content (Slet) or undoes its calculation: the call, then again with the
    // confirmation weight while the server asks and the user says yes. An error goes to Panel (Fejlet);
    // a declined question ends as Afvist. The server's messages of the last call land in Meddelelser.
    static TIndholdUdfald SletEllerFortrydIndhold(
        const QString &Kode, bool Slet, TfmErrorPanel *Panel, std::unique_ptr<TMultiError> &Meddelelser);

private:
    // Tells the server whether the statement of the task period is open in a picture.
    static void MarkerIBrug(bool IBrug);

    bool FBilledeAktiveret = true;
};
