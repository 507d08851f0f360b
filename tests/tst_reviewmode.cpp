/*
 * Checks that the review option puts a window into review mode only when an argument matches it
 * exactly. In review mode the window shows without activation, has zero opacity and gains one
 * review child, which appears only after the event loop has run. Each data row starts this
 * executable again with --probe followed by the row's arguments. The probe prints four numbers,
 * and the test compares them with the row's expectation.
 */
#include "review/reviewcapture.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <cstdio>

// The review option is read from the process's own arguments, so each case
// runs this executable again as a probe with the arguments under test.
static int runProbe(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    setupReviewMode(&window);
    // Counts only the window's direct children that are reviews; deeper descendants are not
    // counted.
    auto reviews = [&window] {
        int n = 0;
        for (QObject *child : window.children())
            n += dynamic_cast<BrevantPreviewReview *>(child) != nullptr;
        return n;
    };
    // Taken before show and before any event processing; the test expects this count to be 0 in
    // every case.
    const int before = reviews();
    window.show();
    // Lets the event loop turn; with the option present, the test expects the review child to
    // exist only after this wait.
    QTest::qWait(100);
    // Prints one space-separated line: the attribute as 0 or 1, the opacity through %g (so 0.0 and
    // 1.0 print as "0" and "1"), then both counts.
    std::printf("%d %g %d %d\n", int(window.testAttribute(Qt::WA_ShowWithoutActivating)),
                window.windowOpacity(), before, reviews());
    return 0;
}

class tst_ReviewMode : public QObject
{
    Q_OBJECT

private slots:
    void option_data();
    void option();
};

void tst_ReviewMode::option_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("review");

    QTest::newRow("the option") << QStringList{QStringLiteral("--brevant-review")} << true;
    QTest::newRow("among others") << QStringList{QStringLiteral("x"), QStringLiteral("--brevant-review"),
                                                 QStringLiteral("y")} << true;
    // From here on, each row checks that anything other than the exact, case-sensitive spelling
    // without a value leaves review mode off.
    QTest::newRow("no arguments") << QStringList() << false;
    QTest::newRow("with a value") << QStringList{QStringLiteral("--brevant-review=1")} << false;
    QTest::newRow("letter case") << QStringList{QStringLiteral("--Brevant-Review")} << false;
    QTest::newRow("shorter") << QStringList{QStringLiteral("--brevant-revie")} << false;
    QTest::newRow("leading space") << QStringList{QStringLiteral(" --brevant-review")} << false;
    QTest::newRow("single dash") << QStringList{QStringLiteral("-brevant-review")} << false;
}

void tst_ReviewMode::option()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, review);

    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The probe's review output goes into a temporary directory, which is removed when out goes
    // out of scope.
    env.insert(QStringLiteral("BREVANT_REVIEW_OUTPUT"), out.path());
    // The offscreen platform lets the probe create and show a window without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--probe")} + arguments);
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);

    // trimmed drops the trailing newline, so the split yields exactly the four printed fields.
    const QStringList fields = QString::fromLatin1(probe.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields.at(0), review ? QStringLiteral("1") : QStringLiteral("0"));   // shown without activation
    QCOMPARE(fields.at(1), review ? QStringLiteral("0") : QStringLiteral("1"));   // opacity
    QCOMPARE(fields.at(2), QStringLiteral("0"));                                  // not before the event loop turns
    QCOMPARE(fields.at(3), review ? QStringLiteral("1") : QStringLiteral("0"));   // one review, the window's child
}

int main(int argc, char **argv)
{
    // The probe is chosen only when --probe is the first argument, so the child never runs the
    // test cases and never starts another probe.
    if (argc >= 2 && qstrcmp(argv[1], "--probe") == 0)
        return runProbe(argc, argv);
    QApplication app(argc, argv);
    tst_ReviewMode test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reviewmode.moc"
