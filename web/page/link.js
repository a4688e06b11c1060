// Links that preset the fields: ?density=…&radius=…&mass=… puts each text into its field as
// typed (the page's own separator is the user's affair, as in typing), and &go presses Go!
// once the program runs. The texts go only into the fields' values: Go! reads them there
// like typed ones, with the same messages. "Copy link" makes such a link from the fields.
var LinkFields = [['density', 'Edit1'], ['radius', 'Edit2'], ['mass', 'Edit3']];

// Called once the program has started (its fields hold their first texts).
function presetFromLink() {
  var asked = new URLSearchParams(window.location.search);
  LinkFields.forEach(function(entry) {
    if (asked.has(entry[0])) element(entry[1]).value = asked.get(entry[0]);
  });
  if (asked.has('go')) element('BitBtn1').click();
}

// The page's address with the fields' texts; a language asked for in it stays.
function linkFromFields() {
  var address = new URL(window.location.href);
  var query = new URLSearchParams();
  var lang = address.searchParams.get('lang');
  if (lang !== null) query.set('lang', lang);
  LinkFields.forEach(function(entry) { query.set(entry[0], element(entry[1]).value); });
  address.search = query.toString();
  address.hash = '';
  return address.href;
}

function showLinkNote(source) { showText(element('linkNote'), 'Page', source); }

// Where the clipboard is refused (an older browser, a page the browser does not trust with
// it), the link is shown in a field, selected, for the user to copy.
function copyLinkByHand(link) {
  var box = element('linkBox');
  var field = element('linkText');
  box.hidden = false;
  field.value = link;
  field.focus();
  field.select();
  var copied = false;
  try {
    copied = document.execCommand('copy');
  } catch (e) {}
  showLinkNote(copied ? 'The link is copied.' : 'Copy the link from the field below.');
}

function copyLink() {
  var link = linkFromFields();
  element('linkBox').hidden = true;
  if (navigator.clipboard && window.isSecureContext) {
    navigator.clipboard.writeText(link).then(function() {
      showLinkNote('The link is copied.');
    }, function() {
      copyLinkByHand(link);
    });
  } else {
    copyLinkByHand(link);
  }
}

function setUpLink() {
  element('copyLink').addEventListener('click', copyLink);
}
