#pragma once
#include "DamageTable.h"

#include <QObject>
#include <functional>
#include <map>
#include <memory>

class AppFixture;

// Runs one topic of the damage table: a row for every target and every damage that applies.
class DamageTableTest : public QObject {
    Q_OBJECT
  public:
    explicit DamageTableTest(std::function<std::vector<Damage::Target>()> targets);
    ~DamageTableTest() override;

  private Q_SLOTS:
    void initTestCase();
    void damagedFile_data();
    void damagedFile();
    void cleanupTestCase();

  private:
    const Damage::Run& wholeRun(const Damage::Reader& reader);

    std::function<std::vector<Damage::Target>()> targetsOf_;
    std::vector<Damage::Target> targets_;
    std::unique_ptr<AppFixture> app_;
    std::unique_ptr<Damage::StageCopy> copy_;
    std::map<std::pair<QString, int>, Damage::Run> whole_;
};

// The main of a damage-table test program: runs the topic's targets as QtTest does.
int runDamageTable(int argc, char** argv, std::function<std::vector<Damage::Target>()> targets);
