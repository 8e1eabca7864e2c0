// The GL shape, appearance, material and texture-transform nodes without a
// context: registration, the slot rules with their messages and orders, copies,
// the values update computes from the X3D side, and the textured-shape query.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <vorlan/gl.h>
#include <vorlan/x3d.h>

#include "support/Capture.h"

using namespace Vorlan;
using vorlan_test::LogCapture;

namespace {

using Lines = std::vector<std::string>;
using NodeList = X3DAbstractNodeList;

/// A texture node whose texture object the test switches on and off.
class TestTexture : public GL::X3DTexture2DNode {
public:
  TestTexture() { defineTypeName(this, "TestTexture", "Texturing", ""); }
  // Reads a plain flag, so no OpenGL context is needed. The query of an appearance or a shape ends
  // here once this node is in the texture slot.
  bool hasTextureObject() const override { return loaded; }
  bool loaded = false;
};

/// Expects the 16 values of a column-order matrix to be within 1e-5 of want.
void expectMatrix(const MFFloat& have, const std::vector<float>& want) {
  // The assertion keeps the loop inside the array, but it leaves only this helper: the calling
  // test runs on, so a caller that indexes the matrix itself needs its own size check.
  ASSERT_EQ(have.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(have[i], want[i], 1e-5f) << "element " << i;
}

/// (s, t) through a column-order texture matrix.
SFVec2f applyST(const MFFloat& m, float s, float t) {
  // Elements 0 and 1 are the first column, 4 and 5 the second, 12 and 13 the offset. For a quarter
  // turn about (0.5, 0.5) these are (0, 1), (-1, 0) and (1, 0), so (1, 0.5) gives (0 - 0.5 + 1, 1
  // + 0 + 0) = (0.5, 1).
  return SFVec2f(m[0] * s + m[4] * t + m[12], m[1] * s + m[5] * t + m[13]);
}

// Walks one table of nodes twice: first for the registered names and for what a grouping node
// accepts, then by row number for what clone returns.
TEST(GLAppearanceNodes, RegisterUnderShapeAndTexturingAndOnlyShapesAreChildren) {
  struct Case {
    std::unique_ptr<GL::X3DNode> node;
    const char* type;
    const char* component;
  };
  // The rows are found by position further down, so a new row belongs at the end, or the row
  // numbers in the clone checks must move with it. A plain array is used because the unique_ptr
  // member can be moved but not copied.
  Case cases[] = {
      {std::make_unique<GL::X3DShapeNode>(), "X3DShapeNode", "Shape"},
      {std::make_unique<GL::Shape>(), "Shape", "Shape"},
      {std::make_unique<GL::X3DAppearanceNode>(), "X3DAppearanceNode", "Shape"},
      {std::make_unique<GL::Appearance>(), "Appearance", "Shape"},
      {std::make_unique<GL::X3DAppearanceChildNode>(), "X3DAppearanceChildNode", "Shape"},
      {std::make_unique<GL::X3DMaterialNode>(), "X3DMaterialNode", "Shape"},
      {std::make_unique<GL::Material>(), "Material", "Shape"},
      {std::make_unique<GL::FillProperties>(), "FillProperties", "Shape"},
      {std::make_unique<GL::LineProperties>(), "LineProperties", "Shape"},
      {std::make_unique<GL::X3DTextureNode>(), "X3DTextureNode", "Texturing"},
      {std::make_unique<GL::X3DTexture2DNode>(), "X3DTexture2DNode", "Texturing"},
      {std::make_unique<GL::ImageTexture>(), "ImageTexture", "Texturing"},
      {std::make_unique<GL::X3DTextureTransformNode>(), "X3DTextureTransformNode", "Texturing"},
      {std::make_unique<GL::X3DTextureTransform2DNode>(), "X3DTextureTransform2DNode", "Texturing"},
      {std::make_unique<GL::TextureTransform>(), "TextureTransform", "Texturing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(c.node->getTypeName(), c.type);
    EXPECT_EQ(c.node->getType()->getComponentName(), c.component);
    EXPECT_EQ(c.node->getType()->getSceneGraphName(), "GL");
    // A fresh group for each row, destroyed at the end of the pass while the node lives on in the
    // table, so no row sees the links of another.
    GL::Group group;
    LogCapture log;
    // The expectation comes from the class itself: rows 0 and 1 derive from X3DShapeNode and must
    // be accepted, the other rows must be refused.
    const bool isShape = dynamic_cast<GL::X3DShapeNode*>(c.node.get()) != nullptr;
    EXPECT_EQ(group.addChild(c.node.get()), isShape);
    if (!isShape) {
      // The message names the class that implements addChild, X3DGroupingNode, not the Group it
      // was called on.
      EXPECT_EQ(log.lines(), (Lines{std::string("GL::X3DGroupingNode::addChild : a node of type ") +
                                    c.type + " cannot be a child!"}));
    }
  }
  // The abstract classes answer null; the concrete ones copy themselves.
  EXPECT_EQ(cases[0].node->clone(), nullptr);
  EXPECT_EQ(cases[2].node->clone(), nullptr);
  EXPECT_EQ(cases[13].node->clone(), nullptr);
  // The rows of Shape, Appearance, Material, FillProperties, LineProperties, ImageTexture and
  // TextureTransform.
  for (int concrete : {1, 3, 6, 7, 8, 11, 14}) {
    // clone hands out a raw pointer that the caller must free, hence the unique_ptr.
    std::unique_ptr<X3DAbstractNode> copy(cases[concrete].node->clone());
    ASSERT_NE(copy, nullptr) << cases[concrete].type;
    EXPECT_EQ(copy->getType(), cases[concrete].node->getType());
  }
}

// ------------------------------------------------------------------- Shape

TEST(GLShapeSlots, FillEmptySlotsAndListTheAppearanceFirst) {
  // The shape is declared before its occupants, so they are destroyed first and leave their slots
  // while the shape still exists. The other slot tests keep the same order.
  GL::Shape shape;
  GL::X3DGeometryNode geometry, second;
  GL::Appearance appearance;
  LogCapture log;
  // The geometry goes in first on purpose: the list checked below must follow the slots, not the
  // order of the calls.
  EXPECT_TRUE(shape.addChild(&geometry));
  EXPECT_TRUE(shape.addChild(&appearance));
  EXPECT_EQ(shape.getChildList(), (NodeList{&appearance, &geometry})) << "appearance before geometry";
  // addChild only fills an empty slot, whereas setChild replaces the occupant. The refused node
  // must not gain a parent either, or it would point at a shape that does not hold it.
  EXPECT_FALSE(shape.addChild(&second)) << "a full slot refuses";
  EXPECT_EQ(shape.getGeometry(), &geometry);
  EXPECT_TRUE(second.getParentList().empty());
  EXPECT_EQ(log.text(), "") << "without a message";

  GL::Group group;
  GL::Material material;
  EXPECT_FALSE(shape.addChild(&group));
  EXPECT_FALSE(shape.addChild(nullptr));
  // A material belongs in an appearance, so the shape refuses it although it is a Shape component
  // node.
  EXPECT_FALSE(shape.setChild(&material));
  EXPECT_FALSE(shape.setChild(nullptr));
  // The log is not cleared after the silent refusal, so these are the lines of the whole test.
  // Each names the method called, which tells a failed addChild from a failed setChild.
  EXPECT_EQ(log.lines(), (Lines{"GL::X3DShapeNode::addChild : a node of type Group cannot be a child!",
                                "GL::X3DShapeNode::addChild : cannot add a NULL node!",
                                "GL::X3DShapeNode::setChild : a node of type Material cannot be a child!",
                                "GL::X3DShapeNode::setChild : cannot add a NULL node!"}));
  EXPECT_EQ(shape.getChildList(), (NodeList{&appearance, &geometry}));
}

// Every way of changing a slot has to keep two sides in step: the slot of the shape and the parent
// list of the node. The test checks both after setChild, the typed setters, replaceChild and
// removeChild.
TEST(GLShapeSlots, SetChildReplacesAndKeepsEveryParentListRight) {
  GL::Shape shape;
  GL::Appearance first, second;
  GL::X3DGeometryNode geometry;
  EXPECT_TRUE(shape.setChild(&first)) << "into an empty slot";
  EXPECT_TRUE(shape.setChild(&second));
  EXPECT_EQ(shape.getAppearance(), &second);
  EXPECT_TRUE(first.getParentList().empty());
  EXPECT_EQ(second.getParentList(), (NodeList{&shape}));
  // The risky case for code that links the new node and unlinks the old one: with both the same,
  // the parent could end up listed twice or not at all.
  EXPECT_TRUE(shape.setChild(&second)) << "the same node again";
  EXPECT_EQ(second.getParentList(), (NodeList{&shape})) << "listed once";

  shape.setGeometry(&geometry);
  EXPECT_EQ(geometry.getParentList(), (NodeList{&shape}));
  // A null pointer empties the slot through the typed setter, while setChild refuses null with a
  // message.
  shape.setGeometry(nullptr);
  EXPECT_TRUE(geometry.getParentList().empty());
  shape.setAppearance(&first);
  EXPECT_TRUE(second.getParentList().empty());
  EXPECT_EQ(first.getParentList(), (NodeList{&shape}));

  // The node to be replaced comes first and must be the one held; here that is the occupant set
  // just above.
  EXPECT_TRUE(shape.replaceChild(&first, &second));
  EXPECT_EQ(shape.getAppearance(), &second);
  // The slot was emptied with setGeometry(nullptr), so there is nothing to remove and the call
  // answers false.
  EXPECT_FALSE(shape.removeChild(&geometry)) << "not held";
  EXPECT_TRUE(shape.removeChild(&second));
  EXPECT_EQ(shape.getAppearance(), nullptr);
  EXPECT_TRUE(second.getParentList().empty());
  EXPECT_TRUE(shape.getChildList().empty());
}

TEST(GLShapeSlots, CopiesShareTheOccupantsAndDestructionUnlinksOnlyItself) {
  // The two occupants and the copy are declared outside the inner block, so they outlive the
  // original shape and show what its destruction leaves behind.
  GL::Appearance appearance;
  GL::X3DGeometryNode geometry;
  X3D::Shape source;
  std::unique_ptr<X3DAbstractNode> copy;
  {
    GL::Shape shape;
    shape.setX3DReference(&source);
    shape.setAppearance(&appearance);
    shape.setGeometry(&geometry);
    // The copy takes the same occupants and the same X3D reference rather than copies of them, and
    // enters itself in the parent lists behind the original.
    copy.reset(shape.clone());
    auto* glCopy = dynamic_cast<GL::Shape*>(copy.get());
    ASSERT_NE(glCopy, nullptr);
    EXPECT_EQ(glCopy->getX3DReference(), &source);
    EXPECT_EQ(glCopy->getChildList(), (NodeList{&appearance, &geometry}));
    EXPECT_EQ(geometry.getParentList(), (NodeList{&shape, glCopy}));
  }
  // The original is gone. It must have removed its own entry only: had it kept the entry, the list
  // would hold a dangling pointer; had it cleared the list, the copy would be lost.
  EXPECT_EQ(geometry.getParentList(), (NodeList{copy.get()}));
  EXPECT_EQ(appearance.getParentList(), (NodeList{copy.get()}));
  copy.reset();
  EXPECT_TRUE(appearance.getParentList().empty());

  GL::Shape shape;
  // On the heap, so that the occupant can be destroyed before the shape that holds it.
  auto* doomed = new GL::Appearance;
  shape.setAppearance(doomed);
  delete doomed;  // a destroyed occupant leaves its slot
  EXPECT_EQ(shape.getAppearance(), nullptr);
}

// -------------------------------------------------------------- Appearance

TEST(GLAppearanceSlots, EachKindHasItsSlotAndTheListFollowsSlotOrder) {
  GL::Appearance appearance;
  GL::Material material;
  TestTexture texture;
  GL::TextureTransform transform;
  GL::LineProperties line;
  GL::FillProperties fill;
  LogCapture log;
  // Added in reverse order: the list still gives material, texture, transform, line, fill.
  for (X3DAbstractNode* node : std::vector<X3DAbstractNode*>{&fill, &line, &transform, &texture, &material})
    EXPECT_TRUE(appearance.addChild(node)) << node->getTypeName();
  EXPECT_EQ(appearance.getChildList(), (NodeList{&material, &texture, &transform, &line, &fill}));
  EXPECT_EQ(appearance.getMaterial(), &material);
  EXPECT_EQ(appearance.getTexture(), &texture);
  EXPECT_EQ(appearance.getTextureTransform(), &transform);
  EXPECT_EQ(appearance.getLineProperties(), &line);
  EXPECT_EQ(appearance.getFillProperties(), &fill);

  GL::Material second;
  EXPECT_FALSE(appearance.addChild(&second)) << "a full slot refuses";
  EXPECT_EQ(log.text(), "") << "without a message";
  // The same node that addChild refused now takes the place of the first material, which loses its
  // parent.
  EXPECT_TRUE(appearance.setChild(&second));
  EXPECT_EQ(appearance.getMaterial(), &second);
  EXPECT_TRUE(material.getParentList().empty());

  GL::Shape shape;
  GL::X3DGeometryNode geometry;
  EXPECT_FALSE(appearance.addChild(&shape));
  EXPECT_FALSE(appearance.setChild(&geometry));
  EXPECT_FALSE(appearance.addChild(nullptr));
  // Here the prefix is the concrete class Appearance, while the shape's messages carry its base
  // class X3DShapeNode.
  EXPECT_EQ(log.lines(), (Lines{"GL::Appearance::addChild : a node of type Shape cannot be a child!",
                                "GL::Appearance::setChild : a node of type X3DGeometryNode cannot be a child!",
                                "GL::Appearance::addChild : cannot add a NULL node!"}));

  EXPECT_TRUE(appearance.removeChild(&texture));
  EXPECT_FALSE(appearance.removeChild(&texture));
  EXPECT_TRUE(texture.getParentList().empty());
  // An empty slot is left out of the list rather than shown as null, so a position in the list
  // does not tell the slot.
  EXPECT_EQ(appearance.getChildList(), (NodeList{&second, &transform, &line, &fill}));

  std::unique_ptr<X3DAbstractNode> copy(appearance.clone());
  EXPECT_EQ(copy->getChildList(), appearance.getChildList()) << "a copy shares the five nodes";
  EXPECT_EQ(fill.getParentList(), (NodeList{&appearance, copy.get()}));
}

// Follows the query from the shape through its appearance to the texture, adding one link at a
// time; each missing link must give false instead of a crash.
TEST(GLAppearanceSlots, ATexturedShapeIsOneWhoseAppearanceTextureHoldsATextureObject) {
  GL::Shape shape;
  EXPECT_FALSE(shape.hasLoadedTexture()) << "no appearance";
  GL::Appearance appearance;
  shape.setAppearance(&appearance);
  EXPECT_FALSE(appearance.hasLoadedTexture()) << "no texture";
  EXPECT_FALSE(shape.hasLoadedTexture());
  TestTexture texture;
  appearance.setTexture(&texture);
  EXPECT_FALSE(appearance.hasLoadedTexture()) << "a texture without a texture object";
  // Nothing is updated or linked again after the flag changes, so the query must ask the texture
  // each time and not keep an earlier answer.
  texture.loaded = true;
  EXPECT_TRUE(appearance.hasLoadedTexture());
  EXPECT_TRUE(shape.hasLoadedTexture());
  appearance.setTexture(nullptr);
  EXPECT_FALSE(shape.hasLoadedTexture());

  // The shape accepts this node in its appearance slot, so the query cannot assume that the
  // occupant is an Appearance.
  GL::X3DAppearanceNode otherAppearance;  // not an Appearance: no texture slot
  shape.setAppearance(&otherAppearance);
  EXPECT_FALSE(shape.hasLoadedTexture());
  EXPECT_FALSE(GL::X3DTextureNode().hasTextureObject());
}

// ---------------------------------------------------------------- Material

TEST(GLMaterial, UpdateTurnsTheX3DMaterialIntoOpenGLValues) {
  // One material on the X3D side and the OpenGL values expected from it. Ambient is intensity
  // times diffuse (0.2 * 0.8 = 0.16), the fourth value of each colour is 1 - transparency (1 -
  // 0.25 = 0.75), and shininess is scaled from 0..1 to 0..128 (0.2 * 128 = 25.6).
  struct Case {
    const char* name;
    float ambientIntensity, shininess, transparency;
    std::vector<float> diffuse, ambient, emissive, specular;
    float glShininess;
  };
  const SFColor diffuse(0.8f, 0.8f, 0.8f);
  // The last three rows feed shininess from outside 0..1: 2.5 must end at 128, -0.5 at 0, and NaN,
  // for which every ordered comparison is false, at 0 too.
  const Case cases[] = {
      {"X3D defaults", 0.2f, 0.2f, 0.0f, {0.8f, 0.8f, 0.8f, 1}, {0.16f, 0.16f, 0.16f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, 25.6f},
      {"transparency 0.25", 0.2f, 0.2f, 0.25f, {0.8f, 0.8f, 0.8f, 0.75f}, {0.16f, 0.16f, 0.16f, 0.75f}, {0, 0, 0, 0.75f}, {0, 0, 0, 0.75f}, 25.6f},
      {"ambient intensity 0", 0.0f, 1.0f, 0.0f, {0.8f, 0.8f, 0.8f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, 128.0f},
      {"ambient intensity 1", 1.0f, 0.0f, 0.0f, {0.8f, 0.8f, 0.8f, 1}, {0.8f, 0.8f, 0.8f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, 0.0f},
      {"shininess above 1 is clamped", 0.2f, 2.5f, 0.0f, {0.8f, 0.8f, 0.8f, 1}, {0.16f, 0.16f, 0.16f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, 128.0f},
      {"negative shininess is clamped", 0.2f, -0.5f, 0.0f, {0.8f, 0.8f, 0.8f, 1}, {0.16f, 0.16f, 0.16f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, 0.0f},
      {"NaN shininess gives 0", 0.2f, std::numeric_limits<float>::quiet_NaN(), 0.0f, {0.8f, 0.8f, 0.8f, 1}, {0.16f, 0.16f, 0.16f, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The constructor takes ambient intensity, diffuse, emissive, shininess, specular and
    // transparency. Emissive and specular are both black here, so a mix-up of the two would only
    // show in the coloured material below.
    X3D::Material source(c.ambientIntensity, diffuse, SFColor(0, 0, 0), c.shininess, SFColor(0, 0, 0),
                         c.transparency);
    GL::Material material;
    material.setX3DReference(&source);
    material.update();
    // A failed size assertion leaves only the lambda, so the other colours of the row are still
    // checked.
    auto expectRGBA = [](const MFFloat& have, const std::vector<float>& want) {
      ASSERT_EQ(have.size(), 4u);
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(have[i], want[i], 1e-6f) << "channel " << i;
    };
    expectRGBA(material.getDiffuseColor(), c.diffuse);
    expectRGBA(material.getAmbientColor(), c.ambient);
    expectRGBA(material.getEmissiveColor(), c.emissive);
    expectRGBA(material.getSpecularColor(), c.specular);
    EXPECT_NEAR(material.getShininess(), c.glShininess, 1e-4f);
  }

  // A different colour for each role shows any swap. All inputs are exact in binary, and so are
  // the products, which permits exact comparison: ambient is 0.5 * (1, 0.5, 0) = (0.5, 0.25, 0)
  // and shininess 0.5 * 128 = 64.
  X3D::Material coloured(0.5f, SFColor(1, 0.5f, 0), SFColor(0, 0, 1), 0.5f, SFColor(0.25f, 0.5f, 0.75f), 0.5f);
  GL::Material material;
  material.setX3DReference(&coloured);
  material.update();
  EXPECT_EQ(material.getDiffuseColor(), (MFFloat{1, 0.5f, 0, 0.5f}));
  EXPECT_EQ(material.getAmbientColor(), (MFFloat{0.5f, 0.25f, 0, 0.5f}));
  EXPECT_EQ(material.getEmissiveColor(), (MFFloat{0, 0, 1, 0.5f}));
  EXPECT_EQ(material.getSpecularColor(), (MFFloat{0.25f, 0.5f, 0.75f, 0.5f}));
  EXPECT_EQ(material.getShininess(), 64.0f);
}

TEST(GLMaterial, SettersCopiesAndMissingReferences) {
  GL::Material material;
  // Before the first update each colour is four zeros, the alpha included.
  EXPECT_EQ(material.getDiffuseColor(), MFFloat(4, 0.0f));
  EXPECT_EQ(material.getShininess(), 0.0f);
  material.update();
  EXPECT_EQ(material.getAmbientColor(), MFFloat(4, 0.0f)) << "no reference: unchanged";

  struct Clamp {
    float given, stored;
  };
  // The setter takes OpenGL units, 0 to 128, without the scaling that update applies to the X3D
  // value, so 50 stays 50. Infinity is clamped like any large number and NaN becomes 0.
  for (const Clamp& c : {Clamp{50, 50}, Clamp{128, 128}, Clamp{500, 128}, Clamp{-3, 0},
                         Clamp{std::numeric_limits<float>::infinity(), 128},
                         Clamp{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    material.setShininess(c.given);
    EXPECT_EQ(material.getShininess(), c.stored) << "setShininess(" << c.given << ")";
  }

  // The colour setters keep a list of any length as given; three and five values are used to show
  // that only update brings the size back to four.
  material.setDiffuseColor(MFFloat{1, 0, 0});
  material.setSpecularColor(MFFloat{1, 1, 1, 1, 1});
  material.setShininess(10);
  std::unique_ptr<X3DAbstractNode> copy(material.clone());
  auto* glCopy = dynamic_cast<GL::Material*>(copy.get());
  ASSERT_NE(glCopy, nullptr);
  EXPECT_EQ(glCopy->getDiffuseColor(), (MFFloat{1, 0, 0}));
  EXPECT_EQ(glCopy->getShininess(), 10.0f);

  // The reference may be any X3D node, so update has to check its class before it reads material
  // fields.
  X3D::Group notAMaterial;
  material.setX3DReference(&notAMaterial);
  material.update();
  EXPECT_EQ(material.getDiffuseColor(), (MFFloat{1, 0, 0})) << "another class counts as absent";

  X3D::Material source;
  material.setX3DReference(&source);
  material.update();
  EXPECT_EQ(material.getDiffuseColor().size(), 4u) << "update gives four values again";
  EXPECT_EQ(material.getSpecularColor(), (MFFloat{0, 0, 0, 1}));
}

// ------------------------------------------------------- Texture transform

TEST(GLTextureTransform, UpdateBuildsTheTextureMatrixFromTheX3DFields) {
  GL::TextureTransform transform;
  transform.update();
  // The matrix starts as zeros, not as the identity, so it is of no use until an update with a
  // reference has run.
  EXPECT_EQ(transform.getTransformMatrix(), MFFloat(16, 0.0f)) << "no reference: sixteen zeros";

  X3D::TextureTransform source;
  transform.setX3DReference(&source);
  transform.update();
  expectMatrix(transform.getTransformMatrix(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});

  // The source is changed in place and keeps its address, so update has to read the fields again
  // each time. Scale lands in elements 0 and 5, translation in 12 and 13.
  source.setScale(SFVec2f(2, 3));
  source.setTranslation(SFVec2f(0.5f, -0.25f));
  transform.update();
  expectMatrix(transform.getTransformMatrix(), {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 0.5f, -0.25f, 0, 1});

  // A quarter turn about the centre (0.5, 0.5): the centre stays, (1, 0.5) goes to (0.5, 1).
  const float quarter = static_cast<float>(std::acos(-1.0) / 2);
  // The constructor takes centre, rotation, scale and translation.
  X3D::TextureTransform turn(SFVec2f(0.5f, 0.5f), quarter, SFVec2f(1, 1), SFVec2f(0, 0));
  transform.setX3DReference(&turn);
  // Leaves a matrix of the wrong size, to show that update builds a new one and does not write
  // into sixteen elements it assumes are there.
  transform.setTransformMatrix(MFFloat{1, 2, 3});
  transform.update();
  // This has to be fatal: applyST reads up to element 13 without a check of its own.
  ASSERT_EQ(transform.getTransformMatrix().size(), 16u) << "sixteen values again";
  const SFVec2f centre = applyST(transform.getTransformMatrix(), 0.5f, 0.5f);
  const SFVec2f edge = applyST(transform.getTransformMatrix(), 1.0f, 0.5f);
  EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
  EXPECT_NEAR(edge.x, 0.5f, 1e-5f);
  EXPECT_NEAR(edge.y, 1.0f, 1e-5f);
  EXPECT_NEAR(transform.getTransformMatrix()[10], 1.0f, 1e-6f) << "r stays";

  // The copy carries the computed matrix as well as the reference, so it can be used without an
  // update of its own.
  std::unique_ptr<X3DAbstractNode> copy(transform.clone());
  auto* glCopy = dynamic_cast<GL::TextureTransform*>(copy.get());
  ASSERT_NE(glCopy, nullptr);
  EXPECT_EQ(glCopy->getTransformMatrix(), transform.getTransformMatrix());
  EXPECT_EQ(glCopy->getX3DReference(), &turn);
}

}  // namespace
