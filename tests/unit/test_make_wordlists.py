"""The word-list generator's gates and readers, on small lists written here."""

import array
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "make-wordlists"))
import make_wordlists as mw  # noqa: E402

NO_MINIMUM = {length: 0 for length in mw.MIN_WORDS}


class FakeDictionary:
    """Nouns and other readings as the OpenCorpora dictionary would give them."""

    def __init__(self, nouns, other_readings=None):
        self.nouns = set(nouns)
        self.others = other_readings or {}

    def is_noun(self, key):
        return key in self.nouns

    def other_readings(self, key):
        return self.others.get(key, [])


def write(folder, name, text):
    path = Path(folder) / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, "utf-8")
    return path


def core_of(*words):
    return {mw.plain(w): mw.CoreWord(w, f"test.txt:{i + 1}", False) for i, w in enumerate(words)}


class GateTest(unittest.TestCase):
    def test_each_broken_rule_stops_the_build(self):
        nouns = ["кот", "сук", "пиво", "сидение", "сиденье", "осел", "знать", "каратэ", "нуль"]
        cases = [
            # (core words, what each fault names)
            (["кот", "сук"], "«сук» is a form of an obscene word"),
            (["кот", "пиво"], "«пиво» matches the blocklist pattern пив*"),
            (["кот", "вуз"], "«вуз» is no common noun"),
            (["сидение", "сиденье"], "both «сидение» and «сиденье»", "«сидение» (spelling pairs",
             "«сиденье» (spelling pairs"),
            (["кот", "знать"], "«знать» (other readings: VERB знать) is not in reviewed.txt"),
            (["кот", "осёл"], "«осёл» (ё: also another word when Ё is written Е) is not in reviewed.txt"),
            (["кот", "каратэ"], "«каратэ» is also spelled «карате»: a player cannot know which letter"),
            (["кот", "нуль"], "«нуль» is also spelled «ноль»"),
        ]
        variants = {"каратэ": "карате", "карате": "каратэ", "ноль": "нуль", "нуль": "ноль"}
        dictionary = FakeDictionary(nouns, {"знать": ["VERB знать"]})
        for words, *expected in cases:
            with self.subTest(words=words):
                faults, _ = mw.check(core_of(*words), ["пив*"], variants, {"сук", "сука"}, dictionary,
                                     {"осел"}, {}, NO_MINIMUM)
                self.assertEqual(len(faults), len(expected), faults)
                for fault, want in zip(faults, expected):
                    self.assertIn(want, fault)

    def test_a_word_kept_in_review_is_printed_with_its_reason(self):
        dictionary = FakeDictionary(["кот", "пила"], {"пила": ["VERB пить"]})
        reviewed = {"other readings": {"пила": "a tool first"}}
        faults, printed = mw.check(core_of("кот", "пила"), [], {}, set(), dictionary, set(), reviewed,
                                   NO_MINIMUM)
        self.assertEqual(faults, [])
        self.assertIn("  пила: VERB пить — kept: a tool first", printed)

    def test_a_review_note_for_a_word_no_longer_printed_is_a_fault(self):
        dictionary = FakeDictionary(["кот"])
        reviewed = {"other readings": {"пила": "a tool first"}}
        faults, _ = mw.check(core_of("кот"), [], {}, set(), dictionary, set(), reviewed, NO_MINIMUM)
        self.assertEqual(faults, ["reviewed.txt: «пила» under [other readings] is not on that review list any more"])

    def test_a_length_short_of_words_is_a_fault(self):
        dictionary = FakeDictionary(["кот", "дом"])
        minimum = {**NO_MINIMUM, 3: 3}
        faults, _ = mw.check(core_of("кот", "дом"), [], {}, set(), dictionary, set(), {}, minimum)
        self.assertEqual(faults, ["3 letters: 2 words, fewer than 3"])

    def test_spelling_pair_in_the_dictionary_is_printed(self):
        dictionary = FakeDictionary(["варенье", "варение"])
        lists = mw.review_lists(core_of("варенье"), dictionary, set())
        self.assertEqual(lists["spelling pairs"], {"варенье": "also spelled варение"})


