#pragma once

#include "RecordingPlatform.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the recording seam installed before any test runs.
// Widgets are built on the offscreen platform; the test registration sets it.
#define DOODLE_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setQuitOnLastWindowClosed(false);                                                      \
        setPlatform(&testPlatform());                                                              \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
