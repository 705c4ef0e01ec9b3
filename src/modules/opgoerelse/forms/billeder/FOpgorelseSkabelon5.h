#pragma once

// Template 5 of the account-based statement pictures: opening and closing amounts with the year's quantity
// and amount of the investment, resultat and intermediate-account pictures; every grid sortable, the
// control outcomes chosen first.

#include "modules/opgoerelse/forms/billeder/FSkabelonBillede.h"

class TfrmSkabelon5 : public TfrmSkabelonBillede
{
    Q_OBJECT

public:
    explicit TfrmSkabelon5(QWidget *Owner = nullptr);

    QRadioButton *StandardFane() override;
    std::unique_ptr<TSupplOplArbejdsblok> Arbejdsblok() const override;
};