class ReaderTest(unittest.TestCase):
    def test_core_keeps_ё_marks_rarer_words_and_rejects_repeats_and_non_words(self):
        with tempfile.TemporaryDirectory() as folder:
            write(folder, "a.txt", "# theme\nёж\nёлка\nклён  # rarer\nдом-2\nелка\n")
            faults = []
            core = mw.read_core(Path(folder), faults)
        self.assertEqual(sorted(core), ["елка", "клен"])
        self.assertEqual(core["елка"].spelling, "ёлка")
        self.assertTrue(core["клен"].rarer)
        self.assertFalse(core["елка"].rarer)
        self.assertEqual(faults, ["a.txt:2: «ёж» is not one word of 3 to 12 letters",
                                  "a.txt:5: «дом-2» is not one word of 3 to 12 letters",
                                  "a.txt:6: «елка» is already in a.txt:3"])

    def test_reviewed_words_take_the_comment_above_them_as_reason(self):
        with tempfile.TemporaryDirectory() as folder:
            path = write(folder, "reviewed.txt",
                         "# header\n\n[ё]\n# rare verb\n# forms\nберег мел\n# another\nнебо\n"
                         "[other readings]\nпила\n")
            faults = []
            reviewed = mw.read_reviewed(path, faults)
        self.assertEqual(reviewed["ё"], {"берег": "rare verb forms", "мел": "rare verb forms",
                                         "небо": "another"})
        self.assertEqual(faults, ["reviewed.txt:10: words without a section and a reason above them"])

    def test_variant_pairs_are_read_both_ways_round_and_a_line_not_a_pair_is_a_fault(self):
        with tempfile.TemporaryDirectory() as folder:
            path = write(folder, "variants.txt",
                         "# pairs\nКаратэ карате\nноль нуль  # both in use\nплеер плейер\nматрас\n"
                         "тоннель туннель сиденье\n")
            faults = []
            variants = mw.read_variants(path, faults)
        self.assertEqual(variants, {"каратэ": "карате", "карате": "каратэ", "ноль": "нуль", "нуль": "ноль"})
        self.assertEqual(faults, ["variants.txt:4: «плеер плейер» is not two spellings of one length",
                                  "variants.txt:5: «матрас» is not two spellings of one length",
                                  "variants.txt:6: «тоннель туннель сиденье» is not two spellings of one length"])

    def test_eyo_not_safe_lines_expand_to_every_ending(self):
        with tempfile.TemporaryDirectory() as folder:
            write(folder, "dictionary/not_safe.txt",
                  "вёдр(а|е|о)\nосёл\nлён# лен — a unit of Sweden\nЁжин(|а)\n")
            words = mw.eyo_not_safe(Path(folder))
        self.assertEqual(words, {"ведра", "ведре", "ведро", "осел", "лен", "ежин", "ежина"})

    def test_obscene_forms_are_the_quoted_cyrillic_strings(self):
        with tempfile.TemporaryDirectory() as folder:
            write(folder, "src/words/nouns/x.ts",
                  "const x: Noun = {\n  type: 'noun',\n  nominativeSingular: 'Сука',\n"
                  "  genitivePlural: 'сук',\n  instrumentalSingular: 'хуём',\n}\n")
            forms = mw.obscene_forms(Path(folder))
        self.assertEqual(forms, {"сука", "сук", "хуем"})


class FakeMorphology:
    """Parses with tags and corpus odds, for the ranking's share of a token."""

    def __init__(self, parses, odds):
        self.parses = parses  # [(word, tag)], paradigm = index
        self.odds = odds      # {(token, tag): P}

    def forms(self):
        return [(word, i, 0) for i, (word, _) in enumerate(self.parses)]

    def tag(self, paradigm, form):
        return self.parses[paradigm][1]

    def tag_grammemes(self, paradigm, form):
        return set(self.tag(paradigm, form).replace(" ", ",").split(","))

    def probability(self, word, tag):
        return self.odds.get((word, tag))

    def headword(self, word, paradigm, form):
        return word


class CommonNounTest(unittest.TestCase):
    def test_a_noun_that_is_also_a_numeral_is_no_common_noun(self):
        noun = "NOUN,inan,femn sing,nomn"
        cases = [
            # spelling, its readings, whether it is a common noun
            ("кошка", [("кошка", "NOUN,anim,femn sing,nomn")], True),
            ("сорока", [("сорока", "NOUN,anim,femn sing,nomn"), ("сорока", "NUMR gent")], False),
            ("тысяча", [("тысяча", noun)], False),
            ("миллиард", [("миллиард", "NOUN,inan,masc sing,nomn")], False),
            ("москва", [("москва", "NOUN,inan,femn,Sgtm,Geox sing,nomn")], False),
        ]
        for key, parses, expected in cases:
            with self.subTest(key=key):
                dictionary = mw.Dictionary(FakeMorphology(parses, {}))
                self.assertEqual(dictionary.is_noun(key), expected)


class RankingTest(unittest.TestCase):
    def test_shares_of_a_token_sum_to_one(self):
        noun = "NOUN,inan,masc sing,nomn"
        cases = [
            # parses, corpus odds, token, expected noun shares
            ([("перед", "PREP"), ("перёд", noun)], {("перед", "PREP"): 0.99}, "перед",
             [("перед", 0.01)]),
            ([("лук", noun), ("лук", noun)], {}, "лук", [("лук", 0.5), ("лук", 0.5)]),
            ([("стали", "VERB"), ("стали", noun)], {("стали", "VERB"): 0.6, ("стали", noun): 0.6},
             "стали", [("стали", 0.5)]),
        ]
        for parses, odds, token, expected in cases:
            with self.subTest(token=token):
                shares = mw.Dictionary(FakeMorphology(parses, odds)).weighted_headwords(token)
                self.assertEqual([w for w, _ in shares], [w for w, _ in expected])
                for (_, share), (_, want) in zip(shares, expected):
                    self.assertAlmostEqual(share, want)

    def test_count_goes_to_the_noun_not_to_an_abbreviation_heading_its_entry(self):
        # The paradigm of «месяц»: its first form is the abbreviation «мес».
        morphology = object.__new__(mw.Morphology)
        morphology.tags = ["NOUN,Abbr,inan,masc sing,nomn", "NOUN,inan,masc sing,nomn",
                           "NOUN,inan,masc sing,gent"]
        morphology.grammemes = [set(t.replace(" ", ",").split(",")) for t in morphology.tags]
        morphology.suffixes = ["", "яц", "яца"]
        morphology.paradigms = [array.array("H", [0, 1, 2, 0, 1, 2, 0, 0, 0])]
        self.assertEqual(morphology.headword("месяца", 0, 2), "месяц")


if __name__ == "__main__":
    unittest.main()
