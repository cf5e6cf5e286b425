#pragma once

#include <QObject>
#include <QTimer>

class QApplication;

namespace kit {

// Text boxes stop blinking their caret after some seconds without input, as the desktop's do,
// so that a game nobody touches does not wake twice a second; the next key or click makes it
// blink again. The caret stays shown while it rests.
class CaretRest final : public QObject {
  public:
    explicit CaretRest(QApplication& app, int restMilliseconds = 10000);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void rest();

    QTimer timer_;
    int flashTime_;
    bool resting_ = false;
};

}  // namespace kit
