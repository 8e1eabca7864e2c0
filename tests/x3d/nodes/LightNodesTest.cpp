// Lights: value constructors in the alphabetical order of their fields, the
// accessors that differ (PointLight's radius by value), the decimal defaults
// of the spot light's angles, and absent attributes keeping their fields.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include <vorlan/x3d.h>

#include "support/FakeElement.h"
#include "x3d/nodes/NodeTestHelpers.h"

using namespace Vorlan;
using namespace Vorlan::X3D;
using vorlan_test::written;
using vorlan_test::FakeElement;

namespace {

// The constructors take base and own fields mixed by name, while write gives the base's fields
// first, so the expected texts are not in argument order: attenuation is the second argument of
// PointLight but comes after on in the text.
TEST(LightNodes, ValueConstructorsTakeTheFieldsInAlphabeticalOrder) {
  const PointLight point(0.5f, SFVec3f(0, 1, 0), SFColor(1, 0, 0), 0.25f, SFVec3f(1, 2, 3), false, 50);
  EXPECT_EQ(point.getAttenuation(), SFVec3f(0, 1, 0)) << "attenuation before color";
  EXPECT_EQ(written(point),
            R"( ambientIntensity="0.5" color="1 0 0" intensity="0.25" on="FALSE" attenuation="0 1 0" location="1 2 3" radius="50")");

  // Three of the arguments are SFVec3f and five are numbers, so the compiler would accept many
  // swaps. Different vectors, and 1 beside 0.5 for the two angles, make such a swap show in the
  // text.
  const SpotLight spot(0.5f, SFVec3f(0, 0, 1), 1, SFColor(0, 1, 0), 0.5f, SFVec3f(0, -1, 0), 2, SFVec3f(0, 5, 0),
                       false, 10);
  EXPECT_EQ(written(spot),
            R"( ambientIntensity="0.5" color="0 1 0" intensity="2" on="FALSE" attenuation="0 0 1" beamWidth="1" cutOffAngle="0.5" direction="0 -1 0" location="0 5 0" radius="10")");

  const DirectionalLight directional(0.1f, SFColor(0, 0, 1), SFVec3f(1, 0, 0), 0.5f, true);
  // on was passed as true, its default, so it is missing from the text.
  EXPECT_EQ(written(directional), R"( ambientIntensity="0.1" color="0 0 1" intensity="0.5" direction="1 0 0")");

  // Each argument equals its field's default, so nothing is written.
  EXPECT_EQ(written(SpotLight(0, SFVec3f(1, 0, 0), 1.570796f, SFColor(1, 1, 1), 0.785398f, SFVec3f(0, 0, -1), 1,
                              SFVec3f(), true, 100)),
            "");
  EXPECT_EQ(spot.getTypeName(), "SpotLight");
}

TEST(LightNodes, KeepAbsentFieldsAndPointLightGivesItsRadiusByValue) {
  static_assert(std::is_same<decltype(std::declval<const PointLight&>().getRadius()), float>::value,
                "PointLight::getRadius returns the float by value");
  static_assert(std::is_same<decltype(std::declval<const SpotLight&>().getRadius()), const float&>::value,
                "SpotLight::getRadius returns a constant reference");
  // A radius of 20 differs from the default 100, so a load that reset absent fields would be
  // noticed.
  PointLight light;
  light.setRadius(20);
  const FakeElement element("PointLight", {{"color", "1 0 0"}});
  light.load(&element);
  EXPECT_EQ(light.getColor(), SFColor(1, 0, 0));
  EXPECT_EQ(light.getIntensity(), 1.0f);
  EXPECT_EQ(light.getRadius(), 20.0f);
  EXPECT_EQ(light.getLocation(), SFVec3f(0, 0, 0));
  EXPECT_TRUE(light.getOn());

  const SpotLight spot;
  EXPECT_EQ(spot.getBeamWidth(), 1.570796f);
  EXPECT_EQ(spot.getCutOffAngle(), 0.785398f);
  // The default stops at six decimals, about three float steps below the float nearest pi/2.
  EXPECT_NE(spot.getBeamWidth(), static_cast<float>(3.14159265358979323846 / 2));
}

}  // namespace
