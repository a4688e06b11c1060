#include "unit1.h"

#include <GL/gl.h>

#include <cwchar>
#include <utility>

#include "box_text.h"
#include "decimal_separator.h"
#include "fpu_environment.h"
#include "frame_drawing.h"
#include "language.h"
#include "lighting.h"
#include "message_boxes.h"
#include "picture_readback.h"
#include "pixel_format.h"
#include "test_hooks.h"
#include "view_setup.h"
#include "wide_text.h"

namespace {

// The timers' identifiers are their component numbers.
constexpr UINT_PTR TimerIds[] = {1, 4, 7};

TForm1* FormOf(HWND window) {
  return reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

TForm1::TForm1(std::optional<std::wstring> testPicture)
    : FormCore(static_cast<FormView&>(*this)), FTestPicture(std::move(testPicture)) {
  SetDecimalSeparator(buoyancy::DecimalSeparator());
  if (FTestPicture.has_value()) {
    FReadPictureMessage = RegisterWindowMessageW(buoyancy::ReadPictureMessage);
    FControlWordMessage = RegisterWindowMessageW(buoyancy::ControlWordMessage);
  }
  RegisterClasses();
  CreateControls();
  Start(buoyancy::DefaultFormDef(DecimalSeparator()));
  FormCreate();
}

TForm1::~TForm1() {
  if (Handle != nullptr) DestroyWindow(Handle);
  if (FFont != nullptr) DeleteObject(FFont);
}

void TForm1::RegisterClasses() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW form = {};
  form.cbSize = sizeof form;
  form.lpfnWndProc = &TForm1::FormProc;
  form.hInstance = instance;
  form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  form.lpszClassName = buoyancy::FormClass;
  RegisterClassExW(&form);

  WNDCLASSEXW panel = form;
  panel.lpfnWndProc = &TForm1::PanelProc;
  panel.hbrBackground = GetSysColorBrush(COLOR_ACTIVEBORDER);
  panel.lpszClassName = buoyancy::PanelClass;
  RegisterClassExW(&panel);

  // No background: every paint covers the whole picture. No private device context: the one
  // taken in FormCreate is held for the whole run.
  WNDCLASSEXW picture = form;
  picture.lpfnWndProc = &TForm1::PictureProc;
  picture.hbrBackground = nullptr;
  picture.lpszClassName = buoyancy::PictureClass;
  RegisterClassExW(&picture);
}

void TForm1::FormCreate() {
  FDeviceContext = GetDC(Picture);
  buoyancy::RequestPixelFormat(FDeviceContext);
  FRenderContext = wglCreateContext(FDeviceContext);
  // Without a context the fields, buttons and boxes work on and the picture stays empty.
  if (FRenderContext == nullptr || !wglMakeCurrent(FDeviceContext, FRenderContext)) return;
  glPolygonMode(GL_FRONT, GL_FILL);
  FQuadric = gluNewQuadric();
  // The picture is at its size already: the view is in place for the first paint.
  FormResize();
}

void TForm1::FormDestroy() {
  StopTimers();
  if (FQuadric != nullptr) gluDeleteQuadric(FQuadric);
  FQuadric = nullptr;
  if (FRenderContext != nullptr) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(FRenderContext);
  }
  FRenderContext = nullptr;
  if (FDeviceContext != nullptr) ReleaseDC(Picture, FDeviceContext);
  FDeviceContext = nullptr;
}

void TForm1::FormResize() {
  // Minimised, the window has no client area and shows nothing; restored, it is resized.
  if (FQuadric == nullptr || IsIconic(Handle)) return;
  RECT client;
  GetClientRect(Handle, &client);
  RECT outer;
  GetWindowRect(Handle, &outer);
  buoyancy::SetupView(client.right, client.bottom,
                      buoyancy::AspectRatio(outer.right - outer.left, outer.bottom - outer.top));
  InvalidateRect(Picture, nullptr, FALSE);
}

void TForm1::FormPaint() {
  if (FQuadric == nullptr) return;
  buoyancy::DrawFrame(Simulation(), FQuadric);
  if (FTestPicture.has_value()) {
    if (!FFirstFrameWritten) {
      FFirstFrameWritten = true;
      WriteTestPicture(L"first.ppm");
    }
    if (FPictureRequest.has_value()) {
      WriteTestPicture(L"frame-" + std::to_wstring(*FPictureRequest) + L".ppm");
      FPictureRequest.reset();
    }
  }
  SwapBuffers(FDeviceContext);
  // Only now: the frame just presented - the very first one included - was drawn unlit.
  buoyancy::SetupLighting();
}

void TForm1::WriteTestPicture(const std::wstring& name) {
  RECT area;
  GetClientRect(Picture, &area);
  buoyancy::WritePicture(*FTestPicture + L"\\" + name, area.right, area.bottom);
}

void TForm1::BitBtn3Click() { SendMessageW(Handle, WM_CLOSE, 0, 0); }

void TForm1::Show(int showCommand) {
  // Where the focus goes whenever the window is activated, the first time too: the window
  // system may activate it only after it is shown.
  FFocus = BitBtn1;
  ShowWindow(Handle, showCommand);
  SetFocus(BitBtn1);
}

