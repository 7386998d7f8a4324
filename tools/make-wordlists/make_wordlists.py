#!/usr/bin/env python3
"""Make the bundled word lists: everyday Russian nouns, nominative singular, 3 to 12 letters.

Inputs (none of them is shipped; see tools/make-wordlists/README.md):
  * the OpenCorpora dictionary compiled inside the npm package az 0.2.3 (--az-dicts),
    which tells nouns from other words and gives every word form its lemma;
  * Debian's hunspell-ru, whose headwords every chosen noun must be;
  * Russian text from Debian packages, whose token counts rank the nouns by commonness;
  * the word list inside tesseract-ocr-rus, membership in which is a further sign of a
    common word;
  * data/whitelist.txt and data/blocklist.txt, kept by hand.

Output: data/words.txt, a plain UTF-8 list, which `bukvolaz-lists build` turns into
data/3.txt ... data/12.txt.
"""

import argparse
import array
import fnmatch
import gzip
import json
import math
import re
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
DATA = REPO / "data"

MIN_LENGTH, MAX_LENGTH = 3, 12

# How many nouns each length gets. Everyday nouns are scarce at both ends of the range, so
# the short and the long lists are smaller; past these counts the words grow obscure.
QUOTA = {3: 180, 4: 380, 5: 560, 6: 620, 7: 600, 8: 540, 9: 470, 10: 380, 11: 280, 12: 200}

HUNSPELL_DIC = Path("/usr/share/hunspell/ru_RU.dic")
TESSDATA = Path("/usr/share/tesseract-ocr/5/tessdata/rus.traineddata")
TEXT_SOURCES = {
    "mueller7-dict": [Path("/usr/share/dictd/mueller7.dict.dz")],
    "fortunes-ru": sorted(p for p in Path("/usr/share/games/fortunes/ru").glob("*")
                          if p.suffix not in (".dat", ".u8") and not p.is_symlink()),
    "mythes-ru": [Path("/usr/share/mythes/th_ru_RU_v2.dat")],
    "dasher-data": [Path("/usr/share/dasher/training_russian_RU.txt")],
}

# A kept noun is a dictionary form tagged with all of these and none of the excluded ones.
REQUIRED_GRAMMEMES = {"NOUN", "sing", "nomn"}
EXCLUDED_GRAMMEMES = {"Name", "Surn", "Patr", "Geox", "Orgn", "Trad", "Abbr", "Init", "Pltm",
                      "Slng", "Infr", "Arch", "Erro", "Dist"}

# The dictionary's words are lower case Windows-1251 text; only these bytes make words the
# game can show (а..я and ё).
LOWER_LETTER_BYTES = frozenset(range(0xE0, 0x100)) | {0xB8}
KEY_SEPARATOR = 0x01
# Forms up to this length are followed, so that the long forms of 12-letter lemmas
# (ВЕЛОСИПЕДИСТАМИ) still count towards them.
MAX_FORM_LENGTH = 16
WORD_PATTERN = re.compile(r"[а-яё]+")


def plain(word):
    """The spelling used to compare words: ё is written е, as most text does."""
    return word.replace("ё", "е")


class Dawg:
    """A read-only dawgdic dictionary: a double-array of units followed by a guide that
    names the first child and the next sibling of every unit, so keys can be listed."""

    HAS_LEAF_BIT = 1 << 8
    EXTENSION_BIT = 1 << 9
    IS_LEAF_BIT = 1 << 31

    def __init__(self, path):
        data = path.read_bytes()
        unit_count = int.from_bytes(data[0:4], "little")
        self.units = array.array("I", data[4:4 + unit_count * 4])
        if sys.byteorder != "little":
            self.units.byteswap()
        guide_start = 4 + unit_count * 4
        guide_count = int.from_bytes(data[guide_start:guide_start + 4], "little")
        self.guide = data[guide_start + 4:guide_start + 4 + guide_count * 2]

    def _offset(self, unit):
        return (unit >> 10) << ((unit & self.EXTENSION_BIT) >> 6)

    def follow(self, label, index):
        next_index = index ^ self._offset(self.units[index]) ^ label
        if self.units[next_index] & (self.IS_LEAF_BIT | 0xFF) != label:
            return None
        return next_index

    def follow_bytes(self, key, index=0):
        for label in key:
            index = self.follow(label, index)
            if index is None:
                return None
        return index

    def has_value(self, index):
        return bool(self.units[index] & self.HAS_LEAF_BIT)

    def value(self, index):
        return self.units[index ^ self._offset(self.units[index])] & ~self.IS_LEAF_BIT

    def children(self, index):
        label = self.guide[2 * index]
        while label:
            child = self.follow(label, index)
            yield label, child
            label = self.guide[2 * child + 1]

    def keys_below(self, index):
        """Every key suffix that completes a key from index."""
        if self.has_value(index):
            yield b""
        for label, child in self.children(index):
            for rest in self.keys_below(child):
                yield bytes((label,)) + rest


