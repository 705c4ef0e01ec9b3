#pragma once

// Declares TfrmEnhedsKalkule, "Systemkalkule": the unit calculation that the server computes from a
// calculation definition for the chosen task's period, the model the national and property calculations
// descend from. Its lines are read-only; the criteria the definition offers adjust it, the comment is kept
// with the definition, and F7 and F8 step through all calculation definitions.

#include <QString>

#include "modules/budget/forms/kalkuler/FEnhedsKalkuleSuper.h"

class QCheckBox;
class QMenu;
class TEnhedsKalkuleStateCO;

class TfrmEnhedsKalkule : public TfrmEnhedsKalkuleSuper
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 130000;

    Q_INVOKABLE explicit TfrmEnhedsKalkule(QWidget *Owner = nullptr);
    ~TfrmEnhedsKalkule() override;

    // Shows the system calculation of the definition modally, owned by the main form.
    static void visSystemkalkule(const QString &KalkuleId);

    // What visSystemkalkule does before the modal showing.
    void Aabn(const QString &KalkuleId);
    TEnhedsKalkuleStateCO *Kalkule() const;
    const QString &KalkuleId() const { return FKalkuleId; }

    void indlaesKalkule() override;
    void indlaesMedKriterier() override;
    void cbKalkuledefClick();
    void mniVisMulighederClick() override;
    void mniVisAjourfoertClick();
    // Stores a changed comment; False (the error shown) when it is refused.
    bool gemKalkule();

    QCheckBox *cbKalkuledef = nullptr;
    QLabel *lbNavigerPeriode = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QMenu *pmLinier = nullptr;
    QAction *mniVisAjourfoert = nullptr;

protected:
    TKOVObjectList *hentNavigering() override;
    void hentKalkule() override;
    std::optional<THoved> Hoved() const override;
    void Udskriv(bool Preview) override;
    bool KanForlade() override { return gemKalkule(); }
    void SaetNavigering(int Index) override;
    void opdaterNavigering() override;
    void opdaterOverskrifter() override;

private:
    QString FKalkuleId;
    QString FGemtKommentar;
};
