// The run data view ("Run data", under the chooser): the run's record as a live chart of the
// ball's height and velocity against simulated time (uPlot, bundled into the page), the
// current values, the chart's words (peak, settled level, the last rows) and the record's
// downloads. Closed, it costs nothing: the record is read, and the chart drawn, only while
// it is open, at most ten times a second. The numbers come from the C++ side (RunData*), in
// the program's own number format.
var RunDataRefreshMs = 100;
var LastRowsShown = 5;
// The chart's colours, as the key under it shows them (the page's style sheet).
var ChartColours = { height: '#0a246a', velocity: '#b00020', surface: '#007a7a' };
var ChartHeight = 260;
// The time axis runs from 0 to the next whole ten seconds: the curve grows to the right
// instead of the axis moving under it every step.
var TimeAxisStep = 10;

var runData = element('runData');
var runChart = element('runChart');
var chart = null;
var chartColumns = null;  // [times, heights, velocities, surface]
var chartRows = 0;        // the record's rows in chartColumns
var chartGeneration = -1;
var chartWidth = 0;
var refreshTimer = null;
var chartLibraryLoaded = null;

function newColumns() { return [[], [], [], []]; }

// Finite numbers as they are; an infinity or NaN (a zero mass) leaves a gap in the curve.
function plotted(value) { return isFinite(value) ? value : null; }

// A label of the markup's (markupTexts), in the page's language.
function markupLabel(id) {
  var entry = markupTexts.filter(function(text) { return text[0].id === id; })[0];
  return translate(entry[1], entry[2]).text;
}

function chartOptions(width, surface) {
  var axisFont = '11px sans-serif';
  return {
    width: width, height: ChartHeight,
    legend: { show: false }, cursor: { show: false }, select: { show: false },
    scales: {
      x: { time: false, range: function(u, min, max) {
        return [0, Math.max(TimeAxisStep, Math.ceil((max || 0) / TimeAxisStep) * TimeAxisStep)];
      } },
      m: { range: function(u, min, max) {
        return [Math.min(0, min || 0), Math.max(surface + 2, max || 0)];
      } },
      v: { auto: true },
    },
    axes: [
      { label: markupLabel('nowTimeLabel'), font: axisFont, labelFont: axisFont, stroke: '#000' },
      { scale: 'm', label: markupLabel('nowHeightLabel'), font: axisFont, labelFont: axisFont,
        stroke: '#000' },
      { scale: 'v', side: 1, label: markupLabel('nowVelocityLabel'), font: axisFont,
        labelFont: axisFont, stroke: '#000', grid: { show: false } },
    ],
    series: [
      {},
      { scale: 'm', stroke: ChartColours.height, width: 2, points: { show: false } },
      { scale: 'v', stroke: ChartColours.velocity, width: 1.5, points: { show: false } },
      { scale: 'm', stroke: ChartColours.surface, width: 1.5, dash: [6, 4], points: { show: false } },
    ],
  };
}

function contentWidth() {
  var style = getComputedStyle(runChart);
  return Math.max(200, Math.floor(runChart.clientWidth - parseFloat(style.paddingLeft) -
                                  parseFloat(style.paddingRight)));
}

// The chart library (chart_library.js), run and styled when the chart is first shown. It
// formats the axes' numbers in the browser's language, or in English where Intl does not know
// it (WebKitGTK under LANG=C reports "C"), as the page's separator does.
function chartLibrary() {
  if (chartLibraryLoaded === null) {
    var tag = navigator.language;
    try {
      new Intl.NumberFormat(tag);
    } catch (e) {
      tag = 'en-US';
    }
    chartLibraryLoaded = loadChartLibrary({ language: tag });
    var style = document.createElement('style');
    style.textContent = uPlotStyle;
    document.head.appendChild(style);
  }
  return chartLibraryLoaded;
}

function makeChart(surface) {
  var uPlot = chartLibrary();
  if (chart) chart.destroy();
  chartWidth = contentWidth();
  chart = new uPlot(chartOptions(chartWidth, surface), chartColumns, runChart);
}

