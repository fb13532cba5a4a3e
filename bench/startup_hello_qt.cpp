// The reference for the start-up measurement: a bare Qt Widgets program showing one window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Hello"));
    window.resize(320, 480);
    window.show();
    return app.exec();
}
