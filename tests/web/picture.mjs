// What the view set-up promises about the picture, as the desktop's picture tests check it:
// a scene point (x, y) in the plane z = 0 lands at NDC x' = (x - 1) / (12 a), y' = (2y - 19) / 39,
// a the window's outer width / height. Pixels are read from screenshots of the canvas.
import { decodePng } from './png.mjs';

export class ViewMapping {
  constructor(width, height, aspect) {
    Object.assign(this, { width, height, aspect });
  }
  column(x) { return Math.floor(((x - 1) / (12 * this.aspect) + 1) / 2 * this.width); }
  row(y) { return Math.floor((1 - (2 * y - 19) / 39) / 2 * this.height); }
}

export function near(colour, [r, g, b], tolerance = 1) {
  return Math.abs(colour[0] - r) <= tolerance && Math.abs(colour[1] - g) <= tolerance &&
         Math.abs(colour[2] - b) <= tolerance;
}

// The clear colour (0.3, 0.5, 0.5) in 8 bits, and the flat ambient colour 0.2 x (1, 0.7, 0).
export const Background = [77, 128, 128];
export const Ambient = [51, 36, 0];
export const isBackground = (colour) => near(colour, Background);

// The mapping of the page's picture: its drawing buffer and the window's outer size.
export async function mappingOf(page) {
  const [width, height, outerWidth, outerHeight] = await page.evaluate(() => {
    const picture = document.getElementById('picture');
    const form = document.getElementById('Form1');
    return [picture.width, picture.height, form.offsetWidth, form.offsetHeight];
  });
  return new ViewMapping(width, height, outerWidth / outerHeight);
}

// What is on screen in the picture, as pixels.
export async function grabPicture(page) {
  return decodePng(await page.locator('#picture').screenshot({ type: 'png' }));
}

// The first run of rows, from the top, in `column` within [from, to] that are not background.
export function drawnExtent(image, column, from, to) {
  let first = -1, last = -1;
  for (let row = from; row <= to; row++) {
    if (isBackground(image.pixel(column, row))) {
      if (first >= 0) break;
    } else {
      if (first < 0) first = row;
      last = row;
    }
  }
  return first >= 0 ? { first, last } : null;
}

// True if some pixel within `slack` of (column, row) is drawn.
export function drawnNear(image, column, row, slack = 1) {
  for (let dy = -slack; dy <= slack; dy++) {
    for (let dx = -slack; dx <= slack; dx++) {
      if (!isBackground(image.pixel(column + dx, row + dy))) return true;
    }
  }
  return false;
}

// The rows along the vessel's centre line that are drawn in a picture without a ball: the
// bottom and the surface line.
export function lineRows(image, map) {
  const rows = new Set();
  for (let row = map.row(10); row <= map.row(-0.6); row++) {
    if (!isBackground(image.pixel(map.column(0), row))) rows.add(row);
  }
  return rows;
}

// The height of the ball's centre read off the picture along the vessel's centre line: the
// middle of the drawn rows that are not one of `lines` (from lineRows). Null when no ball is
// drawn there.
export function ballHeightOnScreen(image, map, lines) {
  const column = map.column(0);
  let first = -1, last = -1;
  for (let row = map.row(10); row <= map.row(-0.6); row++) {
    if (isBackground(image.pixel(column, row)) || lines.has(row)) continue;
    if (first < 0) first = row;
    last = row;
  }
  if (first < 0) return null;
  // A ball over a line covers it; the line's row only bounds the run when the ball ends there.
  if (lines.has(first - 1) && !isBackground(image.pixel(column, first - 1))) first -= 1;
  if (lines.has(last + 1) && !isBackground(image.pixel(column, last + 1))) last += 1;
  const centreRow = (first + last + 1) / 2;
  return (19 + 39 * (1 - 2 * centreRow / map.height)) / 2;
}

// The pixels inside the vessel as one string: equal for two pictures exactly when the vessel's
// content looks the same.
export function vesselPixels(image, map) {
  const parts = [];
  for (let row = map.row(10); row <= map.row(-0.6); row++) {
    for (let column = map.column(-4.5); column <= map.column(4.5); column++) {
      parts.push(image.pixel(column, row).join(','));
    }
  }
  return parts.join(';');
}
