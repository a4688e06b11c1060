// The modal message box. One at a time: Go! waits for each before it can open the next. A
// closed box's `close` event arrives after the next box may already be open (Go! goes on to
// its next check at once), so it only counts while the box is really closed.
function showBox(context, source, argumentBytes, error) {
  var box = element('messageBox');
  var ok = element('messageOk');
  element('messageIcon').hidden = !error;
  // The message in the page's language, the refused text put in as typed, in a <bdi> of its
  // own: a direction mark or override in it turns only the quoted text, not the words around
  // it. A CR LF is a line break on screen.
  var message = translate(context, source);
  var argument = decoder.decode(argumentBytes);
  var shown = function(text) { return text.replace(/\r\n/g, '\n'); };
  var parts = [];
  var mark = message.text.indexOf('%1');
  if (mark < 0) {
    parts.push(shown(message.text));
  } else {
    var quoted = document.createElement('bdi');
    quoted.textContent = shown(argument);
    parts.push(shown(message.text.slice(0, mark)), quoted, shown(message.text.slice(mark + 2)));
  }
  var messageText = element('messageText');
  messageText.replaceChildren.apply(messageText, parts);
  messageText.lang = message.lang;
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
