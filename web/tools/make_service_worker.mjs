// Writes the site's service worker for the files that are in the site folder now: the build's
// name is a hash of their contents, so any change of any file makes a new worker and a new
// cache, and an unchanged site keeps its worker.
//
//   node web/tools/make_service_worker.mjs SITE_FOLDER TEMPLATE
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [site, template] = process.argv.slice(2);
if (!site || !template) {
  console.error('usage: node web/tools/make_service_worker.mjs SITE_FOLDER TEMPLATE');
  process.exit(2);
}
const WORKER = 'service_worker.js';
const files = fs.readdirSync(site)
  .filter((name) => name !== WORKER && fs.statSync(path.join(site, name)).isFile())
  .sort();
const hash = crypto.createHash('sha256');
for (const name of files) {
  hash.update(name + '\0');
  hash.update(fs.readFileSync(path.join(site, name)));
}
const build = hash.digest('hex').slice(0, 16);
const text = fs.readFileSync(template, 'utf8')
  .replace("'@BUILD@'", JSON.stringify(build).replace(/"/g, "'"))
  .replace("['@FILES@']", JSON.stringify(['./', ...files]).replace(/"/g, "'"));
fs.writeFileSync(path.join(site, WORKER), text);
console.log(build);
