// For the start-up benchmark only: once the first window has painted its first frame, prints
// "first-frame-us <microseconds since the Unix epoch>" and ends the program with status 0.
// A paint event starts a repaint of the window; the zero timer fires after that whole repaint
// and its flush to the screen, so the time stamp is that of a frame the user could see.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>

class FirstFrameProbe : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            seen = true;
            QTimer::singleShot(0, [] {
                using namespace std::chrono;
                const auto now =
                    duration_cast<microseconds>(system_clock::now().time_since_epoch());
                std::printf("first-frame-us %lld\n", static_cast<long long>(now.count()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen = false;
};
