// The spoken state: the live region speaks each new state sentence, at most once a second. A
// change within the second is said when it is over, and only the latest one.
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
// Says a sentence at once, whatever was waiting: the last one the page will say.
function speakFinally(context, source) {
  if (waiting !== null) clearTimeout(waiting);
  waiting = null;
  pendingSentence = [context, source];
  speak();
}