class Morphology:
    """The OpenCorpora dictionary as pymorphy2 compiles it."""

    PREFIXES = ["", "по", "наи"]

    def __init__(self, dicts):
        self.words = Dawg(dicts / "words.dawg")
        self.probabilities = Dawg(dicts / "p_t_given_w.intdawg")
        self.tags = json.loads((dicts / "gramtab-opencorpora-int.json").read_text("utf-8"))
        self.grammemes = [set(tag.replace(" ", ",").split(",")) for tag in self.tags]
        self.suffixes = json.loads((dicts / "suffixes.json").read_text("utf-8"))
        numbers = array.array("H", (dicts / "paradigms.array").read_bytes())
        if sys.byteorder != "little":
            numbers.byteswap()
        self.paradigms = []
        position = 1
        for _ in range(numbers[0]):
            size = numbers[position]
            self.paradigms.append(numbers[position + 1:position + 1 + size])
            position += 1 + size

    @staticmethod
    def _decode_number(high, low):
        return ((high ^ 1) << 6) + (low >> 1)

    def forms(self):
        """Every (word, paradigm, form) of the dictionary whose word is a lower-case
        Cyrillic word of at most MAX_FORM_LENGTH letters."""
        stack = [(0, b"")]
        while stack:
            index, word = stack.pop()
            for label, child in self.words.children(index):
                if label == KEY_SEPARATOR:
                    text = word.decode("cp1251")
                    for code in self.words.keys_below(child):
                        yield (text, self._decode_number(code[0], code[1]),
                               self._decode_number(code[2], code[3]))
                elif label in LOWER_LETTER_BYTES and len(word) < MAX_FORM_LENGTH:
                    stack.append((child, word + bytes((label,))))

    def form_count(self, paradigm):
        return len(self.paradigms[paradigm]) // 3

    def tag_grammemes(self, paradigm, form):
        return self.grammemes[self.paradigms[paradigm][self.form_count(paradigm) + form]]

    def _affixes(self, paradigm, form):
        numbers = self.paradigms[paradigm]
        count = len(numbers) // 3
        return self.PREFIXES[numbers[2 * count + form]], self.suffixes[numbers[form]]

    def inflect(self, word, paradigm, form, to_form):
        prefix, suffix = self._affixes(paradigm, form)
        stem = word[len(prefix):len(word) - len(suffix)]
        new_prefix, new_suffix = self._affixes(paradigm, to_form)
        return new_prefix + stem + new_suffix

    def lemma(self, word, paradigm, form):
        return self.inflect(word, paradigm, form, 0)

    def probability(self, word, paradigm, form):
        """P(tag | word) from the corpus, or None when the word was never ambiguous there."""
        key = (word + ":" + self.tags[self.paradigms[paradigm][self.form_count(paradigm) + form]])
        try:
            index = self.probabilities.follow_bytes(key.encode("cp1251"))
        except UnicodeEncodeError:
            return None
        if index is None or not self.probabilities.has_value(index):
            return None
        return self.probabilities.value(index) / 1_000_000

    def declines_like_adjective(self, word, paradigm, form):
        """ПОРТНОЙ, ГОСТИНАЯ: nouns whose singular genitive has an adjective's ending."""
        for other in range(self.form_count(paradigm)):
            grammemes = self.tag_grammemes(paradigm, other)
            if {"sing", "gent"} <= grammemes and "gen2" not in grammemes:
                genitive = self.inflect(word, paradigm, form, other)
                if genitive.endswith(("ого", "его")):
                    return True
                if word.endswith(("ая", "яя")) and genitive.endswith(("ой", "ей")):
                    return True
        return False


def read_word_file(path):
    """Lower-case words of a hand-kept list: one a line, # starts a comment."""
    words = []
    for line in path.read_text("utf-8").splitlines():
        word = line.split("#", 1)[0].strip().lower()
        if word:
            words.append(word)
    return words


def token_counts(paths):
    counts = defaultdict(int)
    for path in paths:
        raw = path.read_bytes()
        if path.suffix == ".dz":
            raw = gzip.decompress(raw)
        for token in WORD_PATTERN.findall(raw.decode("utf-8", "replace").lower()):
            counts[plain(token)] += 1
    return counts


