// The spoken state: the live region shows the state sentence the form hands it, which paces
// them (form/spoken_state.cpp: each change at most once a second).
var spokenSentence = null;  // [context, source]
function setStateSentence(context, source) {
  spokenSentence = [context, source];
  showText(element('motion'), context, source);
}
// Says a sentence at once: the last one the page will say (the form hands over no more).
function speakFinally(context, source) { setStateSentence(context, source); }
