#pragma once

// An error that stands for a list of errors, such as the server's multiple error: the error panel
// shows each of its errors in turn. The multiple-error class implements this beside TKOVError.

class TKOVError;

class IQ27ErrorList
{
public:
    virtual ~IQ27ErrorList() = default;
    virtual int Count() const = 0;
    virtual TKOVError *GetError(int Index) const = 0;
};
