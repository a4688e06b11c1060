// The page side of the window (Module.page): the fields' values by element id (the C++ side
// names them), the modal dialogs, the sizes the view needs, the browser's decimal separator,
// and the wiring of the buttons to the handlers.
Module.page = (function() {
  var encoder = new TextEncoder();
  var decoder = new TextDecoder();
  function element(id) { return document.getElementById(id); }
  var pixelRatio = window.devicePixelRatio || 1;

  // The picture covers the client area; its drawing buffer has the screen's own pixels.
  var picture = element('picture');
  picture.width = Math.round(picture.clientWidth * pixelRatio);
  picture.height = Math.round(picture.clientHeight * pixelRatio);

  // One dialog at a time: Go! waits for each before it can open the next.
  function showBox(bytes, error) {
    var box = element('messageBox');
    element('messageIcon').hidden = !error;
    // The text's CR LF is a line break on screen.
    element('messageText').textContent = decoder.decode(bytes).replace(/\r\n/g, '\n');
    return new Promise(function(resolve) {
      function close() {
        box.removeEventListener('keydown', keydown, true);
        box.removeEventListener('close', onClose);
        element('messageOk').removeEventListener('click', ok);
        if (box.open) box.close();
        resolve();
      }
      function keydown(event) {
        if (event.key === 'Enter' || event.key === 'Escape') {
          event.preventDefault();
          close();
        }
      }
      function ok() { close(); }
      function onClose() { close(); }
      box.addEventListener('keydown', keydown, true);
      box.addEventListener('close', onClose);
      element('messageOk').addEventListener('click', ok);
      box.showModal();
      element('messageOk').focus();
    });
  }

  function decimalSeparator() {
    var parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    for (var i = 0; i < parts.length; i++) {
      if (parts[i].type === 'decimal') return parts[i].value;
    }
    return '.';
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
    outerWidth: function() { return element('Form1').offsetWidth; },
    outerHeight: function() { return element('Form1').offsetHeight; },
    pictureWidth: function() { return picture.width; },
    pictureHeight: function() { return picture.height; },
    showProgramEnded: function() {
      element('Form1').hidden = true;
      element('ended').hidden = false;
    },
  };
})();
