// The frame's own pictures on a screen in a whole program: the right and wrong marks, which the
// child needs to see the verdict, and the watching eyes, which only decorate.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "TestHelpers.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/frame/WatchingEyes.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/ImageControl.h"

#include <QPushButton>
#include <QTest>

using TestHelpers::control;

namespace {

// The first screen whose frame has the watching eyes.
QString screenWithEyes() {
    for (const ExerciseScreen& s : exerciseScreens())
        if (s.frame.eyes)
            return QString::fromLatin1(s.entry.name);
    return {};
}

} // namespace

class TestFramePictures : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Marks that cannot be shown are named once, when the series starts; the questions are
    // asked and judged, the verdict shown by the score alone.
    void marksThatCannotBeShownAreNamed() {
        AppFixture app;
        PictureFolders pictures({QStringLiteral("Beeld")});
        pictures.zeroMiddleThird(QStringLiteral("Beeld/design/goed.png"));
        pictures.remove(QStringLiteral("Beeld/design/fout.png"));
        app.fakes.random.values = {0.0};
        auto* s = qobject_cast<ExerciseForm*>(screens().show(QStringLiteral("frmLengte2")));
        QVERIFY(s);
        startAtLevel(s, 1);
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("De plaatjes \"Beeld/design/goed.png\" en \"Beeld/design/fout.png\" "
                           "ontbreken of zijn beschadigd. Of je antwoord juist of fout is, zie je "
                           "dan alleen aan je score. Vraag je juf of meester om hulp."));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(s->questionOpen());
        QVERIFY(answerRightAsChild(s, shippedFields));
        pressJuist(s);
        QCOMPARE(s->correctAnswers(), 1);
        QVERIFY(control<ImageControl>(s, "imgControle")->picture().isNull());
        clickIfThere(s, "cmdVolgende");
        startAtLevel(s, 1); // named once in a run
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
    }

    // Eyes whose whites cannot be shown leave nothing in their place, and say nothing of it.
    void eyesWithoutTheirWhitesDrawNothingThere() {
        AppFixture app;
        PictureFolders pictures({QStringLiteral("Beeld")});
        pictures.cutInHalf(FixedFiles::nameOf(WatchingEyes::kWhites));
        auto* s = qobject_cast<ExerciseForm*>(screens().show(screenWithEyes()));
        QVERIFY(s);
        auto* eyes = control<WatchingEyes>(s, "Picture1");
        QVERIFY(control<ImageControl>(eyes, "imgOgenAchter")->picture().isNull());
        const QImage drawn = eyes->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                QVERIFY2(drawn.pixel(x, y) != qRgb(0xFF, 0, 0), "a red block behind the eyes");
        startAtLevel(s, 1);
        QVERIFY(s->questionOpen());
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }
};

QTEST_MAIN(TestFramePictures)
#include "test_frame_pictures.moc"
