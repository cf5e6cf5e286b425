#pragma once

#include <QScopedValueRollback>

namespace kit {

// While a throw, a move or an animation is being settled, input that would start another
// one is ignored: every input handler starts with `if (busy.active()) return;`.
// Queuing the input instead (ExcludeUserInputEvents) would replay it afterwards.
class BusyGuard {
  public:
    bool active() const { return busy_; }
    [[nodiscard]] QScopedValueRollback<bool> hold() {
        return QScopedValueRollback<bool>(busy_, true);
    }

  private:
    bool busy_ = false;
};

}  // namespace kit
