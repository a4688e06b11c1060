// Fitting the window and the picture to the screen: the window scaled down to a narrower
// screen, laid out anew on a phone, the labels' captions wrapped where a translation is long,
// and the picture's drawing buffer kept at the device pixels it is shown with.

// The window as designed, caption and border included (Module.layout, from the designed
// layout). The view's aspect ratio comes from it at every screen size.
var DesignedOuterWidth = Module.layout.outerWidth;
var DesignedOuterHeight = Module.layout.outerHeight;
// Below this width the panel goes under the picture (the flowing layout) instead of the window
// being scaled down.
var PhoneWidth = Module.layout.phoneWidth;
// Touch as the input: the flowing layout, whose fields have text large enough for a finger
// and for iOS not to zoom in.
var coarsePointer = window.matchMedia('(pointer: coarse)');
// The largest drawing buffer asked for, in either direction, however far a user zooms in.
var LargestBuffer = 4096;

var picture = element('picture');
// Times the picture's canvas was resized, each of which empties its drawing buffer.
var pictureResets = 0;

// A caption may take the room up to its column's gap, or the original caption's width where
// that is more, but never reach the next column; a wider one breaks between its words (each a
// span that does not break) and grows upward. The three end on one baseline: the designed
// line's, or one low enough for the tallest caption to start inside the panel. In the
// designed layout only.
function fitLabels() {
  var panel = element('Panel1');
  var placed = designedLabels().map(function(entry) {
    var label = entry[0];
    var designed = Module.layout.labels[label.id];
    label.classList.remove('wrapped');
    label.style.width = '';
    label.style.top = designed.top + 'px';
    var oneLine = label.offsetHeight;
    var original = label.offsetWidth;
    if (label.textContent !== entry[2]) {
      var probe = document.createElement('label');
      probe.textContent = entry[2];
      panel.appendChild(probe);
      original = probe.offsetWidth;
      panel.removeChild(probe);
    }
    var width = Math.min(designed.column, Math.max(designed.room, original));
    if (label.offsetWidth > width) {
      label.classList.add('wrapped');
      label.style.width = width + 'px';
    }
    return { label: label, designedBottom: designed.top + oneLine };
  });
  var bottom = panel.clientTop;
  placed.forEach(function(p) {
    bottom = Math.max(bottom, p.designedBottom, panel.clientTop + p.label.offsetHeight);
  });
  placed.forEach(function(p) { p.label.style.top = bottom - p.label.offsetHeight + 'px'; });
}
function designedLabels() {
  return markupTexts.filter(function(entry) { return entry[0].id in Module.layout.labels; });
}

// Whether every text of the designed window fits its box: each label inside its column and
// the panel, above its field; the caption's, each field's and each button's line within its
// height, each button's caption within its width. A larger font or wider spacing that the user
// sets (a minimum font size, a text-spacing style) may make one of them too small.
function designedTextsFit() {
  var panel = element('Panel1');
  var lineFits = function(e) {
    var style = getComputedStyle(e);
    var line = parseFloat(style.lineHeight);
    if (isNaN(line)) line = parseFloat(style.fontSize) * 1.2;
    var inner = e.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    return line <= inner + 0.5 && e.scrollWidth <= e.clientWidth;
  };
  var labelsFit = designedLabels().every(function(entry) {
    var label = entry[0];
    var field = element(label.htmlFor);
    return label.offsetTop >= panel.clientTop && label.scrollWidth <= label.clientWidth &&
        label.offsetWidth <= Module.layout.labels[label.id].column &&
        label.offsetTop + label.offsetHeight <= field.offsetTop;
  });
  var controls = [element('Form1').querySelector('.caption')].concat(
      [].slice.call(panel.querySelectorAll('input, button')));
  return labelsFit && controls.every(lineFits);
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
  if (!root.classList.contains('flowing')) {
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

// The designed window where it fits, with its labels fitted; the flowing layout on a phone,
// under touch, or where the window's texts do not fit their boxes.
function fitLayout() {
  var root = document.documentElement;
  var flowing = root.clientWidth < PhoneWidth || coarsePointer.matches;
  if (!flowing) {
    root.classList.remove('flowing');
    fitLabels();
    flowing = !designedTextsFit();
  }
  root.classList.toggle('flowing', flowing);
}

function fit() {
  fitLayout();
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

// Keeps the window and the picture fitted from now on.
function watchSizes() {
  fit();
  window.addEventListener('resize', fit);
  coarsePointer.addEventListener('change', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fitPicture);
  if (window.ResizeObserver) {
    new ResizeObserver(fitPicture).observe(picture);
    new ResizeObserver(fit).observe(document.documentElement);
    // The text's own size: a font or spacing the user sets after the page has loaded.
    new ResizeObserver(fit).observe(element('textProbe'));
  }
  watchPixelRatio();
}
