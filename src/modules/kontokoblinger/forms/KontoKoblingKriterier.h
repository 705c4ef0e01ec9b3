#pragma once

// Declares TDialogKriterieController, ERangeError, EQ27ServerFejl, the account-link levels
// (KontoKoblingNiveau), the criteria TKontoKoblingKriterier and the menus TKontoKoblingMenuer that the
// overview of links and the link editor share, and the save of a link they share.
//
// Account links live at three levels: 0 national ("L"), 1 district ("K") and 2 property ("E"). Every
// call of the account-links facade passes the district and system number of its level: -1 and -1 at
// national level, the current district and -1 at district level, the current district and the current
// member's system number at property level.

#include <functional>
#include <memory>

#include <QChar>
#include <QPointer>

#include "platform/Exception.h"

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class QString;
class QWidget;
class TKOVError;
class TKOVForretningsKlasse;
class TKontokoblingStateCO;
class TfrmQ27;

// A save or delete the server refused, raised by grid controllers in place of EKOVSaveException: a copy
// of the error and the object (not counted) whose save or delete failed.
class EQ27ServerFejl : public Exception
{
    Q27_EXCEPTION_CLASS(EQ27ServerFejl)
public:
    EQ27ServerFejl(const TKOVError *Fejl, TKOVForretningsKlasse *Obj);

    const TKOVError *Fejl() const { return FFejl.get(); }
    TKOVForretningsKlasse *Object() const { return FObject; }

private:
    std::shared_ptr<TKOVError> FFejl;
    TKOVForretningsKlasse *FObject;
};

// The criteria of a dialog: its owner control, and the callback that runs when a criterion is set.
class TDialogKriterieController
{
public:
    using TAendret = std::function<void()>;

    TDialogKriterieController(QWidget *Ejer, TAendret Aendret);
    virtual ~TDialogKriterieController();
    TDialogKriterieController(const TDialogKriterieController &) = delete;
    TDialogKriterieController &operator=(const TDialogKriterieController &) = delete;

    QWidget *Ejer() const { return FEjer; }

protected:
    void Aendret() const;

private:
    QPointer<QWidget> FEjer;
    TAendret FAendret;
};

namespace KontoKoblingNiveau {

constexpr int Land = 0;
constexpr int Kreds = 1;
constexpr int Ejendom = 2;

// "L", "K" or "E"; "*" for any other number.
QChar Bogstav(int Niveau);
// The code of the level above: "K" above the property, "L" above the district and the nation.
QChar OvenliggendeBogstav(int Niveau);
// The number of a level code; -1 for any other code.
int AfBogstav(QChar Bogstav);
// Raises ERangeError "AktueltNiveau har fået en umulig værdi (%d)" for a number that is no level.
void Kontroller(int Niveau);
// The district and system number that the facade's calls pass at the level.
int KredsNummer(int Niveau);
int SystemNummer(int Niveau);
// Whether the logged-on user may change links at the level in the current district.
bool HarOpdateringsret(int Niveau);

} // namespace KontoKoblingNiveau

// The level of a dialog on account links, with the district and system number its calls pass, and the
// active-only flag. Setting the flag runs the callback.
class TKontoKoblingKriterier : public TDialogKriterieController
{
public:
    using TDialogKriterieController::TDialogKriterieController;

    void SetKunAktive(bool Value);

    int AktueltNiveau() const { return FAktueltNiveau; }
    int KredsNummer() const { return FKredsNummer; }
    int SystemNummer() const { return FSystemNummer; }
    bool KunAktive() const { return FKunAktive; }
    QChar NiveauBogstav() const;
    QChar OvenliggendeNiveauBogstav() const;

protected:
    // The level with its district and system number; ERangeError for a number that is no level.
    void SaetNiveau(int Niveau);
    // The level alone.
    void SaetNiveauNummer(int Niveau) { FAktueltNiveau = Niveau; }
    void SaetKunAktive(bool Value) { FKunAktive = Value; }

private:
    int FAktueltNiveau = KontoKoblingNiveau::Land;
    int FKredsNummer = -1;
    int FSystemNummer = -1;
    bool FKunAktive = true;
};

// Saves the link at the level of Kriterier; a new link whose answer was lost is looked for by its account, name
// and period before the save goes again, which would store a second link under the next running number.
void GemKobling(TKontokoblingStateCO *Kobling, const TKontoKoblingKriterier &Kriterier);

// The menus of the account-link dialogs: menus made and named in one way, and "&Opsætning" and
// "&Hjælp", whose items run the main window's handlers and the help.
class TKontoKoblingMenuer
{
public:
    TKontoKoblingMenuer(TfrmQ27 *Form, QMenuBar *Bar);

    QMenu *Menu(const char *Navn, const QString &Caption) const;
    // The two last menus; HelpContext is that of "H&jælp til Kontokoblinger".
    void OpsaetningOgHjaelp(int HelpContext) const;

private:
    TfrmQ27 *FForm;
    QMenuBar *FBar;
};
