// Load, save, load, save: the two saved files are byte-identical, parse as
// XML, and the graph read back is the graph saved. The fixtures here; the
// third-party corpus in RoundTripCorpusTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <limits>

#include <vorlan/x3d.h>

#include "RoundTrip.h"
#include "support/TempDir.h"
#include "x3d/processors/ReaderTestSupport.h"

using namespace vorlan_test;

TEST(RoundTrip, EveryFixtureThatLoadsSavesStably) {
  const std::vector<std::string> files = x3dFilesBelow(VORLAN_TEST_DATA_DIR);
  ASSERT_FALSE(files.empty());
  int loaded = 0;
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    TempDir folder;
    RoundTrip result = roundTrip(file, folder.path());
    if (!result.loaded) continue;
    ++loaded;
    EXPECT_TRUE(result.stable && result.sameGraph && result.wellFormed) << result.problem;
  }
  std::cout << "round trip: " << loaded << " of " << files.size() << " fixtures load" << std::endl;
  EXPECT_GE(loaded, 10);
}

// Values no file can hold (infinities, NaNs, as processors may leave them) are
// saved as the largest finite value of their sign and 0: the graph reads back
// as it was saved, and saving it again gives the same bytes.
TEST(RoundTrip, AGraphHoldingInfinitiesAndNaNsReadsBackAsSaved) {
  using namespace Vorlan;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float big = std::numeric_limits<float>::max();
  auto* scene = new X3D::Scene;
  auto* transform = new X3D::Transform;
  transform->setTranslation(SFVec3f(inf, -inf, nan));
  auto* group = new X3D::Group;
  group->setBBoxSize(SFVec3f(inf, 1, 0));
  auto* shape = new X3D::Shape;
  auto* faces = new X3D::IndexedFaceSet;
  auto* coordinate = new X3D::Coordinate;
  coordinate->setPoint(MFVec3f({SFVec3f(nan, 1, -inf)}));
  faces->setCoord(coordinate);
  auto* appearance = new X3D::Appearance;
  auto* material = new X3D::Material;
  material->setShininess(nan);
  material->setDiffuseColor(SFColor(inf, 0.5f, -inf));
  appearance->setMaterial(material);
  shape->setGeometry(faces);
  shape->setAppearance(appearance);
  transform->addChild(shape);
  scene->addChild(transform);
  scene->addChild(group);

  TempDir folder;
  X3D::SceneSaver saver;
  saver.saveAs(scene, folder.file("first.x3d"));
  releaseGraph(scene);
  X3D::Loader loader;
  X3D::Scene* again = loader.load(folder.file("first.x3d").c_str(), false);
  ASSERT_NE(again, nullptr);
  saver.saveAs(again, folder.file("second.x3d"));
  const std::string first = readFile(folder.file("first.x3d"));
  EXPECT_EQ(first.find("inf"), std::string::npos) << first;
  EXPECT_EQ(first.find("nan"), std::string::npos) << first;
  EXPECT_EQ(first, readFile(folder.file("second.x3d")));

  auto* t = dynamic_cast<X3D::Transform*>(again->getChildren().front());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->getTranslation(), SFVec3f(3.40282e38f, -3.40282e38f, 0));
  auto* g = dynamic_cast<X3D::Group*>(again->getChildren().back());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->getBBoxSize(), SFVec3f(3.40282e38f, 1, 0));
  EXPECT_LT(3.40282e38f, big) << "the six digits written, below the largest float";
  releaseGraph(again);
}
