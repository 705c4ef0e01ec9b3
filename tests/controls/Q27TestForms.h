#pragma once

// Product form classes of the controls tests, with the access levels their sources register.

#include "controls/Q27Dialog.h"
#include "controls/Q27Form.h"

// 90/90
class TfrmAdgang9090 : public TfrmQ27
{
    Q_OBJECT
public:
    using TfrmQ27::TfrmQ27;
};

// 98/12
class TfrmAdgang9812 : public TfrmQ27
{
    Q_OBJECT
public:
    using TfrmQ27::TfrmQ27;
};

// No registration of its own: the parent's 90/90.
class TfrmAdgangArvet : public TfrmAdgang9090
{
    Q_OBJECT
public:
    using TfrmAdgang9090::TfrmAdgang9090;
};

// Its own 30/21 below a registered parent.
class TfrmAdgangEgen : public TfrmAdgang9090
{
    Q_OBJECT
public:
    using TfrmAdgang9090::TfrmAdgang9090;
};

// No registration anywhere in its chain.
class TfrmUdenAdgang : public TfrmQ27
{
    Q_OBJECT
public:
    using TfrmQ27::TfrmQ27;
};

// 30/30, and admits user type 70 besides.
class TfrmAdgang70 : public TfrmQ27
{
    Q_OBJECT
public:
    using TfrmQ27::TfrmQ27;
    static bool HarAdgang(TfrmQ27Class Self);
};

// Below TfrmAdgang70 without an override of its own: the parent's rule holds.
class TfrmAdgang70Arvet : public TfrmAdgang70
{
    Q_OBJECT
public:
    using TfrmAdgang70::TfrmAdgang70;
};

// Dialogs: 12/12 and none.
class TdlgAdgang1212 : public TfrmQ27Dialog
{
    Q_OBJECT
public:
    using TfrmQ27Dialog::TfrmQ27Dialog;
};

class TdlgUdenAdgang : public TfrmQ27Dialog
{
    Q_OBJECT
public:
    using TfrmQ27Dialog::TfrmQ27Dialog;
};
