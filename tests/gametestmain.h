#pragma once

#include "application.h"
#include "privatehome.h"

#include <QTest>

// A test's main() that runs under the game's own application object, so that
// an error escaping an event handler is shown in the game's error box, as in
// the real program; with best scores of its own, which start empty.
#define ZEMBLIKI_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        const TPrivateHome home;                                                                                       \
        TGameApplication application(argc, argv);                                                                      \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
