#include "frame_drawing.h"

#include <GL/gl.h>

namespace buoyancy {

namespace {

void Segment(float x1, float y1, float x2, float y2) {
  glBegin(GL_LINES);
  glVertex3f(x1, y1, 0.0f);
  glVertex3f(x2, y2, 0.0f);
  glEnd();
}

}  // namespace

void DrawFrame(const SimulationState& state, GLUquadric* quadric) {
  // The first clear still uses the previous frame's clear colour (the default black on the
  // very first frame); the second one, after the colour is set, is what stays visible.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gluQuadricDrawStyle(quadric, GLU_FILL);
  glClearColor(ClearRed, ClearGreen, ClearBlue, ClearAlpha);
  glEnable(GL_DEPTH_TEST);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushMatrix();
  glColor3f(DrawRed, DrawGreen, DrawBlue);
  Segment(-5.0f, 0.0f, 5.0f, 0.0f);    // bottom
  Segment(-5.0f, 8.0f, 5.0f, 8.0f);    // liquid surface
  Segment(-5.0f, 0.0f, -5.0f, 10.0f);  // left wall
  Segment(5.0f, 0.0f, 5.0f, 10.0f);    // right wall
  glTranslatef(0.0f, state.BallHeight.ToFloat(), 0.0f);
  gluSphere(quadric, state.BallRadius.ToDouble(), 30, 30);
  glPopMatrix();
}

}  // namespace buoyancy
