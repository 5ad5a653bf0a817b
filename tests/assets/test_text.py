"""Checks the table of translations and the fitting of titles."""

import plistlib
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from assetbuild import text
from assetbuild.jobs import AssetError

SOURCES = PROJECT / "assets" / "text"


class TextTest(unittest.TestCase):
    def test_texts_stand_at_their_language_ids(self):
        codes = [row["code"] for row in text.read_table(SOURCES / "translations.txt")]
        self.assertEqual(codes, sorted(set(codes)))
        table = plistlib.loads(next(job.recipe for job in text.collect(SOURCES) if job.name == "MultiLanguage.plist"))
        self.assertEqual({len(texts) for texts in table.values()}, {55})
        self.assertEqual([table["Kitchen"][i] for i in (10, 13, 54)], ["Küche", "Kitchen", "厨房"])

    def test_a_row_with_a_gap_is_refused(self):
        for row in ("de | Küche", "de | | Laden"):
            with self.subTest(row), tempfile.TemporaryDirectory() as scratch:
                path = Path(scratch) / "table.txt"
                path.write_text(f"code | Kitchen | Loading\n{row}\n", encoding="utf-8")
                self.assertRaises(AssetError, text.read_table, path)

    def test_only_a_line_too_large_for_its_box_is_shrunk(self):
        def picture(box):
            document = f"""<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100">
                <text id="line" y="70" font-size="60" data-fit="{box}">House</text></svg>"""
            with tempfile.TemporaryDirectory() as scratch:
                path = Path(scratch) / "line.png"
                text.render_fitted(document.encode(), path)
                return path.read_bytes()

        roomy = picture("400 100")
        self.assertEqual(roomy, picture("800 200"))
        self.assertNotEqual(roomy, picture("80 100"))
        self.assertNotEqual(roomy, picture("400 20"))


if __name__ == "__main__":
    unittest.main()
