// The page side of the window (Module.page): the fields' values by element id (the C++ side
// names them), the modal dialogs, the sizes the view needs, the browser's decimal separator,
// what a screen reader is told, and the wiring of the buttons to the handlers.
Module.page = (function() {
  var encoder = new TextEncoder();
  var decoder = new TextDecoder();
  function element(id) { return document.getElementById(id); }

  // The window as designed, caption and border included (shell.html: a 781 x 614 client area,
  // a 19 px caption, 3 px borders). The view's aspect ratio comes from it at every screen size.
  var DesignedOuterWidth = 781 + 2 * 3;
  var DesignedOuterHeight = 614 + 19 + 2 * 3;
  // Below this width the panel goes under the picture (shell.html's media query) instead of
  // the window being scaled down.
  var PhoneWidth = 600;
  // The largest drawing buffer asked for, in either direction, however far a user zooms in.
  var LargestBuffer = 4096;

  var picture = element('picture');

  // Screens narrower than the window (and its margin) show it scaled to their whole width;
  // phones lay it out anew instead.
  function fitWindow() {
    var form = element('Form1');
    var screen = element('screen');
    var root = document.documentElement;
    root.classList.remove('scaled');
    var width = root.clientWidth;
    var scale = 1;
    if (width >= PhoneWidth) {
      var body = getComputedStyle(document.body);
      var room = width - parseFloat(body.marginLeft) - parseFloat(body.marginRight);
      if (room < form.offsetWidth) {
        root.classList.add('scaled');
        scale = Math.min(1, width / form.offsetWidth);
      }
    }
    form.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
    screen.style.width = scale < 1 ? form.offsetWidth * scale + 'px' : '';
    screen.style.height = scale < 1 ? form.offsetHeight * scale + 'px' : '';
  }

  // The drawing buffer has exactly the device pixels the picture is shown with: its CSS size
  // times the window's scale (the bounding box includes it), the pinch zoom and the device
  // pixel ratio (which browser zoom changes). Lines then fall on whole pixels at every size.
  function fitPicture() {
    var box = picture.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) return;
    var zoom = window.visualViewport ? window.visualViewport.scale : 1;
    var ratio = (window.devicePixelRatio || 1) * zoom;
    ratio = Math.min(ratio, LargestBuffer / Math.max(box.width, box.height));
    var width = Math.round(box.width * ratio);
    var height = Math.round(box.height * ratio);
    // Setting a canvas's size clears it, even to the same size.
    if (picture.width !== width) picture.width = width;
    if (picture.height !== height) picture.height = height;
  }

  function fit() {
    fitWindow();
    fitPicture();
  }

  // A change of the device pixel ratio (browser zoom, a move to another screen) fires no
  // resize everywhere; a media query on the current ratio does.
  function watchPixelRatio() {
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    function changed() {
      query.removeEventListener('change', changed);
      fit();
      watchPixelRatio();
    }
    query.addEventListener('change', changed);
  }

  fit();
  window.addEventListener('resize', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fitPicture);
  if (window.ResizeObserver) {
    new ResizeObserver(fitPicture).observe(picture);
    new ResizeObserver(fit).observe(document.documentElement);
  }
  watchPixelRatio();

  // One dialog at a time: Go! waits for each before it can open the next. A closed box's
  // `close` event arrives after the next box may already be open (Go! goes on to its next
  // check at once), so it only counts while the box is really closed.
  function showBox(bytes, error) {
    var box = element('messageBox');
    var ok = element('messageOk');
    element('messageIcon').hidden = !error;
    // The text's CR LF is a line break on screen.
    element('messageText').textContent = decoder.decode(bytes).replace(/\r\n/g, '\n');
    return new Promise(function(resolve) {
      function close() {
        box.removeEventListener('keydown', keydown, true);
        box.removeEventListener('cancel', cancel);
        box.removeEventListener('focusin', focusin);
        box.removeEventListener('close', closed);
        ok.removeEventListener('click', close);
        if (box.open) box.close();
        resolve();
      }
      function keydown(event) {
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          close();
        } else if (event.key === 'Tab') {
          // OK is the box's only control: Tab stays on it.
          event.preventDefault();
          ok.focus();
        }
      }
      // Whatever moved focus within the box (a key the engine names otherwise), it goes back.
      function focusin(event) {
        if (event.target !== ok) ok.focus();
      }
      function cancel(event) {
        event.preventDefault();
        close();
      }
      function closed() {
        if (!box.open) close();
      }
      box.addEventListener('keydown', keydown, true);
      box.addEventListener('cancel', cancel);
      box.addEventListener('focusin', focusin);
      box.addEventListener('close', closed);
      ok.addEventListener('click', close);
      box.showModal();
      ok.focus();
    });
  }

  // The separator of the browser's language; '.' where the language is no tag Intl knows
  // (WebKitGTK under LANG=C reports "C").
  function decimalSeparator() {
    var parts;
    try {
      parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    } catch (e) {
      return '.';
    }
    for (var i = 0; i < parts.length; i++) {
      if (parts[i].type === 'decimal') return parts[i].value;
    }
    return '.';
  }

  // The live region speaks each new state sentence, at most once a second: a change within
  // the second is said when it is over, and only the latest one.
  var SpeakingIntervalMs = 1000;
  var spokenAt = -Infinity;
  var waiting = null;
  var pendingSentence = null;
  function speak() {
    waiting = null;
    var region = element('motion');
    if (pendingSentence === region.textContent) return;
    region.textContent = pendingSentence;
    spokenAt = performance.now();
  }
  function setStateSentence(bytes) {
    pendingSentence = decoder.decode(bytes);
    if (waiting !== null) return;
    var wait = spokenAt + SpeakingIntervalMs - performance.now();
    if (wait <= 0) speak();
    else waiting = setTimeout(speak, wait);
  }

  function wireButtons() {
    // Go! may wait in a dialog; the page does not wait for it.
    element('BitBtn1').addEventListener('click', function() { Module._BitBtn1Click(); });
    element('BitBtn2').addEventListener('click', function() { Module._BitBtn2Click(); });
    element('BitBtn3').addEventListener('click', function() { Module._BitBtn3Click(); });
    window.addEventListener('languagechange', function() { Module._LanguageChange(); });
    // Tab cycles within the window, as in a desktop window, instead of leaving for the browser.
    element('BitBtn3').addEventListener('keydown', function(event) {
      if (event.key === 'Tab' && !event.shiftKey) {
        event.preventDefault();
        element('BitBtn1').focus();
      }
    });
    element('BitBtn1').addEventListener('keydown', function(event) {
      if (event.key === 'Tab' && event.shiftKey) {
        event.preventDefault();
        element('BitBtn3').focus();
      }
    });
    element('BitBtn1').focus();
  }

  var previousInitialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function() {
    if (previousInitialized) previousInitialized();
    wireButtons();
  };

  return {
    valueBytes: function(id) { return encoder.encode(element(id).value); },
    setValue: function(id, bytes) { element(id).value = decoder.decode(bytes); },
    showBox: showBox,
    separatorBytes: function() { return encoder.encode(decimalSeparator()); },
    outerWidth: function() { return DesignedOuterWidth; },
    outerHeight: function() { return DesignedOuterHeight; },
    // Read on every refresh tick: the buffer is brought to the shown size first, whatever
    // changed it (a layout, a font, a scroll bar) without an event of its own.
    pictureWidth: function() {
      fitPicture();
      return picture.width;
    },
    pictureHeight: function() { return picture.height; },
    setPictureName: function(bytes) { picture.setAttribute('aria-label', decoder.decode(bytes)); },
    setStateSentence: setStateSentence,
    showNoPicture: function(bytes) {
      var note = element('noPicture');
      note.textContent = decoder.decode(bytes);
      picture.hidden = true;
      note.hidden = false;
    },
    showProgramEnded: function() {
      element('Form1').hidden = true;
      element('ended').hidden = false;
    },
  };
})();
