#pragma once

// What the view set-up promises about the picture, in pixels of a W x H viewport: a scene
// point (x, y) in the plane z = 0 lands at NDC x' = (x - 1) / (12 a), y' = (2y - 19) / 39.
struct ViewMapping {
  int width;
  int height;
  double aspect;

  double Column(double x) const { return ((x - 1.0) / (12.0 * aspect) + 1.0) / 2.0 * width; }
  double Row(double y) const { return (1.0 - (2.0 * y - 19.0) / 39.0) / 2.0 * height; }
};
