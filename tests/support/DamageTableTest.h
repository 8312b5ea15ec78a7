#pragma once
#include "DamageTable.h"

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

class AppFixture;

// The damages a table runs on a target.
using Damages = std::function<std::vector<Damage::Kind>(const Damage::Target&)>;

// Runs one topic of the damage table: a row for every target and every damage that applies.
class DamageTableTest : public QObject {
    Q_OBJECT
  public:
    DamageTableTest(std::function<std::vector<Damage::Target>()> targets, Damages damages);
    ~DamageTableTest() override;

  private Q_SLOTS:
    void initTestCase();
    void damagedFile_data();
    void damagedFile();
    void cleanupTestCase();

  private:
    // The run on whole files; with `shipped`, the child answers right as the shipped lines say;
    // with `pictures`, what the pictures draw is taken too.
    void pressedPicture(const Damage::Target& target, Damage::Kind kind);
    const Damage::Run& wholeRun(const Damage::Reader& reader,
                                const ShippedFields* shipped = nullptr, bool pictures = false);

    std::function<std::vector<Damage::Target>()> targetsOf_;
    Damages damagesOf_;
    std::vector<Damage::Target> targets_;
    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<Damage::StageCopy> copy_;
    std::map<std::tuple<QString, int, bool, bool>, Damage::Run> whole_;
};

// The main of a damage-table test program: runs the topic's targets as QtTest does, with the
// damages that break data, or with the ones given.
int runDamageTable(int argc, char** argv, std::function<std::vector<Damage::Target>()> targets,
                   Damages damages = Damage::damagesFor);