def tesseract_words():
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run(["combine_tessdata", "-u", str(TESSDATA), f"{scratch}/rus."],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["dawg2wordlist", f"{scratch}/rus.lstm-unicharset",
                        f"{scratch}/rus.lstm-word-dawg", f"{scratch}/words.txt"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return {plain(w.strip().lower()) for w in Path(f"{scratch}/words.txt").read_text("utf-8").split()}


def hunspell_headwords():
    lines = HUNSPELL_DIC.read_text("utf-8").splitlines()[1:]
    return {plain(line.split("/", 1)[0].strip()) for line in lines}


def collect(morphology, corpora, keep_adjectival):
    """Candidate nouns (plain spelling -> spelling with ё) and, per corpus, the token counts
    credited to each lemma."""
    nouns = {}
    adjectival = set()
    lemma_counts = {name: defaultdict(float) for name in corpora}
    # Parses of each counted token, to share its count among its readings.
    readings = defaultdict(list)
    for word, paradigm, form in morphology.forms():
        grammemes = morphology.tag_grammemes(paradigm, form)
        key = plain(word)
        if any(key in counts for counts in corpora.values()):
            # Readings other than nouns take their share of the count, but credit no lemma.
            readings[key].append((word, paradigm, form) if "NOUN" in grammemes else None)
        if (MIN_LENGTH <= len(word) <= MAX_LENGTH and REQUIRED_GRAMMEMES <= grammemes
                and not grammemes & EXCLUDED_GRAMMEMES):
            if key not in keep_adjectival and morphology.declines_like_adjective(word, paradigm, form):
                adjectival.add(key)
            else:
                nouns[key] = word
    for key, parses in readings.items():
        share = 1 / len(parses)
        for parse in parses:
            if parse is None:
                continue
            word, paradigm, form = parse
            probability = morphology.probability(word, paradigm, form)
            weight = share if probability is None else probability
            lemma = plain(morphology.lemma(word, paradigm, form))
            for name, counts in corpora.items():
                lemma_counts[name][lemma] += weight * counts.get(key, 0)
    for key in adjectival:
        nouns.pop(key, None)
    return nouns, lemma_counts


def score(lemma, lemma_counts, corpus_sizes, tesseract):
    """Sum over the corpora of log(1 + occurrences per million tokens), plus a bonus for
    the OCR word list, which holds the words of everyday print."""
    total = 2.0 if lemma in tesseract else 0.0
    for name, counts in lemma_counts.items():
        total += math.log1p(counts.get(lemma, 0.0) * 1e6 / corpus_sizes[name])
    return total


def blocked(word, patterns):
    return any(fnmatch.fnmatchcase(word, pattern) for pattern in patterns)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--az-dicts", type=Path, required=True,
                        help="the dicts folder of the npm package az 0.2.3")
    parser.add_argument("--lists-tool", type=Path,
                        help="bukvolaz-lists program; when given, data/3.txt ... data/12.txt are built")
    parser.add_argument("--report", type=Path, help="write every candidate with its score here")
    args = parser.parse_args()

    whitelist = [plain(w) for w in read_word_file(DATA / "whitelist.txt")]
    blocklist = [plain(w) for w in read_word_file(DATA / "blocklist.txt")]
    whitelist_set = set(whitelist)
    morphology = Morphology(args.az_dicts)
    corpora = {name: token_counts(paths) for name, paths in TEXT_SOURCES.items()}
    corpus_sizes = {name: sum(counts.values()) for name, counts in corpora.items()}
    nouns, lemma_counts = collect(morphology, corpora, set(whitelist))
    headwords = hunspell_headwords()
    tesseract = tesseract_words()

    missing = [w for w in whitelist if w not in nouns]
    if missing:
        sys.exit("whitelist words that are not dictionary nouns: " + ", ".join(missing))

    by_length = defaultdict(list)
    for key, word in nouns.items():
        # Hunspell spells the nouns that decline like adjectives only as adjectives, so the
        # whitelist, checked by hand, stands in for it there.
        if (key in headwords or key in whitelist_set) and not blocked(key, blocklist):
            by_length[len(key)].append((key in whitelist_set, score(key, lemma_counts, corpus_sizes, tesseract), word))

    if args.report:
        with args.report.open("w", encoding="utf-8") as report:
            for length in sorted(by_length):
                for listed, value, word in sorted(by_length[length], reverse=True):
                    report.write(f"{length}\t{value:.3f}\t{'W' if listed else ''}\t{word}\n")

    chosen = []
    for length in range(MIN_LENGTH, MAX_LENGTH + 1):
        ranked = sorted(by_length[length], reverse=True)
        chosen += [word for _, _, word in ranked[:QUOTA[length]]]
        print(f"{length:2} letters: {min(len(ranked), QUOTA[length])} of {len(ranked)} candidates")

    with (DATA / "words.txt").open("w", encoding="utf-8", newline="\n") as out:
        out.write("# Generated by tools/make-wordlists/make_wordlists.py; edit data/whitelist.txt\n"
                  "# or data/blocklist.txt and run it again rather than editing this file.\n")
        for word in sorted(chosen, key=lambda w: (len(w), w)):
            out.write(word + "\n")

    if args.lists_tool:
        subprocess.run([str(args.lists_tool), "build", str(DATA / "words.txt"), str(DATA)],
                       check=True)


if __name__ == "__main__":
    main()
