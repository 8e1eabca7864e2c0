// A program that opens files all day: every release lets the node types die and
// every load brings them back. Type ids and the visitors' tables must not grow
// with the number of cycles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/SFType.h>
#include <vorlan/core/Visitor.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"
#include "support/TempDir.h"
#include "x3d/processors/ReaderTestSupport.h"

using namespace Vorlan;
using namespace vorlan_test;

// Warms up with one cycle, records the counts, then runs fifty more and expects the same numbers.
// The loader, inline loader, saver and bare visitor live through all cycles, so any table growth
// shows up in the visitors they own.
TEST(RepeatedLoads, TypeIdsAndVisitorTablesStayConstantAfterTheFirstCycle) {
  TempDir dir;
  writeFile(dir.file("part.x3d"),
            "<X3D><Scene><Shape><Appearance><Material/><ImageTexture url='\"a.jpg\"'/></Appearance>"
            "<Sphere/></Shape></Scene></X3D>");
  writeFile(dir.file("scene.x3d"),
            "<X3D><head><meta content='made' date='01-01-2020 00:00:00'/></head><Scene>"
            "<Transform DEF='T' scale='2 2 2'><Shape DEF='S'><Appearance><Material/></Appearance>"
            "<IndexedFaceSet coordIndex='0 1 2 -1'><Coordinate point='0 0 0, 1 0 0, 0 1 0'/>"
            "<Color color='1 0 0, 0 1 0, 0 0 1'/></IndexedFaceSet></Shape></Transform>"
            "<Group><Shape USE='S'/><Inline url='\"part.x3d\"'/></Group>"
            "<Switch whichChoice='0'><PointLight/><Box/></Switch>"
            "<PositionInterpolator key='0 1' keyValue='0 0 0, 1 1 1'/></Scene></X3D>");
  X3D::Loader loader;
  X3D::InlineLoader inlines;
  X3D::SceneSaver saver;
  Visitor bare;
  MemReleaser* releaser = MemReleaser::getInstance();
  std::vector<const Visitor*> visitors = {
      &bare,
      releaser->getGraphTraversal()->getVisitor(),
      loader.getFileValidator()->getGraphTraversal()->getVisitor(),
      inlines.getGraphTraversal()->getVisitor(),
  };
  // Each pass of the saver walks with a visitor of its own, so the three tables are measured
  // separately.
  for (const char* pass : {"Get", "Set", "Write"})
    visitors.push_back(saver.getGraphTraversalOf(pass)->getVisitor());

  // ASSERT_TRUE in a lambda returns from the lambda only: a failed load ends this cycle, and the
  // test goes on to the next.
  auto cycle = [&] {
    LogCapture quiet;  // the validator's report
    X3D::Scene* scene = loader.load(dir.file("scene.x3d").c_str(), true);
    ASSERT_TRUE(scene);
    inlines.load(scene, false);
    saver.saveAs(scene, dir.file("saved.x3d"));
    releaser->release(scene, false);
    // The cycle has to end with no live node; a leaked one would keep its types alive and the next
    // load would not bring them back.
    EXPECT_EQ(liveX3DNodes(), 0);
  };
  cycle();
  const int count = SFType::getCount();
  const std::size_t types = SFType::getTypeList().size();
  std::vector<std::size_t> tables;
  for (const Visitor* visitor : visitors) tables.push_back(visitor->getTableSize());
  // Guards against a vacuous pass: empty tables would also stay constant.
  ASSERT_GE(tables.front(), 20u) << "the cycle registered the types of its nodes";

  for (int i = 0; i < 50; ++i) cycle();
  EXPECT_EQ(SFType::getCount(), count);
  EXPECT_EQ(SFType::getTypeList().size(), types);
  // Compared by index, so tables[k] must have been taken from visitors[k] in the same order.
  for (std::size_t k = 0; k < visitors.size(); ++k)
    EXPECT_EQ(visitors[k]->getTableSize(), tables[k]) << "visitor " << k;
}
