// Writes the teacher's page from index.html with the program's script inside it, as text
// that the page hands to its worker: so that the page is one file and fetches nothing.
//   make-teacher-page.mjs <index.html> <bukvolaz-lists-program.js> <out.html>
import fs from 'node:fs';

const [input, program, out] = process.argv.slice(2);
const page = fs.readFileSync(input, 'utf8');
const script = fs.readFileSync(program, 'utf8');
const marker = '<script type="text/plain" id="teacher-program"></script>';
const at = page.indexOf(marker);
if (at < 0 || page.indexOf(marker, at + 1) >= 0) throw new Error(`${input} must hold ${marker} exactly once`);
if (script.includes('</script')) throw new Error(`${program} holds "</script", which would end its script early`);
fs.writeFileSync(out, page.slice(0, at) + `<script type="text/plain" id="teacher-program">\n${script}\n</script>` +
                          page.slice(at + marker.length));
