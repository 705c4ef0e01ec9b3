#pragma once

// The module window "Flyt, Kopi og nedlæg ejendomme": the current district's orders to move a property to
// another number, copy it to another number or close it, carried out by a server run.

#include "modules/hovedmodul/forms/ejendomme/FlytEjendomSkaerme.h"

class TfrmFlytNedlaegEjendom : public TfrmFlytEjendomOrdrer
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 23014100;

    Q_INVOKABLE explicit TfrmFlytNedlaegEjendom(QWidget *Owner = nullptr);
    ~TfrmFlytNedlaegEjendom() override;

protected:
    void FormShow() override;
    TKOVForretningsKlasse *NyOrdre() override;
    TKOVObjectList *HentOrdrer() override;
    void GemOrdre(TKOVForretningsKlasse *Ordre) override;
    bool SletOrdre(TKOVForretningsKlasse *Ordre) override;
    bool StartKoersel() override;
    void VisKvitteringer() override;
    bool ErOrdre(const TKOVForretningsKlasse *Obj) const override;
    bool HarRet() const override;
};