// The record's new rows since the chart last read it, from the C++ side: three reals a row,
// a few thousand at a time (the program's memory is small and fixed).
var ChartRowsAtOnce = 4096;
function readRows(from, to, surface) {
  for (var start = from; start < to; start += ChartRowsAtOnce) {
    var count = Math.min(ChartRowsAtOnce, to - start);
    var address = Module._RunDataChart(start, count) / 8;
    for (var row = 0; row < count; row++) {
      chartColumns[0].push(HEAPF64[address + 3 * row]);
      chartColumns[1].push(plotted(HEAPF64[address + 3 * row + 1]));
      chartColumns[2].push(plotted(HEAPF64[address + 3 * row + 2]));
      chartColumns[3].push(surface);
    }
  }
}

function showRunTexts(texts) {
  var shown = function(text) { return text === null ? '\u2013' : text; };
  element('nowTime').textContent = shown(texts.time);
  element('nowHeight').textContent = shown(texts.height);
  element('nowVelocity').textContent = shown(texts.velocity);
  var state = element('nowState');
  if (texts.state) showText(state, texts.state[0], texts.state[1]);
  else state.textContent = shown(null);
  // A sentence given as [source, %1, %2...] in the texts' context, or hidden when null.
  var put = function(id, sentence) {
    var node = element(id);
    node.hidden = sentence === null;
    if (sentence === null) return;
    var shownText = translate(texts.context, sentence[0]);
    node.textContent = sentence.slice(1).reduce(function(text, value, i) {
      return text.replace('%' + (i + 1), function() { return value; });
    }, shownText.text);
    node.lang = shownText.lang;
  };
  put('runPeak', texts.peak || texts.empty);
  put('runSettled', texts.settled);
  put('runStopped', texts.stopped);
  var body = element('runRowsBody');
  body.replaceChildren.apply(body, texts.last.map(function(row) {
    var line = document.createElement('tr');
    row.forEach(function(value) {
      var cell = document.createElement('td');
      cell.textContent = value;
      line.appendChild(cell);
    });
    return line;
  }));
}

function refreshRunData() {
  if (!Module.calledRun) return;
  var texts = JSON.parse(UTF8ToString(Module._RunDataTexts(LastRowsShown)));
  if (texts.generation !== chartGeneration || texts.rows < chartRows || chart === null) {
    chartGeneration = texts.generation;
    chartColumns = newColumns();
    chartRows = 0;
    makeChart(texts.surface);
  }
  var resized = contentWidth() !== chartWidth;
  if (texts.rows > chartRows) {
    readRows(chartRows, texts.rows, texts.surface);
    chartRows = texts.rows;
    chart.setData(chartColumns);
  }
  if (resized) {
    chartWidth = contentWidth();
    chart.setSize({ width: chartWidth, height: ChartHeight });
  }
  showRunTexts(texts);
}

// The chart's axis names follow the page's language.
function relabelRunData() {
  if (chart === null) return;
  chart.destroy();
  chart = null;
  if (runData.open) refreshRunData();
}

function runDataToggled() {
  if (refreshTimer !== null) clearInterval(refreshTimer);
  refreshTimer = null;
  if (!runData.open) return;
  refreshRunData();
  refreshTimer = setInterval(refreshRunData, RunDataRefreshMs);
}

// The pieces of the file being handed over (AddFilePiece), until it is saved.
var filePieces = [];
function addFilePiece(bytes) { filePieces.push(bytes); }

// Hands the pieces to the browser as a download named `name`: a link to the bytes in
// memory, which works from a page opened from disk too.
function saveFile(name, type) {
  var address = URL.createObjectURL(new Blob(filePieces, { type: type }));
  filePieces = [];
  var link = document.createElement('a');
  link.href = address;
  link.download = name;
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  link.remove();
  // Revoked later: some browsers read the bytes only after the click has returned.
  setTimeout(function() { URL.revokeObjectURL(address); }, 60000);
}

function setUpRunData() {
  runData.addEventListener('toggle', runDataToggled);
  element('downloadCsv').addEventListener('click', function() { Module._RunDataDownload(0); });
  element('downloadJson').addEventListener('click', function() { Module._RunDataDownload(1); });
}
