// The wiring: the page set up, the buttons tied to the handlers once the program runs, and
// Module.page, what the C++ side calls (its fields' values by element id, the boxes, the
// sizes the view needs, the browser's decimal separator, the texts a screen reader is told).
var encoder = new TextEncoder();
var decoder = new TextDecoder();
function element(id) { return document.getElementById(id); }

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

function wireButtons() {
  // Go! may wait in a dialog; the page does not wait for it.
  element('BitBtn1').addEventListener('click', function() { Module._BitBtn1Click(); });
  element('BitBtn2').addEventListener('click', function() { Module._BitBtn2Click(); });
  element('BitBtn3').addEventListener('click', function() { Module._BitBtn3Click(); });
  window.addEventListener('languagechange', function() { Module._LanguageChange(); });
  // Tab follows the document: the window's controls in their order, then the chooser, then
  // out to the browser. The page stays at its top, where the picture is, wherever Go! lies.
  element('BitBtn1').focus({ preventScroll: true });
}

setUpChooser();
applyLanguage();
watchSizes();
setUpRunData();
setUpLink();

var previousInitialized = Module.onRuntimeInitialized;
Module.onRuntimeInitialized = function() {
  if (previousInitialized) previousInitialized();
  wireButtons();
};
// After main, which gives the fields their first texts: a link's texts replace them.
Module.postRun = [].concat(Module.postRun || [], presetFromLink);

return {
  valueBytes: function(id) { return encoder.encode(element(id).value); },
  setValue: function(id, bytes) { element(id).value = decoder.decode(bytes); },
  showBox: showBox,
  separatorBytes: function() { return encoder.encode(decimalSeparator()); },
  numbersBytes: function() { return numbersToWrite; },
  setNumbers: function(bytes) { numbersWritten = bytes.slice(); },
  showTextsAgain: function() {
    separatorKnown = true;
    applyLanguage();
  },
  outerWidth: function() { return DesignedOuterWidth; },
  outerHeight: function() { return DesignedOuterHeight; },
  // The observers keep the buffer at the shown size, so a refresh tick only reads it.
  pictureWidth: function() { return picture.width; },
  pictureHeight: function() { return picture.height; },
  pictureResets: function() { return pictureResets; },
  addFilePiece: addFilePiece,
  saveFile: saveFile,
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
  // The window's controls go, and focus with them: it goes to the note, and the live region,
  // which said the ball's state, says the end.
  showProgramEnded: function() {
    var note = element('ended');
    element('Form1').hidden = true;
    note.hidden = false;
    var entry = markupTexts.filter(function(text) { return text[0] === note; })[0];
    speakFinally(entry[1], entry[2]);
    note.focus();
  },
};
