// The program that makes the precompiled <QTest> the test programs of a
// folder share (tests/CMakeLists.txt). It does nothing.
int main()
{
    return 0;
}
