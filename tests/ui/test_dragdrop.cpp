/*
 * Tests `ManualDrag` on a `Form`. Each test builds a fresh `DragScreen`, starts a drag either by
 * pressing the picture or by calling `begin` directly, then moves and releases with QTest. It
 * checks `isDragging`, the `DragDrop` and `DragOver` signals, the icon child and clicks. Signal
 * arguments are read by position: `DragDrop` carries the receiver, the source and a point, and
 * `DragOver` carries the control at index 0 and the state at index 3.
 */
#include "ui/DragDrop.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

// A small screen: a picture to drag, a slot that takes drops, a label that takes none.
struct DragScreen {
    Form form{QStringLiteral("frmDrag"), 9000, 6000, Form::Placement::Centred};
    ImageControl* block = new ImageControl(&form, QStringLiteral("block"));
    QLabel* slot = new QLabel(&form);
    QLabel* other = new QLabel(&form);
    ImageControl* button = new ImageControl(&form, QStringLiteral("button"));
    // Only `slot` is registered as a target, so a drop or hover anywhere else is reported against
    // the form itself.
    ManualDrag drag{&form};

    DragScreen() {
        block->setGeometry(10, 10, 50, 50);
        slot->setGeometry(100, 10, 50, 50);
        other->setGeometry(200, 10, 50, 50);
        button->setGeometry(300, 10, 50, 50);
        drag.addTarget(slot);
        // This handler is what turns a press on `block` into a drag, so every test that presses
        // `block` relies on it being installed here.
        onMouseDown(block, [this](QMouseEvent* e) {
            drag.begin(block, e->globalPosition().toPoint(), e->button());
        });
        form.show();
    }
    // Looks the icon up by object name, so the result is null whenever no icon child exists.
    QWidget* icon() const { return form.findChild<QWidget*>(QStringLiteral("dragIcon")); }
};

