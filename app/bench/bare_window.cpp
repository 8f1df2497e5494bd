// The plain alternative of the start-up benchmark: a Qt program with nothing but
// a main window, which ends the moment its window is first painted.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <unistd.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1000, 650);
    window.show();
    QTimer::singleShot(0, [&window] {
        window.repaint();
        _exit(0);
    });
    return app.exec();
}
