#pragma once

#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

namespace framework {

// A cell or small widget of a screen that binds its class's Children() table once, on first use:
// when it is created, or earlier when a list owner fills it straight after making it. Every
// setter calls BindOnce(); wiring beyond the table goes in OnBound.
template <class Derived>
class BoundCell : public MVC::BaseMono {
public:
    void OnCreated() override { BindOnce(); }

protected:
    void BindOnce() {
        if (bound_) return;
        bound_ = true;
        BindChildren(static_cast<Derived&>(*this), Derived::Children());
        OnBound();
    }
    // Runs once, right after the table is bound (the cell's own button, a listener).
    virtual void OnBound() {}

private:
    bool bound_ = false;
};

}  // namespace framework
