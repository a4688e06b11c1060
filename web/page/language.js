// The language of the texts: the original's own ('original': Russian labels, English
// messages) or a translation of Module.translations (built from i18n/*.ts, the window's own
// translations). `?lang=CODE` chooses; without it, the chooser's remembered choice. Texts are
// the program's source texts, translated here, each marked with the language it is shown in.
var Original = 'original';
var StorageKey = 'buoyancy.language';
var translations = Module.translations || {};
// The known code that `code` names, or null. Language codes are case-insensitive (BCP 47):
// ?lang=DE is de.
function knownCode(code) {
  if (code === null) return null;
  var lower = code.toLowerCase();
  var known = [Original].concat(Object.keys(translations));
  for (var i = 0; i < known.length; i++) {
    if (known[i].toLowerCase() === lower) return known[i];
  }
  return null;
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
    if (knownCode(asked) !== null) return knownCode(asked);
    console.warn('buoyancy: no language "' + asked + '"; showing the original texts');
    return Original;
  }
  return knownCode(rememberedLanguage()) || Original;
}
var language = askedLanguage();

// A translation with its decimal numbers written with the separator the program reads the
// fields with: the program's own rule (its WriteNumbers). Until the program's window exists,
// as it stands; the program then shows the texts again (showTextsAgain).
var separatorKnown = false;
var numbersToWrite = null;
var numbersWritten = null;
function withProgramsSeparator(text) {
  if (!separatorKnown) return text;
  numbersToWrite = encoder.encode(text);
  Module._WriteNumbers();
  return decoder.decode(numbersWritten);
}
// A program text in the page's language: { text, lang }.
function translate(context, source) {
  var has = function(object, key) { return Object.prototype.hasOwnProperty.call(object, key); };
  var table = language !== Original && has(translations[language], context) ?
      translations[language][context] : {};
  if (has(table, source)) return { text: withProgramsSeparator(table[source]), lang: language };
  return { text: source, lang: originalLang(context) };
}
// The words of a label's caption, where its lines may break: the pieces between blanks, a
// bracketed range such as "(> 0)" or "(0; 0.5)" counting as one.
function captionWords(caption) {
  var words = [''];
  var depth = 0;
  for (var i = 0; i < caption.length; i++) {
    var c = caption[i];
    if (c === '(' || c === '[') depth++;
    if ((c === ')' || c === ']') && depth > 0) depth--;
    if (c === ' ' && depth === 0) words.push('');
    else words[words.length - 1] += c;
  }
  return words;
}
// A label's caption as words that each keep to one line, blanks between them.
function showCaption(label, caption) {
  var parts = [];
  captionWords(caption).forEach(function(word, i) {
    if (i > 0) parts.push(' ');
    var span = document.createElement('span');
    span.className = 'word';
    span.textContent = word;
    parts.push(span);
  });
  label.replaceChildren.apply(label, parts);
}
function showText(node, context, source, attribute) {
  var shown = translate(context, source);
  if (attribute) node.setAttribute(attribute, shown.text);
  else if (context === 'TForm1') showCaption(node, shown.text);
  else node.textContent = shown.text;
  node.lang = shown.lang;
}

// The markup's own texts: [element, context, source, attribute or null].
var markupTexts = [
  [element('StaticText4'), 'TForm1'], [element('StaticText2'), 'TForm1'],
  [element('StaticText1'), 'TForm1'], [element('ended'), 'Page'],
  [element('languageLabel'), 'Page'], [element('languageHint'), 'Page'],
  [element('messageIcon'), 'Page', 'aria-label'],
  [element('runDataTitle'), 'RunData'], [element('nowTimeLabel'), 'RunData'],
  [element('nowHeightLabel'), 'RunData'], [element('nowVelocityLabel'), 'RunData'],
  [element('nowStateLabel'), 'RunData'], [element('runChart'), 'RunData', 'aria-label'],
  [element('keyHeightText'), 'RunData'], [element('keyVelocityText'), 'RunData'],
  [element('keySurfaceText'), 'RunData'], [element('runRowsCaption'), 'RunData'],
  [element('rowsTime'), 'RunData'], [element('rowsHeight'), 'RunData'],
  [element('rowsVelocity'), 'RunData'],
  [element('downloadCsv'), 'Page'], [element('downloadJson'), 'Page'],
  [element('copyLink'), 'Page'], [element('linkLabel'), 'Page'],
].map(function(entry) {
  var attribute = entry[2] || null;
  var source = attribute ? entry[0].getAttribute(attribute) : entry[0].textContent;
  return [entry[0], entry[1], source, attribute];
});
// The program's texts handed over so far, shown again when the language changes.
var pictureName = null;
var noPictureNote = null;

function applyLanguage() {
  document.documentElement.lang = language === Original ? 'en' : language;
  markupTexts.forEach(function(entry) { showText(entry[0], entry[1], entry[2], entry[3]); });
  if (pictureName) showText(picture, pictureName[0], pictureName[1], 'aria-label');
  if (noPictureNote) showText(element('noPicture'), noPictureNote[0], noPictureNote[1]);
  if (spokenSentence) showText(element('motion'), spokenSentence[0], spokenSentence[1]);
  fit();
  relabelRunData();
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
  // Alt+L (by the key's place, whatever the layout) reaches the chooser from anywhere on the
  // page; Tab reaches it after the window's controls.
  document.addEventListener('keydown', function(event) {
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyL' &&
        !element('messageBox').open) {
      event.preventDefault();
      chooser.focus();
    }
  });
}
