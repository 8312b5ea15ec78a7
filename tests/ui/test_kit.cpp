#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// What the window system delivers for a double click.
static void doubleClick(QWidget* w) {
    const QPointF at(5, 5);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
}

class TestKit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("rounds down") << 22 << 1;
        QTest::newRow("rounds up") << 23 << 2;
        QTest::newRow("icon") << 630 << 42;
        QTest::newRow("menu width") << 15630 << 1042;
        QTest::newRow("negative") << -30 << -2;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Twips::px(twips), pixels);
    }

    void arialResolvesToAnInstalledFont() {
        // Without a matching font Qt draws empty boxes and says nothing.
        QFont arial(QStringLiteral("Arial"));
        QCOMPARE(QFontInfo(arial).family(), QStringLiteral("Liberation Sans"));
    }

    void enterPressesTheDefaultButtonWhileEnabledAndShown() {
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        auto* answer = new QLineEdit(&form);
        auto* judge = new QPushButton(QStringLiteral("Juist ?"), &form);
        auto* cover = new QPushButton(QStringLiteral("Volgende"), &form); // lies on top of it
        cover->setGeometry(judge->geometry());
        form.setDefaultButton(judge);
        form.show();
        answer->setFocus();
        QSignalSpy clicks(judge, &QPushButton::clicked);

        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(clicks.size(), 1);
        QTest::keyClick(answer, Qt::Key_Enter);
        QCOMPARE(clicks.size(), 2);
        judge->setEnabled(false);
        QTest::keyClick(answer, Qt::Key_Return);
        judge->setEnabled(true);
        judge->hide();
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(clicks.size(), 2);
    }

    void theWindowSystemCannotCloseAScreen() {
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        form.show();
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
    }

    void clicksAndDoubleClicks() {
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        auto* plain = new ImageControl(&form, QStringLiteral("imgPlain"));
        auto* both = new ImageControl(&form, QStringLiteral("imgBoth"));
        plain->setGeometry(0, 0, 40, 40);
        both->setGeometry(50, 0, 40, 40);
        form.show();
        QSignalSpy plainClicks(plain, &ImageControl::Click);
        QSignalSpy bothClicks(both, &ImageControl::Click);
        QStringList order;
        connect(both, &ImageControl::Click, this, [&] { order << "Click"; });
        connect(both, &ImageControl::DblClick, this, [&] { order << "DblClick"; });

        // Without a double-click listener a double click is two clicks.
        doubleClick(plain);
        QCOMPARE(plainClicks.size(), 2);

        // With one, it is a click and then a double click, and no second click.
        doubleClick(both);
        QCOMPARE(order, (QStringList{"Click", "DblClick"}));

        // Released outside the control: no click.
        QTest::mousePress(plain, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(plain, Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(plainClicks.size(), 2);
    }
};

QTEST_MAIN(TestKit)
#include "test_kit.moc"
