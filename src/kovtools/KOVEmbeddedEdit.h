#pragma once

// A masked edit that edits a typed value (date, time, CPR number, account number...): the text is
// stored into the value object on request and every change of the value object is shown at once.

#include <memory>

#include "kovtools/KOVMaskEdit.h"

class TKOVEmbeddedClass;

class TKOVEmbeddedEdit : public TKOVMaskEdit
{
    Q_OBJECT

public:
    explicit TKOVEmbeddedEdit(QWidget *Parent = nullptr);
    ~TKOVEmbeddedEdit() override;

    // Stores the text, then answers the value object (the edit keeps it). Raises what StoreText raises.
    virtual TKOVEmbeddedClass *CommittedValue();
    // True when the caret stands at the end of the mask and the masked text is neither empty nor
    // has a blank.
    virtual bool IsComplete();
    // The value object's AsString = the masked text.
    virtual void StoreText();
    // The masked text = the value object's AsString.
    virtual void ShowValue();

    // The value object as it stands, the text not stored.
    TKOVEmbeddedClass *GetEmbeddedObject() const { return FValue.get(); }
    // Frees the current value object and takes Value (owned from now on; null is ignored).
    void SetEmbeddedObject(TKOVEmbeddedClass *Value);

protected:
    // Runs when the value object reports a change (message 0x404): shows the value.
    virtual void ValueChanged();
    // The change event, then the auto-skip once the user has completed the value.
    void Change() override;

    bool event(QEvent *Event) override;

private:
    std::unique_ptr<TKOVEmbeddedClass> FValue;
};
