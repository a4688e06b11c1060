// The window as designed (the designed layout's geometry, font, controls and tab order) in
// Win32 controls, scaled to the screen's dots per inch, with the picture behind the panel and
// the window's own scroll bars for the panel's overhang.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "caption_words.h"
#include "designed_layout.h"
#include "language.h"
#include "spoken_state.h"
#include "test_hooks.h"
#include "unit1.h"
#include "wide_text.h"

namespace {

using buoyancy::ControlKind;
using buoyancy::DesignedControl;
using buoyancy::DesignedForm;
using buoyancy::DesignedPanel;

// A single fixed border with the system menu, minimise and maximise; the window scrolls.
constexpr DWORD FormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX |
                            WS_MAXIMIZEBOX | WS_CLIPCHILDREN | WS_HSCROLL | WS_VSCROLL;
constexpr DWORD FormExStyle = WS_EX_CONTROLPARENT;

// Per-monitor scaling is Windows 10's (1607 on); on older systems the calls are missing and
// the whole screen's dots per inch hold.
template <class F>
F User32Function(const char* name) {
  return reinterpret_cast<F>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT DpiOf(HWND window) {
  static const auto forWindow = User32Function<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
  if (forWindow != nullptr) return forWindow(window);
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return static_cast<UINT>(dpi);
}

int SystemMetric(int index, UINT dpi) {
  static const auto forDpi = User32Function<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
  return forDpi != nullptr ? forDpi(index, dpi) : GetSystemMetrics(index);
}

// The frame's size around a client area of `width` x `height` at `dpi`.
SIZE FramedSize(int width, int height, UINT dpi) {
  static const auto forDpi =
      User32Function<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
  RECT rect = {0, 0, width, height};
  if (forDpi != nullptr) {
    forDpi(&rect, FormStyle & ~(WS_HSCROLL | WS_VSCROLL), FALSE, FormExStyle, dpi);
  } else {
    AdjustWindowRectEx(&rect, FormStyle & ~(WS_HSCROLL | WS_VSCROLL), FALSE, FormExStyle);
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

int Scaled(int length, UINT dpi) { return MulDiv(length, static_cast<int>(dpi), 96); }

// The width `text` takes in `font` on one line, in pixels, as the label draws it.
int TextWidth(HWND window, HFONT font, const std::wstring& text) {
  const HDC context = GetDC(window);
  const HGDIOBJ old = SelectObject(context, font);
  RECT rect = {0, 0, 0, 0};
  DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &rect,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(context, old);
  ReleaseDC(window, context);
  return rect.right;
}

// The height `text` takes in `font`, its lines broken where it holds a line end only.
int TextHeight(HWND window, HFONT font, const std::wstring& text) {
  const HDC context = GetDC(window);
  const HGDIOBJ old = SelectObject(context, font);
  RECT rect = {0, 0, 0, 0};
  DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_NOPREFIX);
  SelectObject(context, old);
  ReleaseDC(window, context);
  return rect.bottom;
}

}  // namespace

void TForm1::CreateControls() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const SIZE outer = FramedSize(DesignedForm.ClientWidth, DesignedForm.ClientHeight, 96);
  CreateWindowExW(FormExStyle, buoyancy::FormClass, buoyancy::Wide(DesignedForm.Caption).c_str(),
                  FormStyle, DesignedForm.Left, DesignedForm.Top, outer.cx, outer.cy, nullptr,
                  nullptr, instance, this);
  Panel1 = CreateWindowExW(WS_EX_CONTROLPARENT, buoyancy::PanelClass, L"",
                           WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, Handle,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(buoyancy::PanelId)),
                           instance, nullptr);

