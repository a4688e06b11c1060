#include "frame_drawing.h"

#include <GL/gl.h>

namespace buoyancy {

namespace {

void DrawSegment(const Segment& segment) {
  glBegin(GL_LINES);
  glVertex3f(segment.X1, segment.Y1, 0.0f);
  glVertex3f(segment.X2, segment.Y2, 0.0f);
  glEnd();
}

}  // namespace

void DrawFrame(const SimulationState& state, GLUquadric* quadric) {
  // The first clear still uses the previous frame's clear colour (the default black on the
  // very first frame); the second one, after the colour is set, is what stays visible.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gluQuadricDrawStyle(quadric, GLU_FILL);
  glClearColor(ClearColour.Red, ClearColour.Green, ClearColour.Blue, ClearColour.Alpha);
  glEnable(GL_DEPTH_TEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  glColor3f(DrawColour.Red, DrawColour.Green, DrawColour.Blue);
  for (const Segment& segment : VesselSegments(SurfaceHeight.ToFloat())) DrawSegment(segment);
  glTranslatef(0.0f, state.BallHeight.ToFloat(), 0.0f);
  gluSphere(quadric, state.BallRadius.ToDouble(), SphereSlices, SphereStacks);
  glPopMatrix();
}

}  // namespace buoyancy
