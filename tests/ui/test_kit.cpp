#include "platform/Paths.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/TextMeasure.h"
#include "ui/TextRooms.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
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

// A control of the kind a row names that shows file texts: a label (wrapping, on one line or
// framed), a button (wrapping or not) or an option.
static QWidget* makeControl(QWidget* parent, const QString& control, const QRect& place,
                            double points) {
    if (control.endsWith(QLatin1String("label"))) {
        QLabel* label = makeLabel(parent, QStringLiteral("lbl"), QString(), place, {points, true},
                                  {}, Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(control.startsWith(QLatin1String("wrapping")));
        if (control.startsWith(QLatin1String("framed")))
            label->setFrameShape(QFrame::Box);
        return label;
    }
    if (control == QLatin1String("wrapping button"))
        return makeWrappingButton(parent, QStringLiteral("cmd"), QString(), place, {points, true});
    if (control == QLatin1String("option"))
        return makeOption(parent, QStringLiteral("opt"), QString(), place, {points, true}, {});
    return makeButton(parent, QStringLiteral("cmd"), QString(), place, {points, true});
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

    // A framed label keeps its text half an "x" off the side it is aligned to: a text as wide as
    // the frame's inside is not whole there.
    void aFramedLabelsIndentIsNoRoom() {
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        QLabel* label = makeLabel(&form, QStringLiteral("lblDisplay"), QString(), {0, 0, 3000, 600},
                                  {18, true}, {}, Qt::AlignRight | Qt::AlignVCenter);
        label->setWordWrap(false);
        label->setFrameShape(QFrame::Box);
        const QFontMetrics metrics(label->font());
        QString text = QStringLiteral("-");
        while (metrics.horizontalAdvance(text + QLatin1Char('1')) <= label->contentsRect().width())
            text += QLatin1Char('1');
        label->setText(text);
        QVERIFY(!showsTextWhole(label));
        label->setFrameShape(QFrame::NoFrame);
        label->setGeometry(label->geometry().adjusted(0, 0, -2 * label->lineWidth(), 0));
        QVERIFY(showsTextWhole(label));
    }

    void fileTextsStepDownToThreeQuarters_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("points");
        for (const char* control : {"wrapping label", "one-line label", "framed label", "button",
                                    "wrapping button", "caption broken by its screen"})
            QTest::newRow(control) << QString::fromLatin1(control) << 16.0;
        QTest::newRow("an odd size") << "wrapping label" << 15.75;
    }

    // A text from a data file steps its control's font down by the least that shows it whole,
    // to three quarters of the size the control was made with, and is refused beyond that;
    // the next text starts from the made size again.
    void fileTextsStepDownToThreeQuarters() {
        QFETCH(QString, control);
        QFETCH(double, points);
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        const bool label = control.endsWith(QLatin1String("label"));
        QWidget* w = makeControl(&form, control, {0, 0, 3000, label ? 495 : 735}, points);
        LaidOutText (*layOut)(const QString&) = [](const QString& text) -> LaidOutText {
            return [text](const QFont&) { return text; };
        };
        if (control.startsWith(QLatin1String("caption"))) // a line break before its "="
            layOut = [](const QString& text) -> LaidOutText {
                return [text](const QFont&) {
                    QString broken = text;
                    if (const qsizetype at = text.indexOf(QStringLiteral(" =")); at >= 0)
                        broken[at] = QLatin1Char('\n');
                    return broken;
                };
            };
        auto whole = [w] {
            const std::optional<TextRoom> room = textRoomOf(w);
            return measureText(w->font(), room->rect, room->flags, shownTextOf(w)).fits();
        };
        auto size = [w] { return w->font().pointSizeF(); };

        QString text = QStringLiteral("ab =");
        QVERIFY(setFileText(w, layOut(text)));
        QCOMPARE(size(), points);
        QVERIFY(!fileTextSteppedDown(w));
        for (int i = 0; i < 200 && setFileText(w, layOut(text)) && size() == points; ++i)
            text += QStringLiteral(" ab =");
        QVERIFY(size() < points && size() >= 0.75 * points); // a little too long
        QVERIFY(whole());
        QVERIFY(fileTextSteppedDown(w));
        for (int i = 0; i < 200 && setFileText(w, layOut(text)); ++i)
            text += QStringLiteral(" ab =");
        QVERIFY(!setFileText(w, layOut(text))); // far too long: shown at the smallest step
        QVERIFY(size() >= 0.75 * points && size() < 0.75 * points + 0.25);
        QVERIFY(!fileTextFits(w, text) || control.startsWith(QLatin1String("caption")));
        QVERIFY(setFileText(w, layOut(QStringLiteral("ab"))));
        QCOMPARE(size(), points);
    }

    void clearlyTooLongOnlyBeyondTheBorder_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("points");
        QTest::addColumn<QString>("unit");
        const char* controls[] = {"wrapping label", "one-line label",  "framed label",
                                  "button",         "wrapping button", "option"};
        // Narrow letters, words to wrap at, kerned pairs, joined letters, hidden mnemonics,
        // accents that take no width, and breaks of a text's own.
        const std::pair<const char*, QString> units[] = {
            {"i", QStringLiteral("i")},      {"l and blank", QStringLiteral("l ")},
            {"AV", QStringLiteral("AV")},    {"Yo.", QStringLiteral("Yo.")},
            {"ffi", QStringLiteral("ffi ")}, {"11", QStringLiteral("11 ")},
            {"&&i", QStringLiteral("&&i")},  {"accented i", QStringLiteral("i\u0301")},
            {"'i,", QStringLiteral("'i, ")}, {"j and break", QStringLiteral("j\n")}};
        for (const char* control : controls)
            for (double points : {6.0, 16.0})
                for (const auto& [name, unit] : units)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3")
                                                 .arg(QLatin1String(control))
                                                 .arg(points)
                                                 .arg(QLatin1String(name))))
                        << QString::fromLatin1(control) << points << unit;
    }

    // The bound told from a text's length alone lets through the longest text that the measure
    // finds whole, and refuses a text thousands of times too long.
    void clearlyTooLongOnlyBeyondTheBorder() {
        QFETCH(QString, control);
        QFETCH(double, points);
        QFETCH(QString, unit);
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        QWidget* w = makeControl(&form, control, {0, 0, 3000, 1200}, points);
        const std::optional<TextRoom> room = textRoomOf(w);
        QVERIFY(room);
        auto fits = [&](int units) {
            return measureText(w->font(), room->rect, room->flags, unit.repeated(units)).fits();
        };
        // The most units the measure finds whole: the longest text before the border.
        int whole = 0;
        int beyond = 1;
        while (fits(beyond) && beyond < 4096)
            whole = std::exchange(beyond, 2 * beyond);
        while (beyond - whole > 1) {
            const int middle = (whole + beyond) / 2;
            (fits(middle) ? whole : beyond) = middle;
        }
        QVERIFY(whole > 0 && whole < 4096); // the border lies within the table
        QVERIFY(fits(whole));
        QVERIFY(!clearlyTooLong(w->font(), room->rect, room->flags, unit.repeated(whole)));
        QVERIFY(clearlyTooLong(w->font(), room->rect, room->flags, QString(100000, u'w')));
        QVERIFY(!fileTextFits(w, QString(100000, u'w')));
    }

    // A design picture is read once; written again, it is read again, and gone, it shows nothing.
    void designPicturesFollowTheirFiles() {
        QTemporaryDir app;
        QVERIFY(QDir(app.path()).mkpath(QStringLiteral("Beeld/design")));
        const QString saved = Paths::appFolder();
        Paths::setAppFolder(app.path());
        const QString path = Paths::underApp(QStringLiteral("Beeld/design/goed.png"));
        auto save = [&path](QSize size) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::green);
            return image.save(path, "PNG");
        };
        QVERIFY(save({4, 3}));
        const Picture first = Pictures::design(QStringLiteral("goed.png"));
        QCOMPARE(first.size(), QSize(4, 3));
        QCOMPARE(Pictures::design(QStringLiteral("goed.png")).cacheKey(), first.cacheKey());
        QVERIFY(save({64, 48}));
        QCOMPARE(Pictures::design(QStringLiteral("goed.png")).size(), QSize(64, 48));
        QVERIFY(QFile::remove(path));
        QVERIFY(Pictures::design(QStringLiteral("goed.png")).isNull());
        Paths::setAppFolder(saved);
    }

    // An empty text is read whole anywhere; a text measured for later changes nothing.
    void fileTextsLeaveTheControlAlone() {
        Form form(QStringLiteral("frmTest"), 6000, 4000);
        QLabel* label = makeLabel(&form, QStringLiteral("lblVraag"), QStringLiteral("km"),
                                  {0, 0, 600, 495}, {16, true}, {});
        QVERIFY(setFileText(label, QString()));
        QVERIFY(setFileText(label, QStringLiteral("km")));
        QVERIFY(!fileTextFits(label, QStringLiteral("kilometer per uur")));
        QVERIFY(fileTextFits(label, QStringLiteral("m")));
        QCOMPARE(label->text(), QStringLiteral("km"));
        QCOMPARE(label->font().pointSizeF(), 16.0);
    }
};

QTEST_MAIN(TestKit)
#include "test_kit.moc"
