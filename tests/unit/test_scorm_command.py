"""`bukvolaz-lists scorm`: the package of a teacher's words, read back by Python's zipfile
and libxml2, and every way it can fail leaving the place as it was and nothing beside it.
BUKVOLAZ_LISTS_TOOL: the list tool, built with the page template beside it."""

import calendar
import os
import shutil
import subprocess
import tempfile
import unittest
import zipfile
from pathlib import Path

TOOL = Path(os.environ["BUKVOLAZ_LISTS_TOOL"])
SIX_WORDS = "кошка\nсобака\nшкола\nучитель\nтетрадь\nкарандаш\n"
OTHER_WORDS = "кит\nволк\nзебра\n"
NOT_WRITTEN = "Пакет не записан.\n"


def run(*arguments, tool=TOOL, epoch=None):
    environment = {key: value for key, value in os.environ.items() if key != "SOURCE_DATE_EPOCH"}
    if epoch is not None:
        environment["SOURCE_DATE_EPOCH"] = str(epoch)
    return subprocess.run([str(tool), *map(str, arguments)], capture_output=True, text=True,
                          env=environment, check=False)


class ScormCommandTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp(prefix="bukvolaz-scorm-"))
        self.addCleanup(shutil.rmtree, self.folder)
        self.words = self.folder / "слова.txt"
        self.words.write_text(SIX_WORDS, "utf-8")
        self.other = self.folder / "другие.txt"
        self.other.write_text(OTHER_WORDS, "utf-8")
        self.place = self.folder / "класс"
        self.place.mkdir()

    def listing(self):
        return sorted(path.name for path in self.place.iterdir())

    def test_a_package_of_six_words(self):
        package = self.place / "5Б.zip"
        done = run("scorm", self.words, package, epoch=1700000000)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stdout, f"{package}: записан пакет SCORM 1.2 для Moodle\n"
                         "Ваши слова — в рядах из 5, 6, 7, 8 букв; слова игры — в рядах из "
                         "3, 4, 9, 10, 11, 12 букв.\n")
        self.assertEqual(self.listing(), ["5Б.zip"])
        with zipfile.ZipFile(package) as archive:
            self.assertIsNone(archive.testzip(), "every entry's CRC-32 holds")
            self.assertEqual(archive.namelist(), ["imsmanifest.xml", "index.html"])
            for entry in archive.infolist():
                self.assertEqual(entry.compress_type, zipfile.ZIP_STORED)
                self.assertEqual(entry.date_time, (2023, 11, 14, 22, 13, 20))
            manifest = archive.read("imsmanifest.xml")
            page = archive.read("index.html")
        # The page inside is the one `page` writes of the same words.
        page_file = self.folder / "5Б.html"
        self.assertEqual(run("page", self.words, page_file).returncode, 0)
        self.assertEqual(page, page_file.read_bytes())
        checked = subprocess.run(["xmllint", "--noout", "-"], input=manifest, capture_output=True,
                                 check=False)
        self.assertEqual(checked.returncode, 0, checked.stderr)

    def test_the_same_words_give_the_same_bytes(self):
        for epoch, date in [(None, (1980, 1, 1, 0, 0, 0)), (1700000000, (2023, 11, 14, 22, 13, 20)),
                            # Before zip's first date, and past its last: held to its range.
                            (0, (1980, 1, 1, 0, 0, 0)), (2**40, (2107, 12, 31, 23, 59, 58))]:
            with self.subTest(SOURCE_DATE_EPOCH=epoch):
                first, second = self.place / "first.zip", self.place / "second.zip"
                self.assertEqual(run("scorm", self.words, first, epoch=epoch).returncode, 0)
                self.assertEqual(run("scorm", self.words, second, epoch=epoch).returncode, 0)
                self.assertEqual(first.read_bytes(), second.read_bytes())
                with zipfile.ZipFile(first) as archive:
                    self.assertEqual(archive.infolist()[0].date_time, date)
                first.unlink()
                second.unlink()
        self.assertEqual(calendar.timegm((2023, 11, 14, 22, 13, 20)), 1700000000)

    def test_a_date_that_is_no_count_of_seconds_is_refused(self):
        package = self.place / "5Б.zip"
        done = run("scorm", self.words, package, epoch="вчера")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr, f"{package}: ошибка: SOURCE_DATE_EPOCH=вчера — не число "
                         f"секунд с 1970 года\n{NOT_WRITTEN}")
        self.assertEqual(self.listing(), [])

    def test_its_own_package_is_replaced(self):
        package = self.place / "5Б.zip"
        self.assertEqual(run("scorm", self.other, package).returncode, 0)
        before = package.read_bytes()
        done = run("scorm", self.words, package)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertNotEqual(package.read_bytes(), before)
        self.assertEqual(self.listing(), ["5Б.zip"])

    def test_with_force_a_file_or_link_of_anothers_is_replaced_and_a_link_never_written_through(self):
        theirs = self.folder / "чужой.zip"
        theirs.write_bytes(b"their own file")
        package = self.place / "5Б.zip"
        package.symlink_to(theirs)
        done = run("scorm", "--force", self.words, package)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertFalse(package.is_symlink())
        self.assertTrue(zipfile.is_zipfile(package))
        self.assertEqual(theirs.read_bytes(), b"their own file")
        self.assertEqual(self.listing(), ["5Б.zip"])

    def test_the_page_is_put_in_place_the_same_way(self):
        theirs = self.folder / "чужая.html"
        theirs.write_bytes(b"their own page")
        page = self.place / "5Б.html"
        page.symlink_to(theirs)
        # As the package: a link is replaced only when forced, and never written through.
        done = run("page", self.words, page)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr, f"{page}: ошибка: на этом месте — ссылка на другой файл; "
                         "чтобы заменить саму ссылку, добавьте --force\nСтраница не записана.\n")
        self.assertTrue(page.is_symlink())
        done = run("page", "--force", self.words, page)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertFalse(page.is_symlink())
        self.assertEqual(theirs.read_bytes(), b"their own page")
        page.unlink()
        page.mkdir()
        done = run("page", self.words, page)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr, f"{page}: ошибка: на этом месте — папка\nСтраница не записана.\n")
        self.assertEqual(self.listing(), ["5Б.html"])

    def test_a_failure_leaves_nothing(self):
        """Each way the package cannot be written: what was there stays, nothing is added."""
        no_template = self.folder / "без шаблона"
        no_template.mkdir()
        shutil.copy2(TOOL, no_template)
        for row in range(3, 13):
            shutil.copy2(TOOL.parent / f"{row}.txt", no_template)
        theirs = self.folder / "чужой.zip"
        theirs.write_bytes(b"their own file")
        cases = [
            # name, what stands at the package's place, arguments, the fault the tool names
            ("no source", None, [self.folder / "нет.txt"], "нет.txt: ошибка: файл не открывается"),
            ("no page template", None, [self.words], "bukvolaz-page-template.html: ошибка:"),
            ("a file of another's", "file", [self.words], "5Б.zip: ошибка: файл уже есть, и "
             "записан он не этой программой (или изменён после неё); чтобы заменить его, "
             "добавьте --force"),
            ("a link to a file", "link", [self.words], "5Б.zip: ошибка: на этом месте — ссылка"),
            ("a folder", "folder", [self.words], "5Б.zip: ошибка: на этом месте — папка"),
            ("a folder, with --force", "folder", ["--force", self.words],
             "5Б.zip: ошибка: на этом месте — папка\n"),
            ("no folder to write in", None, [self.words], "5Б.zip: ошибка: папки или диска больше нет"),
        ]
        for name, standing, arguments, fault in cases:
            with self.subTest(name):
                shutil.rmtree(self.place)
                self.place.mkdir()
                package = self.place / "5Б.zip"
                if standing == "file":
                    package.write_bytes(b"last year's report")
                elif standing == "link":
                    package.symlink_to(theirs)
                elif standing == "folder":
                    package.mkdir()
                tool = no_template / TOOL.name if name == "no page template" else TOOL
                if name == "no folder to write in":
                    shutil.rmtree(self.place)
                before = self.listing() if self.place.exists() else None
                done = run("scorm", *arguments[:-1], arguments[-1], package, tool=tool)
                self.assertEqual(done.returncode, 1, done.stdout)
                self.assertEqual(done.stdout, "")
                self.assertIn(fault, done.stderr)
                self.assertTrue(done.stderr.endswith(NOT_WRITTEN), done.stderr)
                self.assertEqual(self.listing() if self.place.exists() else None, before)
                if standing == "file":
                    self.assertEqual(package.read_bytes(), b"last year's report")
                if standing == "link":
                    self.assertEqual(os.readlink(package), str(theirs))
                self.assertEqual(theirs.read_bytes(), b"their own file")
                if not self.place.exists():
                    self.place.mkdir()


if __name__ == "__main__":
    unittest.main()
