#pragma once
// Drives modal windows and message boxes from inside their own event loop.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace testmodal {

// Polls until a modal widget is up, hands it to `act`, and stops. The
// QObject guard keeps the timer from outliving the test.
inline void whenModalAppears(QObject *guard, std::function<void(QWidget *)> act)
{
    auto *timer = new QTimer(guard);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, guard, [timer, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
        }
    });
    timer->start();
}

}  // namespace testmodal
