#pragma once

#include <cmath>
#include <functional>

namespace buoyancy {

// Where the picture is drawn: a surface with the program's one OpenGL context that hands its
// three moments - first bound, resized, paint - to the window that owns it, which keeps all
// behaviour. The moments come in that order, each with the context current.
class PictureSurface {
 public:
  virtual ~PictureSurface() = default;

  std::function<void()> OnCreate;  // once, at the first binding, before any resize or paint
  std::function<void()> OnResize;  // after the size has changed
  std::function<void()> OnPaint;   // to draw and present one frame

  // Makes the context current on this surface. False while the surface cannot be drawn on
  // yet or the platform refuses, in which case nothing may be drawn.
  virtual bool MakeCurrent() = 0;

  // Asks for a paint soon; requests before that paint are merged into it. Nothing is painted
  // while the surface is not on screen.
  virtual void RequestPaint() = 0;

  // Presents the frame drawn (inside OnPaint only).
  virtual void SwapBuffers() = 0;

  // Size of the drawing buffers in device pixels.
  virtual int PixelWidth() const = 0;
  virtual int PixelHeight() const = 0;

  // Frames presented since the surface was created.
  virtual int PresentedFrames() const = 0;
};

// A PictureSurface that is the Qt window or widget `Base`: its buffers are Base's size in
// device pixels (rounded to the nearest, as Qt sizes them), and it counts the frames that the
// subclass says it presented (CountFrame).
template <class Base>
class PictureSurfaceOn : public Base, public PictureSurface {
 public:
  using Base::Base;

  int PixelWidth() const override { return DevicePixels(Base::width()); }
  int PixelHeight() const override { return DevicePixels(Base::height()); }
  int PresentedFrames() const override { return presentedFrames_; }

 protected:
  void CountFrame() { ++presentedFrames_; }

 private:
  int DevicePixels(int length) const {
    return static_cast<int>(std::lround(length * Base::devicePixelRatio()));
  }

  int presentedFrames_ = 0;
};

}  // namespace buoyancy
