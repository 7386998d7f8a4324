#pragma once

// What the framework's tests share: a real application object, and a watcher that
// reads and closes the modal error box that a failing handler raises.

#include "framework/qt/Native.h"
#include "framework/qt/TApplication.h"

#include <QMessageBox>
#include <QtTest>

#include <vector>

// Like QTEST_MAIN, but with the framework's application object, which its forms,
// its dispatch and its error box need.
#define BUKVOLAZ_APPLICATION_TEST_MAIN(TestClass)                                                  \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        TApplication application(argc, argv);                                                      \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// Records every error box that comes up while it lives, pressing OK on each.
class ErrorBoxWatcher
{
public:
    struct Box {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    ErrorBoxWatcher()
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start();
    }

    std::vector<Box> boxes;

private:
    QTimer poll_;
};
