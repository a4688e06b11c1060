#pragma once

#include <GL/glu.h>

#include <QElapsedTimer>
#include <QWidget>
#include <string>

#include "drawing_surface.h"
#include "form_core.h"
#include "form_view.h"
#include "spoken_state.h"

class QFrame;
class QLabel;
class QLineEdit;
class QOpenGLContext;
class QPushButton;
class QScrollArea;
class QTimer;

namespace buoyancy {
class StateNotice;
class TypedTextBatch;
}  // namespace buoyancy

// The program's only window: the picture over the whole client area, the panel of fields and
// buttons along the bottom, and the three timers. Every behaviour is one of its handlers; those
// the page shares (Go!, Restart, the steps) are the form core's.
class TForm1 : public QWidget, private buoyancy::FormView, public buoyancy::FormCore {
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls are public, as the designer's components are.
  QFrame* Panel1 = nullptr;
  QLabel* StaticText1;   // mass label
  QLabel* StaticText2;   // radius label
  QLabel* StaticText4;   // density label
  QLineEdit* Edit1;      // density
  QLineEdit* Edit2;      // radius
  QLineEdit* Edit3;      // mass
  QPushButton* BitBtn1;  // Go!
  QPushButton* BitBtn2;  // Restart
  QPushButton* BitBtn3;  // Exit
  QTimer* Timer1;        // view refresh
  QTimer* Timer4;        // immersion step
  QTimer* Timer7;        // settling step

  // The picture's native window (X11); null when the picture is composed or no OpenGL can be
  // had.
  buoyancy::DrawingSurface* Surface() const { return FNativeSurface; }
  // Where the picture is drawn, native or composed; null when no OpenGL can be had.
  buoyancy::PictureSurface* DeviceContext() const { return FDeviceContext; }
  // The widget that holds the picture in the client area; null without a picture.
  QWidget* Picture() const { return FPicture; }
  // The note said in the picture's place where no OpenGL can be had; null with a picture.
  QLabel* NoPictureNote() const { return FNoPicture; }
  QScrollArea* ScrollArea() const { return FScrollArea; }

  void FormCreate();
  void FormDestroy();
  void FormPaint();
  void FormResize();
  void BitBtn3Click();

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  // Gives the labels their captions in the chosen language and places them: each within its
  // column, broken between words where it is wider, the three on one baseline.
  void PlaceLabels();
  // Places the window at its designed place with its designed size, as far as the screen
  // holds them with the frame known so far.
  void PlaceWindow();

  // FormView
  std::string EditText(buoyancy::ParameterField field) override;
  void SetEditText(buoyancy::ParameterField field, const std::string& text) override;
  void SetTimerInterval(buoyancy::FormTimer timer, int intervalMs) override;
  void SetTimerEnabled(buoyancy::FormTimer timer, bool enabled) override;
  void ShowBox(const buoyancy::EntryMessage& message, bool error) override;
  QLineEdit* EditOf(buoyancy::ParameterField field) const;
  QTimer* TimerOf(buoyancy::FormTimer timer) const;

  // Scrolls the panel when it reaches past the client area; its viewport is the client area.
  QScrollArea* FScrollArea = nullptr;
  // Holds: the picture's surface over the client area, which frames are drawn on and
  // presented to (the part a device context plays). Null when no OpenGL can be had.
  buoyancy::PictureSurface* FDeviceContext = nullptr;
  // FDeviceContext when it is a native window; null when Qt composes the picture.
  buoyancy::DrawingSurface* FNativeSurface = nullptr;
  // Holds: the program's one OpenGL context, made before any window and current on
  // FNativeSurface. Null when no native surface could be had (a composed surface owns its
  // context).
  QOpenGLContext* FRenderContext = nullptr;
  // The widget placing FDeviceContext in the client area, behind the panel.
  QWidget* FPicture = nullptr;
  // Where no OpenGL can be had: the note in the picture's place, behind the panel.
  QLabel* FNoPicture = nullptr;
  // Holds FPicture or FNoPicture over the whole client area.
  QWidget* FPictureHolder = nullptr;
  GLUquadric* FQuadric = nullptr;
  // What the ball is doing, for screen readers: said at the pace the page says it too.
  buoyancy::StateNotice* FStateNotice = nullptr;
  buoyancy::SpokenStatePace FStatePace;
  QElapsedTimer FStateClock;
  // Characters typed into the fields faster than the window takes them, put in together.
  buoyancy::TypedTextBatch* FTypedText = nullptr;
  // The client area's size while neither maximised nor full screen.
  QSize FNormalSize;
  // Whether the window has been placed again since a window manager framed it.
  bool FPlacedInFrame = false;
};
