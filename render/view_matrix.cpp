/*
 * Builds the glFrustum matrix, then multiplies the eye shift in on its right, so points are
 * shifted before they are projected.
 */
#include "view_matrix.h"

namespace buoyancy {

namespace {

// Widening back to double keeps the rounded value, so Translated starts from single-precision
// elements.
double Single(double value) { return static_cast<float>(value); }

}  // namespace

Matrix4 FrustumMatrix(const ViewVolume& v) {
  const double width = v.Right - v.Left, height = v.Top - v.Bottom, depth = v.Far - v.Near;
  Matrix4 m{};
  m[0] = Single(2 * v.Near / width);
  m[5] = Single(2 * v.Near / height);
  m[8] = Single((v.Right + v.Left) / width);
  m[9] = Single((v.Top + v.Bottom) / height);
  m[10] = Single(-(v.Far + v.Near) / depth);
  // Makes clip w equal to -z, the divisor for perspective.
  m[11] = -1;
  m[14] = Single(-(2 * v.Far * v.Near) / depth);
  return m;
}

Matrix4 Translated(const Matrix4& matrix, double x, double y, double z) {
  Matrix4 m = matrix;
  for (std::size_t row = 0; row < 4; ++row) {
    // Only the last column changes, and each row reads its old element before overwriting it.
    m[12 + row] = m[row] * x + m[4 + row] * y + m[8 + row] * z + m[12 + row];
  }
  return m;
}

Matrix4 ViewMatrix(Extended aspectRatio) {
  return Translated(FrustumMatrix(ViewVolumeFor(aspectRatio)), EyeX, EyeY, EyeZ);
}

std::array<float, 16> ToFloat(const Matrix4& matrix) {
  std::array<float, 16> m{};
  for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<float>(matrix[i]);
  return m;
}

}  // namespace buoyancy
