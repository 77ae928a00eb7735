#pragma once
// The tests of one area are one program. Each test class registers itself
// with KESTRIX_TEST_MAIN in place of QTEST_MAIN, and CTest runs one class per
// process: `tst_<area> ClassName [Qt Test options]`.
#include <QTest>

#include <functional>
#include <vector>

namespace TestMain {

// Work before the application object exists (environment, arguments for Qt).
using Prepare = std::function<void(std::vector<char *> &arguments)>;
using Run = std::function<int(int argc, char **argv)>;

bool Add(const char *className, Run run, Prepare prepare = {});

template <typename TestClass>
int RunClass(int argc, char **argv, const char *sourceFile)
{
    TestClass test;
    QTest::setMainSourcePath(sourceFile);
    return QTest::qExec(&test, argc, argv);
}

} // namespace TestMain

// Registers the class as QTEST_MAIN would run it: in an application with the
// widgets, at 96 DPI.
#define KESTRIX_TEST_MAIN(TestClass)                                                             \
    static const bool TestClass##Registered = TestMain::Add(                                     \
        #TestClass, [](int argc, char **argv) {                                                  \
            return TestMain::RunClass<TestClass>(argc, argv, __FILE__);                          \
        })

// The same with work done before the application is made.
#define KESTRIX_TEST_MAIN_PREPARED(TestClass, prepare)                                           \
    static const bool TestClass##Registered = TestMain::Add(                                     \
        #TestClass,                                                                              \
        [](int argc, char **argv) {                                                              \
            return TestMain::RunClass<TestClass>(argc, argv, __FILE__);                          \
        },                                                                                       \
        prepare)
