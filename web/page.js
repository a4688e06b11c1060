// The page side of the window (Module.page): the fields' values by element id (the C++ side
// names them), the modal dialogs, the sizes the view needs, the browser's decimal separator,
// what a screen reader is told, the language of the texts, and the wiring of the buttons to
// the handlers.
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
  // Times the picture's canvas was resized, each of which empties its drawing buffer.
  var pictureResets = 0;

  // The language of the texts: the original's own ('original': Russian labels, English
  // messages) or a translation of Module.translations (built from i18n/*.ts, the window's own
  // translations). `?lang=CODE` chooses; without it, the chooser's remembered choice. Texts are
  // the program's source texts, translated here, each marked with the language it is shown in.
  var Original = 'original';
  var StorageKey = 'buoyancy.language';
  var translations = Module.translations || {};
  function isKnown(code) {
    return code === Original || Object.prototype.hasOwnProperty.call(translations, code);
  }
  // The original's labels are Russian, its other texts English.
  function originalLang(context) { return context === 'TForm1' ? 'ru' : 'en'; }
  // Storage may be refused (a privacy setting, some browsers' file:// pages): then the choice
  // lasts as long as the page.
  function rememberedLanguage() {
    try {
      return window.localStorage.getItem(StorageKey);
    } catch (e) {
      return null;
    }
  }
  function rememberLanguage(code) {
    try {
      window.localStorage.setItem(StorageKey, code);
    } catch (e) {}
  }
  function askedLanguage() {
    var asked = new URLSearchParams(window.location.search).get('lang');
    if (asked !== null) {
      if (isKnown(asked)) return asked;
      console.warn('buoyancy: no language "' + asked + '"; showing the original texts');
      return Original;
    }
    var remembered = rememberedLanguage();
    return remembered !== null && isKnown(remembered) ? remembered : Original;
  }
  var language = askedLanguage();

  // A program text in the page's language: { text, lang }.
  function translate(context, source) {
    var table = language === Original ? {} : translations[language];
    var key = context + '\u0004' + source;
    if (Object.prototype.hasOwnProperty.call(table, key)) return { text: table[key], lang: language };
    return { text: source, lang: originalLang(context) };
  }
  function showText(node, context, source, attribute) {
    var shown = translate(context, source);
    if (attribute) node.setAttribute(attribute, shown.text);
    else node.textContent = shown.text;
    node.lang = shown.lang;
  }

  // The markup's own texts: [element, context, source, attribute or null].
  var markupTexts = [
    [element('StaticText4'), 'TForm1'], [element('StaticText2'), 'TForm1'],
    [element('StaticText1'), 'TForm1'], [element('ended'), 'Page'],
    [element('languageLabel'), 'Page'], [element('messageIcon'), 'Page', 'aria-label'],
  ].map(function(entry) {
    var attribute = entry[2] || null;
    var source = attribute ? entry[0].getAttribute(attribute) : entry[0].textContent;
    return [entry[0], entry[1], source, attribute];
  });
  // The program's texts handed over so far, shown again when the language changes.
  var pictureName = null;
  var noPictureNote = null;

  // A label takes the original caption's width or the room up to the next column, whichever
  // is wider; a longer caption wraps at that width and grows upward from the designed line,
  // clear of its field. Phones lay the labels out on rows of their own.
  var NextColumn = { StaticText4: 'StaticText2', StaticText2: 'StaticText1', StaticText1: 'BitBtn1' };
  var ColumnGap = 4;
  function fitLabels() {
    var phone = document.documentElement.clientWidth < PhoneWidth;
    markupTexts.forEach(function(entry) {
      var label = entry[0];
      if (!(label.id in NextColumn)) return;
      label.classList.remove('wrapped');
      label.style.width = '';
      label.style.marginTop = '';
      if (phone) return;
      var shown = label.textContent;
      // The original caption always has its room; measuring it would only cost layouts.
      if (shown === entry[2]) return;
      var designedHeight = label.offsetHeight;
      label.textContent = entry[2];
      var room = Math.max(label.offsetWidth,
                          element(NextColumn[label.id]).offsetLeft - label.offsetLeft - ColumnGap);
      label.textContent = shown;
      if (label.offsetWidth <= room) return;
      label.classList.add('wrapped');
      label.style.width = room + 'px';
      label.style.marginTop = Math.min(0, designedHeight - label.offsetHeight) + 'px';
    });
  }

  function applyLanguage() {
    document.documentElement.lang = language === Original ? 'en' : language;
    markupTexts.forEach(function(entry) { showText(entry[0], entry[1], entry[2], entry[3]); });
    if (pictureName) showText(picture, pictureName[0], pictureName[1], 'aria-label');
    if (noPictureNote) showText(element('noPicture'), noPictureNote[0], noPictureNote[1]);
    if (spokenSentence) showText(element('motion'), spokenSentence[0], spokenSentence[1]);
    fitLabels();
  }

  // The chooser, outside the window: the original and every translation, each named in its
  // own language.
  function languageName(code) {
    if (code === Original) return 'Original';
    try {
      return new Intl.DisplayNames([code], { type: 'language' }).of(code) || code;
    } catch (e) {
      return code;
    }
  }
  // Naming languages is slow the first time (Intl loads its data): the shown one is named at
  // once, the others once the picture's first frame is out, or as the chooser is reached.
  var languagesNamed = false;
  function nameLanguages() {
    if (languagesNamed) return;
    languagesNamed = true;
    [].forEach.call(element('language').options, function(option) {
      option.textContent = languageName(option.value);
    });
  }
  function setUpChooser() {
    var chooser = element('language');
    [Original].concat(Object.keys(translations).sort()).forEach(function(code) {
      var option = document.createElement('option');
      option.value = code;
      option.textContent = code === language ? languageName(code) : code;
      option.lang = code === Original ? 'en' : code;
      chooser.appendChild(option);
    });
    chooser.value = language;
    chooser.addEventListener('focus', nameLanguages);
    chooser.addEventListener('pointerdown', nameLanguages);
    chooser.addEventListener('change', function() {
      language = chooser.value;
      rememberLanguage(language);
      // A reload keeps the choice: the address's own ?lang= would otherwise win over it.
      try {
        var address = new URL(window.location.href);
        if (address.searchParams.has('lang')) {
          address.searchParams.set('lang', language);
          window.history.replaceState(null, '', address.href);
        }
      } catch (e) {}
      applyLanguage();
    });
    // Tab cycles within the window; Alt+L (by the key's place, whatever the layout) reaches the
    // chooser from anywhere on the page.
    document.addEventListener('keydown', function(event) {
      if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyL' &&
          !element('messageBox').open) {
        event.preventDefault();
        chooser.focus();
      }
    });
  }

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
    if (picture.width !== width || picture.height !== height) pictureResets++;
    if (picture.width !== width) picture.width = width;
    if (picture.height !== height) picture.height = height;
  }

  var wasPhone = null;
  function fit() {
    var phone = document.documentElement.clientWidth < PhoneWidth;
    if (phone !== wasPhone) {
      wasPhone = phone;
      fitLabels();
    }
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

  setUpChooser();
  applyLanguage();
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
  function showBox(context, source, argumentBytes, error) {
    var box = element('messageBox');
    var ok = element('messageOk');
    element('messageIcon').hidden = !error;
    // The message in the page's language, the refused text put in as typed; its CR LF is a
    // line break on screen.
    var message = translate(context, source);
    var argument = decoder.decode(argumentBytes);
    var text = message.text.replace('%1', function() { return argument; });
    element('messageText').textContent = text.replace(/\r\n/g, '\n');
    element('messageText').lang = message.lang;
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
  var spokenSentence = null;  // [context, source]
  function speak() {
    waiting = null;
    if (spokenSentence && pendingSentence[1] === spokenSentence[1]) return;
    spokenSentence = pendingSentence;
    showText(element('motion'), spokenSentence[0], spokenSentence[1]);
    spokenAt = performance.now();
  }
  function setStateSentence(context, source) {
    pendingSentence = [context, source];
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
    // The observers above keep the buffer at the shown size, so a refresh tick only reads it.
    pictureWidth: function() { return picture.width; },
    pictureHeight: function() { return picture.height; },
    pictureResets: function() { return pictureResets; },
    setPictureName: function(context, source) {
      pictureName = [context, source];
      showText(picture, context, source, 'aria-label');
    },
    setStateSentence: setStateSentence,
    // Called in the animation frame that drew the first picture: what waited for it runs once
    // that frame is on its way.
    firstFrameDrawn: function() { setTimeout(nameLanguages, 0); },
    showNoPicture: function(context, source) {
      setTimeout(nameLanguages, 0);
      var note = element('noPicture');
      noPictureNote = [context, source];
      showText(note, context, source);
      picture.hidden = true;
      note.hidden = false;
    },
    showProgramEnded: function() {
      element('Form1').hidden = true;
      element('ended').hidden = false;
    },
  };
})();