class TestDragDrop : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void releaseDropsOnTheControlUnderThePointer_data() {
        QTest::addColumn<QString>("over");
        QTest::addColumn<QString>("receiver");
        QTest::newRow("a drop target") << "slot"
                                       << "slot";
        // A drop that finds no enabled registered target under the pointer goes to the form,
        // written "screen" in the rows.
        QTest::newRow("a control that takes no drops") << "other"
                                                       << "screen";
        QTest::newRow("the source itself") << "block"
                                           << "screen";
        QTest::newRow("a disabled drop target") << "disabled slot"
                                                << "screen";
    }
    void releaseDropsOnTheControlUnderThePointer() {
        QFETCH(QString, over);
        QFETCH(QString, receiver);
        DragScreen s;
        s.slot->setEnabled(over != "disabled slot");
        // "disabled slot" also ends with "slot", so that row releases over `s.slot` as well.
        QWidget* place = over.endsWith("slot") ? static_cast<QWidget*>(s.slot)
                         : over == "other"     ? static_cast<QWidget*>(s.other)
                                               : static_cast<QWidget*>(s.block);
        QSignalSpy drops(&s.drag, &ManualDrag::DragDrop);
        QSignalSpy clicks(s.block, &ImageControl::Click);

        QTest::mousePress(s.block, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(s.drag.isDragging());
        QTest::mouseMove(place, QPoint(20, 30));
        QTest::mouseRelease(place, Qt::LeftButton, {}, QPoint(20, 30));

        QVERIFY(!s.drag.isDragging());
        QCOMPARE(drops.size(), 1);
        QWidget* expected = receiver == "slot" ? static_cast<QWidget*>(s.slot) : &s.form;
        QCOMPARE(drops[0][0].value<QWidget*>(), expected);
        QCOMPARE(drops[0][1].value<QWidget*>(), static_cast<QWidget*>(s.block));
        if (receiver == "slot")
            QCOMPARE(drops[0][2].toPoint(), QPoint(20 * 15, 30 * 15)); // twips in the target
        QCOMPARE(clicks.size(), 0); // the release belongs to the drag
    }

    // A source disabled or hidden during its drag (its question closed, its picture gone) is
    // dropped nowhere.
    void aSourceDisabledDuringItsDragDropsNothing_data() {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("disabled") << false;
        QTest::newRow("hidden") << true;
    }
    void aSourceDisabledDuringItsDragDropsNothing() {
        QFETCH(bool, hidden);
        DragScreen s;
        QSignalSpy drops(&s.drag, &ManualDrag::DragDrop);
        QTest::mousePress(s.block, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(s.slot, QPoint(20, 30));
        if (hidden)
            s.block->hide();
        else
            s.block->setEnabled(false);
        QVERIFY(!s.drag.isDragging());
        // The icon may have been deleted or only hidden, and either one passes.
        QVERIFY(!s.icon() || !s.icon()->isVisible());
        QTest::mouseRelease(s.slot, Qt::LeftButton, {}, QPoint(20, 30));
        QCOMPARE(drops.size(), 0);
    }

    // A control that is disabled or not on the screen is not picked up, however it is asked.
    void aClosedOrHiddenSourceStartsNoDrag() {
        DragScreen s;
        // The global point is taken before the block is disabled or hidden, so every `begin` call
        // gets the same spot.
        const QPoint at = s.block->mapToGlobal(QPoint(5, 5));
        s.block->setEnabled(false);
        s.drag.begin(s.block, at);
        QVERIFY(!s.drag.isDragging());
        s.block->setEnabled(true);
        s.block->hide();
        s.drag.begin(s.block, at);
        QVERIFY(!s.drag.isDragging());
        // A refused `begin` must not have created the icon at all.
        QVERIFY(!s.icon());
        s.block->show();
        s.drag.begin(s.block, at);
        QVERIFY(s.drag.isDragging());
    }

    void theIconFollowsThePointerAndGoesAtTheEnd() {
        DragScreen s;
        QTest::mousePress(s.block, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(s.icon() && s.icon()->isVisible());
        // The block sits at (10, 10, 50, 50), so the icon starts at that same rectangle.
        QCOMPARE(s.icon()->geometry(), s.block->geometry()); // an outline of the block
        QTest::mouseMove(s.other, QPoint(10, 10));
        // The grab point lies at (5, 5) inside the block. The pointer at (10, 10) in `other`,
        // whose corner is at (200, 10), is (210, 20) on the form. Taking off the (5, 5) offset
        // puts the icon at (205, 15).
        QCOMPARE(s.icon()->pos(), QPoint(205, 15)); // the grab point stays under the pointer
        QTest::mouseRelease(s.other, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!s.icon() || !s.icon()->isVisible());
    }

    void dragOverTellsEnterOverAndLeave() {
        DragScreen s;
        QSignalSpy overs(&s.drag, &ManualDrag::DragOver);
        QTest::mousePress(s.block, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(s.slot, QPoint(5, 5));
        QTest::mouseMove(s.slot, QPoint(6, 6));
        QTest::mouseMove(s.other, QPoint(5, 5));
        // Keeps only the control and the state of each `DragOver` emission, in the order they were
        // emitted.
        QList<std::pair<QWidget*, ManualDrag::OverState>> got;
        for (const auto& o : overs)
            got.append({o[0].value<QWidget*>(), o[3].value<ManualDrag::OverState>()});
        using S = ManualDrag::OverState;
        const QList<std::pair<QWidget*, S>> want{
            {s.slot, S::Enter}, {s.slot, S::Over}, {s.slot, S::Leave}, {&s.form, S::Enter}};
        QCOMPARE(got, want);
        // The release ends the drag before the screen is destroyed.
        QTest::mouseRelease(s.other, Qt::LeftButton, {}, QPoint(5, 5));
    }

    void otherControlsStillClickOnRelease() {
        DragScreen s;
        QTest::mousePress(s.block, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(s.slot, Qt::LeftButton, {}, QPoint(5, 5));
        QSignalSpy clicks(s.button, &ImageControl::Click);
        // After a drag has ended, a full click on another control must still emit `Click` exactly
        // once.
        QTest::mouseClick(s.button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicks.size(), 1);
    }

    void aPressWhileDraggingDropsNothing() {
        // The release went to a message box that opened during the drag.
        DragScreen s;
        QSignalSpy drops(&s.drag, &ManualDrag::DragDrop);
        // The drag is started directly, with no press, so the press on `button` is the first mouse
        // event it sees and cancels it.
        s.drag.begin(s.other, s.other->mapToGlobal(QPoint(5, 5)));
        QTest::mousePress(s.button, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!s.drag.isDragging());
        QTest::mouseRelease(s.button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(drops.size(), 0);
    }
};

QTEST_MAIN(TestDragDrop)
#include "test_dragdrop.moc"
