// Draws the app's icons at build time: a pizza slice on a warm tile, as PNG files at the sizes
// home screens and the manifest ask for. Nothing is downloaded; node's zlib does the packing.
//
//   node web/tools/make_icons.mjs SITE_FOLDER
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

// name, size in pixels, and whether the art keeps to the maskable safe zone (the middle 80 %).
export const ICONS = [
  { file: 'icon-180.png', size: 180, maskable: false },
  { file: 'icon-192.png', size: 192, maskable: false },
  { file: 'icon-512.png', size: 512, maskable: false },
  { file: 'icon-maskable-512.png', size: 512, maskable: true },
];

const TILE = [232, 93, 42];
const CRUST = [214, 152, 72];
const CHEESE = [255, 214, 92];
const PEPPERONI = [196, 48, 40];

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

export function encodePng(size, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y) {
    rows[y * (size * 4 + 1)] = 0;  // no filter
    rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  }
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
                        chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(rows)),
                        chunk('IEND', Buffer.alloc(0))]);
}

// The colour at a point of the unit square (0..1 both ways), or null outside the art.
function paint(u, v, maskable) {
  // The tile: full bleed when maskable (the launcher cuts its own shape), else rounded.
  if (!maskable) {
    const r = 0.2, dx = Math.max(Math.abs(u - 0.5) - (0.5 - r), 0),
          dy = Math.max(Math.abs(v - 0.5) - (0.5 - r), 0);
    if (dx * dx + dy * dy > r * r) return null;
  }
  // The slice, kept inside the safe zone: a wedge pointing down with a crust along its top.
  const scale = maskable ? 0.62 : 0.78;
  const x = (u - 0.5) / scale, y = (v - 0.5) / scale + 0.04;
  const top = -0.36, tip = 0.42;
  if (y >= top && y <= tip) {
    const halfWidth = 0.36 * (tip - y) / (tip - top);
    if (Math.abs(x) <= halfWidth) {
      if (y < top + 0.1) return CRUST;
      for (const [px, py] of [[-0.1, -0.12], [0.12, -0.08], [0.0, 0.1]]) {
        if ((x - px) ** 2 + (y - py) ** 2 < 0.055 ** 2) return PEPPERONI;
      }
      return CHEESE;
    }
  }
  return TILE;
}

// Four by four samples a pixel, so edges come out smooth.
export function drawIcon(size, maskable) {
  const rgba = Buffer.alloc(size * size * 4);
  const n = 4;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const sum = [0, 0, 0, 0];
      for (let sy = 0; sy < n; ++sy) {
        for (let sx = 0; sx < n; ++sx) {
          const c = paint((x + (sx + 0.5) / n) / size, (y + (sy + 0.5) / n) / size, maskable);
          if (!c) continue;
          sum[0] += c[0]; sum[1] += c[1]; sum[2] += c[2]; sum[3] += 255;
        }
      }
      const covered = sum[3] / 255;
      const at = (y * size + x) * 4;
      if (covered > 0) {
        rgba[at] = Math.round(sum[0] / covered);
        rgba[at + 1] = Math.round(sum[1] / covered);
        rgba[at + 2] = Math.round(sum[2] / covered);
      }
      rgba[at + 3] = Math.round(sum[3] / (n * n));
    }
  }
  return rgba;
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const site = process.argv[2];
  if (!site) {
    console.error('usage: node web/tools/make_icons.mjs SITE_FOLDER');
    process.exit(2);
  }
  for (const icon of ICONS) {
    const target = path.join(site, icon.file);
    const png = encodePng(icon.size, drawIcon(icon.size, icon.maskable));
    // Unchanged icons keep their file, so the site's version moves only with real changes.
    if (!fs.existsSync(target) || !fs.readFileSync(target).equals(png)) fs.writeFileSync(target, png);
  }
}