int TForm1::Run() {
  MSG message = {};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and Shift+Tab move the focus through the controls in tab order.
    if (IsDialogMessageW(Handle, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The loop has ended: now the window is destroyed, and no tick or paint comes any more.
  DestroyWindow(Handle);
  Handle = nullptr;
  return static_cast<int>(message.wParam);
}

LRESULT CALLBACK TForm1::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->Handle = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  TForm1* form = FormOf(window);
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      if (wParam == TimerIds[0]) FormResize();
      if (wParam == TimerIds[1]) Timer4Timer();
      if (wParam == TimerIds[2]) Timer7Timer();
      return 0;
    case WM_SIZE:
      if (Picture != nullptr && wParam != SIZE_MINIMIZED) {
        UpdateScrolling();
        FormResize();
      }
      return 0;
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_SETTINGCHANGE:
      // The user changed the regional settings: the fields and the labels' numbers follow.
      if (lParam != 0 && std::wcscmp(reinterpret_cast<const wchar_t*>(lParam), L"intl") == 0) {
        SetDecimalSeparator(buoyancy::DecimalSeparator());
        PlaceLabels();
      }
      break;
    case WM_DPICHANGED: {
      LayOut(HIWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(Handle, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      UpdateScrolling();
      return 0;
    }
    case WM_ACTIVATE:
      // The focus leaves with the window and comes back where it was.
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(Handle, focus)) FFocus = focus;
      } else if (FFocus != nullptr) {
        SetFocus(FFocus);
        return 0;
      }
      break;
    case WM_CLOSE:
      // Exit and the close button end the message loop; the window is destroyed after it.
      PostQuitMessage(0);
      return 0;
    case WM_DESTROY:
      FormDestroy();
      return 0;
    default:
      if (message != 0 && message == FReadPictureMessage) {
        FPictureRequest = static_cast<unsigned>(wParam);
        return 1;
      }
      if (message != 0 && message == FControlWordMessage) {
        return buoyancy::CurrentControlWord();
      }
      break;
  }
  return DefWindowProcW(Handle, message, wParam, lParam);
}

LRESULT CALLBACK TForm1::PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The buttons' clicks are the main window's to handle.
      return SendMessageW(GetParent(window), message, wParam, lParam);
    case WM_CTLCOLORSTATIC: {
      // The labels stand on the panel's colour.
      const HDC context = reinterpret_cast<HDC>(wParam);
      SetBkColor(context, GetSysColor(COLOR_ACTIVEBORDER));
      SetTextColor(context, GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_ACTIVEBORDER));
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC context = BeginPaint(window, &paint);
      RECT edge;
      GetClientRect(window, &edge);
      DrawEdge(context, &edge, BDR_RAISEDOUTER, BF_RECT);
      EndPaint(window, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

LRESULT CALLBACK TForm1::PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      if (TForm1* form = FormOf(GetParent(window))) form->FormPaint();
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

void TForm1::Command(int id, int notification) {
  // While a box is open the window takes no input: a click sent to a button meanwhile (by a
  // script or an accessibility tool) is dropped rather than running Go! inside Go!.
  if (!IsWindowEnabled(Handle)) return;
  const HWND control = GetDlgItem(Panel1, id);
  if (notification == BN_CLICKED && control == BitBtn1) BitBtn1Click();
  if (notification == BN_CLICKED && control == BitBtn2) BitBtn2Click();
  if (notification == BN_CLICKED && control == BitBtn3) BitBtn3Click();
  // Enter, which the tab handling turns into IDOK, presses the focused button, as Space does;
  // no button is a default button, so Enter in a field presses nothing.
  if (id == IDOK) {
    const HWND focus = GetFocus();
    if (focus == BitBtn1 || focus == BitBtn2 || focus == BitBtn3) {
      SendMessageW(focus, BM_CLICK, 0, 0);
    }
  }
}

HWND TForm1::EditOf(buoyancy::ParameterField field) const {
  const HWND edits[] = {Edit1, Edit2, Edit3};
  return edits[static_cast<int>(field)];
}

std::string TForm1::EditText(buoyancy::ParameterField field) {
  const HWND edit = EditOf(field);
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
  return buoyancy::Utf8(text);
}

void TForm1::SetEditText(buoyancy::ParameterField field, const std::string& text) {
  SetWindowTextW(EditOf(field), buoyancy::Wide(text).c_str());
}

void TForm1::SetTimerInterval(buoyancy::FormTimer timer, int intervalMs) {
  FIntervals[static_cast<int>(timer)] = intervalMs;
}

void TForm1::SetTimerEnabled(buoyancy::FormTimer timer, bool enabled) {
  const int index = static_cast<int>(timer);
  // A running timer keeps its period: SetTimer again would start a fresh one.
  if (enabled == FTimerOn[index]) return;
  FTimerOn[index] = enabled;
  if (enabled) {
    SetTimer(Handle, TimerIds[index], static_cast<UINT>(FIntervals[index]), nullptr);
  } else {
    KillTimer(Handle, TimerIds[index]);
  }
}

void TForm1::ShowBox(const buoyancy::EntryMessage& message, bool error) {
  // The chosen language's words.
  const std::string text =
      buoyancy::BoxText(message, buoyancy::Translate(buoyancy::EntryMessageContext, message.Source),
                        DecimalSeparator());
  if (error) {
    buoyancy::ShowErrorBox(Handle, text);
  } else {
    buoyancy::ShowMessageBox(Handle, text);
  }
}
