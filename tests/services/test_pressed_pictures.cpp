// The pictures a child presses that cannot be shown are named in the one box, with what the
// child can still do, each once in a run, whichever screen meets it first; a picture that is
// whole, or that only decorates or is part of the question, is not named here.
#include "FakeSeams.h"
#include "platform/Paths.h"
#include "services/DataWarning.h"
#include "services/PressedPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TestPressedPictures : public QObject {
    Q_OBJECT
    QTemporaryDir app_;
    QString savedApp_;
    QWidget screen_;

    // A whole picture, or one cut short, at `name` below the application folder.
    void write(const QString& name, bool whole) {
        const QString path = Paths::underApp(name);
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(path, "PNG"));
        if (whole)
            return;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() - 6));
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(QDir(app_.path()).mkpath(QStringLiteral("Beeld/design")));
        savedApp_ = Paths::appFolder();
        Paths::setAppFolder(app_.path());
        write(QStringLiteral("Beeld/design/help.png"), true);
        write(QStringLiteral("Beeld/design/info_terug.png"), false);
        write(QStringLiteral("Beeld/design/goed.png"), false);
        write(QStringLiteral("Beeld/design/oefening_achtergrond.png"), false);
        // Beeld/design/sluiten.png and Beeld/ballon1.gif are not there.
    }
    void cleanupTestCase() { Paths::setAppFolder(savedApp_); }
    void init() { DataWarning::forgetShown(); }

    void namedTogetherOnceInARun() {
        FakeSeams fakes;
        using namespace FixedFiles;
        const std::vector<FixedPicture> screen = picturesOf(std::vector<FixedFile>{
            pressed("Beeld/design/help.png"), pressed("Beeld/design/info_terug.png"),
            pressed("Beeld/design/sluiten.png"), in("Beeld", pressed("ballon1.gif")),
            decoration("Beeld/design/oefening_achtergrond.png"),
            question("Beeld/design/goed.png", "Zonder teken.")});
        PressedPictures::nameUnseen(&screen_, screen);
        QCOMPARE(fakes.boxes.shown.size(), 1);
        const MessageBoxRequest& box = fakes.boxes.shown.first();
        QCOMPARE(box.title, QStringLiteral("Zorvali"));
        QCOMPARE(box.icon, BoxIcon::Warning);
        QCOMPARE(box.text, QStringLiteral("De plaatjes \"Beeld/design/info_terug.png\", "
                                          "\"Beeld/design/sluiten.png\" en \"Beeld/ballon1.gif\" "
                                          "ontbreken of zijn beschadigd. Op hun plaats staan nu "
                                          "knoppen met een woord: die doen hetzelfde. Vraag je "
                                          "juf of meester om hulp."));
        // The screen opened again, or another screen that shows one of them: nothing more.
        PressedPictures::nameUnseen(&screen_, screen);
        PressedPictures::nameUnseen(&screen_, picturesOf(pressed("Beeld/design/sluiten.png")));
        QCOMPARE(fakes.boxes.shown.size(), 1);
        // A new run names them again.
        DataWarning::forgetShown();
        PressedPictures::nameUnseen(&screen_, picturesOf(pressed("Beeld/design/sluiten.png")));
        QCOMPARE(fakes.boxes.shown.size(), 2);
        QCOMPARE(fakes.boxes.shown.last().text,
                 QStringLiteral("Het plaatje \"Beeld/design/sluiten.png\" ontbreekt of is "
                                "beschadigd. Op zijn plaats staat nu een knop met een woord: die "
                                "doet hetzelfde. Vraag je juf of meester om hulp."));
    }

    // A picture a screen named as part of its question is not named again as a pressed one, nor
    // the other way round.
    void oneNamingForEveryScreen() {
        FakeSeams fakes;
        QVERIFY(DataWarning::pictureFirstTime(QStringLiteral("Beeld/design/info_terug.png")));
        PressedPictures::nameUnseen(
            &screen_, FixedFiles::picturesOf(FixedFiles::pressed("Beeld/design/info_terug.png")));
        QCOMPARE(fakes.boxes.shown.size(), 0);
        PressedPictures::nameUnseen(
            &screen_, FixedFiles::picturesOf(FixedFiles::pressed("Beeld/design/sluiten.png")));
        QCOMPARE(fakes.boxes.shown.size(), 1);
        QVERIFY(!DataWarning::pictureFirstTime(QStringLiteral("Beeld/design/sluiten.png")));
    }
};

QTEST_MAIN(TestPressedPictures)
#include "test_pressed_pictures.moc"