  // Made in tab order: the window's tab order is the order of its controls. The labels take
  // no focus; each comes just before its field, which is how a screen reader finds a field's
  // name.
  std::vector<int> focusable;
  for (int i = 0; i < static_cast<int>(std::size(buoyancy::DesignedControls)); ++i) {
    if (buoyancy::DesignedControls[i].Kind != ControlKind::Label) focusable.push_back(i);
  }
  std::stable_sort(focusable.begin(), focusable.end(), [](int a, int b) {
    return buoyancy::DesignedControls[a].TabOrder < buoyancy::DesignedControls[b].TabOrder;
  });
  std::vector<int> order;
  for (const int index : focusable) {
    for (int i = 0; i < static_cast<int>(std::size(buoyancy::DesignedControls)); ++i) {
      if (std::string(buoyancy::DesignedControls[i].Field) ==
          buoyancy::DesignedControls[index].Name) {
        order.push_back(i);
      }
    }
    order.push_back(index);
  }
  for (const int index : order) {
    const DesignedControl& control = buoyancy::DesignedControls[index];
    const wchar_t* kind = L"STATIC";
    std::wstring caption;
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD exStyle = 0;
    switch (control.Kind) {
      case ControlKind::Label:
        // Its caption comes with its place (PlaceLabels).
        style |= SS_LEFT | SS_NOPREFIX;
        break;
      case ControlKind::Edit:
        kind = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL;
        exStyle = WS_EX_CLIENTEDGE;
        break;
      case ControlKind::Button:
        kind = L"BUTTON";
        caption = buoyancy::Wide(control.Caption);
        style |= WS_TABSTOP | BS_PUSHBUTTON;
        break;
    }
    const HWND made =
        CreateWindowExW(exStyle, kind, caption.c_str(), style, 0, 0, 0, 0, Panel1,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(buoyancy::ControlId(index))),
                        instance, nullptr);
    // A field holds whatever is typed or pasted into it, as long as it is.
    if (control.Kind == ControlKind::Edit) SendMessageW(made, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    const std::string name = control.Name;
    HWND* const slots[] = {&StaticText1, &StaticText2, &StaticText4, &Edit1,  &Edit2,
                           &Edit3,       &BitBtn1,     &BitBtn2,     &BitBtn3};
    const char* const names[] = {"StaticText1", "StaticText2", "StaticText4", "Edit1",  "Edit2",
                                 "Edit3",       "BitBtn1",     "BitBtn2",     "BitBtn3"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
      if (name == names[i]) *slots[i] = made;
    }
  }

