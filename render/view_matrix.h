#pragma once

#include <array>

#include "extended.h"
#include "scene.h"

// The view's matrices computed as the GL computes them, for a renderer that hands the GL a
// finished matrix instead of building it with glFrustum and glTranslatef. No OpenGL.
namespace buoyancy {

// A 4 x 4 matrix in column-major order, as the GL takes it.
using Matrix4 = std::array<double, 16>;

// glFrustum's matrix for the volume, each element rounded to single precision as the GL keeps
// it.
Matrix4 FrustumMatrix(const ViewVolume& volume);

// `matrix` times a translation by (x, y, z), as glTranslate leaves the current matrix.
Matrix4 Translated(const Matrix4& matrix, double x, double y, double z);

// What SetupView leaves as the model-view matrix (the projection stays the identity): the
// volume for `aspectRatio`, then the eye shift.
Matrix4 ViewMatrix(Extended aspectRatio);

// The matrix in single precision, as glUniformMatrix4fv takes it.
std::array<float, 16> ToFloat(const Matrix4& matrix);

}  // namespace buoyancy
