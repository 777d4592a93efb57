#pragma once

#include <QTest>

// QVERIFY2 for a check made at every pixel of a picture: the message, which
// says where, is put together only when the check fails. QVERIFY2 builds it
// every time, and a string for each of a window's million pixels costs
// seconds, and far more under the sanitizers.
#define VERIFY_AT(statement, where)                                                                                    \
    do {                                                                                                               \
        if (!(statement))                                                                                              \
            QVERIFY2(statement, qPrintable(where));                                                                    \
    } while (false)