  // The picture fills the client area behind the panel and does not scroll.
  Picture = CreateWindowExW(
      0, buoyancy::PictureClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
      0, 0, 0, Handle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(buoyancy::PictureId)), instance,
      nullptr);
  SetWindowPos(Picture, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // What a screen reader calls the picture: a window's text is its accessible name.
  SetWindowTextW(Picture, buoyancy::Wide(buoyancy::Translate(buoyancy::SpokenStateContext,
                                                             buoyancy::PictureName()))
                              .c_str());

  LayOut(DpiOf(Handle));
  // At the screen's dots per inch; the whole window on the screen, cut to it if need be, with
  // the scroll bars reaching the rest.
  const SIZE framed = FramedSize(Scaled(DesignedForm.ClientWidth, FDpi),
                                 Scaled(DesignedForm.ClientHeight, FDpi), FDpi);
  MONITORINFO monitor = {};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(Handle, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& area = monitor.rcWork;
  const int width = std::min<int>(framed.cx, area.right - area.left);
  const int height = std::min<int>(framed.cy, area.bottom - area.top);
  const int left = std::clamp<int>(DesignedForm.Left, area.left, area.right - width);
  const int top = std::clamp<int>(DesignedForm.Top, area.top, area.bottom - height);
  SetWindowPos(Handle, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateScrolling();
}

void TForm1::LayOut(UINT dpi) {
  FDpi = dpi;
  const HFONT old = FFont;
  // The designed face: Windows substitutes its TrueType successor where the bitmap font is
  // missing.
  FFont = CreateFontW(-Scaled(DesignedForm.FontPixelSize, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                      FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                      buoyancy::Wide(buoyancy::DesignedFontFamilies[0]).c_str());
  SetWindowPos(Panel1, nullptr, 0, 0, Scaled(DesignedPanel.Width, dpi),
               Scaled(DesignedPanel.Height, dpi), SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  for (std::size_t i = 0; i < std::size(buoyancy::DesignedControls); ++i) {
    const DesignedControl& control = buoyancy::DesignedControls[i];
    const HWND made = GetDlgItem(Panel1, buoyancy::ControlId(static_cast<int>(i)));
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(FFont), FALSE);
    if (control.Kind == ControlKind::Label) continue;
    SetWindowPos(made, nullptr, Scaled(control.Left, dpi), Scaled(control.Top, dpi),
                 Scaled(control.Width, dpi), Scaled(control.Height, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  PlaceLabels();
  FContentWidth = Scaled(DesignedPanel.Left + DesignedPanel.Width, dpi);
  FContentHeight = Scaled(DesignedPanel.Top + DesignedPanel.Height, dpi);
  if (old != nullptr) DeleteObject(old);
}

void TForm1::PlaceLabels() {
  struct Placed {
    HWND label;
    int left;
    int width;
    int height;
  };
  std::vector<Placed> placed;
  int tallest = 0;
  int bottom = 0;
  for (std::size_t i = 0; i < std::size(buoyancy::DesignedControls); ++i) {
    const DesignedControl& control = buoyancy::DesignedControls[i];
    if (control.Kind != ControlKind::Label) continue;
    const HWND label = GetDlgItem(Panel1, buoyancy::ControlId(static_cast<int>(i)));
    // A caption wider than its CaptionWidth breaks between words, each line ended by CR LF.
    const int width = buoyancy::CaptionWidth(
        control, TextWidth(label, FFont, buoyancy::Wide(control.Caption)), static_cast<int>(FDpi));
    std::wstring text;
    for (const std::string& line :
         buoyancy::CaptionLines(buoyancy::ShownText("TForm1", control.Caption, DecimalSeparator()),
                                width, [&](const std::string& piece) {
                                  return TextWidth(label, FFont, buoyancy::Wide(piece));
                                })) {
      text += (text.empty() ? L"" : L"\r\n") + buoyancy::Wide(line);
    }
    SetWindowTextW(label, text.c_str());
    const int height = TextHeight(label, FFont, text);
    tallest = std::max(tallest, height);
    // The designed line: one line of text from the designed top.
    bottom = std::max(bottom, Scaled(control.Top, FDpi) + TextHeight(label, FFont, L"X"));
    placed.push_back({label, Scaled(control.Left, FDpi), width, height});
  }
  // The last lines of all three share a baseline: the designed line's, or one low enough for
  // the tallest caption to start inside the panel's 1 px edge. A caption grows upward from it,
  // clear of its field. The static control draws from its top and clips at its edges, and its
  // background is the panel's.
  bottom = std::max(bottom, 1 + tallest);
  for (const Placed& p : placed) {
    SetWindowPos(p.label, nullptr, p.left, bottom - p.height, p.width, p.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void TForm1::UpdateScrolling() {
  // Showing or hiding a bar resizes the client area, which brings this here again: that call
  // is left out, and the bars are worked out again until they settle.
  if (FScrolling) return;
  FScrolling = true;
  const int barWidth = SystemMetric(SM_CXVSCROLL, FDpi);
  const int barHeight = SystemMetric(SM_CYHSCROLL, FDpi);
  for (int pass = 0; pass < 3; ++pass) {
    RECT client;
    GetClientRect(Handle, &client);
    const LONG_PTR style = GetWindowLongPtrW(Handle, GWL_STYLE);
    const bool hadHorizontal = (style & WS_HSCROLL) != 0;
    const bool hadVertical = (style & WS_VSCROLL) != 0;
    // The client area without bars, and the bars the controls' extent needs there: one bar
    // takes room from the other direction.
    const int fullWidth = client.right + (hadVertical ? barWidth : 0);
    const int fullHeight = client.bottom + (hadHorizontal ? barHeight : 0);
    bool horizontal = FContentWidth > fullWidth;
    bool vertical = FContentHeight > fullHeight;
    if (horizontal && !vertical) vertical = FContentHeight > fullHeight - barHeight;
    if (vertical && !horizontal) horizontal = FContentWidth > fullWidth - barWidth;
    const int pageWidth = fullWidth - (vertical ? barWidth : 0);
    const int pageHeight = fullHeight - (horizontal ? barHeight : 0);
    FScrollX = horizontal ? std::clamp(FScrollX, 0, FContentWidth - pageWidth) : 0;
    FScrollY = vertical ? std::clamp(FScrollY, 0, FContentHeight - pageHeight) : 0;

    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = horizontal ? FContentWidth - 1 : 0;
    info.nPage = horizontal ? static_cast<UINT>(pageWidth) : 0;
    info.nPos = FScrollX;
    SetScrollInfo(Handle, SB_HORZ, &info, TRUE);
    info.nMax = vertical ? FContentHeight - 1 : 0;
    info.nPage = vertical ? static_cast<UINT>(pageHeight) : 0;
    info.nPos = FScrollY;
    SetScrollInfo(Handle, SB_VERT, &info, TRUE);
    ShowScrollBar(Handle, SB_HORZ, horizontal);
    ShowScrollBar(Handle, SB_VERT, vertical);
    if (horizontal == hadHorizontal && vertical == hadVertical) break;
  }
  FScrolling = false;

  SetWindowPos(Panel1, nullptr, Scaled(DesignedPanel.Left, FDpi) - FScrollX,
               Scaled(DesignedPanel.Top, FDpi) - FScrollY, 0, 0,
               SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(Handle, &client);
  SetWindowPos(Picture, nullptr, 0, 0, client.right, client.bottom,
               SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

void TForm1::Scroll(int bar, WORD request) {
  SCROLLINFO info = {};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(Handle, bar, &info);
  int position = info.nPos;
  const int line = Scaled(8, FDpi);
  switch (request) {
    case SB_LINEUP:
      position -= line;
      break;
    case SB_LINEDOWN:
      position += line;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  position = std::clamp(position, 0, std::max(0, info.nMax + 1 - static_cast<int>(info.nPage)));
  (bar == SB_HORZ ? FScrollX : FScrollY) = position;
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(Handle, bar, &info, TRUE);
  SetWindowPos(Panel1, nullptr, Scaled(DesignedPanel.Left, FDpi) - FScrollX,
               Scaled(DesignedPanel.Top, FDpi) - FScrollY, 0, 0,
               SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
}
