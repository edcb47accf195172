#pragma once

#include "RecordingPlatform.h"

#include <QApplication>
#include <QTest>

// Runs the tests of `Test` on an application object of class `Application`
// with the recording seam installed before any test runs. Widgets are built
// on the offscreen platform; the test registration sets it.
template <class Application, class Test> int runDoodleTests(int argc, char** argv)
{
    Application app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    setPlatform(&testPlatform());
    Test tests;
    return QTest::qExec(&tests, argc, argv);
}

// Like QTEST_MAIN, with the recording seam.
#define DOODLE_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return runDoodleTests<QApplication, TestClass>(argc, argv);                                          \
    }

// The same on the program's own application object.
#define DOODLE_TEST_MAIN_ON(ApplicationClass, TestClass)                                                     \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return runDoodleTests<ApplicationClass, TestClass>(argc, argv);                                      \
    }
